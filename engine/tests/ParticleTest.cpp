// Particle effects as state: play, stop, clear, pause, emission rate, the
// particle cap, simulation speed, and the deterministic particle positions.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ParticleSystem.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"

using namespace engine;

namespace {

// Each test gets its own fixture, so rt exists before the first Make and lasts until the test body
// is done. Tests use the pointers from Make without deleting them.
class ParticleTest : public ::testing::Test {
protected:
    ParticleSystem* Make(bool play_on_awake = false) {
        SceneObject* o = SceneObject::Create("ps_dust");
        o->SetActive(false);  // set up before it wakes, as a template does
        auto* ps = o->AddComponent<ParticleSystem>();
        ps->playOnAwake = play_on_awake;
        // Eight a second means one every 0.125 s, a step that floats hold exactly, so counts can
        // be compared exactly. The lifetime of 100 outlasts all the time simulated here, so
        // particles expire only where a test shortens it.
        ps->emissionRate = 8;
        ps->startLifetime = 100;
        o->SetActive(true);
        return ps;
    }
    Runtime rt;
};

}  // namespace

TEST_F(ParticleTest, EmitsAtItsRateUpToTheCapFasterWithSimulationSpeed) {
    ParticleSystem* ps = Make();
    EXPECT_FALSE(ps->isPlaying());
    ps->Simulate(1.0f);
    EXPECT_EQ(ps->particleCount(), 0) << "nothing before Play";

    ps->Play();
    ps->Simulate(0.5f);
    EXPECT_EQ(ps->particleCount(), 4);
    ps->simulationSpeed = 2;
    ps->Simulate(0.5f);
    // Half a second at speed 2 is one second for the effect, which adds 8 to the first 4.
    EXPECT_EQ(ps->particleCount(), 12);
    // The first left an eighth of a second in, and ages at the simulation speed too.
    EXPECT_FLOAT_EQ(ps->particles()[0].age, 1.375f);

    ps->maxParticles = 15;
    // Without the cap these 20 effect seconds would add 160 particles.
    ps->Simulate(10.0f);
    EXPECT_EQ(ps->particleCount(), 15);
}

TEST_F(ParticleTest, StopLetsParticlesLiveOutClearRemovesThem) {
    ParticleSystem* ps = Make();
    ps->startLifetime = 1;
    ps->Play();
    ps->Simulate(0.5f);
    ASSERT_EQ(ps->particleCount(), 4);

    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->IsAlive());
    // The four left at 0.125, 0.25, 0.375 and 0.5 s. At 1.25 s the second is exactly 1 s old, so
    // reaching the lifetime already ends a particle.
    ps->Simulate(0.75f);
    EXPECT_EQ(ps->particleCount(), 2) << "no new ones; the two oldest have gone";
    ps->Simulate(0.25f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());

    ps->Play();
    ps->Simulate(0.5f);
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isPlaying()) << "clearing does not stop emission";
    ps->Pause();
    ps->Simulate(1.0f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isPaused());
    ps->Play();
    // The second spent paused does not count towards emission; otherwise more than 4 would appear.
    ps->Simulate(0.5f);
    EXPECT_EQ(ps->particleCount(), 4);
}

TEST_F(ParticleTest, OneShotStopsAfterItsDuration) {
    ParticleSystem* ps = Make();
    ps->looping = false;
    ps->duration = 1;
    ps->Play();
    ps->Simulate(0.75f);
    EXPECT_TRUE(ps->isPlaying());
    // This step runs from 0.75 to 1.5 s, past the duration of 1, and must emit only for the part
    // before it: 8 in total, not 12.
    ps->Simulate(0.75f);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 8) << "emits for exactly its duration";
}

TEST_F(ParticleTest, PositionsFollowFromTheSettingsHoweverTimeIsSliced) {
    ParticleSystem* a = Make();
    ParticleSystem* b = Make();
    for (ParticleSystem* ps : {a, b}) {
        ps->transform().SetPosition({2, 3});
        ps->startSpeed = 2;
        ps->gravityModifier = 1;
        ps->Play();
    }
    // Eight steps of 0.125 s against one of a second: the single step must give each particle the
    // age it would have had in small steps.
    for (int i = 0; i < 8; ++i) a->Simulate(0.125f);
    b->Simulate(1.0f);
    ASSERT_EQ(a->particleCount(), 8);
    ASSERT_EQ(b->particleCount(), 8);
    for (int i = 0; i < 8; ++i) {
        const Particle& p = a->particles()[i];
        EXPECT_NEAR(p.age, b->particles()[i].age, 1e-4) << i;
        EXPECT_NEAR(p.position.x, b->particles()[i].position.x, 1e-4) << i;
        EXPECT_NEAR(p.position.y, b->particles()[i].position.y, 1e-4) << i;
        EXPECT_NEAR(p.startVelocity.Length(), 2, 1e-4) << i;
    }
    // The first leaves along +x and falls under gravity; the next leaves another way.
    const Particle& first = a->particles()[0];
    EXPECT_FLOAT_EQ(first.age, 0.875f);
    // It left at 0.125 s and is 0.875 s old, so x is 2 + 1.75 = 3.75 and y is about 3 - 3.755 =
    // -0.755.
    EXPECT_NEAR(first.position.x, 2 + 2 * 0.875f, 1e-4);
    EXPECT_NEAR(first.position.y, 3 - 0.5f * 9.81f * 0.875f * 0.875f, 1e-4);
    EXPECT_GT(std::abs(a->particles()[1].startVelocity.y), 1.0f);
    // Moving the emitter leaves the emitted particles where they are.
    Vec2 before = first.position;
    a->transform().SetPosition({-5, 0});
    // A step of no length lets the new emitter position take effect without ageing the particles.
    a->Simulate(0);
    EXPECT_EQ(a->particles()[0].position, before);
}

TEST_F(ParticleTest, PlayOnAwakeRunsWithTheFrameLoopAndStopsWhenHidden) {
    ParticleSystem* ps = Make(true);
    EXPECT_TRUE(ps->isPlaying());
    rt.RunFor(1.0f);
    // One particle of leeway, as the frames need not end exactly on the second.
    EXPECT_NEAR(ps->particleCount(), 8, 1);
    EXPECT_TRUE(ps->Call("Stop"));
    EXPECT_FALSE(ps->isPlaying());

    // Stop left the living particles in place, so it is hiding that brings the count to 0.
    ps->gameObject().SetActive(false);
    EXPECT_EQ(ps->particleCount(), 0) << "a hidden effect shows nothing";
    ps->gameObject().SetActive(true);
    EXPECT_TRUE(ps->isPlaying()) << "shown again, it plays on awake again";
}
