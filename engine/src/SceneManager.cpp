/*
 * Switches between scenes known by index, each mapped to a template path. LoadScene only records a
 * pending index; ProcessPending, called by Runtime::Step after the EndOfFrame phase, clears the
 * old scene and instantiates the new one. Background loads count up their progress in EndOfFrame
 * and then claim the same pending slot, so both kinds end in LoadNow.
 */
#include "engine/SceneManager.h"

#include <map>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Template.h"

namespace engine {

namespace {
// Scene loading state lives on the runtime, so each test's runtime starts clean.
class SceneSubsystem : public Subsystem {
public:
    std::map<int, std::string> templates;
    int active = -1;
    int pending = -1;
    int async_frames = 5;
    struct Async {
        int index;
        std::shared_ptr<AsyncOperation> op;
        int frames_done = 0;
    };
    std::vector<Async> loads;

    int Order() const override { return 100; }

    void EndOfFrame() override {
        for (auto& l : loads) {
            if (l.op->progress < 0.9f) {
                ++l.frames_done;
                // With async_frames at 5, progress reads 0.18 after one frame and 0.9 after five.
                // A count of zero or less acts as 1.
                l.op->progress = std::min(0.9f, 0.9f * l.frames_done / std::max(1, async_frames));
            }
            // There is one slot, so an index already pending wins and other ready loads ask again
            // next frame.
            if (l.op->progress >= 0.9f && l.op->allowSceneActivation && pending < 0) pending = l.index;
        }
    }

    void LoadNow(int index) {
        auto it = templates.find(index);
        // Checked before ClearScene, so an unknown index leaves the current scene standing.
        if (it == templates.end()) {
            Log::Error("LoadScene: no scene " + std::to_string(index));
            // A background load of it ends here, or it would ask again every frame.
            std::erase_if(loads,
                          [index](const Async& l) { return l.index == index && l.op->progress >= 0.9f; });
            return;
        }
        Runtime& rt = Runtime::Current();
        rt.ClearScene();
        active = index;
        TemplateRef t = Template::Load(it->second);
        if (t) Instantiate(t, nullptr);
        for (auto l = loads.begin(); l != loads.end();) {
            // Ready loads of the same index finish together; one short of 0.9 stays listed.
            if (l->index == index && l->op->allowSceneActivation && l->op->progress >= 0.9f) {
                l->op->progress = 1.0f;
                l->op->isDone = true;
                l = loads.erase(l);
            } else {
                ++l;
            }
        }
    }
};

SceneSubsystem& Scenes() {
    return Runtime::Current().Get<SceneSubsystem>();
}
}  // namespace

void SceneManager::SetSceneTemplate(int index, const std::string& template_path) {
    Scenes().templates[index] = template_path;
}

void SceneManager::LoadScene(int index) {
    Scenes().pending = index;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int index) {
    auto op = std::make_shared<AsyncOperation>();
    Scenes().loads.push_back({index, op, 0});
    return op;
}

int SceneManager::ActiveSceneIndex() {
    return Scenes().active;
}

void SceneManager::SetAsyncLoadFrames(int frames) {
    Scenes().async_frames = frames;
}

void SceneManager::ProcessPending() {
    auto* s = Runtime::Current().Find<SceneSubsystem>();
    if (!s || s->pending < 0) return;
    int index = s->pending;
    // Emptied before loading, so a LoadScene call made during LoadNow stays pending for the next
    // ProcessPending.
    s->pending = -1;
    s->LoadNow(index);
}

}  // namespace engine
