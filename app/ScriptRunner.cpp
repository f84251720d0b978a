#include "ScriptRunner.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <optional>
#include <sstream>
#include <system_error>

#include "ConfirmEvent.h"
#include "GameBoot.h"
#include "NoticeInfo.h"
#include "StageTemplateManager.h"
#include "engine/AudioSystem.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/RecordingAudioBackend.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/TapTarget.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/TweenManager.h"
#include "engine/Value.h"
#include "murk_b/ArrowController.h"
#include "murk_b/AudioManager.h"
#include "murk_b/GameController.h"
#include "murk_b/ItemController.h"
#include "murk_b/UI/GameEndController.h"
#include "murk_b/UI/GirlHeartController.h"
#include "murk_b/UI/GirlInfoController.h"
#include "murk_b/UI/InventoryController.h"
#include "murk_b/UI/ItemInfoController.h"
#include "murk_b/UI/UIController.h"
#include "murk_b/UserProfile.h"
#include "murk_b/UserStatus.h"
#include "title/TitleManager.h"

namespace murkhold_app {

namespace {

using namespace Quenmark::Murkhold;
using engine::TapTargetInfo;

constexpr int kTitleScene = 0;
constexpr int kMainScene = Config::MAIN_SCENE_ID;
// Hops one `travel` may take, exploring included.
constexpr int kMaxTravelHops = 120;
// Log lines shown with a failure, for context.
constexpr size_t kFailureLogLines = 12;

const char* const kDirections[4] = {"left", "right", "up", "down"};

std::string ArrowMethod(const std::string& direction) {
    std::string d = direction;
    d[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(d[0])));
    return "OnClickWayPoint_" + d;
}

std::string JsonString(const std::string& s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out + "\"";
}

std::string ListText(const std::vector<long long>& list) {
    ExpectValue v;
    v.kind = ExpectValue::Kind::List;
    v.list = list;
    return v.ToString();
}

bool IsUnder(const engine::SceneObject* object, const engine::SceneObject* root) {
    for (const engine::SceneObject* o = object; o; o = o->parent())
        if (o == root) return true;
    return false;
}

engine::SceneObject* StageRoot() {
    return engine::FindWithTag("stage");
}

UIController* FindHud() {
    engine::SceneObject* ui = engine::FindWithTag("ui");
    return ui ? ui->GetComponent<UIController>() : nullptr;
}

// The components of type T that are active in the scene.
template <class T>
std::vector<T*> ActiveComponents() {
    std::vector<T*> out;
    for (engine::Component* c : engine::AllComponentsInScene())
        if (auto* t = dynamic_cast<T*>(c); t && t->isActiveAndEnabled() && !t->IsDestroying())
            out.push_back(t);
    return out;
}

// A dialog of the HUD: the yes/no question, the notice, the pick-up and the
// rescue questions.
engine::SceneObject* DialogObject(engine::Component* c) {
    if (dynamic_cast<ConfirmEvent*>(c) || dynamic_cast<NoticeInfo*>(c) ||
        dynamic_cast<ItemInfoController*>(c) || dynamic_cast<GirlInfoController*>(c))
        return &c->gameObject();
    return nullptr;
}

std::vector<engine::SceneObject*> OpenDialogs() {
    std::vector<engine::SceneObject*> out;
    for (engine::Component* c : engine::AllComponentsInScene()) {
        if (!c->isActiveAndEnabled() || c->IsDestroying() || c->gameObject().IsDestroying()) continue;
        if (engine::SceneObject* o = DialogObject(c)) out.push_back(o);
    }
    return out;
}

bool GameOverShown() {
    UIController* hud = FindHud();
    return hud && hud->goGameOver && hud->goGameOver->activeInHierarchy();
}

// The handler a pickup's tap calls.
constexpr const char* kPickupTap = "ClickItem";

// The item id of the pickup a ClickItem target calls (the pickup on the
// handler's target object, wherever the tap area sits); 0 for none.
int PickupItemOf(const TapTargetInfo& t) {
    const engine::Handler* handler = nullptr;
    if (auto* tap = dynamic_cast<engine::TapTarget*>(t.component.get()))
        handler = &tap->onTap;
    else if (auto* button = dynamic_cast<engine::Button*>(t.component.get()))
        handler = &button->onClick;
    engine::SceneObject* target = handler ? handler->target.get() : nullptr;
    if (!target) return 0;
    for (const auto& component : target->components())
        if (auto* pickup = dynamic_cast<ItemController*>(component.get())) return pickup->item_id;
    return 0;
}

// The stages the tap targets of a stage's tree lead to: a target's leads_to
// (arrows get theirs from their ArrowController when the stage loads), or
// the stage of an OnClickArrow(N) binding. Targets hidden in the template
// count: a stage script may show them.
void CollectWays(const engine::SceneObject& node, std::set<int>& out) {
    if (auto* tap = node.GetComponent<engine::TapTarget>()) {
        int to = tap->leads_to;
        if (to <= 0 && tap->onTap.method == "OnClickArrow")
            if (const int* n = std::get_if<int>(&tap->onTap.arg)) to = *n;
        if (to > 0) out.insert(to);
    }
    for (const auto& child : node.children()) CollectWays(*child, out);
}

// The ending type the game-over screen shows, as the HUD set it when it
// showed the screen.
int EndingOnScreen() {
    UIController* hud = FindHud();
    GameEndController* end =
        hud && hud->goGameOver ? hud->goGameOver->GetComponent<GameEndController>() : nullptr;
    return end ? end->nEpilogueType : -1;
}

std::string HeartState(int girl_id) {
    UIController* hud = FindHud();
    GirlHeartController* heart = hud ? hud->GetGirlHeartController(girl_id) : nullptr;
    if (!heart) return "";
    if (heart->imgFace && !heart->imgFace->enabled()) return "void";
    if (heart->goDead && heart->goDead->activeSelf()) return "dead";
    if (heart->imgFace && heart->spRescued && heart->imgFace->sprite == heart->spRescued &&
        heart->spRescued != heart->spDetain)
        return "rescued";
    return "captive";
}

ExpectValue IntValue(long long v) {
    ExpectValue out;
    out.kind = ExpectValue::Kind::Int;
    out.number = v;
    return out;
}
ExpectValue BoolValue(bool v) {
    ExpectValue out;
    out.kind = ExpectValue::Kind::Bool;
    out.number = v ? 1 : 0;
    return out;
}
ExpectValue StringValue(std::string s) {
    ExpectValue out;
    out.kind = ExpectValue::Kind::String;
    out.text = std::move(s);
    return out;
}
ExpectValue ListValue(std::vector<long long> list) {
    ExpectValue out;
    out.kind = ExpectValue::Kind::List;
    out.list = std::move(list);
    return out;
}

// Reads a member of a record by name: `element` -1 for the whole member.
template <class T>
bool ReadMember(const T& record, const engine::NrbfMember& m, int element, ExpectValue& out,
                std::string& message, const std::string& path) {
    const char* base = reinterpret_cast<const char*>(&record) + m.offset;
    auto at = [&](int i) -> long long {
        if (m.IsBoolean()) return reinterpret_cast<const bool*>(base)[i] ? 1 : 0;
        return reinterpret_cast<const int32_t*>(base)[i];
    };
    if (!m.IsArray()) {
        if (element >= 0) {
            message = path + ": " + m.name + " is not a list";
            return false;
        }
        out = m.IsBoolean() ? BoolValue(at(0) != 0) : IntValue(at(0));
        return true;
    }
    if (element < 0) {
        std::vector<long long> list;
        for (int i = 0; i < m.length; ++i) list.push_back(at(i));
        out = ListValue(std::move(list));
        return true;
    }
    if (element >= m.length) {
        message = path + ": index " + std::to_string(element) + " is outside " + m.name + " (length " +
                  std::to_string(m.length) + ")";
        return false;
    }
    out = m.IsBoolean() ? BoolValue(at(element) != 0) : IntValue(at(element));
    return true;
}

// The settings record has no stream form of its own; its members by name.
const std::vector<engine::NrbfMember>& ConfigMembers() {
    static const std::vector<engine::NrbfMember> members = {
        {"master_volume", engine::NrbfKind::Int32, offsetof(UserConfig, master_volume), 1},
        {"language_code", engine::NrbfKind::Int32, offsetof(UserConfig, language_code), 1},
        {"release_ex_library", engine::NrbfKind::Int32, offsetof(UserConfig, release_ex_library), 1},
        {"ending_achievement", engine::NrbfKind::BooleanArray, offsetof(UserConfig, ending_achievement),
         Config::NUMBER_OF_ENDING},
        {"book_ids", engine::NrbfKind::Int32Array, offsetof(UserConfig, book_ids), Config::NUMBER_OF_BOOK},
        {"extra_shelf_status", engine::NrbfKind::Int32Array, offsetof(UserConfig, extra_shelf_status),
         Config::NUMBER_OF_SHELF},
    };
    return members;
}

bool Compare(const ExpectValue& actual, CompareOp op, const ExpectValue& expected, std::string& message) {
    const bool numeric_a = actual.kind == ExpectValue::Kind::Int || actual.kind == ExpectValue::Kind::Bool;
    const bool numeric_e =
        expected.kind == ExpectValue::Kind::Int || expected.kind == ExpectValue::Kind::Bool;
    if (numeric_a && numeric_e) {
        const long long a = actual.number, e = expected.number;
        switch (op) {
            case CompareOp::Eq:
                return a == e;
            case CompareOp::Ne:
                return a != e;
            case CompareOp::Lt:
                return a < e;
            case CompareOp::Le:
                return a <= e;
            case CompareOp::Gt:
                return a > e;
            case CompareOp::Ge:
                return a >= e;
        }
    }
    if (actual.kind != expected.kind) {
        static const char* names[] = {"a number", "a bool", "a string", "a list"};
        message = std::string("the value is ") + names[static_cast<int>(actual.kind)] + ", not " +
                  names[static_cast<int>(expected.kind)];
        return false;
    }
    const bool equal = actual.kind == ExpectValue::Kind::String ? actual.text == expected.text
                                                                : actual.list == expected.list;
    if (op == CompareOp::Eq) return equal;
    if (op == CompareOp::Ne) return !equal;
    message = std::string("operator ") + ToString(op) + " compares numbers";
    return false;
}

}  // namespace

