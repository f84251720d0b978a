// The menu and the library on the real main scene, with every book of the
// game collected:
//   BM_OpenLibrary          the library button's tap: the window made, one
//                           thumbnail per book with its picture and new mark,
//                           and the frame that lays the grid out.
//   BM_OpenLongArticle      a tap on the longest book's thumbnail: the page
//                           made, the article read and cut into pages, and
//                           its first frame.
//   BM_RelabelWithMenuOpen  the language arrow with the menu open over a
//                           HUD question: the menu's labels and the question
//                           in the other language.
// Targets (Release build): each opening under 2 ms, the relabelling under 1 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "FreshGame.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "murk_b/Config.h"
#include "murk_b/StageId.h"
#include "murk_b/UI/ArticleThumbnail.h"
#include "murk_b/UI/MenuController.h"
#include "murk_b/UI/UIController.h"
#include "murk_b/UserProfile.h"
#include "murk_b/misc/BookData.h"

namespace {

using namespace Quenmark::Murkhold;

constexpr int kLongestBook = 23;

struct MainSceneWithEveryBook {
    engine::Runtime rt;
    UIController* ui = nullptr;
    int books = 0;

    MainSceneWithEveryBook() {
        BootFreshGame();
        engine::SceneManager::LoadScene(Config::MAIN_SCENE_ID);
        UserProfile& profile = UserProfile::Instance();
        profile.user_status.step_count = 1;
        profile.user_status.current_stage_id = StageId::ROOFTOP_START;
        rt.RunFrames(3);
        BookData::Instance().LoadText("murkhold");
        for (const engine::XmlNode& a : BookData::Instance().xmldoc->SelectNodes("/data/articles/article")) {
            profile.SetBookStatus(std::stoi(a.Attribute("id")), Config::BOOK_GET);
            ++books;
        }
        profile.save_book_status();
        ui = engine::FindWithTag("ui")->GetComponent<UIController>();
        ui->EnableLibraryButton(true, true);
        rt.RunFrames(3);
    }
    ArticleThumbnail* Cell(int book_id) {
        for (ArticleThumbnail* cell :
             engine::FindWithTag("library")->GetComponentsInChildren<ArticleThumbnail>())
            if (cell->article_id == book_id) return cell;
        return nullptr;
    }
};

void BM_OpenLibrary(benchmark::State& state) {
    MainSceneWithEveryBook scene;
    for (auto _ : state) {
        scene.ui->OnButtonLibrary();
        scene.rt.Step();
        state.PauseTiming();
        scene.ui->OnButtonLibrary();  // closes it
        scene.rt.Step();
        state.ResumeTiming();
    }
    state.counters["books"] = scene.books;
}
BENCHMARK(BM_OpenLibrary)->Unit(benchmark::kMicrosecond);

void BM_OpenLongArticle(benchmark::State& state) {
    MainSceneWithEveryBook scene;
    scene.ui->OnButtonLibrary();
    scene.rt.Step();
    ArticleThumbnail* cell = scene.Cell(kLongestBook);
    for (auto _ : state) {
        cell->OnClickThumbnail();
        scene.rt.Step();
        state.PauseTiming();
        engine::Destroy(engine::FindWithTag("article"));
        scene.rt.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenLongArticle)->Unit(benchmark::kMicrosecond);

void BM_RelabelWithMenuOpen(benchmark::State& state) {
    MainSceneWithEveryBook scene;
    scene.ui->ShowConfirm("quick_load", nullptr, nullptr);
    scene.ui->OnButtonMenu();
    scene.rt.Step();
    MenuController* menu = engine::FindWithTag("menuinfo")->GetComponent<MenuController>();
    int direction = +1;
    for (auto _ : state) {
        menu->OnClickLanguage(direction);
        direction = -direction;
    }
}
BENCHMARK(BM_RelabelWithMenuOpen)->Unit(benchmark::kMicrosecond);

}  // namespace
