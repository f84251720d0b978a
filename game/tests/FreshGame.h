#pragma once
// Boots the game as a first start on a clean in-memory store: quiet log,
// platform defaults, a new profile. The next frame lays out the title scene.
// Shared by the game's tests and benchmarks.
#include "GameBoot.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "murk_b/UserProfile.h"

inline void BootFreshGame() {
    engine::Log::SetEcho(false);
    engine::Platform::ResetForTests();
    Quenmark::Murkhold::UserProfile::Instance() = Quenmark::Murkhold::UserProfile();
    Quenmark::Murkhold::BootOptions options;
    options.memory_store = true;
    Quenmark::Murkhold::GameBoot::Start(options);
}