struct ScriptRunner::LogCapture {
    engine::Log::Capture capture;
};

std::string ScriptRunner::Edge::Describe() const {
    if (kind == Kind::Arrow) return "arrow " + direction;
    return "tap " + handler.ToString();
}

ScriptRunner::ScriptRunner(ScriptRunnerOptions options) : options_(std::move(options)) {}

ScriptRunner::~ScriptRunner() {
    // The runtime goes first: its objects may log while they are torn down.
    runtime_.reset();
    log_.reset();
    if (!temp_dir_.empty()) {
        // The store is closed by installing an empty one before its folder goes.
        engine::Prefs::Install(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(temp_dir_, ec);
    }
}

bool ScriptRunner::Start() {
    engine::Log::SetEcho(options_.echo_log);
    log_ = std::make_unique<LogCapture>();
    runtime_ = std::make_unique<engine::Runtime>();
    if (options_.recording_audio) {
        auto backend = std::make_unique<engine::RecordingAudioBackend>();
        audio_ = backend.get();
        engine::AudioSystem::Current().InstallBackend(std::move(backend));
    }
    if (options_.data_dir.empty() && temp_dir_.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "murkhold-run-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            ScriptCommand start;
            start.file = "(start)";
            return Fail(start,
                        "cannot make a temporary folder for the store: " + std::string(std::strerror(errno)));
        }
        temp_dir_ = pattern;
    }
    BootOptions boot;
    boot.data_dir = options_.data_dir.empty() ? temp_dir_ : options_.data_dir;
    boot.lang = options_.lang;
    boot.seed = options_.seed;
    boot.has_seed = options_.has_seed;
    GameBoot::Start(boot);
    ScriptCommand start;
    start.file = "(start)";
    for (int n = 0; ActiveComponents<TitleManager>().empty(); ++n) {
        if (n >= options_.frame_budget) return Fail(start, "the title scene did not come up");
        Frame();
    }
    return true;
}

