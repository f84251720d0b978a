#pragma once
// What a recipe is made of, shared by the clips `like` it: read by
// SoundRecipe, rendered by SoundRendering.
#include <memory>
#include <vector>

#include "MusicScore.h"
#include "SoundLayer.h"
#include "engine/SoundRecipe.h"

namespace engine {

struct SoundRecipe::Parts {
    std::vector<std::unique_ptr<SoundLayer>> layers;
    std::unique_ptr<MusicScore> score;
};

}  // namespace engine
