#pragma once
#include "foundation/state/SerializableDateTime.h"
#include "platform/io/DateTime.h"
#include "platform/io/Json.h"

struct SaveState_Progress {
    int stampCollectionValue = 0;
    int numGamesPlayed = 0;
    int NumBingosWon = 0;
    int NumHRBingosWon = 0;
    bool firstTimeHubBeenShown = false;
    bool facebookGiftHasBeenGiven = false;
    bool facebookLikeHasBeenPressed = false;
    int bonusCount = 0;
    SerializableDateTime firstUseDateTime;  // set by Init
    bool firstTimeSetupHasBeenDone = false;
    int betLevelIndex = 0;             // 0-based; the bet level number is one more
    int facebookTestLinkageCount = 0;  // games since the last social-link reminder
    RECORD(SaveState_Progress, stampCollectionValue, numGamesPlayed, NumBingosWon, NumHRBingosWon,
           firstTimeHubBeenShown, facebookGiftHasBeenGiven, facebookLikeHasBeenPressed, bonusCount, firstUseDateTime,
           firstTimeSetupHasBeenDone, betLevelIndex, facebookTestLinkageCount)

    // The first time only: the first-use date becomes the server clock's now.
    void Init();
    eng::DateTime GetFirstUseDate();
};
