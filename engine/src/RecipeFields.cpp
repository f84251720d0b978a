/*
 * Looks keys up through Take, checks each value against the caller's limits and, when one is bad,
 * adds a message to the caller's error list and returns a default or an empty list, so one pass
 * can gather several problems. Finish belongs after the last read, because it compares the map's
 * keys with those Take has recorded.
 */
#include "RecipeFields.h"

#include <cmath>

namespace engine {

namespace {

std::string Range(double lo, double hi) {
    auto text = [](double v) {
        // std::to_string writes six decimals, so 0.5 arrives as "0.500000" and becomes "0.5"; 20
        // becomes "20." and then "20", its own zero kept because trimming stops at the point.
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (!s.empty() && s.back() == '.') s.pop_back();
        return s;
    };
    return text(lo) + " to " + text(hi);
}

}  // namespace

// The map and the error list are held by reference and must outlive this object.
RecipeFields::RecipeFields(const Value& map, const std::string& clip, std::vector<std::string>& errors)
    : map_(map), clip_(clip), errors_(errors), errors_at_start_(errors.size()) {
    // Reported once here: Take then returns null for every key, and Require and Finish stay quiet.
    if (!map.IsMap()) Error(map, "expected a map of keys");
}

void RecipeFields::Error(const Value& at, const std::string& message) {
    errors_.push_back(at.where + ": clip '" + clip_ + "': " + message);
}

const Value* RecipeFields::Take(const std::string& key) {
    // Recorded even when the key is absent or its value is refused later, so a bad value isn't
    // also reported as unknown.
    read_.insert(key);
    return map_.IsMap() ? map_.Get(key) : nullptr;
}

void RecipeFields::Require(const std::string& key) {
    // Doesn't mark the key as read; a reader still has to take it.
    if (map_.IsMap() && !map_.Get(key)) Error(map_, "needs '" + key + "'");
}

double RecipeFields::Number(const std::string& key, double fallback, double lo, double hi) {
    const Value* v = Take(key);
    if (!v) return fallback;
    float n = 0;
    // NaN compares false with both limits, so it needs the isfinite test.
    if (!v->AsFloat(n) || !std::isfinite(n) || n < lo || n > hi) {
        Error(*v, "'" + key + "' must be a number from " + Range(lo, hi) + ", found '" + v->scalar + "'");
        return fallback;
    }
    return n;
}

int RecipeFields::Integer(const std::string& key, int fallback, int lo, int hi) {
    const Value* v = Take(key);
    if (!v) return fallback;
    int n = 0;
    if (!v->AsInt(n) || n < lo || n > hi) {
        Error(*v,
              "'" + key + "' must be a whole number from " + Range(lo, hi) + ", found '" + v->scalar + "'");
        return fallback;
    }
    return n;
}

SynthEnvelope RecipeFields::Envelope(const std::string& key, double fallback, double lo, double hi) {
    const Value* v = Take(key);
    if (!v) return SynthEnvelope(fallback);
    SynthEnvelope env;
    std::string why;
    if (!SynthEnvelope::Read(*v, env, why)) {
        Error(*v, "'" + key + "': " + why);
        return SynthEnvelope(fallback);
    }
    if (env.Min() < lo || env.Max() > hi) {
        Error(*v, "'" + key + "' must stay within " + Range(lo, hi));
        return SynthEnvelope(fallback);
    }
    return env;
}

std::vector<double> RecipeFields::Numbers(const std::string& key, double lo, double hi) {
    const Value* v = Take(key);
    std::vector<double> out;
    if (!v) return out;
    std::vector<const Value*> items;
    if (v->IsList()) {
        for (const Value& item : v->list) items.push_back(&item);
    } else {
        items.push_back(v);
    }
    for (const Value* item : items) {
        float n = 0;
        if (!item->AsFloat(n) || !std::isfinite(n) || n < lo || n > hi) {
            Error(*item, "'" + key + "' takes numbers from " + Range(lo, hi));
            // One bad item discards the whole list. An absent key also gives an empty result, but
            // without an error.
            return {};
        }
        out.push_back(n);
    }
    if (out.empty()) Error(*v, "'" + key + "' needs at least one number");
    return out;
}

std::string RecipeFields::Word(const std::string& key, std::initializer_list<const char*> allowed) {
    const Value* v = Take(key);
    // `allowed` must not be empty, since its first word is dereferenced here.
    if (!v) return *allowed.begin();
    std::string list;
    for (const char* a : allowed) {
        if (v->IsScalar() && v->scalar == a) return a;
        list += (list.empty() ? "" : ", ") + std::string(a);
    }
    Error(*v, "'" + key + "' must be one of " + list + ", found '" + v->scalar + "'");
    return *allowed.begin();
}

void RecipeFields::Finish() {
    if (!map_.IsMap()) return;
    for (const auto& [key, value] : map_.map)
        if (!read_.count(key)) Error(value, "unknown key '" + key + "'");
}

}  // namespace engine
