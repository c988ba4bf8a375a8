/*
 * Groups two colours into one JSON record, both white by default.
 */
#pragma once
#include "platform/io/MathRecords.h"
#include "platform/io/Json.h"

struct ColorPair {
    eng::Color colorA = eng::Color::white();
    eng::Color colorB = eng::Color::white();
    RECORD(ColorPair, colorA, colorB)
};
