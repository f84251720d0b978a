// The screen effects as the player sees them: the real main scene drawn
// offscreen by the desktop renderer, with the main camera's mosaic and
// ripple turned on as a stage script would. The world's pixels change; the
// HUD's do not.
#if MURKHOLD_TEST_DESKTOP
#include <gtest/gtest.h>

#include <memory>

#include "MainSceneFixture.h"
#include "PictureDiff.h"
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
        window = engine::DesktopWindow::Open({540, 960, true, "test", std::nullopt}, &error);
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
    static engine::SceneObject* Camera() { return &engine::Camera::main()->gameObject(); }

    std::unique_ptr<engine::DesktopWindow> window;
};

// The HUD's top bar and hearts take the first 150 rows of a 960-row screen;
// the stage's middle, between them and the item slots, shows the world.
constexpr int kHudRows = 80;
constexpr int kWorldTop = 300, kWorldBottom = 700;

TEST_F(EffectShots, EffectsChangeTheWorldAndLeaveTheHud) {
    const engine::RgbaImage plain = Shot();
    EXPECT_EQ(ChangedPixels(plain, Shot(), 0, plain.height), 0) << "a still scene draws the same twice";

    Mosaic* mosaic = Camera()->GetComponent<Mosaic>();
    RippleT* ripple = Camera()->GetComponent<RippleT>();
    ASSERT_TRUE(mosaic && ripple) << "the main camera carries both effects";
    mosaic->size = 48;
    ripple->power = 12;
    for (CustomImageEffect* effect :
         {static_cast<CustomImageEffect*>(mosaic), static_cast<CustomImageEffect*>(ripple)}) {
        SCOPED_TRACE(effect->ShaderName());
        effect->SetEnabled(true);
        const engine::RgbaImage shot = Shot();
        EXPECT_GT(ChangedPixels(plain, shot, kWorldTop, kWorldBottom), 1000);
        EXPECT_EQ(ChangedPixels(plain, shot, 0, kHudRows), 0);
        effect->SetEnabled(false);
        EXPECT_EQ(ChangedPixels(plain, Shot(), 0, plain.height), 0) << "off again, the world is as it was";
    }
}

}  // namespace
}  // namespace murkhold_test
#endif
