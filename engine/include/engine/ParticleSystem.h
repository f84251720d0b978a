#pragma once
// A particle effect kept as plain state (the game only plays, stops and tunes
// its effects; a front end draws the particles as small dots or sprites).
// The simulation is deterministic: particle i leaves the emitter in the
// direction i times the golden angle, at the moment the emission rate gives
// it, and its position is a closed formula of its age. So the same settings
// give the same particles however the time is cut into frames. Particles
// live in world space: moving the emitter does not drag the ones already
// emitted.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Resources.h"

namespace engine {

struct Particle {
    Vec2 position;       // world
    Vec2 velocity;       // world units per second
    Vec2 origin;         // where it was emitted
    Vec2 startVelocity;  // its velocity then
    float age = 0;       // seconds of simulated time
    float lifetime = 1;  // seconds; the particle goes when age reaches it
    float size = 0.1f;   // world units
};

class ParticleSystem : public Component {
public:
    bool playOnAwake = true;
    bool looping = true;
    float duration = 5.0f;       // seconds of emission per cycle
    float emissionRate = 10.0f;  // particles per second
    int maxParticles = 1000;
    float simulationSpeed = 1.0f;  // multiplies the frame time
    float startLifetime = 5.0f;
    float startSpeed = 1.0f;
    float startSize = 0.1f;
    Color startColor{1, 1, 1, 1};
    float gravityModifier = 0.0f;  // times 9.81 world units/s^2 downwards
    bool fadeOut = true;           // alpha falls to 0 over a particle's life
    SpriteRef sprite;              // drawn per particle; a dot when none

    // Starts (or resumes) emitting from the start of a cycle.
    void Play();
    // Stops emitting; the particles alive live out their lifetime.
    void Stop();
    // Stops emitting and removes every particle.
    void StopAndClear();
    // Removes every particle; emission goes on if playing.
    void Clear();
    // Freezes the simulation until Play().
    void Pause();
    // Emits `count` particles at once (bounded by maxParticles).
    void Emit(int count);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && particles_.empty(); }
    // Playing, or still showing particles.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Seconds into the current emission cycle.
    float time() const { return cycle_time_; }
    // The colour to draw a particle with (start colour, faded by age).
    Color ColorOf(const Particle& p) const;

    // Advances the simulation by `dt` seconds (before simulationSpeed).
    void Simulate(float dt);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    static void Reflect(Binder& b);

private:
    // Emits one particle that left the emitter `age` seconds ago.
    void Spawn(float age);
    // Puts a particle where its age says (the motion is a closed formula).
    void Place(Particle& p) const;

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool paused_ = false;
    float cycle_time_ = 0;
    float emit_accumulator_ = 0;
    long emitted_ = 0;
};

}  // namespace engine
