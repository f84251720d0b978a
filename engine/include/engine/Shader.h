#pragma once
// The full-screen shaders a front end draws over the world (Camera::effects),
// found by name, and materials that hold a shader's float properties.
//
//   "ImageEffect/Mosaic"   _Size             block size in canvas reference pixels
//   "ImageEffect/RippleT"  _Speed, _Power    phase speed (radians per second) and
//                                            sideways swing (reference pixels)
//
// A material's values are the shader's properties in the order above: what a
// camera effect carries as its params.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Shader {
    std::string name;
    std::vector<std::string> properties;
    std::vector<float> defaults;

    // Null when no shader has the name.
    static const Shader* Find(std::string_view name);
};

class Material {
public:
    explicit Material(const Shader& shader);

    const Shader& shader() const { return *shader_; }
    // False (and nothing set) for a property the shader does not have.
    bool SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;
    const std::vector<float>& values() const { return values_; }

private:
    const Shader* shader_;
    std::vector<float> values_;
};

}  // namespace engine
