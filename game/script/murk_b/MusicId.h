#pragma once
// Music ids: indices into the audio manager's music table
// (AudioManager::acMusic). The clip of id N is "bgm_N_..." in the clip
// manifest and sits at index N of acMusic in murkhold/ui/audio_manager.yaml.

namespace Quenmark::Murkhold {

class MusicId {
public:
    static constexpr int CREDITS = 0;   // the credits rolls A and B
    static constexpr int SPIT_OUT = 1;  // the chapel's spit-out scene, carried into stage 81
    static constexpr int SNOW_END = 2;
    static constexpr int KAKO_BRIDGE = 3;
    static constexpr int DINNER_BATTLE = 4;

    static constexpr int MAX_ID = 4;
};

}  // namespace Quenmark::Murkhold
