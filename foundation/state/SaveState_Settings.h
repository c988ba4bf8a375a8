/*
 * Supplies a new player's starting values: the three volumes full, automatic daubing off, and call
 * speed, vibration and bingo animation speed halfway.
 */
#pragma once
#include "platform/io/Json.h"

// The player's settings; volumes and levels run from 0 to 1.
struct SaveState_Settings {
    bool fullFrameRate = true;
    bool autoDaub = false;
    bool horizCardLayout = false;
    bool useDauberSFX = true;
    float sfxVolume = 1;
    float musicVolume = 1;
    float voVolume = 1;
    float callSpeedLevel = 0.5f;
    float qualityLevel = 1;
    // Starts at 0, unlike the three volumes above, which start at 1.
    float roomAudio = 0;
    float vibrationLevel = 0.5f;
    float bingoAnimSpeed = 0.5f;
    RECORD(SaveState_Settings, fullFrameRate, autoDaub, horizCardLayout, useDauberSFX, sfxVolume, musicVolume, voVolume,
           callSpeedLevel, qualityLevel, roomAudio, vibrationLevel, bingoAnimSpeed)
};
