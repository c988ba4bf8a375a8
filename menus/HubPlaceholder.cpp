#include "menus/HubPlaceholder.h"

#include "backend/SystemConsts.h"
#include "foundation/core/ScreenTransfer.h"
#include "foundation/state/GameVars.h"
#include "foundation/ui/UIAuthoring.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

void HubPlaceholder::Start() {
    if (kind == Kind::Overlay)
        GenerateOverlayLoader();
    else
        GenerateUILoader();
    if (auto* g = genericUI.Get()) g->InitFromController();
    if (kind != Kind::Hub) {
        if (label && kind == Kind::Screen)
            label->text = sceneName + " placeholder\nQuest currency won: " + std::to_string(ScreenTransfer::amtQuestCurrencyWon);
        return;
    }
    GameVars::saveState.progress.firstTimeHubBeenShown = true;
    GameVars::LocalSave();
}

void HubPlaceholder::RegisterPlaceholder(const std::string& scene, Kind kind) {
    if (eng::SceneRegistry::Has(scene)) return;
    eng::SceneRegistry::Register(scene, [scene, kind] {
        const std::string objectName = scene + " placeholder";
        auto* root = eng::GameObject::Create(objectName);
        auto* canvas = root->AddComponent<eng::Canvas>();
        if (kind == Kind::Overlay) canvas->sortingOrder = 10;  // over the screen it opened on
        root->AddComponent<eng::RectTransform>();
        eng::AsRect(root)->Stretch();
        auto* placeholder = root->AddComponent<HubPlaceholder>();
        placeholder->kind = kind;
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
        if (kind == Kind::Screen)
            placeholder->genericUI =
                UIAuthoring::Furniture(root->transform(), "", {StandardButtonType::Back, StandardButtonType::Home}, {});
        else if (kind == Kind::Overlay)
            placeholder->genericUI = UIAuthoring::Furniture(root->transform(), "", {StandardButtonType::CloseOverlay}, {});
    });
}

void HubPlaceholder::RegisterScenes() { RegisterPlaceholder(kFirstTimeHub, Kind::Hub); }

void HubPlaceholder::RegisterQuestScenes() {
    for (const char* scene :
         {SystemConsts::scene_island_quest, SystemConsts::scene_forest_quest, SystemConsts::scene_candy_quest,
          SystemConsts::scene_city_quest, SystemConsts::scene_creature_quest, SystemConsts::scene_ingot_quest,
          SystemConsts::scene_album_quest, SystemConsts::scene_picture_album, SystemConsts::scene_funfair_hub,
          SystemConsts::scene_view_photos, SystemConsts::scene_social_friends, SystemConsts::scene_shop,
          SystemConsts::scene_view_stamps})
        RegisterPlaceholder(scene, Kind::Screen);
}

void HubPlaceholder::RegisterOverlayScenes() {
    for (const char* scene :
         {SystemConsts::scene_help_overlay, SystemConsts::scene_roadmap_overlay, SystemConsts::scene_releases_overlay,
          SystemConsts::scene_stats, SystemConsts::scene_vip_board, SystemConsts::scene_credits,
          SystemConsts::scene_view_profile, SystemConsts::scene_log_viewer})
        RegisterPlaceholder(scene, Kind::Overlay);
}
