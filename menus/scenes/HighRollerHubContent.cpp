/*
 * Lays out the hub where the player picks between the two high-roller games. RegisterScene hands
 * Build to the scene registry, and Build creates the widgets from top to bottom. The buttons,
 * storyline names and bars all end up in fields of one UI_HighRollerHubController on the root.
 */
#include "menus/scenes/HighRollerHubContent.h"

#include "backend/SystemConsts.h"
#include "foundation/ui/UIAuthoring.h"
#include "menus/UI_HighRollerHubController.h"
#include "platform/engine/Scene.h"

using namespace UIAuthoring;

namespace {

void Build() {
    auto* root = ScreenRoot("HighRollerHub");
    Background(root->transform(), "UI/background_highrollers", eng::Color(0.3f, 0.12f, 0.3f, 1));
    auto* hub = root->AddComponent<UI_HighRollerHubController>();
    Label("Title", root->transform(), "Choose your game", {0, 420}, {900, 100}, 56);
    // Each info line sits 120 below its button, 160 to 40 here and -200 to -320 for the full-house
    // game, so move the two together.
    hub->buttonNormalGame = Button("NormalGame", root->transform(), "High Roller Bingo", {0, 160}, {640, 170});
    Label("NormalInfo", root->transform(), "Lines, corners and full houses win", {0, 40}, {900, 60}, 32);
    hub->buttonFullHouseGame = Button("FullHouseGame", root->transform(), "Full House Bingo", {0, -200}, {640, 170});
    Label("FullHouseInfo", root->transform(), "Only full houses win", {0, -320}, {900, 60}, 32);
    hub->storyline_NormalGame_FirstTime = "Storyline_HighRoller_NormalFirstTime";
    hub->storyline_FullHouseGame_FirstTime = "Storyline_HighRoller_FullHouseFirstTime";
    hub->genericUI = Furniture(
        root->transform(), "High Rollers",
        {StandardButtonType::Back, StandardButtonType::Currency_BTokens, StandardButtonType::Currency_HighRoller},
        {StandardButtonType::Home, StandardButtonType::Help});
}

}  // namespace

void HighRollerHubContent::RegisterScene() { eng::SceneRegistry::Register(SystemConsts::scene_highroller_hub, Build); }
