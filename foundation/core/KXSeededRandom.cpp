/*
 * Keeps a stream of its own by exchanging states with the global generator. PushSeed and PopSeed
 * must be paired and not nested, since savedState has room for one global state.
 */
#include "foundation/core/KXSeededRandom.h"

#include "foundation/core/KXRandom.h"

KXSeededRandom::KXSeededRandom(int seed) {
    savedState = eng::Random::state();
    InitFromSeed(seed);
}

// The seed is drawn after the global state is saved, so the restore in InitFromSeed undoes that
// draw.
KXSeededRandom::KXSeededRandom() {
    savedState = eng::Random::state();
    InitFromSeed(KXRandom::RandBetweenInt(0, 2147483647));
}

// Needs savedState filled beforehand, because it ends by restoring it.
void KXSeededRandom::InitFromSeed(int seed) {
    eng::Random::InitState(seed);
    thisState = eng::Random::state();
    eng::Random::SetState(savedState);
}

// Unlike the default constructor, this leaves the global stream one draw further on.
int KXSeededRandom::GetNewRandomSeed() { return KXRandom::RandBetweenInt(0, 2147483647); }

void KXSeededRandom::PushSeed() {
    savedState = eng::Random::state();
    eng::Random::SetState(thisState);
}

void KXSeededRandom::PopSeed() {
    thisState = eng::Random::state();
    eng::Random::SetState(savedState);
}

bool KXSeededRandom::RandBool() {
    return Draw([] { return KXRandom::RandBool(); });
}
int KXSeededRandom::RandBetweenInt(int a, int b) {
    return Draw([a, b] { return KXRandom::RandBetweenInt(a, b); });
}
float KXSeededRandom::RandCircleDegrees() {
    return Draw([] { return KXRandom::RandCircleDegrees(); });
}
float KXSeededRandom::RandBetweenFloat(float a, float b) {
    return Draw([a, b] { return KXRandom::RandBetweenFloat(a, b); });
}
