/*
 * Turns the score section of a recipe into a flat list of timed notes. Read loads the instruments
 * before the tracks, because each track keeps a raw pointer to an instrument owned by the score's
 * map. ParseNotes turns a track's text into events placed in beats, with pitches already in Hz.
 * Beats become seconds only in Notes and LongestNote, which both apply the tempo, legato and ring,
 * so a change to how a note's length is worked out must be made in both.
 */
#include "MusicScore.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>

#include "RecipeFields.h"
#include "engine/SynthRandom.h"

namespace engine {

namespace {

// "a4" -> 440 Hz, "c#5", "bb3"; false for anything else.
bool NoteHz(const std::string& name, double& hz) {
    // Semitones are counted from c because the octave number changes at c: b3 is one semitone
    // below c4, while a4 lies nine above it.
    static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g from c
    if (name.size() < 2 || name[0] < 'a' || name[0] > 'g') return false;
    int semitone = kSemitones[name[0] - 'a'];
    size_t i = 1;
    // Only the second character can be an accidental, so a first 'b' is the note and "bb3" reads
    // as b flat, while "b3" goes straight to its octave.
    if (name[i] == '#' || name[i] == 'b') {
        semitone += name[i] == '#' ? 1 : -1;
        ++i;
    }
    // Exactly one digit must be left, so octaves run from 0 to 9. The size is compared first,
    // which keeps name[i] in range for a name such as "a#".
    if (i + 1 != name.size() || !std::isdigit(static_cast<unsigned char>(name[i]))) return false;
    const int octave = name[i] - '0';
    // For c#5 this is 1 - 9 + 12 = 4 semitones above a4, about 554.4 Hz; for bb3 it is 10 - 9 - 12
    // = -11, about 233.1 Hz.
    const int from_a4 = semitone - 9 + 12 * (octave - 4);
    hz = 440.0 * std::pow(2.0, from_a4 / 12.0);
    return true;
}

}  // namespace

// Appends the events to the track and sets its cycle last. After an error the cycle is still 0,
// which is how Read knows to leave the track out.
bool MusicScore::ParseNotes(const std::string& text, Track& track, std::string& error) {
    std::istringstream in(text);
    std::string token;
    double beat = 0;
    while (in >> token) {
        if (token == "|") continue;
        const size_t colon = token.find(':');
        double beats = 0;
        try {
            beats = colon == std::string::npos ? 0 : std::stod(token.substr(colon + 1));
        } catch (...) {
            beats = 0;
        }
        // Written as a negated range so that NaN, which fails both comparisons, is refused along
        // with a missing or unreadable length.
        if (!(beats > 0 && beats <= 64)) {
            error = "note '" + token + "' needs ':' and its beats (above 0, at most 64)";
            return false;
        }
        Event e;
        e.beat = beat;
        e.beats = beats;
        const std::string names = token.substr(0, colon);
        // A rest keeps its empty pitch list but still moves the beat on, so the notes after it
        // start later.
        if (names != "r") {
            std::istringstream chord(names);
            std::string name;
            while (std::getline(chord, name, '+')) {
                double hz = 0;
                if (!NoteHz(name, hz)) {
                    error = "'" + name + "' in '" + token + "' is not a note (a4, c#5, bb3 or r)";
                    return false;
                }
                e.pitches.push_back(hz);
            }
        }
        track.events.push_back(std::move(e));
        beat += beats;
    }
    // "a4:1 c5:1 e5:2 | r:2 a4+e5:2" puts its events at beats 0, 1, 2, 4 and 6 and gives a cycle
    // of 8.
    track.cycle = beat;
    if (beat <= 0) error = "a track needs at least one note";
    return beat > 0;
}

std::unique_ptr<MusicScore> MusicScore::Read(RecipeFields& fields) {
    auto score = std::make_unique<MusicScore>();
    score->tempo_ = fields.Number("tempo", 60, 10, 400);
    score->fade_ = fields.Number("fade", 3, 0, 60);
    fields.Require("instruments");
    fields.Require("tracks");
    if (const Value* instruments = fields.Take("instruments")) {
        if (!instruments->IsMap()) fields.Error(*instruments, "'instruments' maps names to layers");
        for (const auto& [name, layer] : instruments->map) {
            RecipeFields f(layer, fields.clip(), fields.errors());
            score->instruments_[name] = SoundLayer::Read(f);
        }
    }
    const Value* tracks = fields.Take("tracks");
    if (tracks && !tracks->IsList()) fields.Error(*tracks, "'tracks' is a list");
    for (const Value& t : tracks && tracks->IsList() ? tracks->list : std::vector<Value>{}) {
        RecipeFields f(t, fields.clip(), fields.errors());
        Track track;
        f.Require("instrument");
        f.Require("notes");
        if (const Value* name = f.Take("instrument")) {
            auto it = score->instruments_.find(name->scalar);
            if (it == score->instruments_.end())
                f.Error(*name, "no instrument '" + name->scalar + "' in the score");
            else
                track.instrument = it->second.get();
        }
        if (const Value* notes = f.Take("notes")) {
            std::string why;
            if (!notes->IsScalar() || !ParseNotes(notes->scalar, track, why)) f.Error(*notes, why);
        }
        track.gain = f.Number("gain", 1, 0, 16);
        track.legato = f.Number("legato", 1, 0.05, 4);
        track.ring = f.Number("ring", 0.3, 0, 20);
        track.at = f.Number("at", 0, 0, 4096);
        track.humanize = f.Number("humanize", 0, 0, 0.1);
        track.octave = f.Integer("octave", 0, -4, 4);
        f.Finish();
        // Notes steps forward by the cycle, so a track with a cycle of 0 would keep it looping for
        // ever.
        if (track.instrument && track.cycle > 0) score->tracks_.push_back(std::move(track));
    }
    fields.Finish();
    return score;
}

// At tempo 60, a note of 2 beats with legato 1 and ring 0.3 lasts 2.3 seconds. Humanize moves only
// a note's start, so it plays no part here.
double MusicScore::LongestNote() const {
    const double beat = 60.0 / tempo_;
    double longest = 0;
    for (const Track& t : tracks_)
        for (const Event& e : t.events) longest = std::max(longest, e.beats * beat * t.legato + t.ring);
    return longest;
}

std::vector<MusicScore::Note> MusicScore::Notes(double seconds, bool loop, uint64_t seed) const {
    std::vector<Note> out;
    const double beat = 60.0 / tempo_;
    // A piece of 30 seconds with a fade of 3 starts its last notes before second 27, or before
    // second 30 in a loop. A piece no longer than its fade gets no notes unless it loops.
    const double last_start = loop ? seconds : seconds - fade_;
    uint64_t n = 0;
    for (const Track& t : tracks_) {
        const double octave = std::pow(2.0, t.octave);
        for (double pass = t.at * beat;; pass += t.cycle * beat) {
            if (pass >= last_start) break;
            for (const Event& e : t.events) {
                const double start = pass + e.beat * beat;
                // Events are in rising beat order, so the rest of this pass would start too late
                // as well.
                if (start >= last_start) break;
                for (double hz : e.pitches) {
                    // Each pitch, even within a chord, has its own generator made from the seed
                    // and a running count, so the same score and seed give the same notes. Adding
                    // a note changes the random values of those after it in the list.
                    SynthRandom rnd(SynthRandom::Mix(seed, ++n));
                    Note note;
                    note.instrument = t.instrument;
                    note.start = std::max(0.0, start + (t.humanize > 0 ? rnd.Range(0, t.humanize) : 0));
                    note.length = e.beats * beat * t.legato + t.ring;
                    note.pitch = hz * octave;
                    note.gain = t.gain;
                    note.seed = rnd.Next();
                    out.push_back(note);
                }
            }
        }
    }
    return out;
}

}  // namespace engine
