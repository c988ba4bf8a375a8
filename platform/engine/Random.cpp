#include "platform/engine/Random.h"

#include <vector>

namespace eng {

void Random::InitState(int32_t seed) {
    // Mersenne-style spreading of the seed into four words, as the classic xorshift seeding does.
    uint32_t s = static_cast<uint32_t>(seed);
    state_.s0 = s;
    state_.s1 = state_.s0 * 1812433253u + 1u;
    state_.s2 = state_.s1 * 1812433253u + 1u;
    state_.s3 = state_.s2 * 1812433253u + 1u;
}

void Random::Script(std::initializer_list<float> values) {
    for (float v : values) script_.push_back(v);
}
void Random::ClearScript() { script_.clear(); }

}  // namespace eng
