#pragma once
// One animation: a length in seconds, property keys on the animated object or
// on its children, and events at times. Clips are read from controller files
// (the format is described in AnimatorController.h) and shared, read-only, by
// every animator that uses the controller.
#include <array>
#include <string>
#include <vector>

#include "engine/Reflect.h"
#include "engine/Value.h"

namespace engine {

enum class AnimatedProperty {
    PositionX,  // local position
    PositionY,
    Rotation,  // local rotation z, degrees
    ScaleX,    // local scale
    ScaleY,
    Alpha,   // alpha of the colour of the sprite renderer, image or text
    Color,   // the whole colour, rgba
    Active,  // the object's own active flag; stepped, never blended
};

// Up to four channels: a single number in [0], a colour in [0..3], the active
// flag as 0 or 1 in [0].
using AnimationSample = std::array<float, 4>;

struct AnimationKey {
    float time = 0;
    AnimationSample value{};
};

struct AnimationCurve {
    std::string path;  // child of the animated object ("Background/Thumb"); "" is the object itself
    AnimatedProperty property = AnimatedProperty::PositionX;
    // The child is made at run time (shatter pieces): templates are not
    // checked for it and the curve does nothing while it is absent.
    bool optional = false;
    std::vector<AnimationKey> keys;  // by time
    std::string where;               // file and path, for messages

    // The value at clip time t: linear between keys (stepped for Active), the
    // first key's value before it and the last key's value after it.
    AnimationSample Evaluate(float t) const;
    bool NeedsColour() const {
        return property == AnimatedProperty::Alpha || property == AnimatedProperty::Color;
    }
};

// An event fires once each time play passes its time. In a looping clip an
// event at the clip's end and one at its start both fire where one pass meets
// the next.
struct AnimationEvent {
    float time = 0;
    std::string method;  // a reflected method of a component of the animated object
    MethodArg arg;       // none, or an int, float, bool or string
    std::string where;
};

class AnimationClip {
public:
    std::string name;
    float length = 0;  // seconds
    std::vector<AnimationCurve> curves;
    std::vector<AnimationEvent> events;  // by time; equal times keep file order
    std::string where;

    // Reads a clip from its map in a controller file. Problems are appended to
    // `errors` as "file: path: message"; returns false if there were any.
    static bool Parse(const Value& v, const std::string& name, AnimationClip& out,
                      std::vector<std::string>& errors);
    static const char* PropertyName(AnimatedProperty p);
};

}  // namespace engine
