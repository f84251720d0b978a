#pragma once
// The script of a yes/no question (the HUD's confirmation, the quit question,
// the menu's save, load and return questions). It fades in when created; a
// tap on yes or no runs the matching callback, then the question goes.
#include <functional>

#include "engine/Component.h"
#include "engine/Reflect.h"

class ConfirmEvent : public engine::Component {
public:
    // Either may be empty.
    std::function<void()> OnOk;
    std::function<void()> OnCancel;

    void init(std::function<void()> actOk, std::function<void()> actCancel);
    void OnClickYes();
    void OnClickNo();

    void Awake() override;
    static void Reflect(engine::Binder& b);
};