bool ScriptRunner::Restart() {
    // What a new process would not remember: the scene, the run-time flags
    // and snapshots of the profile, a quit request. The store stays.
    runtime_.reset();
    audio_ = nullptr;
    played_mark_ = 0;
    last_was_played_ = false;
    engine::Platform::ClearQuitRequest();
    UserProfile::Instance() = UserProfile();
    return Start();
}

void ScriptRunner::Frame() {
    runtime_->Step();
    ++frames_;
    if (options_.after_frame) options_.after_frame();
}

bool ScriptRunner::Fail(const ScriptCommand& command, const std::string& message) {
    error_ = command.Where() + ": " + (command.source.empty() ? "" : command.source + ": ") + message;
    return false;
}

// ---------------------------------------------------------------------------
// Settling

bool ScriptRunner::BlockingNow() const {
    const int scene = engine::SceneManager::ActiveSceneIndex();
    if (scene == kMainScene) {
        if (!GameController::Instance) return true;
        if (GameController::Instance->is_scene_transition) return true;
        if (!StageRoot()) return true;
        UIController* hud = FindHud();
        if (hud && hud->goIntercept && hud->goIntercept->activeInHierarchy() && !GameOverShown()) return true;
    }
    if (scene == kTitleScene) {
        auto managers = ActiveComponents<TitleManager>();
        if (!managers.empty() && managers[0]->screen_status == TitleManager::SCREEN_ID::SPLASH) return true;
    }
    // A window or dialog fading in or out takes no taps yet.
    auto& tweens = runtime_->Get<engine::TweenManager>();
    for (engine::CanvasGroup* group : ActiveComponents<engine::CanvasGroup>())
        if (tweens.IsTweening(*group)) return true;
    return false;
}

bool ScriptRunner::QuietNow() const {
    return runtime_->Get<engine::TweenManager>().ActiveCount() == 0 && runtime_->RunningRoutines() == 0;
}

bool ScriptRunner::AfterAction(const ScriptCommand& command) {
    // What a tap sets off may answer a frame later (a window noticed gone
    // in the next Update), so two frames run before the game can count as
    // settled.
    Frame();
    Frame();
    return Settle(command, true);
}

bool ScriptRunner::Settle(const ScriptCommand& command, bool quiet) {
    float quiet_time = 0;
    for (int n = 0;; ++n) {
        if (!BlockingNow()) {
            if (!quiet || QuietNow() || quiet_time >= options_.quiet_wait) return true;
            quiet_time += runtime_->frameTime();
        }
        if (n >= options_.frame_budget) {
            std::string what =
                "the game did not settle within " + std::to_string(options_.frame_budget) + " frames";
            if (GameController::Instance && GameController::Instance->is_scene_transition)
                what += " (a stage fade runs)";
            else if (engine::SceneManager::ActiveSceneIndex() == kMainScene && !StageRoot())
                what += " (no stage)";
            else if (UIController* hud = FindHud();
                     hud && hud->goIntercept && hud->goIntercept->activeInHierarchy())
                what += " (the input blocker is up)";
            return Fail(command, what);
        }
        Frame();
    }
}

// ---------------------------------------------------------------------------
// Targets

std::string ScriptRunner::DescribeTarget(const TapTargetInfo& t) {
    std::string s = t.method.empty() ? "(no handler)" : t.method;
    if (t.arg.index() != 0) s += "(" + engine::ToString(t.arg) + ")";
    s += " at " + t.path;
    if (t.leads_to > 0) s += " -> " + std::to_string(t.leads_to);
    if (t.covered) s += " [covered]";
    return s;
}

std::vector<TapTargetInfo> ScriptRunner::TargetsFor(const HandlerRef& handler) {
    std::vector<TapTargetInfo> out;
    for (TapTargetInfo& t : engine::Input::TapTargets())
        if (handler.Matches(t.method, t.arg)) out.push_back(std::move(t));
    std::stable_partition(out.begin(), out.end(), [](const TapTargetInfo& t) { return !t.covered; });
    return out;
}

bool ScriptRunner::TapSingle(const ScriptCommand& command, const std::string& what,
                             const std::vector<TapTargetInfo>& found) {
    std::vector<const TapTargetInfo*> open;
    for (const TapTargetInfo& t : found)
        if (!t.covered) open.push_back(&t);
    if (open.size() > 1) {
        std::string list;
        for (const TapTargetInfo* t : open) list += "\n    " + DescribeTarget(*t);
        return Fail(command, "more than one visible target for " + what + ":" + list);
    }
    if (open.empty()) {
        if (!found.empty()) {
            engine::TapResult r = engine::Input::Probe(found[0].screen.center());
            std::string by = r.hit ? r.hit->Path() : "something";
            return Fail(command, what + " is covered by " + by + " (" + DescribeTarget(found[0]) + ")");
        }
        std::string list;
        for (const TapTargetInfo& t : engine::Input::TapTargets())
            if (!t.covered) list += "\n    " + DescribeTarget(t);
        return Fail(command, "no visible target for " + what + "; what can be tapped now:" +
                                 (list.empty() ? std::string(" nothing") : list));
    }
    if (!engine::Input::TapOn(*open[0])) {
        engine::TapResult r = engine::Input::Probe(open[0]->screen.center());
        return Fail(command, "the tap on " + DescribeTarget(*open[0]) + " reached " +
                                 (r.hit ? r.hit->Path() : std::string("nothing")) + " instead");
    }
    return true;
}

// ---------------------------------------------------------------------------
// Commands

