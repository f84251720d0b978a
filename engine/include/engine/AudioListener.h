#pragma once
// The ear of the scene: one master volume over every source (the player's
// volume setting) and a pause that holds every sound in place. Both belong to
// the running game and start at volume 1, not paused.
namespace engine {

class AudioListener {
public:
    static float volume();
    // Clamped to 0..1.
    static void SetVolume(float volume);
    static bool pause();
    static void SetPause(bool paused);
};

}  // namespace engine
