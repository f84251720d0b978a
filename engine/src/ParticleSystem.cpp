/*
 * Emits and ages 2D particles. Update hands the frame time to Simulate, which ages the live
 * particles, drops the expired ones and spawns new ones at emissionRate. Positions are not summed
 * up step by step: Place computes them from origin, start velocity and age. Stop ends emission
 * only, so particles already out live to their end.
 */
#include "engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace engine {

namespace {
constexpr float kGoldenAngleDegrees = 137.50776f;
constexpr float kGravity = 9.81f;
}  // namespace

void ParticleSystem::Play() {
    // On a paused system this only lifts the pause; the cycle time and the emission progress go on
    // from where they were.
    if (paused_) {
        paused_ = false;
        return;
    }
    if (playing_) return;
    playing_ = true;
    cycle_time_ = 0;
    emit_accumulator_ = 0;
}

void ParticleSystem::Stop() {
    playing_ = false;
    paused_ = false;
}

void ParticleSystem::StopAndClear() {
    Stop();
    Clear();
}

void ParticleSystem::Clear() {
    // playing_ is untouched, so a playing system goes on emitting.
    particles_.clear();
}

void ParticleSystem::Pause() {
    if (IsAlive()) paused_ = true;
}

void ParticleSystem::Emit(int count) {
    // The cap is tested before each spawn, and a negative maxParticles counts as zero.
    for (int i = 0; i < count && particleCount() < std::max(0, maxParticles); ++i) Spawn(0);
}

void ParticleSystem::Place(Particle& p) const {
    float fall = kGravity * gravityModifier;
    // With fall 9.81, start velocity (0, 5) and age 1, velocity.y is -4.81 and the particle is
    // 0.095 above its origin.
    p.velocity = {p.startVelocity.x, p.startVelocity.y - fall * p.age};
    p.position = {p.origin.x + p.startVelocity.x * p.age,
                  p.origin.y + p.startVelocity.y * p.age - 0.5f * fall * p.age * p.age};
}

void ParticleSystem::Spawn(float age) {
    // Wrapped in double, so that a large count keeps its precision. With emitted_ at 3 the product
    // 412.52 becomes 52.52 degrees.
    float angle =
        static_cast<float>(std::fmod(static_cast<double>(emitted_) * kGoldenAngleDegrees, 360.0)) * kDegToRad;
    ++emitted_;
    Particle p;
    // The origin is fixed at birth: moving the object later does not drag the particle along.
    p.origin = transform().position().xy();
    p.startVelocity = Vec2{std::cos(angle), std::sin(angle)} * startSpeed;
    p.age = age;
    p.lifetime = startLifetime;
    p.size = startSize;
    Place(p);
    if (p.age < p.lifetime) particles_.push_back(p);
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    if (!fadeOut || p.lifetime <= 0) return startColor;
    float left = std::clamp(1.0f - p.age / p.lifetime, 0.0f, 1.0f);
    return startColor.WithAlpha(startColor.a * left);
}

void ParticleSystem::Simulate(float dt) {
    if (paused_ || dt <= 0) return;
    float d = dt * std::max(0.0f, simulationSpeed);
    if (d <= 0) return;

    for (Particle& p : particles_) {
        p.age += d;
        Place(p);
    }
    // Done before emission, so that expired particles make room under the cap.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (!playing_) return;
    float emit_time = d;
    if (!looping && cycle_time_ + d >= duration) {
        // The last stretch of a one-shot cycle: emit up to its end, then stop.
        emit_time = std::max(0.0f, duration - cycle_time_);
        playing_ = false;
    }
    cycle_time_ += d;
    if (looping && duration > 0) cycle_time_ = std::fmod(cycle_time_, duration);
    float rate = std::max(0.0f, emissionRate);
    if (rate <= 0) return;
    // emit_accumulator_ is the progress towards the next particle. Particle
    // k of this step left when the progress crossed k; it is as old as the
    // rest of the step.
    float before = emit_accumulator_;
    float after = before + rate * emit_time;
    // The epsilon counts a progress that rounding left just under a whole number; the clamp below
    // then catches a slightly negative rest.
    float whole = std::floor(after + 1e-5f);
    emit_accumulator_ = std::max(0.0f, after - whole);
    // A full system drops what it would emit, as a capped effect does.
    int room = std::max(0, maxParticles) - particleCount();
    // Compared as floats, so a huge count is capped before the cast to int.
    int count = static_cast<int>(std::min(whole, static_cast<float>(std::max(0, room))));
    for (int k = 1; k <= count; ++k) {
        float left_at = (static_cast<float>(k) - before) / rate;
        // With rate 10, before 0.5 and d 0.25, three particles leave at 0.05, 0.15 and 0.25, aged
        // 0.2, 0.1 and 0.
        Spawn(std::max(0.0f, d - left_at));
    }
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime());
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    StopAndClear();
}

void ParticleSystem::Reflect(Binder& b) {
    b.field("playOnAwake", &ParticleSystem::playOnAwake);
    b.field("looping", &ParticleSystem::looping);
    b.field("duration", &ParticleSystem::duration);
    b.field("emissionRate", &ParticleSystem::emissionRate);
    b.field("maxParticles", &ParticleSystem::maxParticles);
    b.field("simulationSpeed", &ParticleSystem::simulationSpeed);
    b.field("startLifetime", &ParticleSystem::startLifetime);
    b.field("startSpeed", &ParticleSystem::startSpeed);
    b.field("startSize", &ParticleSystem::startSize);
    b.field("startColor", &ParticleSystem::startColor);
    b.field("gravityModifier", &ParticleSystem::gravityModifier);
    b.field("fadeOut", &ParticleSystem::fadeOut);
    b.field("sprite", &ParticleSystem::sprite);
    b.method("Play", &ParticleSystem::Play);
    b.method("Stop", &ParticleSystem::Stop);
    b.method("Clear", &ParticleSystem::Clear);
    b.method("StopAndClear", &ParticleSystem::StopAndClear);
    b.method("Pause", &ParticleSystem::Pause);
    b.method("Emit", &ParticleSystem::Emit);
}

}  // namespace engine
