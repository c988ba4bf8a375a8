#pragma once
#include <memory>
#include <string>
#include <vector>

#include "foundation/state/SaveData_Badge.h"
#include "foundation/ui/Buttoner.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Routine.h"
#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"
#include "progression/BadgeDefAsset.h"

class UI_Badges;

// One badge on the wall, drawn from a design: a game-event medal with its event's icon, a whole
// picture for standard and statistic badges, or a quest-map scene's icon framed in its map's
// colour; a count when won more than once, and an info button.
class UI_BadgeComposite : public eng::Behaviour {
public:
    std::vector<eng::Ref<eng::Image>> sashImages;
    std::vector<eng::Ref<eng::GameObject>> bodies;
    std::vector<eng::Ref<eng::Image>> backgroundImages;
    eng::Ref<eng::GameObject> compositeSurrounds;
    eng::Ref<eng::GameObject> innerGO;
    eng::Ref<eng::Image> wholeBackground;
    eng::Ref<eng::RawImage> gameEventBadgeImage;
    eng::Ref<eng::Text> textAmount;
    eng::Ref<eng::Text> textTitle;
    eng::Ref<eng::GameObject> amountHolder;
    eng::Ref<Buttoner> buttonInfo;
    eng::Ref<eng::GameObject> questGO;
    eng::Ref<eng::RawImage> questImage;
    eng::Ref<eng::Text> textQuestTitle;
    eng::Ref<eng::GameObject> questNameBoxGO;
    std::string questBackground;
    eng::Color islandQuestColor = eng::Color::white();
    eng::Color forestQuestColor = eng::Color::white();
    eng::Color candyQuestColor = eng::Color::white();
    std::vector<std::string> backgroundSprites;
    eng::Ref<UI_Badges> controller;
    BadgeDefAsset def;

    void InitFromController(UI_Badges* controller, const BadgeDefAsset& def, const SaveData_Badge& badge);
    void SetAmount(int amount);

private:
    void ApplyDesign(BadgeType type);
    void SetSash();
    void StartQuestPicture(BadgeType type);
    void StartGameEventPicture(const std::string& eventID);
    static eng::Routine GameEventPictureCR(eng::Ref<UI_BadgeComposite> view, std::string eventID);
    void ShowTexture(eng::Ref<eng::RawImage>& image, std::shared_ptr<eng::Texture2D> texture);
    std::shared_ptr<eng::Texture2D> questTexture_, eventTexture_;
};
