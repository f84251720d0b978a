// The process-wide key–value store. It starts as a memory store so that tests
// and tools never touch the player's file; the desktop front end installs the
// file store before the title scene reads the profile.
#include "engine/KeyValueStore.h"

namespace engine {

namespace {

std::unique_ptr<KeyValueStore>& Current() {
    static std::unique_ptr<KeyValueStore> store = MakeMemoryStore();
    return store;
}

}  // namespace

KeyValueStore& Prefs::Store() {
    return *Current();
}

void Prefs::Install(std::unique_ptr<KeyValueStore> store) {
    // Installing nothing goes back to a fresh memory store rather than leaving
    // Store() without a target.
    Current() = store ? std::move(store) : MakeMemoryStore();
}

}  // namespace engine
