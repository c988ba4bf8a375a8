#include "menus/HubPlaceholder.h"

#include "backend/SystemConsts.h"
#include "foundation/core/ScreenTransfer.h"
#include "foundation/state/GameVars.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

void HubPlaceholder::Start() {
    GenerateUILoader();
    if (!isHub) {
        if (label) label->text = sceneName + " placeholder\nQuest currency won: " + std::to_string(ScreenTransfer::amtQuestCurrencyWon);
        return;
    }
    GameVars::saveState.progress.firstTimeHubBeenShown = true;
    GameVars::LocalSave();
}

void HubPlaceholder::RegisterPlaceholder(const std::string& scene, bool hub) {
    if (eng::SceneRegistry::Has(scene)) return;
    eng::SceneRegistry::Register(scene, [scene, hub] {
        const std::string objectName = scene + " placeholder";
        auto* root = eng::GameObject::Create(objectName);
        root->AddComponent<eng::Canvas>();
        root->AddComponent<eng::CanvasScaler>();
        root->AddComponent<eng::RectTransform>();
        eng::AsRect(root)->Stretch();
        auto* placeholder = root->AddComponent<HubPlaceholder>();
        placeholder->isHub = hub;
        placeholder->sceneName = scene;
        // A label, so the terminal front end shows where the player arrived.
        auto* labelGo = eng::GameObject::Create("Label", root->transform());
        labelGo->AddComponent<eng::RectTransform>();
        eng::AsRect(labelGo)->Stretch();
        auto* text = labelGo->AddComponent<eng::Text>();
        text->text = objectName;
        text->fontSize = 48;
        text->alignment = eng::TextAnchor::MiddleCenter;
        placeholder->label = text;
    });
}

void HubPlaceholder::RegisterScenes() {
    for (const char* scene : {kMainHub, kFirstTimeHub}) RegisterPlaceholder(scene, true);
}

void HubPlaceholder::RegisterQuestScenes() {
    for (const char* scene :
         {SystemConsts::scene_island_quest, SystemConsts::scene_forest_quest, SystemConsts::scene_candy_quest,
          SystemConsts::scene_city_quest, SystemConsts::scene_creature_quest, SystemConsts::scene_ingot_quest,
          SystemConsts::scene_album_quest, SystemConsts::scene_picture_album, SystemConsts::scene_highroller_hub})
        RegisterPlaceholder(scene, false);
}
