#pragma once
// A bind context for reading one template field outside a template: it finds
// no objects and collects the errors a field codec reports.
#include <string>
#include <vector>

#include "engine/Reflect.h"
#include "engine/SceneObject.h"

class FakeBindContext : public engine::BindContext {
public:
    engine::SceneObject* ResolveObject(const engine::Value&) override { return nullptr; }
    engine::SceneObject& Self() override { return *self; }
    void Error(const engine::Value& at, const std::string& message) override {
        errors.push_back(at.where + ": " + message);
    }
    bool Validating() const override { return true; }
    engine::SceneObject* self = nullptr;
    std::vector<std::string> errors;
};
