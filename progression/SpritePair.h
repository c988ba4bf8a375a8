#pragma once
#include <string>

#include "platform/io/Json.h"

// Two pictures, by name.
struct SpritePair {
    std::string spriteA;
    std::string spriteB;
    RECORD(SpritePair, spriteA, spriteB)
};
