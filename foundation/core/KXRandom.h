#pragma once
#include <cstdint>
#include <type_traits>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Random.h"

// Random numbers from the engine's one global uniform generator. Every draw takes one value v in
// [0, 1] (both ends included) from eng::Random::value().
class KXRandom {
public:
    // Seeds the global generator with the low 32 bits of the device's local now in ticks.
    static void NewSeed();

    static bool RandBool();
    static float RandBetweenFloat(float a, float b);
    static float RandBetweenFloat(eng::Vector2 range);
    // An integer from a to b inclusive.
    static int RandBetweenInt(int a, int b) { return BetweenIntFromDraw(a, b, eng::Random::value()); }
    static int RandBetweenInt(eng::Vector2Int range);
    // The formula behind RandBetweenInt for a given draw v (shared with the seeded stream).
    // Single precision throughout, as the game has always drawn: 0.99999f, not 1, so b itself is
    // slightly less likely than the others.
    static int BetweenIntFromDraw(int a, int b, float v) {
        const float product = ((static_cast<float>(b) + 0.99999f) - static_cast<float>(a)) * v;
        // The common case: a product from 0 up to the int range, whose floor is its truncation.
        if (product >= 0.0f && product < 2147483648.0f) {
            const int64_t c = static_cast<int64_t>(a) + static_cast<int64_t>(product);
            return static_cast<int>(c < a ? a : (c > b ? b : c));
        }
        return BetweenIntFromProduct(a, b, product);
    }
    static float RandCircleDegrees();
    // The value when v < 0.5, else its negation.
    static float RandNegate(float value);
    static int RandNegate(int value);
    // In-place forms: negate the variable when v >= 0.5.
    static void RandNegate(float* value);
    static void RandNegate(int* value);
    static eng::Color RandColor();
    static eng::Vector3 RandInCircle(float radius);
    // A rotation about z by v x 360 degrees; the range is not used.
    static eng::Quaternion RandQuatZ(float range);

    template <class T>
    static int RandIntInList(const std::vector<T>* list) {
        if (!list || list->empty()) return 0;
        return RandBetweenInt(0, static_cast<int>(list->size()) - 1);
    }
    template <class T>
    static int RandIntInList(const std::vector<T>& list) {
        return RandIntInList(&list);
    }

    // The element at a random index; the element type's empty value for a missing or empty list.
    template <class T>
    static T RandTInList(const std::vector<T>* list) {
        if (!list || list->empty()) return EmptyValue<T>();
        return (*list)[static_cast<size_t>(RandBetweenInt(0, static_cast<int>(list->size()) - 1))];
    }
    template <class T>
    static T RandTInList(const std::vector<T>& list) {
        return RandTInList(&list);
    }

private:
    // The rest of BetweenIntFromDraw: products below 0 or past the int range.
    static int BetweenIntFromProduct(int a, int b, float product);
    template <class T>
    static T EmptyValue() {
        // A colour's empty value is fully transparent black, not the default opaque black.
        if constexpr (std::is_same_v<T, eng::Color>)
            return eng::Color::clear();
        else
            return T{};
    }
};
