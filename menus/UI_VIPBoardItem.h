#pragma once
#include <string>

#include "backend/LeaderboardPrizeTableDef.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"

// One row of the VIP board: position, name and picture of a top player.
class UI_VIPBoardItem : public eng::Behaviour {
public:
    eng::Ref<eng::RawImage> playerImage;
    eng::Ref<eng::Image> backgroundImage;
    eng::Ref<eng::Text> textPosition;
    eng::Ref<eng::Text> textUserName;
    eng::Color alternateColorA = eng::Color(0.2f, 0.2f, 0.35f, 1);
    eng::Color alternateColorB = eng::Color(0.28f, 0.28f, 0.45f, 1);
    eng::Color isPlayerColor = eng::Color(0.6f, 0.45f, 0.1f, 1);
    std::string playFabID;
    int position = 0;

    void InitFromController(int index);
    // The position counts from 0 as the backend does; the prize table is not used.
    void SetFromController(const std::string& playerId, int position, const std::string& displayName,
                           const std::string& avatarUrl, const LeaderboardPrizeTableDef* prizeTable);
    void GetFile(const std::string& key, const std::string& address);
};
