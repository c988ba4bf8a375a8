/*
 * Builds the VIP board overlay and registers it together with the template for its rows. Build
 * sets up the canvas, an empty scroll list, a hidden loading text and the top bar, and gives
 * UI_VIPBoardController the references along with the one leaderboard it is to show. The row
 * template isn't passed to the controller here; it is registered by name in PrefabRegistry.
 */
#include "menus/scenes/VIPBoardContent.h"

#include "backend/SystemConsts.h"
#include "foundation/ui/UIAuthoring.h"
#include "menus/UI_VIPBoardController.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"

using namespace UIAuthoring;

namespace {

constexpr float kRowWidth = 1000;
constexpr float kRowHeight = 90;

eng::GameObject* BuildRow() {
    auto* root = eng::GameObject::Create("VIPBoardItem");
    root->AddComponent<eng::RectTransform>()->sizeDelta = {kRowWidth, kRowHeight};
    auto* item = root->AddComponent<UI_VIPBoardItem>();
    item->backgroundImage = root->AddComponent<eng::Image>();
    item->backgroundImage->sprite = "UI/row";
    item->backgroundImage->raycastTarget = false;
    // The columns leave 20 between them: position from -490 to -370, photo from -350 to -270, name
    // from -250 to 490. Widening one means moving the others.
    item->textPosition = Label("Position", root->transform(), "", {-430, 0}, {120, kRowHeight}, 36);
    auto* photo = Node("Photo", root->transform(), {-310, 0}, {80, 80})->AddComponent<eng::RawImage>();
    photo->raycastTarget = false;
    item->playerImage = photo;
    item->textUserName = Label("UserName", root->transform(), "", {120, 0}, {740, kRowHeight}, 36);
    item->textUserName->alignment = eng::TextAnchor::MiddleLeft;
    return root;
}

void Build() {
    auto* root = eng::GameObject::Create("VIPBoardOverlay");
    root->AddComponent<eng::Canvas>()->sortingOrder = 20;  // over the settings overlay that opens it
    root->AddComponent<eng::RectTransform>();
    eng::AsRect(root)->Stretch();
    Filled("Backdrop", root->transform())->AddComponent<eng::Image>()->color = eng::Color(0.05f, 0.05f, 0.15f, 0.95f);
    auto* board = root->AddComponent<UI_VIPBoardController>();
    LeaderboardDef vip;
    vip.playfabID = VIPBoardContent::kLeaderboardStatistic;
    vip.displayName_Title = vip.displayName_Tab = "VIP Players";
    // The list stores a copy, so all fields of vip have to be set before this line.
    board->leaderboardDefs.push_back(vip);
    eng::ScrollRect* list = VerticalScrollList("List", root->transform(), 20, 20, 20, 240, 6);
    board->scrollRect = list;
    board->itemsParentTransform = list->content->transform();
    auto* spinner = Filled("Spinner", root->transform());
    Label("Text", spinner->transform(), "Loading...", {0, 0}, {600, 100}, 48);
    // Starts hidden, so it appears only once something activates it through spinnerGO.
    spinner->SetActive(false);
    board->spinnerGO = spinner;

    auto* setup = root->AddComponent<UI_GenericSetup>();
    setup->parentTransform = root->transform();
    setup->backgroundMode = UI_GenericSetup::BackgroundMode::None;
    setup->topBarText = "VIP Players";
    setup->topBarMode = UI_GenericSetup::TopBarMode::Visible;
    setup->topBarButtons.buttons.push_back({StandardButtonType::CloseOverlay, false});
    board->genericUI = setup;
}

}  // namespace

void VIPBoardContent::RegisterScene() {
    // Registered along with the scene, so the row template is known by the time the board needs
    // it. The name is the key for finding it and has to match the one used there.
    eng::PrefabRegistry::Register({"leaderboardVIPItemPrefab", BuildRow});
    eng::SceneRegistry::Register(SystemConsts::scene_vip_board, Build);
}