bool ScriptRunner::Execute(const ScriptCommand& c) {
    using K = ScriptCommand::Kind;
    error_.clear();
    if (!runtime_ && !Start()) return false;
    const bool played = c.kind == K::Expect && c.path_root == "played";
    if (!played && last_was_played_) {
        played_mark_ = audio_ ? audio_->plays().size() : 0;
        last_was_played_ = false;
    }
    // A command that acts waits first for the game to take taps: after
    // `wait` or `frames` a fade or a blocked sequence may still run.
    const bool acts = c.kind == K::Tap || c.kind == K::Pick || c.kind == K::Use || c.kind == K::Select ||
                      c.kind == K::Deselect || c.kind == K::Answer || c.kind == K::Arrow ||
                      c.kind == K::Travel || c.kind == K::Back;
    if (acts && !Settle(c, false)) return false;
    switch (c.kind) {
        case K::NewGame:
            return DoTitle(c, false);
        case K::Continue:
            return DoTitle(c, true);
        case K::Tap:
            if (!DoTap(c, c.handler)) return false;
            return AfterAction(c);
        case K::Pick:
            return DoPick(c);
        case K::Use:
            return DoUse(c);
        case K::Select:
            return DoSelect(c, c.number);
        case K::Deselect:
            return DoDeselect(c);
        case K::Answer:
            return DoAnswer(c);
        case K::Arrow:
            return DoArrow(c);
        case K::Travel:
            return DoTravel(c);
        case K::Wait: {
            const int n = static_cast<int>(std::ceil(c.seconds / runtime_->frameTime() - 1e-4));
            for (int i = 0; i < n; ++i) Frame();
            return true;
        }
        case K::Frames:
            for (int i = 0; i < c.number; ++i) Frame();
            return true;
        case K::Back:
            engine::Input::QueueKey(engine::Key::Escape);
            return AfterAction(c);
        case K::Restart:
            if (!Restart()) return Fail(c, error_);
            return true;
        case K::Expect:
            if (played) last_was_played_ = true;
            return DoExpect(c);
        case K::Dump:
            std::fprintf(options_.out, "%s\n", DumpJson().c_str());
            std::fflush(options_.out);
            return true;
    }
    return Fail(c, "unknown command");
}

int ScriptRunner::Run(const Script& script) {
    if (!runtime_ && !Start()) {
        std::fprintf(options_.err, "%s\n", error_.c_str());
        return 1;
    }
    for (size_t i = 0; i < script.commands.size(); ++i) {
        const ScriptCommand& c = script.commands[i];
        if (!Execute(c)) {
            std::fprintf(options_.err, "%s\n", error_.c_str());
            const auto& lines = log_->capture.Lines();
            const size_t from = lines.size() > kFailureLogLines ? lines.size() - kFailureLogLines : 0;
            if (from < lines.size()) std::fprintf(options_.err, "  last lines of the game's log:\n");
            for (size_t l = from; l < lines.size(); ++l)
                std::fprintf(options_.err, "    %s%s\n", lines[l].error ? "error: " : "",
                             lines[l].text.c_str());
            return 1;
        }
        const bool restart_next =
            i + 1 < script.commands.size() && script.commands[i + 1].kind == ScriptCommand::Kind::Restart;
        if (engine::Platform::QuitRequested() && i + 1 < script.commands.size() && !restart_next) {
            std::fprintf(options_.err, "%s: the game quit; %zu command(s) were not run\n", c.Where().c_str(),
                         script.commands.size() - i - 1);
            return 1;
        }
    }
    return 0;
}

bool ScriptRunner::DoTitle(const ScriptCommand& c, bool continue_game) {
    if (engine::SceneManager::ActiveSceneIndex() != kTitleScene)
        return Fail(c, "the title scene is not up (the game-over screen and the menu lead back to it)");
    const HandlerRef button{continue_game ? "OnClickContinue" : "OnClickStart", {}, false};
    const HandlerRef caution{"SkipCaution", {}, false};
    // Wait out the splash; tap the caution screen away; wait for the buttons.
    // Once Start shows, Continue gets a moment to show too.
    int frames_with_start = 0;
    const int continue_grace = static_cast<int>(1.0f / runtime_->frameTime());
    for (int n = 0;; ++n) {
        if (n >= options_.frame_budget) return Fail(c, "the title screen did not show its buttons");
        if (!BlockingNow()) {
            auto targets = TargetsFor(button);
            if (!targets.empty() && !targets[0].covered) break;
            auto caution_targets = TargetsFor(caution);
            if (!caution_targets.empty() && !caution_targets[0].covered) {
                if (!TapSingle(c, "the caution screen", caution_targets)) return false;
            } else if (auto start = TargetsFor(HandlerRef{"OnClickStart", {}, false});
                       continue_game && !start.empty() && !start[0].covered) {
                // The title is up with Start; Continue shows only with a stored game.
                if (++frames_with_start > continue_grace)
                    return Fail(c, "the title shows no Continue: no game is stored");
            }
        }
        Frame();
    }
    if (!TapSingle(c, button.method, TargetsFor(button))) return false;
    for (int n = 0;; ++n) {
        if (n >= options_.frame_budget) return Fail(c, "the main scene did not come up");
        if (engine::SceneManager::ActiveSceneIndex() == kMainScene && GameController::Instance && StageRoot())
            break;
        Frame();
    }
    return Settle(c, true);
}

bool ScriptRunner::DoTap(const ScriptCommand& c, const HandlerRef& handler) {
    return TapSingle(c, handler.ToString(), TargetsFor(handler));
}

bool ScriptRunner::DoPick(const ScriptCommand& c) {
    const std::string name = ItemConstantName(c.item);
    std::vector<TapTargetInfo> found;
    for (TapTargetInfo& t : TargetsFor(HandlerRef{kPickupTap, {}, false}))
        if (PickupItemOf(t) == c.item) found.push_back(std::move(t));
    if (!TapSingle(c, "the pickup of " + name, found)) return false;
    if (!AfterAction(c)) return false;
    ItemInfoController* question = nullptr;
    for (ItemInfoController* q : ActiveComponents<ItemInfoController>())
        if (q->item_id == c.item) question = q;
    if (!question) {
        const std::string text = OpenDialogText();
        return Fail(c,
                    "the pickup of " + name + " asked nothing" +
                        (text.empty() ? std::string() : "; the dialog says " + StringValue(text).ToString()));
    }
    std::vector<TapTargetInfo> yes;
    for (TapTargetInfo& t : TargetsFor(HandlerRef{"OnClickYes", {}, false}))
        if (IsUnder(t.object.get(), &question->gameObject())) yes.push_back(std::move(t));
    if (!TapSingle(c, "yes of the pick-up question", yes)) return false;
    if (!AfterAction(c)) return false;
    if (!InventoryController::Instance || !InventoryController::Instance->IsSlotIn(c.item))
        return Fail(c, name + " did not reach a slot");
    return true;
}

