#pragma once
// A small room around a sound: parallel damped combs into two all-passes
// (the classic arrangement), mixed under the dry sound. `size` 0..1 goes from
// a cupboard to a stairwell, `damp` darkens the tail, `mix` is the wet level.
#include <memory>
#include <span>

namespace engine {

class RoomReverb {
public:
    RoomReverb(double size, double damp, double mix) : size_(size), damp_(damp), mix_(mix) {}
    // Seconds the tail takes to die away, about.
    double TailSeconds() const { return 0.3 + 2.2 * size_; }

    // The room over a sound, handed over a piece at a time in order, so a
    // long piece of music need not be done in one go.
    class Pass {
    public:
        Pass(const RoomReverb& room, double rate);
        ~Pass();
        void Process(std::span<float> samples);

    private:
        struct Filters;
        std::unique_ptr<Filters> filters_;
        double mix_;
    };

private:
    double size_, damp_, mix_;
};

}  // namespace engine
