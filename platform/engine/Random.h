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
    // A float in [0, 1], both ends included. (Inline: games shuffle thousands of times a second.)
    static float value();
    static State state() { return state_; }
    static void SetState(const State& s) { state_ = s; }
    static uint32_t NextUInt() { return Step(state_); }

    // The same stream stepped on a copy: a long run of draws (a shuffle) keeps the state in
    // registers and writes it back once. Only while nothing is scripted.
    static bool Scripted() { return !script_.empty(); }
    static uint32_t Step(State& s);
    static float ValueFrom(State& s) { return ToUnit(Step(s)); }

    // Tests script the next draws of value(); when the script runs out, the stream is used again.
    static void Script(std::initializer_list<float> values);
    static void ClearScript();

private:
    // 23 random bits over 2^23 - 1 so that both 0 and 1 can come out.
    static float ToUnit(uint32_t bits) { return static_cast<float>(bits & 0x7FFFFFu) / 8388607.0f; }
    static inline State state_{0x2B7E1516u, 0x28AED2A6u, 0xABF71588u, 0x09CF4F3Cu};
    static inline std::deque<float> script_;
};

inline uint32_t Random::Step(State& s) {
    uint32_t t = s.s0 ^ (s.s0 << 11);
    s.s0 = s.s1;
    s.s1 = s.s2;
    s.s2 = s.s3;
    s.s3 = s.s3 ^ (s.s3 >> 19) ^ t ^ (t >> 8);
    return s.s3;
}

inline float Random::value() {
    if (!script_.empty()) {
        float v = script_.front();
        script_.pop_front();
        return v;
    }
    return ToUnit(NextUInt());
}

}  // namespace eng
