#pragma once
#include <memory>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/render/Texture.h"
#include "platform/services/backend/Records.h"
#include "platform/ui/Graphic.h"

// One row of the city leaderboard beside the street: a player's picture, name and litter count.
// The player's own row carries a marker and counts up as the avatar picks litter.
class CityQuestLeaderboardItem : public eng::Behaviour {
public:
    eng::Ref<eng::RawImage> playerImage;
    eng::Ref<eng::Text> textValue;
    eng::Ref<eng::Text> textName;
    eng::Ref<eng::GameObject> playerMarkerGO;
    int value = 0;
    std::string id;
    bool hasLoadedImage = false;

    // False, with nothing shown, for an entry without a player id.
    bool InitFromContoller(const svc::backend::PlayerLeaderboardEntry& entry);
    void SetValueText();
    void GetFile(const std::string& key, const std::string& url);
    void OnDestroy() override;

private:
    std::shared_ptr<eng::Texture2D> loadedTexture_;  // a downloaded picture, owned by the row
};