bool ScriptRunner::DoUse(const ScriptCommand& c) {
    InventoryController* inventory = InventoryController::Instance.get();
    if (!inventory) return Fail(c, "no inventory: the main scene is not up");
    int slot = -1;
    for (int i = 0; i < InventoryController::MAX_SLOT_COUNT; ++i)
        if (inventory->slot_item[i] == c.item) slot = i;
    if (slot < 0) {
        std::vector<long long> slots(inventory->slot_item.begin(), inventory->slot_item.end());
        return Fail(c, ItemConstantName(c.item) + " is in no slot; the slots hold " + ListText(slots));
    }
    if (!DoSelect(c, slot + 1)) return false;
    if (!DoTap(c, c.handler)) return false;
    return AfterAction(c);
}

bool ScriptRunner::DoSelect(const ScriptCommand& c, int slot) {
    InventoryController* inventory = InventoryController::Instance.get();
    if (!inventory) return Fail(c, "no inventory: the main scene is not up");
    if (inventory->selected_slot_id == slot - 1) return true;
    engine::SceneObject* slot_object = inventory->goItemSlots[slot - 1].get();
    if (!slot_object) return Fail(c, "the HUD has no slot " + std::to_string(slot));
    std::vector<TapTargetInfo> found;
    for (TapTargetInfo& t : engine::Input::TapTargets())
        if (t.kind == TapTargetInfo::Kind::Toggle && IsUnder(t.object.get(), slot_object))
            found.push_back(std::move(t));
    std::stable_partition(found.begin(), found.end(), [](const TapTargetInfo& t) { return !t.covered; });
    if (!TapSingle(c, "slot " + std::to_string(slot), found)) return false;
    if (!AfterAction(c)) return false;
    if (inventory->selected_slot_id != slot - 1)
        return Fail(c, "slot " + std::to_string(slot) + " was tapped but the selected slot is " +
                           std::to_string(inventory->selected_slot_id + 1));
    return true;
}

bool ScriptRunner::DoDeselect(const ScriptCommand& c) {
    InventoryController* inventory = InventoryController::Instance.get();
    if (!inventory) return Fail(c, "no inventory: the main scene is not up");
    const int selected = inventory->selected_slot_id;
    if (selected < 0) return true;
    engine::SceneObject* slot_object = inventory->goItemSlots[selected].get();
    std::vector<TapTargetInfo> found;
    for (TapTargetInfo& t : engine::Input::TapTargets())
        if (t.kind == TapTargetInfo::Kind::Toggle && slot_object && IsUnder(t.object.get(), slot_object))
            found.push_back(std::move(t));
    std::stable_partition(found.begin(), found.end(), [](const TapTargetInfo& t) { return !t.covered; });
    if (!TapSingle(c, "selected slot " + std::to_string(selected + 1), found)) return false;
    if (!AfterAction(c)) return false;
    if (inventory->selected_slot_id != -1)
        return Fail(c, "the selected slot stayed selected (slot " +
                           std::to_string(inventory->selected_slot_id + 1) + ")");
    return true;
}

bool ScriptRunner::DoAnswer(const ScriptCommand& c) {
    const std::string method = c.word == "yes" ? "OnClickYes" : c.word == "no" ? "OnClickNo" : "OnClickOK";
    const auto dialogs = OpenDialogs();
    if (dialogs.empty()) return Fail(c, "no dialog is open");
    std::vector<TapTargetInfo> found;
    for (TapTargetInfo& t : TargetsFor(HandlerRef{method, {}, false})) {
        bool in_dialog = false;
        for (engine::SceneObject* d : dialogs) in_dialog = in_dialog || IsUnder(t.object.get(), d);
        if (in_dialog) found.push_back(std::move(t));
    }
    if (found.empty())
        return Fail(c, "the open dialog has no " + c.word + " (" + method + "); it says " +
                           StringValue(OpenDialogText()).ToString());
    if (!TapSingle(c, c.word + " of the open dialog", found)) return false;
    return AfterAction(c);
}

bool ScriptRunner::DoArrow(const ScriptCommand& c) {
    engine::SceneObject* stage = StageRoot();
    if (!stage) return Fail(c, "no stage is up");
    const std::string method = ArrowMethod(c.word);
    std::vector<TapTargetInfo> found;
    for (TapTargetInfo& t : TargetsFor(HandlerRef{method, {}, false}))
        if (IsUnder(t.object.get(), stage)) found.push_back(std::move(t));
    if (found.empty()) {
        std::string ways;
        for (const Edge& e : WaysOut())
            ways += (ways.empty() ? "" : ", ") + e.Describe() + " -> " + std::to_string(e.to);
        return Fail(c, "stage " + std::to_string(CurrentStage()) + " shows no " + c.word +
                           " arrow; its ways out: " + (ways.empty() ? "none" : ways));
    }
    if (!TapSingle(c, "the " + c.word + " arrow", found)) return false;
    return AfterAction(c);
}

// ---------------------------------------------------------------------------
// Travel

