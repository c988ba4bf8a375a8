/*
 * Registers simple scenes that show their own name in place of a full screen. RegisterStandIn
 * stores a builder for a scene, and when that scene loads the builder creates a HubPlaceholder and
 * sets its kind, name, label and bar. Start then acts on those fields: it makes the loader,
 * initialises the bar and either updates the label or records that the first-time hub was shown.
 * Both scene tables are empty, so Placeholders::RegisterScenes currently registers nothing.
 */
#include "menus/scenes/Placeholders.h"

#include <array>
#include <string>

#include "backend/SystemConsts.h"
#include "foundation/core/ScreenTransfer.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"
#include "foundation/ui/UIAuthoring.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace {
// The screens a game of bingo leads to that are not built yet: none left now.
constexpr std::array<const char*, 0> kQuestScenes{};
// The screens the hubs' buttons and bars lead to that are not built yet: none left now.
constexpr std::array<const char*, 0> kHubButtonScenes{};
}  // namespace

void Placeholders::RegisterScenes() {
    RegisterQuestScenes();
    RegisterHubButtonScenes();
}

void Placeholders::RegisterQuestScenes() {
    // With an empty table the loop body does not run; a name added to the table is registered as a
    // Screen.
    for (const char* scene : kQuestScenes) HubPlaceholder::RegisterStandIn(scene, HubPlaceholder::Kind::Screen);
}

void Placeholders::RegisterHubButtonScenes() {
    for (const char* scene : kHubButtonScenes) HubPlaceholder::RegisterStandIn(scene, HubPlaceholder::Kind::Screen);
}

void HubPlaceholder::Start() {
    if (kind == Kind::Overlay)
        GenerateOverlayLoader();
    else
        GenerateUILoader();
    // A Hub is built without a bar, so the reference may be empty here.
    if (auto* g = genericUI.Get()) g->InitFromController();
    // Only a Hub gets past this block. A Screen has its label replaced with the currency text,
    // while an Overlay keeps the label from the builder.
    if (kind != Kind::Hub) {
        if (label && kind == Kind::Screen)
            label->text =
                sceneName + " placeholder\nQuest currency won: " + std::to_string(ScreenTransfer::amtQuestCurrencyWon);
        return;
    }
    // The flag is set before the save so that the save contains it.
    GameVars::saveState.progress.firstTimeHubBeenShown = true;
    GameVars::LocalSave();
}

// The bool can only choose between Hub and Screen; an Overlay needs the other overload. Kind is a
// scoped enum and does not convert to bool, so the two cannot be confused.
void HubPlaceholder::RegisterStandIn(const std::string& scene, bool hub) {
    RegisterStandIn(scene, hub ? Kind::Hub : Kind::Screen);
}

void HubPlaceholder::RegisterStandIn(const std::string& scene, Kind kind) {
    // Captures copies, because the builder runs when the scene loads, long after the arguments are
    // gone.
    eng::SceneRegistry::Register(scene, [scene, kind] {
        const std::string objectName = scene + " placeholder";
        auto* root = eng::GameObject::Create(objectName);
        auto* canvas = root->AddComponent<eng::Canvas>();
        if (kind == Kind::Overlay) canvas->sortingOrder = 20;  // over the screen or overlay it opened on
        root->AddComponent<eng::CanvasScaler>();
        root->AddComponent<eng::RectTransform>();
        eng::AsRect(root)->Stretch();
        auto* placeholder = root->AddComponent<HubPlaceholder>();
        // Start reads these fields, so they are set while the scene is still being built.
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
            placeholder->genericUI =
                UIAuthoring::Furniture(root->transform(), "", {StandardButtonType::CloseOverlay}, {});
    });
}
