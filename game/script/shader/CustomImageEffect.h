#pragma once
// The base of the full-screen image effects: a component on a camera object
// that filters the camera's picture of the world through a shader found by
// name. While the component is enabled the camera carries its pass; each
// frame, before the picture is drawn, the derived effect copies its
// parameters into the material, so a change made by a script or a tween
// shows in the next frame. The HUD is drawn after the passes, unfiltered.
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Reflect.h"
#include "engine/Shader.h"

namespace engine {
class Camera;
}

class CustomImageEffect : public engine::Component {
public:
    // The shader the effect draws with ("ImageEffect/Mosaic").
    virtual std::string ShaderName() const = 0;
    // Null when the shader was not found (the effect then draws nothing).
    engine::Material* Material() const { return m_Material.get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

protected:
    // Copies the component's parameters into the material.
    virtual void UpdateMaterial() = 0;
    // The pass of this frame: the parameters go to the camera's entry.
    void OnRenderImage();

    std::unique_ptr<engine::Material> m_Material;

private:
    engine::Camera* CameraOf() const;
    void RemovePass();
};