std::vector<ScriptRunner::Edge> ScriptRunner::WaysOut() {
    std::vector<Edge> out;
    engine::SceneObject* stage = StageRoot();
    if (!stage) return out;
    const auto targets = engine::Input::TapTargets();
    auto shown = [&](const std::string& method) {
        for (const TapTargetInfo& t : targets)
            if (!t.covered && t.method == method && IsUnder(t.object.get(), stage)) return true;
        return false;
    };
    if (ArrowController* arrows = stage->GetComponentInChildren<ArrowController>()) {
        const int dest[4] = {arrows->stage_id_left(), arrows->stage_id_right(), arrows->stage_id_up(),
                             arrows->stage_id_down()};
        const bool on[4] = {arrows->enable_button_left, arrows->enable_button_right, arrows->enable_button_up,
                            arrows->enable_button_down};
        for (int d = 0; d < 4; ++d) {
            if (!arrows->enable_all || !on[d] || dest[d] <= 0 || !shown(ArrowMethod(kDirections[d])))
                continue;
            Edge e;
            e.kind = Edge::Kind::Arrow;
            e.direction = kDirections[d];
            e.to = dest[d];
            out.push_back(e);
        }
    }
    for (const TapTargetInfo& t : targets) {
        if (t.covered || t.kind != TapTargetInfo::Kind::TapTarget || !IsUnder(t.object.get(), stage))
            continue;
        if (t.method.rfind("OnClickWayPoint_", 0) == 0) continue;
        int to = t.leads_to;
        if (to <= 0 && t.method == "OnClickArrow" && std::holds_alternative<int>(t.arg))
            to = std::get<int>(t.arg);
        if (to <= 0) continue;
        Edge e;
        e.kind = Edge::Kind::Door;
        e.handler = HandlerRef{t.method, t.arg, t.arg.index() != 0};
        e.path = t.path;
        e.to = to;
        out.push_back(e);
    }
    return out;
}

bool ScriptRunner::TakeEdge(const ScriptCommand& c, const Edge& edge) {
    engine::SceneObject* stage = StageRoot();
    std::vector<TapTargetInfo> found;
    const HandlerRef handler =
        edge.kind == Edge::Kind::Arrow ? HandlerRef{ArrowMethod(edge.direction), {}, false} : edge.handler;
    for (TapTargetInfo& t : TargetsFor(handler))
        if (IsUnder(t.object.get(), stage) && (edge.kind == Edge::Kind::Arrow || t.path == edge.path))
            found.push_back(std::move(t));
    if (!TapSingle(c, edge.Describe(), found)) return false;
    return AfterAction(c);
}

const std::vector<int>& ScriptRunner::TemplateWays(int stage_id) {
    auto known = template_ways_.find(stage_id);
    if (known != template_ways_.end()) return known->second;
    std::set<int> to;
    StageTemplateManager* table = StageTemplateManager::Instance.get();
    if (engine::TemplateRef t = table ? table->GetStageTemplate(stage_id) : nullptr)
        if (std::unique_ptr<engine::SceneObject> tree = t->Inspect()) CollectWays(*tree, to);
    to.erase(stage_id);
    return template_ways_[stage_id] = std::vector<int>(to.begin(), to.end());
}

bool ScriptRunner::DoTravel(const ScriptCommand& c) {
    if (!StageRoot()) return Fail(c, "no stage is up");
    const int goal = c.number;
    const int steps_before = UserProfile::Instance().user_status.step_count;
    std::string route = std::to_string(CurrentStage());
    // Ways found not to lead where they said, in this travel: stage -> edge key -> where it went.
    std::map<int, std::map<std::string, int>> found_out;
    // The ways found open at each stage stood on in this travel; a stage not
    // stood on is planned over the ways of its template, which a stage
    // script may keep closed for now: on arrival the plan is made again.
    std::map<int, std::vector<int>> open_at;
    auto key = [](const Edge& e) {
        return e.kind == Edge::Kind::Arrow ? "arrow " + e.direction : e.path + " " + e.handler.ToString();
    };
    auto report = [&](int hops) {
        std::fprintf(options_.out, "%s: travel %d: %s (%d hop%s, steps %d -> %d)\n", c.Where().c_str(), goal,
                     route.c_str(), hops, hops == 1 ? "" : "s", steps_before,
                     UserProfile::Instance().user_status.step_count);
        std::fflush(options_.out);
    };
    for (int hops = 0;; ++hops) {
        const int here = CurrentStage();
        std::vector<Edge> ways = WaysOut();
        for (Edge& e : ways) {
            auto f = found_out[here].find(key(e));
            if (f != found_out[here].end()) e.to = f->second;
        }
        std::erase_if(ways, [&](const Edge& e) { return e.to == here; });
        std::vector<int>& open_here = open_at[here];
        open_here.clear();
        for (const Edge& e : ways) open_here.push_back(e.to);
        if (here == goal) {
            report(hops);
            return true;
        }
        if (hops >= kMaxTravelHops)
            return Fail(c, "gave up after " + std::to_string(hops) + " hops without reaching " +
                               std::to_string(goal) + ": " + route);

        // Breadth-first: the fewest hops to the goal; the first hop is one of
        // the ways open here.
        auto ways_from = [&](int s) -> const std::vector<int>& {
            auto seen = open_at.find(s);
            return seen != open_at.end() ? seen->second : TemplateWays(s);
        };
        std::map<int, int> came_from{{here, here}};
        std::deque<int> queue{here};
        while (!queue.empty() && !came_from.count(goal)) {
            const int s = queue.front();
            queue.pop_front();
            for (int to : ways_from(s)) {
                if (came_from.count(to)) continue;
                came_from[to] = s;
                queue.push_back(to);
            }
        }
        if (!came_from.count(goal)) {
            std::string within_reach;
            for (const auto& [s, from] : came_from) {
                within_reach += "\n    " + std::to_string(s) + (open_at.count(s) ? " (stood on):" : ":");
                if (s == here)
                    for (const Edge& e : ways)
                        within_reach += " " + e.Describe() + " -> " + std::to_string(e.to) + ";";
                else
                    for (int to : ways_from(s)) within_reach += " -> " + std::to_string(to) + ";";
                if (ways_from(s).empty()) within_reach += " no way out";
            }
            return Fail(c, "no way open from " + std::to_string(here) + " to " + std::to_string(goal) +
                               "; route so far " + route +
                               "; the stages within reach and their ways:" + within_reach);
        }
        int next = goal;
        while (came_from.at(next) != here) next = came_from.at(next);
        const Edge first =
            *std::find_if(ways.begin(), ways.end(), [&](const Edge& e) { return e.to == next; });

        if (!TakeEdge(c, first)) return false;
        const int arrived = CurrentStage();
        if (arrived != first.to) found_out[here][key(first)] = arrived;
        if (arrived == here) {
            // The way did not open: close what it showed instead (a notice, a question).
            const std::string text = OpenDialogText();
            for (const char* answer : {"OnClickOK", "OnClickNo"}) {
                auto t = TargetsFor(HandlerRef{answer, {}, false});
                if (!t.empty() && !t[0].covered) {
                    engine::Input::TapOn(t[0]);
                    if (!AfterAction(c)) return false;
                    break;
                }
            }
            route += " (" + first.Describe() + " did not lead to " + std::to_string(first.to) +
                     (text.empty() ? std::string() : "; it said " + StringValue(text).ToString()) + ")";
        } else {
            route += " -(" + first.Describe() + ")-> " + std::to_string(arrived);
        }
    }
}

