#pragma once
// Where a platform wants the player asked for permission before ads may
// track them, the title scene carries this component to ask. No platform
// this game is built for asks, so its creation does nothing.
#include "engine/Component.h"
#include "engine/Reflect.h"

class AttPermissionRequest : public engine::Component {
public:
    void Start() override {}
    static void Reflect(engine::Binder&) {}
};
