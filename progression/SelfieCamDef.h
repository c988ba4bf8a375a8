#pragma once
#include <string>

#include "bingo/GameplayMode.h"
#include "platform/io/MathRecords.h"
#include "platform/io/Json.h"

// A photo spot on a quest map, opened by passing a map node (both numbers 1-based).
struct SelfieCamDef {
    bool canUseInGallery = true;
    GameplayMode gameplayMode = GameplayMode::IslandQuest;
    int unlockSceneNumber = 1;
    int unlockNodeNumber = 1;
    std::string sceneName;
    eng::Vector3 pos;
    eng::Vector3 rot;  // Euler angles, degrees
    eng::Vector3 cameraLocalPos;
    eng::Vector3 cameraLocalRot;  // Euler angles, degrees
    eng::Vector3 avatarLocalPos;
    eng::Vector3 avatarLocalRot;  // Euler angles, degrees
    std::string titleText;
    RECORD(SelfieCamDef, canUseInGallery, gameplayMode, unlockSceneNumber, unlockNodeNumber, sceneName, pos, rot,
           cameraLocalPos, cameraLocalRot, avatarLocalPos, avatarLocalRot, titleText)

    SelfieCamDef Clone() const { return *this; }
    // "selfiedef_IslandQuest_3_2"
    std::string GetUniqueID() const { return "selfiedef_" + Suffix(); }
    std::string GetFileName() const { return "SelfieCamDef_" + Suffix(); }

private:
    std::string Suffix() const {
        return ToString(gameplayMode) + "_" + std::to_string(unlockSceneNumber) + "_" +
               std::to_string(unlockNodeNumber);
    }
};
