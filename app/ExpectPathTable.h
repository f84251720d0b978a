#pragma once
// The paths `expect` reads, each written once here: its root, what it takes
// after the root, a one-line description and the function that reads it. The
// parser checks a path against its row, the runner reads through the row's
// reader, and the usage text lists the rows.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ScriptParser.h"
#include "engine/Log.h"

namespace engine {
class RecordingAudioBackend;
}

namespace murkhold_app {

class StageIndex;

// What the readers need besides the game itself: the runner's recordings.
struct PathContext {
    // Null when the front end plays through a backend of its own.
    const engine::RecordingAudioBackend* audio = nullptr;
    // `played` counts the plays from this index of the recording on.
    size_t played_from = 0;
    const engine::Log::Capture* log = nullptr;
    // For `stage` compared with a class name, asked for only then (reading
    // the templates takes a moment); it gives null outside the main scene.
    std::function<const StageIndex*()> stages;
};

struct ExpectPath {
    // What the path takes after its root, as the parser checks it.
    enum class Shape {
        Plain,          // stage
        Field,          // status.FIELD, status.FIELD[I]
        OptionalIndex,  // slots, slots[I]
        Index,          // heart[GIRL]
        SoundId,        // played(SOUND_ID)
        Text,           // log(TEXT): a bare text or a quoted string
        Handler,        // targets(HANDLER[(ARG)])
    };
    using Reader = bool (*)(const PathContext&, const ScriptCommand&, ExpectValue&, std::string&);

    const char* root;
    const char* syntax;  // the path as the usage text writes it
    const char* description;
    Shape shape;
    Reader read;
    // The record members `set` writes too.
    bool settable = false;
    // A path of the row, as a script writes one.
    const char* example = "";
};

class ExpectPathTable {
public:
    static const std::vector<ExpectPath>& All();
    // The row of a root, null when there is none.
    static const ExpectPath* Find(std::string_view root);
};

}  // namespace murkhold_app
