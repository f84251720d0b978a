// Fuzzes a stored saved game that decodes: the input gives the value of every
// field of the record (hostile values in a well-formed save), in the order
// of the saved format, four bytes per int and one per bool; the fields the
// input does not reach keep a new game's values. The record is stored, read
// back as the title reads it, continued in the main scene, played for a few
// steps to stages the bytes after the record choose (each a step with its
// countdowns, then the stage laid out from the record, as the middle of a
// faded change does; the fade itself is skipped, it costs frames and reads
// nothing of the record), and stored again. Any value must play without a crash, an overflow or a read
// out of bounds.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "GameBoot.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Nrbf.h"
#include "engine/Platform.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "murk_b/Config.h"
#include "murk_b/GameController.h"
#include "murk_b/UserProfile.h"
#include "murk_b/UserStatus.h"

namespace {

using namespace Quenmark::Murkhold;

constexpr int kSteps = 4;
constexpr int kFrameBudget = 600;

// Overwrites the record's fields from the input; returns the bytes used.
size_t FillRecord(const uint8_t* data, size_t size, UserStatus& status) {
    auto* storage = reinterpret_cast<unsigned char*>(&status);
    size_t used = 0;
    for (const engine::NrbfMember& m : UserStatus::SerialClass().Members()) {
        const size_t element = m.IsBoolean() ? 1 : 4;
        for (int32_t i = 0; i < m.length && used + element <= size; ++i, used += element) {
            unsigned char* at =
                storage + m.offset + static_cast<size_t>(i) * (m.IsBoolean() ? sizeof(bool) : 4);
            if (m.IsBoolean()) {
                const bool value = (data[used] & 1) != 0;
                std::memcpy(at, &value, sizeof value);
            } else {
                std::memcpy(at, data + used, 4);
            }
        }
    }
    return used;
}

void RunUntil(engine::Runtime& rt, bool (*done)()) {
    for (int n = 0; n < kFrameBudget && !done(); ++n) rt.Step();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::SetEcho(false);
    engine::Log::SetAlertEcho(false);
    engine::Platform::ResetForTests();
    UserProfile::Instance() = UserProfile();
    UserStatus status;
    const size_t used = FillRecord(data, size, status);

    engine::Runtime rt;
    BootOptions boot;
    boot.memory_store = true;
    if (!GameBoot::Start(boot).started()) __builtin_trap();
    engine::Prefs::Store().SetString("user_status_0", UserProfile::EncodeUserStatus(status));
    // Continue, as the title's button does after the title read the store.
    UserProfile::Instance().InitialLoad();
    engine::SceneManager::LoadScene(Config::MAIN_SCENE_ID);
    RunUntil(rt, [] { return GameController::Instance.get() != nullptr; });
    for (int step = 0; step < kSteps && GameController::Instance; ++step) {
        const size_t at = used + static_cast<size_t>(step);
        const int stage_id = at < size ? data[at] : 32;
        GameController::Instance->ProceedStep();
        GameController::Instance->ChangeStageImmediately(stage_id);
        rt.Step();
        rt.Step();
    }
    UserProfile::Instance().SaveCurrentStatus();
    UserStatus again;
    if (!UserProfile::TryDecodeUserStatus(engine::Prefs::Store().GetString("user_status_0"), again))
        __builtin_trap();
    return 0;
}
