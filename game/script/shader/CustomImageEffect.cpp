/*
 * Keeps one entry for each enabled effect in the camera's list, found by its owner pointer. Awake
 * makes the material, OnEnable and LateUpdate add or refresh the entry, and OnDisable and
 * OnDestroy remove it, so no entry outlives its component.
 */
#include "shader/CustomImageEffect.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

void CustomImageEffect::Awake() {
    const std::string name = ShaderName();
    const engine::Shader* shader = engine::Shader::Find(name);
    if (!shader) {
        engine::Log::Error("Shader \"" + name + "\" not found; " + gameObject().name + " draws no effect");
        return;
    }
    m_Material = std::make_unique<engine::Material>(*shader);
}

engine::Camera* CustomImageEffect::CameraOf() const {
    return gameObject().GetComponent<engine::Camera>();
}

void CustomImageEffect::OnEnable() {
    OnRenderImage();
}

void CustomImageEffect::LateUpdate() {
    OnRenderImage();
}

void CustomImageEffect::OnRenderImage() {
    engine::Camera* camera = CameraOf();
    if (!camera || !m_Material) return;
    UpdateMaterial();
    auto entry = std::find_if(camera->effects.begin(), camera->effects.end(),
                              [this](const engine::Camera::Effect& e) { return e.owner == this; });
    // The first call appends the entry; later calls reuse it, so the pass keeps its place among
    // the others.
    if (entry == camera->effects.end()) {
        camera->effects.push_back({m_Material->shader().name, true, {}, this});
        // push_back can invalidate iterators, so the entry is looked up again from the end.
        entry = camera->effects.end() - 1;
    }
    entry->enabled = true;
    entry->params = m_Material->values();
}

void CustomImageEffect::RemovePass() {
    if (engine::Camera* camera = CameraOf())
        std::erase_if(camera->effects, [this](const engine::Camera::Effect& e) { return e.owner == this; });
}

void CustomImageEffect::OnDisable() {
    RemovePass();
}

void CustomImageEffect::OnDestroy() {
    RemovePass();
}
