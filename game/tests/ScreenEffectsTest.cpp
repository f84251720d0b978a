// The camera's fit to the screen, the screen effects keeping the camera's
// passes up to date, and the snow background.
#include <gtest/gtest.h>

#include "BgController.h"
#include "CameraController.h"
#include "GameComponents.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "murk_b/UserProfile.h"
#include "shader/Mosaic.h"
#include "shader/RippleT.h"

namespace {

class ScreenEffects : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Platform::ResetForTests();
        if (!engine::ComponentRegistry::Instance().Find("Mosaic"))
            RegisterGameComponents(engine::ComponentRegistry::Instance());
    }
    void TearDown() override {
        engine::Platform::ResetForTests();
        Quenmark::Murkhold::UserProfile::Instance() = Quenmark::Murkhold::UserProfile();
    }
    engine::Camera* MakeCamera(float size = 320) {
        engine::SceneObject* o = engine::SceneObject::Create("MainCamera");
        auto* camera = o->AddComponent<engine::Camera>();
        camera->orthographicSize = size;
        return camera;
    }
    engine::Runtime rt;
};

TEST_F(ScreenEffects, CameraShowsMoreHeightOnlyOnScreensNarrowerThanTheDesign) {
    struct Case {
        const char* name;
        int width, height;
        float size;
    };
    const Case cases[] = {
        {"9:16", 1080, 1920, 320.0f},
        {"3:4 tablet", 1536, 2048, 320.0f},
        {"wider than 9:16", 1200, 1600, 320.0f},
        {"9:19.5", 1080, 2340, 320.0f * 1.21875f},
        {"9:20", 720, 1600, 320.0f * 20.0f / 16.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Platform::SetScreenSize(c.width, c.height);
        engine::Camera* camera = MakeCamera();
        camera->gameObject().AddComponent<CameraController>();
        EXPECT_NEAR(camera->orthographicSize, c.size, 1e-3f);
        // Fitted once: the screen changing later leaves it.
        engine::Platform::SetScreenSize(1080, 1920);
        rt.Step();
        EXPECT_NEAR(camera->orthographicSize, c.size, 1e-3f);
        engine::Destroy(&camera->gameObject());
        rt.Step();
    }
}

TEST_F(ScreenEffects, EffectsKeepTheirPassOnTheCameraWhileEnabled) {
    engine::Camera* camera = MakeCamera();
    auto* mosaic = camera->gameObject().AddComponent<Mosaic>();
    mosaic->size = 12;
    auto* ripple = camera->gameObject().AddComponent<RippleT>();
    ripple->speed = 3;
    ripple->power = 8;
    rt.Step();
    ASSERT_EQ(camera->effects.size(), 2u);
    EXPECT_EQ(camera->effects[0].shader, "ImageEffect/Mosaic");
    EXPECT_EQ(camera->effects[0].params, (std::vector<float>{12}));
    EXPECT_EQ(camera->effects[1].shader, "ImageEffect/RippleT");
    EXPECT_EQ(camera->effects[1].params, (std::vector<float>{3, 8}));
    EXPECT_FLOAT_EQ(mosaic->Material()->GetFloat("_Size"), 12);

    // A parameter changed during play is drawn with from the next frame.
    mosaic->size = 40;
    ripple->power = 0;
    rt.Step();
    EXPECT_EQ(camera->effects[0].params, (std::vector<float>{40}));
    EXPECT_EQ(camera->effects[1].params, (std::vector<float>{3, 0}));

    mosaic->SetEnabled(false);
    ASSERT_EQ(camera->effects.size(), 1u);
    EXPECT_EQ(camera->effects[0].shader, "ImageEffect/RippleT");
    mosaic->SetEnabled(true);
    rt.Step();
    EXPECT_EQ(camera->effects.size(), 2u);
    engine::Destroy(ripple);
    rt.Step();
    ASSERT_EQ(camera->effects.size(), 1u);
    EXPECT_EQ(camera->effects[0].shader, "ImageEffect/Mosaic");
}

TEST_F(ScreenEffects, SnowFallsOnlyWhenTheRecordAsksForIt) {
    for (bool snow : {false, true}) {
        Quenmark::Murkhold::UserProfile::Instance().user_status.bg_snow_fall = snow;
        engine::SceneObject* bg = engine::SceneObject::Create("Bg");
        bg->SetActive(false);
        engine::SceneObject* layer = engine::SceneObject::Create("Snow", bg);
        layer->SetActive(false);
        bg->AddComponent<BgController>()->goSnow = layer;
        bg->SetActive(true);
        EXPECT_EQ(layer->activeSelf(), snow);
    }
}

}  // namespace
