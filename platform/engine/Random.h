#pragma once
#include <cstdint>
#include <deque>

namespace eng {

// The global uniform generator: one xorshift128 stream.
class Random {
public:
    struct State {
        uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
        bool operator==(const State&) const = default;
    };

    static void InitState(int32_t seed);
    // A float in [0, 1], both ends included.
    static float value();
    static State state();
    static void SetState(const State& s);
    static uint32_t NextUInt();

    // Tests script the next draws of value(); when the script runs out, the stream is used again.
    static void Script(std::initializer_list<float> values);
    static void ClearScript();
};

}  // namespace eng
