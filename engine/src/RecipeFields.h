#pragma once
// Reads the keys of one map of a sound recipe (a layer, a block, a score):
// numbers in their range, envelopes, words from a fixed set. Every problem is
// collected with the place in the file and the clip's name, and a key nobody
// asked for is reported when the map is finished, so a typo in a recipe is
// refused at load instead of being silently ignored.
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "engine/SynthEnvelope.h"
#include "engine/Value.h"

namespace engine {

class RecipeFields {
public:
    RecipeFields(const Value& map, const std::string& clip, std::vector<std::string>& errors);

    bool Has(const std::string& key) const { return map_.Get(key) != nullptr; }
    // The value of `key` (null when absent), marked as read.
    const Value* Take(const std::string& key);
    double Number(const std::string& key, double fallback, double lo, double hi);
    int Integer(const std::string& key, int fallback, int lo, int hi);
    // Every value of the envelope must lie in [lo, hi].
    SynthEnvelope Envelope(const std::string& key, double fallback, double lo, double hi);
    // A number, or a list of numbers, each in [lo, hi].
    std::vector<double> Numbers(const std::string& key, double lo, double hi);
    // One of `allowed`; the first is the default.
    std::string Word(const std::string& key, std::initializer_list<const char*> allowed);
    void Require(const std::string& key);
    void Error(const Value& at, const std::string& message);
    // Reports the keys that were never read.
    void Finish();

    const Value& map() const { return map_; }
    const std::string& clip() const { return clip_; }
    std::vector<std::string>& errors() { return errors_; }
    bool ok() const { return errors_.size() == errors_at_start_; }

private:
    const Value& map_;
    std::string clip_;
    std::vector<std::string>& errors_;
    size_t errors_at_start_;
    std::set<std::string> read_;
};

}  // namespace engine
