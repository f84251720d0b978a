/*
 * Builds a sequence's timeline before it starts to play. Append, Join and Insert choose a start
 * time and hand over to Place, which takes the tween from the manager and stores it as an item;
 * callbacks become items of zero length. The duration grows to the latest end, which is where the
 * next Append goes. Items may be added in any order, since the node sorts them by start when it
 * begins.
 */
#include "engine/TweenSequence.h"

#include <algorithm>

#include "TweenNode.h"
#include "engine/Log.h"

namespace engine {

namespace {

TweenNode* Editable(const std::shared_ptr<TweenNode>& seq, const char* what) {
    // A dead or expired sequence is skipped without a log; only a change after the start is
    // reported.
    if (!seq || seq->dead) return nullptr;
    if (seq->started) {
        Log::Error(std::string("TweenSequence::") + what +
                   ": the sequence is already playing; it can no longer change");
        return nullptr;
    }
    return seq.get();
}

}  // namespace

TweenSequence& TweenSequence::Place(const char* what, double at, Tween& tween, double join_point) {
    auto seq = Lock();
    TweenNode* s = Editable(seq, what);
    if (!s) return *this;
    // The lock keeps the node alive until the item owns it, as the manager drops its reference
    // once in_sequence is set.
    auto child = tween.node_.lock();
    if (!child || child->dead) {
        Log::Error(std::string("TweenSequence::") + what +
                   ": the tween is no longer running (finished, killed or without a target)");
        return *this;
    }
    if (child->started || child->in_sequence || child.get() == s) {
        Log::Error(std::string("TweenSequence::") + what +
                   ": the tween already plays on its own or in a sequence");
        return *this;
    }
    if (child->loops < 0) {
        Log::Error(std::string("TweenSequence::") + what +
                   ": a tween inside a sequence cannot loop for ever; it runs once");
        child->loops = 1;
    }
    // The sequence runs the child from now on: its delay becomes its place on
    // the timeline and the manager stops advancing it on its own.
    at = std::max(0.0, at) + child->delay;
    child->delay = 0;
    child->time = 0;
    child->in_sequence = true;
    child->parent = seq;
    TweenNode::Item item;
    item.at = at;
    // Placed at 2 with a delay of 0.5, a 1 second tween with 3 loops starts at 2.5 and ends at
    // 5.5. The length is read only here.
    item.end = at + child->Total();
    item.node = std::move(child);
    s->duration = std::max(s->duration, static_cast<float>(item.end));
    // This is the place before the child's own delay, so a joined tween does not inherit that
    // delay.
    s->last_place = join_point;
    s->items.push_back(std::move(item));
    return *this;
}

TweenSequence& TweenSequence::Append(Tween tween) {
    auto seq = Lock();
    double at = seq ? seq->duration : 0.0;
    return Place("Append", at, tween, at);
}

TweenSequence& TweenSequence::Join(Tween tween) {
    auto seq = Lock();
    double at = seq ? seq->last_place : 0.0;
    return Place("Join", at, tween, at);
}

TweenSequence& TweenSequence::Insert(float at, Tween tween) {
    return Place("Insert", at, tween, at);
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
    auto seq = Lock();
    // Moves only the end, so the next Append waits while Join still lines up with the last tween.
    if (TweenNode* s = Editable(seq, "AppendInterval")) s->duration += std::max(0.0f, seconds);
    return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> action) {
    auto seq = Lock();
    return InsertCallback(seq ? seq->duration : 0.0f, std::move(action));
}

TweenSequence& TweenSequence::InsertCallback(float at, std::function<void()> action) {
    auto seq = Lock();
    TweenNode* s = Editable(seq, "InsertCallback");
    if (!s) return *this;
    TweenNode::Item item;
    item.at = item.end = std::max(0.0f, at);
    item.callback = std::move(action);
    s->duration = std::max(s->duration, static_cast<float>(item.end));
    s->items.push_back(std::move(item));
    return *this;
}

}  // namespace engine
