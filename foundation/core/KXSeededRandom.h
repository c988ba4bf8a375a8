#pragma once
#include "platform/engine/Random.h"

// A private, reproducible random stream. It borrows the global generator for each draw: its own
// state is swapped in, one value drawn, and the global state put back, so the same seed always
// gives the same sequence and the global stream never notices.
class KXSeededRandom {
public:
    explicit KXSeededRandom(int seed);
    // Seeded from the global stream; the global stream ends where it began.
    KXSeededRandom();

    static int GetNewRandomSeed();

    void PushSeed();
    void PopSeed();

    bool RandBool();
    int RandBetweenInt(int a, int b);
    float RandCircleDegrees();
    float RandBetweenFloat(float a, float b);

    eng::Random::State thisState;
    eng::Random::State savedState;

private:
    void InitFromSeed(int seed);
    // One draw of the global formula on this stream.
    template <class F>
    auto Draw(F formula) {
        PushSeed();
        auto r = formula();
        PopSeed();
        return r;
    }
};
