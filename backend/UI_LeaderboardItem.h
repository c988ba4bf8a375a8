#pragma once
#include <memory>
#include <string>
#include <vector>

#include "backend/LeaderboardPrizeTableDef.h"
#include "foundation/ui/Buttoner.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"

class UI_LeaderboardController;

// One row of the leaderboards: rank, avatar, name, score and prize cup. A spacer row is the same
// component on another template, with no controller set.
class UI_LeaderboardItem : public eng::Behaviour {
public:
    eng::Ref<Buttoner> viewProfileButton;
    eng::Ref<eng::RawImage> playerImage;
    eng::Ref<eng::Image> backgroundImage;
    eng::Ref<eng::Image> cupImage;
    std::vector<std::string> cupSprites;
    eng::Ref<eng::Text> textPosition;
    eng::Ref<eng::Text> textUserName;
    eng::Ref<eng::Text> textScore;
    eng::Color alternateColorA = eng::Color(0.2f, 0.2f, 0.35f, 1);
    eng::Color alternateColorB = eng::Color(0.28f, 0.28f, 0.45f, 1);
    eng::Color isPlayerColor = eng::Color(0.6f, 0.45f, 0.1f, 1);
    std::string playFabID;
    int position = 0;  // 0-based, as the backend counts
    int leaderboardType = 0;
    bool hasLoadedImage = false;
    eng::Ref<UI_LeaderboardController> controller;

    void InitFromController(UI_LeaderboardController* owner, int index);
    void SetFromController(const std::string& playerId, int pos, const std::string& name, int score,
                           const std::string& avatarUrl, int type, const LeaderboardPrizeTableDef* prizeTableDef);
    void GetFile(const std::string& key, const std::string& url);
    void ViewProfileClicked();
    void OnDestroy() override;

private:
    std::shared_ptr<eng::Texture2D> loadedTexture_;  // the downloaded avatar, owned by the row
};