// ---------------------------------------------------------------------------
// Reading the game

int ScriptRunner::CurrentStage() const {
    return UserProfile::Instance().user_status.current_stage_id;
}

std::string ScriptRunner::OpenDialogText() const {
    const auto dialogs = OpenDialogs();
    if (dialogs.empty()) return "";
    // The front-most dialog: the one whose answer a tap reaches; else the newest.
    engine::SceneObject* front = dialogs.back();
    for (const TapTargetInfo& t : engine::Input::TapTargets()) {
        if (t.covered) continue;
        auto d = std::find_if(dialogs.begin(), dialogs.end(),
                              [&](engine::SceneObject* o) { return IsUnder(t.object.get(), o); });
        if (d != dialogs.end()) {
            front = *d;
            break;
        }
    }
    engine::Text* text = front->GetComponentInChildren<engine::Text>();
    return text ? text->text : "";
}

std::vector<std::string> ScriptRunner::OpenWindows() const {
    std::vector<std::string> out;
    for (const char* tag :
         {UIController::TAG_TUTORIAL, UIController::TAG_MENU_INFO, UIController::TAG_LIBRARY,
          UIController::TAG_CONFIRM, UIController::TAG_EXIT_INFO}) {
        if (engine::SceneObject* o = engine::FindWithTag(tag); o && !o->IsDestroying()) out.push_back(tag);
    }
    if (!ActiveComponents<NoticeInfo>().empty()) out.push_back("notice");
    if (!ActiveComponents<ItemInfoController>().empty()) out.push_back("iteminfo");
    if (!ActiveComponents<GirlInfoController>().empty()) out.push_back("girlinfo");
    if (GameOverShown()) out.push_back("gameover");
    return out;
}

int ScriptRunner::EndedType() const {
    return GameOverShown() ? EndingOnScreen() : 0;
}

bool ScriptRunner::ReadPath(const ScriptCommand& c, ExpectValue& out, std::string& message) {
    const std::string& root = c.path_root;
    UserProfile& profile = UserProfile::Instance();
    if (root == "status") {
        const auto& cls = UserStatus::SerialClass();
        const int index = cls.FindMember(c.path_field);
        if (index < 0) {
            message = c.path + ": the progress record has no field " + c.path_field;
            return false;
        }
        return ReadMember(profile.user_status, cls.Members()[index], c.path_index, out, message, c.path);
    }
    if (root == "config") {
        for (const engine::NrbfMember& m : ConfigMembers())
            if (m.name == c.path_field)
                return ReadMember(profile.user_config, m, c.path_index, out, message, c.path);
        message = c.path + ": the settings record has no field " + c.path_field +
                  " (master_volume, language_code, release_ex_library, ending_achievement, book_ids, "
                  "extra_shelf_status)";
        return false;
    }
    if (root == "stage") {
        out = IntValue(CurrentStage());
        return true;
    }
    if (root == "scene") {
        out = IntValue(engine::SceneManager::ActiveSceneIndex());
        return true;
    }
    if (root == "quicksaves") {
        out = IntValue(static_cast<long long>(profile.list_quick_status.size()));
        return true;
    }
    if (root == "slots" || root == "selected") {
        InventoryController* inventory = InventoryController::Instance.get();
        if (!inventory) {
            message = c.path + ": no inventory: the main scene is not up";
            return false;
        }
        if (root == "selected") {
            out = IntValue(inventory->selected_slot_id + 1);
            return true;
        }
        if (c.path_index >= InventoryController::MAX_SLOT_COUNT) {
            message = c.path + ": slots are indexed 0 to 3";
            return false;
        }
        if (c.path_index >= 0) {
            out = IntValue(inventory->slot_item[c.path_index]);
        } else {
            out = ListValue(std::vector<long long>(inventory->slot_item.begin(), inventory->slot_item.end()));
        }
        return true;
    }
    if (root == "dialog") {
        out = StringValue(OpenDialogText());
        return true;
    }
    if (root == "windows") {
        std::string list;
        for (const std::string& w : OpenWindows()) list += (list.empty() ? "" : ",") + w;
        out = StringValue(list);
        return true;
    }
    if (root == "ended") {
        out = IntValue(EndedType());
        return true;
    }
    if (root == "heart") {
        if (c.path_index >= Girl::MAX_GIRL_COUNT) {
            message = c.path + ": girls are numbered 0 to " + std::to_string(Girl::MAX_GIRL_COUNT - 1);
            return false;
        }
        const std::string state = HeartState(c.path_index);
        if (state.empty()) {
            message = c.path + ": the HUD shows no heart for girl " + std::to_string(c.path_index);
            return false;
        }
        out = StringValue(state);
        return true;
    }
    if (root == "played") {
        if (!audio_) {
            message = c.path + ": no recording audio backend is installed";
            return false;
        }
        AudioManager* manager = AudioManager::Instance.get();
        if (!manager) {
            message = c.path + ": no audio manager: the main scene is not up";
            return false;
        }
        const int id = c.path_index;
        if (id <= 0 || id >= static_cast<int>(manager->acAudio.size()) || !manager->acAudio[id]) {
            message = c.path + ": the audio manager has no sound id " + std::to_string(id);
            return false;
        }
        const std::string& clip = manager->acAudio[id]->name;
        const auto& plays = audio_->plays();
        long long n = 0;
        for (size_t i = std::min(played_mark_, plays.size()); i < plays.size(); ++i)
            n += plays[i].clip == clip;
        out = IntValue(n);
        return true;
    }
    if (root == "log") {
        out = IntValue(log_->capture.Count(c.path_arg));
        return true;
    }
    if (root == "targets") {
        HandlerRef h;
        std::optional<ScriptCommand> parsed;
        std::string err;
        // Parsed once more through the tap syntax, which the parser has checked.
        if (!ParseLine("tap " + c.path_arg, c.file, c.line, parsed, &err) || !parsed) {
            message = err;
            return false;
        }
        long long n = 0;
        for (const TapTargetInfo& t : TargetsFor(parsed->handler)) n += !t.covered;
        out = IntValue(n);
        return true;
    }
    message = "unknown path " + c.path;
    return false;
}

