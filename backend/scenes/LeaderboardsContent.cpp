/*
 * Lays out the leaderboards screen and two list templates, a player row and a spacer. Build
 * creates the controller first, gives it the board definitions, then fills its references with the
 * tabs, texts, prize lines and list as they are made. Tab numbers tie the parts together: a
 * definition's group and tab indices match those carried by the tab buttons, so a change on one
 * side needs the other changed too.
 */
#include "backend/scenes/LeaderboardsContent.h"

#include <string>

#include "backend/SystemConsts.h"
#include "backend/UI_LeaderboardController.h"
#include "foundation/ui/UIAuthoring.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Selectable.h"

using namespace UIAuthoring;

namespace {

// Tab group ids. The header's tabs and the controller get the same two values, and they differ so
// that choosing a group and choosing a board stay separate.
constexpr int kGroupTabs = 40;
constexpr int kBoardTabs = 41;
constexpr int kBoardTabCount = 3;
constexpr int kPrizeLines = 3;
constexpr float kHeaderTop = 225;  // below the top bar
constexpr float kHeaderHeight = 230;
constexpr float kRowWidth = 1000;
constexpr float kRowHeight = 36;  // short, so the top ten, a spacer and the neighbours fit at once

LeaderboardDef Board(int group, int tab, const char* stat, const char* title, const char* tabName,
                     LeaderboardDef::TimeOutType timeOut) {
    LeaderboardDef def;
    def.groupIndex = group;
    def.tabIndex = tab;
    def.playfabID = stat;
    def.displayName_Title = title;
    def.displayName_Tab = tabName;
    def.timeOutType = timeOut;
    return def;
}

eng::GameObject* BuildRow() {
    auto* root = eng::GameObject::Create("LeaderboardItem");
    root->AddComponent<eng::RectTransform>()->sizeDelta = {kRowWidth, kRowHeight};
    auto* item = root->AddComponent<UI_LeaderboardItem>();
    item->backgroundImage = root->AddComponent<eng::Image>();
    item->backgroundImage->sprite = "UI/row";
    // The whole row opens the player's profile.
    auto* button = root->AddComponent<Buttoner>();
    button->buttonDef = "ButtonDef_Standard";
    item->viewProfileButton = button;
    item->textPosition = Label("Position", root->transform(), "", {-430, 0}, {120, kRowHeight}, 30);
    auto* photo = Node("Photo", root->transform(), {-330, 0}, {34, 34})->AddComponent<eng::RawImage>();
    photo->raycastTarget = false;
    item->playerImage = photo;
    item->textUserName = Label("UserName", root->transform(), "", {-20, 0}, {560, kRowHeight}, 30);
    item->textUserName->alignment = eng::TextAnchor::MiddleLeft;
    item->textScore = Label("Score", root->transform(), "0", {320, 0}, {160, kRowHeight}, 30);
    auto* cup = Picture("Cup", root->transform(), "UI/cup_gold", {445, 0}, {90, 34});
    cup->label = "Cup";
    // A row starts without its cup. The sprites below run from gold to bronze, an order to keep if
    // one is picked by index.
    cup->gameObject()->SetActive(false);
    item->cupImage = cup;
    item->cupSprites = {"UI/cup_gold", "UI/cup_silver", "UI/cup_bronze"};
    return root;
}

// The spacer uses the row's own component but sets only its background, so the text, photo, cup
// and button references stay unset and code handling list items must allow for that.
eng::GameObject* BuildSpacer() {
    auto* root = eng::GameObject::Create("LeaderboardSpacer");
    root->AddComponent<eng::RectTransform>()->sizeDelta = {kRowWidth, kRowHeight};
    auto* item = root->AddComponent<UI_LeaderboardItem>();
    item->backgroundImage = root->AddComponent<eng::Image>();
    item->backgroundImage->sprite = "UI/row_spacer";
    item->backgroundImage->raycastTarget = false;
    Label("Dots", root->transform(), "...", {0, 0}, {kRowWidth, kRowHeight}, 30);
    return root;
}

TabButtoner* Tab(eng::Transform* parent, const std::string& name, int group, int index, const std::string& label,
                 eng::Vector2 position, eng::Vector2 size) {
    auto* go = Node(name, parent, position, size);
    go->AddComponent<eng::Image>()->sprite = "UI/tab";
    auto* tab = go->AddComponent<TabButtoner>();
    tab->tabGroup = group;
    tab->inGroupIndex = index;
    tab->anim_selected = "Anim_TabSelected";
    tab->anim_deselected = "Anim_TabDeselected";
    tab->labelText = Label("Label", go->transform(), label, {0, 0}, size, 36);
    return tab;
}

UI_LeaderboardPrizeInfoItem* PrizeLine(eng::Transform* panel, int index) {
    // Each line gets a full-size node in the same panel, so the lines lie on top of one another
    // and are told apart by fading, not by position.
    auto* go = Filled("PrizeLine" + std::to_string(index), panel);
    auto* line = go->AddComponent<UI_LeaderboardPrizeInfoItem>();
    line->positionImage = Picture("RankPicture", go->transform(), "UI/rank_1", {-450, 0}, {60, 60});
    line->positionImage->label = "Rank";
    line->positionImages = {"UI/rank_1", "UI/rank_2", "UI/rank_3"};
    line->infoText = Label("Rank", go->transform(), "", {-230, 0}, {340, 50}, 32);
    line->prizeInfoText = Label("Table", go->transform(), "", {130, 0}, {360, 50}, 30);
    line->prizeImage = Picture("Prize", go->transform(), "", {400, 0}, {120, 60});
    line->prizeImage->label = "Prize";
    auto* anim = go->AddComponent<KXAnim::Animer>();
    // The fade waits to be started from code; started on awake, all three stacked lines would play
    // it at once.
    anim->startOnAwake = false;
    anim->streamType = KXAnim::Animer::StreamType::Preset;
    anim->presetAsset = "Anim_PrizeLineFadeInOut";
    line->fadeInOutAnimer = anim;
    return line;
}

void Build() {
    auto* root = ScreenRoot("Leaderboards");
    Background(root->transform(), "UI/background_social", eng::Color(0.12f, 0.2f, 0.4f, 1));
    auto* board = root->AddComponent<UI_LeaderboardController>();
    board->groupTabsID = kGroupTabs;
    board->tabsID = kBoardTabs;
    using T = LeaderboardDef::TimeOutType;
    // Group 1 fills tabs 0 to 2, which is why kBoardTabCount is 3; group 2 uses tab 0 alone. A
    // board at tab 3 would have no button until the count is raised.
    board->leaderboardDefs = {
        Board(1, 0, SystemConsts::playfabstat_daily_bingos, "Daily Bingos", "Daily", T::Daily),
        Board(1, 1, SystemConsts::playfabstat_weekly_bingos, "Weekly Bingos", "Weekly", T::Weekly),
        Board(1, 2, SystemConsts::playfabstat_daily_games_played, "Games Played Today", "Games", T::Daily),
        Board(2, 0, SystemConsts::playfabstat_daily_bingos_highroller, "High Roller Bingos", "Daily", T::Daily),
    };
    // Each entry pairs a scene with a group and a tab: 2, 0 is the High Roller Bingos board above,
    // so renumbering that board means changing these too.
    board->prevScreenStartTabs = {{SystemConsts::scene_highroller_hub, 2, 0},
                                  {SystemConsts::scene_prelevel_highrollers, 2, 0}};

    // The tabs, title, countdown and prize panel hang from the top, under the top bar, in few
    // lines, so the list below has room for the top ten, a spacer and the player's neighbours.
    auto* header = eng::GameObject::Create("Header", root->transform());
    // Anchored to the top edge across the full width: it starts 225 down and is 230 high, so it
    // ends at 455.
    header->AddComponent<eng::RectTransform>()->Place({0, 1}, {1, 1}, {0.5f, 1}, {0, -kHeaderTop}, {0, kHeaderHeight});
    eng::Transform* top = header->transform();
    Tab(top, "GroupBingo", kGroupTabs, 1, "Bingo", {-435, 75}, {200, 70});
    Tab(top, "GroupHighRollers", kGroupTabs, 2, "High Rollers", {-225, 75}, {200, 70});
    // Centres fall at 15, 225 and 435, which leaves gaps of 10 at a width of 200. The gap after
    // the group tabs is wider: High Rollers ends at -125 and the first board tab begins at -85.
    for (int i = 0; i < kBoardTabCount; ++i)
        board->allTabs.emplace_back(
            Tab(top, "Tab" + std::to_string(i), kBoardTabs, i, "", {static_cast<float>(i) * 210 + 15, 75}, {200, 70}));
    board->leaderboardTitleText = Label("Title", top, "", {-230, 5}, {600, 50}, 36);
    auto* timeHolder = Node("TimeLeft", top, {300, 5}, {440, 50});
    board->leaderboardTimeText = Label("Text", timeHolder->transform(), "", {0, 0}, {440, 50}, 32);
    timeHolder->SetActive(false);
    board->leaderboardTimeHolder = timeHolder;

    auto* prizes = Node("Prizes", top, {0, -70}, {1000, 80});
    prizes->AddComponent<eng::Image>()->color = eng::Color(0.1f, 0.1f, 0.25f, 0.8f);
    prizes->GetComponent<eng::Image>()->raycastTarget = false;
    for (int i = 0; i < kPrizeLines; ++i) board->infoItems.emplace_back(PrizeLine(prizes->transform(), i));
    board->prizeInfoHolderGO = prizes;

    // The top inset is 225 + 230 + 5 = 460, which leaves 5 units under the header and follows
    // along if either header constant changes.
    eng::ScrollRect* list =
        VerticalScrollList("List", root->transform(), 40, 230, 40, kHeaderTop + kHeaderHeight + 5, 0);
    board->scrollRect = list;
    board->itemsParentTransform = list->content->transform();

    board->genericUI =
        Furniture(root->transform(), "Leaderboards", {StandardButtonType::Back, StandardButtonType::Currency_Coins},
                  {StandardButtonType::Home});
}

}  // namespace

// The row and spacer are registered beside the scene because Build does not create them itself.
void LeaderboardsContent::RegisterScene() {
    eng::PrefabRegistry::Register({"leaderboardItemPrefab", BuildRow});
    eng::PrefabRegistry::Register({"leaderboardSpacerPrefab", BuildSpacer});
    eng::SceneRegistry::Register(SystemConsts::scene_leaderboards, Build);
}
