#pragma once
#include "platform/io/Json.h"

struct SaveState_Creature {
    int progress = 0;
    int amtToAdd = 0;  // food waiting to be added
    RECORD(SaveState_Creature, progress, amtToAdd)
};
