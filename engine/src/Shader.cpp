/*
 * Looks up image effects in a fixed table and holds the parameter values for one use of them. Find
 * hands out a pointer into the table; a Material starts from that shader's defaults and changes
 * only its own values.
 */
#include "engine/Shader.h"

#include <array>

namespace engine {

namespace {

// The shaders the desktop renderer knows (SdlSceneRenderer::ApplyEffects),
// with the defaults it draws a missing parameter with.
const std::array<Shader, 2>& Shaders() {
    static const std::array<Shader, 2> shaders{
        Shader{"ImageEffect/Mosaic", {"_Size"}, {24.0f}},
        Shader{"ImageEffect/RippleT", {"_Speed", "_Power"}, {2.0f, 10.0f}},
    };
    return shaders;
}

}  // namespace

const Shader* Shader::Find(std::string_view name) {
    for (const Shader& s : Shaders())
        if (s.name == name) return &s;
    return nullptr;
}

// Keeps a pointer, so the shader must outlive the material; those from Find last until the program
// exits. The values stay in the order of the shader's properties, which lets one index serve both.
Material::Material(const Shader& shader) : shader_(&shader), values_(shader.defaults) {}

bool Material::SetFloat(std::string_view property, float value) {
    for (size_t i = 0; i < shader_->properties.size(); ++i) {
        if (shader_->properties[i] != property) continue;
        values_[i] = value;
        return true;
    }
    // An unknown property changes nothing.
    return false;
}

float Material::GetFloat(std::string_view property) const {
    for (size_t i = 0; i < shader_->properties.size(); ++i)
        if (shader_->properties[i] == property) return values_[i];
    // An unknown property reads like one set to 0.
    return 0.0f;
}

}  // namespace engine
