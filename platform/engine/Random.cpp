#include "platform/engine/Random.h"

#include <vector>

namespace eng {
namespace {
Random::State g_state = {0x2B7E1516u, 0x28AED2A6u, 0xABF71588u, 0x09CF4F3Cu};
std::deque<float> g_script;
}  // namespace

void Random::InitState(int32_t seed) {
    // Mersenne-style spreading of the seed into four words, as the classic xorshift seeding does.
    uint32_t s = static_cast<uint32_t>(seed);
    g_state.s0 = s;
    g_state.s1 = g_state.s0 * 1812433253u + 1u;
    g_state.s2 = g_state.s1 * 1812433253u + 1u;
    g_state.s3 = g_state.s2 * 1812433253u + 1u;
}

uint32_t Random::NextUInt() {
    uint32_t t = g_state.s0 ^ (g_state.s0 << 11);
    g_state.s0 = g_state.s1;
    g_state.s1 = g_state.s2;
    g_state.s2 = g_state.s3;
    g_state.s3 = g_state.s3 ^ (g_state.s3 >> 19) ^ t ^ (t >> 8);
    return g_state.s3;
}

float Random::value() {
    if (!g_script.empty()) {
        float v = g_script.front();
        g_script.pop_front();
        return v;
    }
    // 23 random bits over 2^23 - 1 so that both 0 and 1 can come out.
    return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f;
}

Random::State Random::state() { return g_state; }
void Random::SetState(const State& s) { g_state = s; }
void Random::Script(std::initializer_list<float> values) {
    for (float v : values) g_script.push_back(v);
}
void Random::ClearScript() { g_script.clear(); }

}  // namespace eng
