#pragma once
// Scenes by index: each index names a scene template. Loading a scene drops
// every object not kept across loads and lays out the scene's template, at the
// end of the frame (LoadScene) or after a background load of several frames
// with a progress value (LoadSceneAsync).
#include <memory>
#include <string>

namespace engine {

class AsyncOperation {
public:
    // 0 to 0.9 while loading; 1 once the scene is in place.
    float progress = 0;
    bool isDone = false;
    // While false the load stops at 0.9 and the scene is not swapped in.
    bool allowSceneActivation = true;
};

class SceneManager {
public:
    // Which template each scene index lays out ("murkhold/scenes/title").
    static void SetSceneTemplate(int index, const std::string& template_path);
    static void LoadScene(int index);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int index);
    // Index of the scene in place, -1 before any.
    static int ActiveSceneIndex();
    // Frames a background load takes (headless default 5).
    static void SetAsyncLoadFrames(int frames);
    // Lays out a requested scene now (called by the runtime at the end of a frame).
    static void ProcessPending();
};

}  // namespace engine
