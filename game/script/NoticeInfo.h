#pragma once
// The script of a one-button notice: it fades in when created and goes when
// its button is tapped.
#include "engine/Component.h"
#include "engine/Reflect.h"

class NoticeInfo : public engine::Component {
public:
    void OnClickOK();

    void Awake() override;
    static void Reflect(engine::Binder& b);
};
