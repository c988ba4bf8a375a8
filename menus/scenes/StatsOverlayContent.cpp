/*
 * Builds the stats overlay: a canvas with a dark backdrop, a scroll list and a top bar with a
 * close button. The list starts empty. UI_Stats gets its content transform together with two
 * templates, a name and value row and a blank spacer, from which the list can be filled.
 */
#include "menus/scenes/StatsOverlayContent.h"

#include "backend/SystemConsts.h"
#include "foundation/ui/UIAuthoring.h"
#include "menus/UI_Stats.h"
#include "menus/UI_StatsItem.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Selectable.h"

using namespace UIAuthoring;

namespace {

constexpr float kRowWidth = 1000;
constexpr float kRowHeight = 44;

eng::GameObject* BuildStatsItem() {
    auto* root = eng::GameObject::Create("StatsItem");
    root->AddComponent<eng::RectTransform>()->sizeDelta = {kRowWidth, kRowHeight};
    auto* item = root->AddComponent<UI_StatsItem>();
    // The name covers -500 to 100 and the value 140 to 500, so the two columns use the full row
    // and stay 40 apart. Aligning them to opposite edges keeps values of different length in line
    // on the right.
    item->nameText = Label("Name", root->transform(), "", {-200, 0}, {600, kRowHeight}, 28);
    item->nameText->alignment = eng::TextAnchor::MiddleLeft;
    item->valueText = Label("Value", root->transform(), "", {320, 0}, {360, kRowHeight}, 28);
    item->valueText->alignment = eng::TextAnchor::MiddleRight;
    return root;
}

eng::GameObject* BuildSpacer() {
    auto* root = eng::GameObject::Create("StatsSpacer");
    // Half a row high, 22, with nothing to draw: it only separates groups of rows.
    root->AddComponent<eng::RectTransform>()->sizeDelta = {kRowWidth, kRowHeight / 2};
    return root;
}

void Build() {
    auto* root = eng::GameObject::Create("StatsOverlay");
    root->AddComponent<eng::Canvas>()->sortingOrder = 20;  // over the settings overlay that opens it
    root->AddComponent<eng::RectTransform>();
    eng::AsRect(root)->Stretch();
    auto* backdrop = Filled("Backdrop", root->transform());
    backdrop->AddComponent<eng::Image>()->color = eng::Color(0.05f, 0.05f, 0.15f, 0.95f);
    auto* stats = root->AddComponent<UI_Stats>();

    eng::ScrollRect* list = VerticalScrollList("List", root->transform(), 20, 20, 20, 240, 0);
    stats->itemsParent = list->content->transform();
    // Both templates go straight to the component as a name with its builder, so this overlay
    // doesn't depend on an earlier registration in PrefabRegistry.
    stats->itemScenePrefab = {"statsItem", BuildStatsItem};
    stats->spacerScenePrefab = {"statsSpacer", BuildSpacer};

    auto* setup = root->AddComponent<UI_GenericSetup>();
    setup->parentTransform = root->transform();
    setup->backgroundMode = UI_GenericSetup::BackgroundMode::None;
    setup->topBarText = "Stats";
    setup->topBarMode = UI_GenericSetup::TopBarMode::Visible;
    setup->topBarButtons.buttons.push_back({StandardButtonType::CloseOverlay, false});
    stats->genericUI = setup;
}

}  // namespace

void StatsOverlayContent::RegisterScene() { eng::SceneRegistry::Register(SystemConsts::scene_stats, Build); }
