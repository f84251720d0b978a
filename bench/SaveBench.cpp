// Saving and restoring the progress record: the stored-text round trip that
// every save and load takes, and the quick-save snapshot taken after every
// step. Each reports the heap allocations it makes per iteration.
//
// To count them this file replaces the global operator new / delete of the
// whole benchmark executable (a counter in front of malloc); no other bench
// file may replace them too.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/Log.h"
#include "murk_b/Item.h"
#include "murk_b/UserProfile.h"

namespace {

std::atomic<long> g_allocations{0};

}  // namespace

// The replacement pair allocates with malloc and frees with free; GCC sees the
// free inside an inlined delete and takes it for a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

namespace {

using namespace Quenmark::Murkhold;

// A record in mid-game: items held and used, girls rescued and dead, puzzles
// half done.
UserStatus MidGame() {
    UserStatus s;
    s.step_count = 57;
    s.current_stage_id = 17;
    s.item_status[Item::ROPE_LADDER_B] = 2;
    s.item_status[Item::PICKAXE] = 1;
    s.item_status[Item::RED_KEY] = 2;
    s.item_status[Item::MATTRESS] = 2;
    s.item_status[Item::WINDOW_HANDLE] = 1;
    s.item_status[Item::RIB_SPREADER] = 2;
    s.item_status[Item::LIGHTBOX_WHITE] = 1;
    s.set_slot_items = {0, Item::WINDOW_HANDLE, 0, Item::BOLT_CUTTER};
    s.girl_dead[Girl::RSON] = true;
    s.girl_rescued[Girl::YAGAMI] = true;
    s.set_rope_ladder_2f = s.freezer_door_open = s.buzzsaw_on = s.buzzsaw_cut_body = true;
    s.item_jammed_ev = s.girl_on_evcargo = false;
    s.ev_level = 2;
    s.girl_rson_hp = 0;
    s.bathroom_lightbox = 1;
    s.alternator_table_pos = -1;
    s.clock_hand_1 = 11;
    s.clock_hand_2 = 7;
    s.clock_hand_3 = 2;
    s.bridge_number = 394;
    return s;
}

void ReportAllocations(benchmark::State& state, long before) {
    state.counters["allocs/iter"] = benchmark::Counter(static_cast<double>(g_allocations.load() - before),
                                                       benchmark::Counter::kAvgIterations);
}

void BM_SaveRoundTrip(benchmark::State& state) {
    UserProfile profile;
    profile.user_status = MidGame();
    profile.DecodeUserStatus(profile.CreateSaveData());  // warm the reused stream buffer
    const long before = g_allocations.load();
    for (auto _ : state) {
        std::string text = profile.CreateSaveData();
        UserStatus back = profile.DecodeUserStatus(text);
        benchmark::DoNotOptimize(back);
    }
    ReportAllocations(state, before);
    if (profile.DecodeUserStatus(profile.CreateSaveData()) != profile.user_status)
        state.SkipWithError("round trip lost data");
}
BENCHMARK(BM_SaveRoundTrip);

void BM_CreateSaveData(benchmark::State& state) {
    UserProfile profile;
    profile.user_status = MidGame();
    profile.CreateSaveData();
    const long before = g_allocations.load();
    for (auto _ : state) benchmark::DoNotOptimize(profile.CreateSaveData());
    ReportAllocations(state, before);
}
BENCHMARK(BM_CreateSaveData);

void BM_DecodeUserStatus(benchmark::State& state) {
    UserProfile profile;
    profile.user_status = MidGame();
    const std::string text = profile.CreateSaveData();
    const long before = g_allocations.load();
    for (auto _ : state) benchmark::DoNotOptimize(profile.DecodeUserStatus(text));
    ReportAllocations(state, before);
}
BENCHMARK(BM_DecodeUserStatus);

// With the snapshot list full, as after every step of a long game.
void BM_QuickSave(benchmark::State& state) {
    UserProfile profile;
    profile.user_status = MidGame();
    for (int i = 0; i < UserProfile::MAX_QUICK_STATUS; ++i) profile.QuickSave();
    const long before = g_allocations.load();
    for (auto _ : state) {
        ++profile.user_status.step_count;
        profile.QuickSave();
    }
    ReportAllocations(state, before);
    benchmark::DoNotOptimize(profile.list_quick_status.back());
}
BENCHMARK(BM_QuickSave);

}  // namespace