bool ScriptRunner::DoExpect(const ScriptCommand& c) {
    ExpectValue actual;
    std::string message;
    if (!ReadPath(c, actual, message)) return Fail(c, message);
    if (!Compare(actual, c.op, c.value, message) || !message.empty()) {
        return Fail(c, "expected " + c.path + " " + ToString(c.op) + " " + c.value.ToString() + ", actual " +
                           actual.ToString() + (message.empty() ? "" : " (" + message + ")"));
    }
    return true;
}

// ---------------------------------------------------------------------------
// Dump

std::string ScriptRunner::DumpJson() {
    std::ostringstream s;
    UserProfile& profile = UserProfile::Instance();
    s << "{\"scene\":" << engine::SceneManager::ActiveSceneIndex() << ",\"stage\":" << CurrentStage()
      << ",\"step_count\":" << profile.user_status.step_count;
    if (InventoryController* inventory = InventoryController::Instance.get()) {
        s << ",\"slots\":[";
        for (int i = 0; i < InventoryController::MAX_SLOT_COUNT; ++i)
            s << (i ? "," : "") << inventory->slot_item[i];
        s << "],\"selected\":" << inventory->selected_slot_id + 1;
    }
    s << ",\"quicksaves\":" << profile.list_quick_status.size();
    s << ",\"windows\":[";
    bool first = true;
    for (const std::string& w : OpenWindows()) {
        s << (first ? "" : ",") << JsonString(w);
        first = false;
    }
    s << "],\"dialog\":" << JsonString(OpenDialogText()) << ",\"ended\":" << EndedType();
    if (FindHud()) {
        s << ",\"hearts\":[";
        for (int g = 0; g < Girl::MAX_GIRL_COUNT; ++g) s << (g ? "," : "") << JsonString(HeartState(g));
        s << "]";
    }
    engine::SceneObject* stage = StageRoot();
    s << ",\"targets\":[";
    first = true;
    for (const TapTargetInfo& t : engine::Input::TapTargets()) {
        s << (first ? "" : ",") << "{\"handler\":" << JsonString(t.method);
        if (t.arg.index() != 0) s << ",\"arg\":" << JsonString(engine::ToString(t.arg));
        s << ",\"kind\":" << JsonString(engine::ToString(t.kind)) << ",\"on\":"
          << JsonString(stage && IsUnder(t.object.get(), stage) ? "stage"
                        : t.ui                                  ? "ui"
                                                                : "world")
          << ",\"path\":" << JsonString(t.path);
        if (t.leads_to > 0) s << ",\"leads_to\":" << t.leads_to;
        s << ",\"covered\":" << (t.covered ? "true" : "false") << "}";
        first = false;
    }
    s << "],\"status\":" << profile.user_status.ToJson() << "}";
    return s.str();
}

std::string ScriptRunner::DescribeText() {
    std::ostringstream s;
    UserProfile& profile = UserProfile::Instance();
    const int scene = engine::SceneManager::ActiveSceneIndex();
    if (scene == kTitleScene) {
        s << "== Title ==   (new-game or continue)\n";
    } else {
        s << "== Stage " << CurrentStage() << " ==   steps " << profile.user_status.step_count;
        if (InventoryController* inventory = InventoryController::Instance.get()) {
            s << "   slots";
            for (int i = 0; i < InventoryController::MAX_SLOT_COUNT; ++i) {
                const int item = inventory->slot_item[i];
                s << " " << (i + 1) << ":" << (item ? ItemConstantName(item) : "-")
                  << (inventory->selected_slot_id == i ? "*" : "");
            }
        }
        s << "\n   hearts";
        for (int g = 0; g < Girl::MAX_GIRL_COUNT; ++g) s << " " << g << ":" << HeartState(g);
        s << "\n";
    }
    const auto windows = OpenWindows();
    if (!windows.empty()) {
        s << "   open:";
        for (const std::string& w : windows) s << " " << w;
        s << "\n";
    }
    const std::string dialog = OpenDialogText();
    if (!dialog.empty()) s << "   dialog: " << StringValue(dialog).ToString() << "\n";
    engine::SceneObject* stage = StageRoot();
    std::string stage_lines, ui_lines;
    for (const TapTargetInfo& t : engine::Input::TapTargets()) {
        // The slot toggles are the slots above: `select N` taps them.
        if (t.covered || t.kind == TapTargetInfo::Kind::Toggle) continue;
        std::string line = "     " + (t.method.empty() ? std::string("(no handler)") : t.method);
        if (t.arg.index() != 0) line += "(" + engine::ToString(t.arg) + ")";
        if (t.leads_to > 0) line += "  -> " + std::to_string(t.leads_to);
        if (t.object) line += "   [" + t.object->name + "]";
        line += "\n";
        (stage && IsUnder(t.object.get(), stage) ? stage_lines : ui_lines) += line;
    }
    if (!stage_lines.empty()) s << "   stage:\n" << stage_lines;
    if (!ui_lines.empty()) s << "   screen:\n" << ui_lines;
    return s.str();
}

}  // namespace murkhold_app
