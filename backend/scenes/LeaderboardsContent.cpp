#include "backend/scenes/LeaderboardsContent.h"

#include <string>

#include "backend/SystemConsts.h"
#include "backend/UI_LeaderboardController.h"
#include "foundation/ui/UIAuthoring.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Selectable.h"

using namespace UIAuthoring;

namespace {

constexpr int kGroupTabs = 40;
constexpr int kBoardTabs = 41;
constexpr int kBoardTabCount = 3;
constexpr int kPrizeLines = 3;
constexpr float kRowWidth = 1000;
constexpr float kRowHeight = 90;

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
    item->textPosition = Label("Position", root->transform(), "", {-430, 0}, {120, kRowHeight}, 36);
    auto* photo = Node("Photo", root->transform(), {-320, 0}, {80, 80})->AddComponent<eng::RawImage>();
    photo->raycastTarget = false;
    item->playerImage = photo;
    item->textUserName = Label("UserName", root->transform(), "", {0, 0}, {520, kRowHeight}, 36);
    item->textUserName->alignment = eng::TextAnchor::MiddleLeft;
    item->textScore = Label("Score", root->transform(), "0", {330, 0}, {160, kRowHeight}, 36);
    auto* cup = Picture("Cup", root->transform(), "UI/cup_gold", {450, 0}, {70, 70});
    cup->label = "Cup";
    cup->gameObject()->SetActive(false);
    item->cupImage = cup;
    item->cupSprites = {"UI/cup_gold", "UI/cup_silver", "UI/cup_bronze"};
    return root;
}

eng::GameObject* BuildSpacer() {
    auto* root = eng::GameObject::Create("LeaderboardSpacer");
    root->AddComponent<eng::RectTransform>()->sizeDelta = {kRowWidth, kRowHeight / 2};
    auto* item = root->AddComponent<UI_LeaderboardItem>();
    item->backgroundImage = root->AddComponent<eng::Image>();
    item->backgroundImage->sprite = "UI/row_spacer";
    item->backgroundImage->raycastTarget = false;
    Label("Dots", root->transform(), "...", {0, 0}, {kRowWidth, kRowHeight / 2}, 36);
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
    auto* go = Filled("PrizeLine" + std::to_string(index), panel);
    auto* line = go->AddComponent<UI_LeaderboardPrizeInfoItem>();
    line->positionImage = Picture("RankPicture", go->transform(), "UI/rank_1", {-420, 0}, {80, 80});
    line->positionImage->label = "Rank";
    line->positionImages = {"UI/rank_1", "UI/rank_2", "UI/rank_3"};
    line->infoText = Label("Rank", go->transform(), "", {-180, 25}, {380, 50}, 32);
    line->prizeInfoText = Label("Table", go->transform(), "", {-180, -25}, {380, 50}, 28);
    line->prizeImage = Picture("Prize", go->transform(), "", {200, 0}, {90, 90});
    line->prizeImage->label = "Prize";
    auto* anim = go->AddComponent<KXAnim::Animer>();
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
    board->leaderboardDefs = {
        Board(1, 0, SystemConsts::playfabstat_daily_bingos, "Daily Bingos", "Daily", T::Daily),
        Board(1, 1, SystemConsts::playfabstat_weekly_bingos, "Weekly Bingos", "Weekly", T::Weekly),
        Board(1, 2, SystemConsts::playfabstat_daily_games_played, "Games Played Today", "Games", T::Daily),
        Board(2, 0, SystemConsts::playfabstat_daily_bingos_highroller, "High Roller Bingos", "Daily", T::Daily),
    };
    board->prevScreenStartTabs = {{SystemConsts::scene_highroller_hub, 2, 0},
                                  {SystemConsts::scene_prelevel_highrollers, 2, 0}};

    Tab(root->transform(), "GroupBingo", kGroupTabs, 1, "Bingo", {-260, 640}, {480, 90});
    Tab(root->transform(), "GroupHighRollers", kGroupTabs, 2, "High Rollers", {260, 640}, {480, 90});
    for (int i = 0; i < kBoardTabCount; ++i)
        board->allTabs.emplace_back(Tab(root->transform(), "Tab" + std::to_string(i), kBoardTabs, i, "",
                                        {static_cast<float>(i - 1) * 340, 540}, {320, 80}));

    board->leaderboardTitleText = Label("Title", root->transform(), "", {0, 455}, {900, 60}, 44);
    auto* timeHolder = Node("TimeLeft", root->transform(), {0, 400}, {700, 50});
    board->leaderboardTimeText = Label("Text", timeHolder->transform(), "", {0, 0}, {700, 56}, 34);
    timeHolder->SetActive(false);
    board->leaderboardTimeHolder = timeHolder;

    auto* prizes = Node("Prizes", root->transform(), {0, 300}, {1000, 130});
    prizes->AddComponent<eng::Image>()->color = eng::Color(0.1f, 0.1f, 0.25f, 0.8f);
    prizes->GetComponent<eng::Image>()->raycastTarget = false;
    for (int i = 0; i < kPrizeLines; ++i) board->infoItems.emplace_back(PrizeLine(prizes->transform(), i));
    board->prizeInfoHolderGO = prizes;

    eng::ScrollRect* list = VerticalScrollList("List", root->transform(), 40, 230, 40, 730, 6);
    board->scrollRect = list;
    board->itemsParentTransform = list->content->transform();

    board->genericUI = Furniture(root->transform(), "Leaderboards",
                                 {StandardButtonType::Back, StandardButtonType::Currency_Coins}, {StandardButtonType::Home});
}

}  // namespace

void LeaderboardsContent::RegisterScene() {
    eng::PrefabRegistry::Register({"leaderboardItemPrefab", BuildRow});
    eng::PrefabRegistry::Register({"leaderboardSpacerPrefab", BuildSpacer});
    eng::SceneRegistry::Register(SystemConsts::scene_leaderboards, Build);
}
