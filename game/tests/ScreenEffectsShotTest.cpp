// The screen effects as the player sees them: the real main scene drawn
// offscreen by the desktop renderer, with the main camera's mosaic and
// ripple turned on as a stage script would. The world's pixels change; the
// HUD's do not.
#if MURKHOLD_TEST_DESKTOP
#include <gtest/gtest.h>

#include <memory>

#include "MainSceneFixture.h"
#include "engine/Camera.h"
#include "engine/DesktopWindow.h"
#include "engine/Platform.h"
#include "engine/RgbaImage.h"
#include "murk_b/StageId.h"
#include "shader/Mosaic.h"
#include "shader/RippleT.h"

namespace murkhold_test {
namespace {

class EffectShots : public MainSceneTest {
protected:
    void SetUp() override {
        std::string error;
        window = engine::DesktopWindow::Open({540, 960, true, "test"}, &error);
        ASSERT_TRUE(window) << error;
        MainSceneTest::SetUp();
        engine::Platform::SetScreenSize(540, 960);  // the boot put the headless defaults back
        // A continued game on the rooftop: no tutorial over the stage.
        Status().step_count = 1;
        Status().current_stage_id = StageId::ROOFTOP_START;
        StartMain();
        rt.RunFor(0.5f);
    }
    void TearDown() override {
        MainSceneTest::TearDown();
        window.reset();
    }
    engine::RgbaImage Shot() {
        rt.Step();
        window->Draw();
        return window->Capture();
    }
    // Pixels that differ between two shots inside rows [y0, y1).
    static int Changed(const engine::RgbaImage& a, const engine::RgbaImage& b, int y0, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < a.width; ++x) {
                const auto p = a.At(x, y), q = b.At(x, y);
                n += p.r != q.r || p.g != q.g || p.b != q.b;
            }
        return n;
    }
    static engine::SceneObject* Camera() { return &engine::Camera::main()->gameObject(); }

    std::unique_ptr<engine::DesktopWindow> window;
};

// The HUD's top bar and hearts take the first 150 rows of a 960-row screen;
// the stage's middle, between them and the item slots, shows the world.
constexpr int kHudRows = 80;
constexpr int kWorldTop = 300, kWorldBottom = 700;

TEST_F(EffectShots, EffectsChangeTheWorldAndLeaveTheHud) {
    const engine::RgbaImage plain = Shot();
    EXPECT_EQ(Changed(plain, Shot(), 0, plain.height), 0) << "a still scene draws the same twice";

    Mosaic* mosaic = Camera()->GetComponent<Mosaic>();
    ASSERT_NE(mosaic, nullptr) << "the main camera carries the mosaic";
    mosaic->size = 48;
    mosaic->SetEnabled(true);
    const engine::RgbaImage mosaic_shot = Shot();
    EXPECT_GT(Changed(plain, mosaic_shot, kWorldTop, kWorldBottom), 1000);
    EXPECT_EQ(Changed(plain, mosaic_shot, 0, kHudRows), 0);
    mosaic->SetEnabled(false);

    RippleT* ripple = Camera()->GetComponent<RippleT>();
    ASSERT_NE(ripple, nullptr) << "and the ripple";
    ripple->power = 12;
    ripple->SetEnabled(true);
    const engine::RgbaImage ripple_shot = Shot();
    EXPECT_GT(Changed(plain, ripple_shot, kWorldTop, kWorldBottom), 1000);
    EXPECT_EQ(Changed(plain, ripple_shot, 0, kHudRows), 0);

    ripple->SetEnabled(false);
    EXPECT_EQ(Changed(plain, Shot(), 0, plain.height), 0) << "off again, the world is as it was";
}

}  // namespace
}  // namespace murkhold_test
#endif
