#pragma once
// A piece of music as notes: a tempo, instruments (each a layer whose
// frequencies are ratios of the note played, `pitch: 1` being the note
// itself) and tracks of notes written as text, each track going round its
// own sequence until the piece ends:
//
//   score:
//     tempo: 60
//     instruments:
//       bell: {block: fm, pitch: 1, ratio: 3.5, index: [[0, 4], [1, 0.5]], decay: 2.5}
//     tracks:
//       - {instrument: bell, gain: 0.6, notes: "a4:1 c5:1 e5:2 | r:2 a4+e5:2"}
//
// A note is a name (a to g, then # or b, then the octave: a4 is 440 Hz),
// several joined by + for a chord, or r for a rest, then : and its length in
// beats. Bar lines (|) are only for the reader.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "SoundLayer.h"

namespace engine {

class MusicScore {
public:
    struct Note {
        const SoundLayer* instrument = nullptr;
        double start = 0, length = 0;  // seconds
        double pitch = 440;            // Hz
        double gain = 1;
        uint64_t seed = 0;
    };

    static std::unique_ptr<MusicScore> Read(RecipeFields& fields);
    // The notes of a piece `seconds` long. In a loop the tracks go round to
    // its end and the notes sounding over it come round at its start (the
    // caller wraps them); otherwise notes start only until `fade` seconds
    // before the end, which fades out.
    std::vector<Note> Notes(double seconds, bool loop, uint64_t seed) const;
    double fade() const { return fade_; }
    // The longest a note sounds, ring included.
    double LongestNote() const;

private:
    struct Event {
        double beat = 0, beats = 0;
        std::vector<double> pitches;  // Hz; empty for a rest
    };
    struct Track {
        const SoundLayer* instrument = nullptr;
        std::vector<Event> events;
        double cycle = 0;  // beats of one pass
        double gain = 1, legato = 1, ring = 0.3, at = 0, humanize = 0;
        int octave = 0;
    };
    static bool ParseNotes(const std::string& text, Track& track, std::string& error);

    double tempo_ = 60;
    double fade_ = 3;
    std::map<std::string, std::unique_ptr<SoundLayer>> instruments_;
    std::vector<Track> tracks_;
};

}  // namespace engine
