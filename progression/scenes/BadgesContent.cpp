/*
 * Builds the badge wall screen, the template of a single badge view and the lists of designs the
 * wall is given. RegisterScene stores both builders, and each runs when its badge or scene is
 * asked for. Build puts the UI_Badges component on the screen root, hands it the designs for
 * events, statistics and the three quest maps, and then connects the holder row, the info panel
 * and the furniture. The wall knows the badge template by name, so the registered key and the one
 * written into the wall have to agree.
 */
#include "progression/scenes/BadgesContent.h"

#include <string>
#include <vector>

#include "backend/SystemConsts.h"
#include "foundation/ui/Buttoner.h"
#include "foundation/ui/UIAuthoring.h"
#include "platform/engine/Scene.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Selectable.h"
#include "progression/StandardQuestDB.h"
#include "progression/UI_Badges.h"

using namespace UIAuthoring;

namespace {

// One constant serves both the registry entry and the wall's badgeDefPrefab, so a rename here
// keeps the two in step.
constexpr const char* kBadgeTemplate = "badgeComposite";
constexpr float kBadgeWidth = 200;
constexpr float kBadgeHeight = 640;

// Makes one blank badge and fills in the references of its UI_BadgeComposite. Texts and several
// pictures start empty because the same template serves event, standard, statistic and quest
// designs. The parts overlap around the centre of Inner, so their order of creation matters
// wherever one has to lie over another.
eng::GameObject* BuildBadge() {
    auto* root = eng::GameObject::Create("Badge");
    root->AddComponent<eng::RectTransform>()->sizeDelta = {kBadgeWidth, kBadgeHeight};
    auto* view = root->AddComponent<UI_BadgeComposite>();
    auto* inner = Node("Inner", root->transform(), {0, 0}, {kBadgeWidth, 300});
    view->innerGO = inner;
    eng::Transform* in = inner->transform();

    auto* surrounds = Node("Surrounds", in, {0, 20}, {180, 180});
    view->compositeSurrounds = surrounds;
    view->backgroundImages.emplace_back(Picture("Background", surrounds->transform(), "", {0, 0}, {180, 180}));
    // The three bodies lie on one spot at one size, and their position in the list is their
    // number. The event designs in Build use bodyIndex 0 and 1, so the order must not change
    // without changing the designs too.
    for (int i = 0; i < 3; ++i) {
        auto* body = Picture("Body" + std::to_string(i), surrounds->transform(), "Badges/body_" + std::to_string(i),
                             {0, 0}, {160, 160});
        view->bodies.emplace_back(body->gameObject());
    }
    // Positions count from zero: 0 is the sun, 1 the waves and 2 the stars. Insert new names at
    // the end, or the indices stored in existing designs will mean another picture.
    view->backgroundSprites = {"Badges/event_bg_sun", "Badges/event_bg_waves", "Badges/event_bg_stars"};
    view->wholeBackground = Picture("Whole", in, "", {0, 20}, {180, 180});
    auto* eventImage = Node("EventIcon", in, {0, 20}, {120, 120})->AddComponent<eng::RawImage>();
    // The picture is for show only, so it is kept out of raycasts. The quest picture below is
    // treated the same way.
    eventImage->raycastTarget = false;
    view->gameEventBadgeImage = eventImage;
    // The quest picture has a node of its own, so the whole quest look can be switched without
    // touching the event picture at the same place.
    auto* quest = Node("Quest", in, {0, 20}, {130, 130});
    view->questGO = quest;
    auto* questImage = Node("Icon", quest->transform(), {0, 0}, {120, 120})->AddComponent<eng::RawImage>();
    questImage->raycastTarget = false;
    view->questImage = questImage;
    view->questBackground = "Badges/quest_frame";
    // These three colours have the same values as the tints passed to QuestDesigns in Build. A
    // change to one map's colour has to be made in both places to keep them alike.
    view->islandQuestColor = eng::Color(0.2f, 0.65f, 0.9f, 1);
    view->forestQuestColor = eng::Color(0.25f, 0.7f, 0.3f, 1);
    view->candyQuestColor = eng::Color(0.95f, 0.45f, 0.7f, 1);
    auto* nameBox = Node("NameBox", in, {0, 125}, {kBadgeWidth, 40});
    view->questNameBoxGO = nameBox;
    view->textQuestTitle = Label("QuestTitle", nameBox->transform(), "", {0, 0}, {kBadgeWidth, 40}, 28);
    // The three sashes share one rectangle, and a design's sashIndex runs from 0 to 2 to match
    // them. A fourth sash needs both a higher loop bound and a picture named sash_3.
    for (int i = 0; i < 3; ++i)
        view->sashImages.emplace_back(
            Picture("Sash" + std::to_string(i), in, "Badges/sash_" + std::to_string(i), {0, -85}, {kBadgeWidth, 36}));
    // Has the same position and size as the sashes and is made after them, so the words lie over
    // the ribbon and not under it.
    view->textTitle = Label("Title", in, "", {0, -85}, {kBadgeWidth, 36}, 24);
    // The count sits in a holder with its own backing picture, so hiding amountHolder removes
    // number and backing together.
    auto* amount = Node("Amount", in, {70, 95}, {70, 40});
    amount->AddComponent<eng::Image>()->sprite = "UI/badge";
    amount->GetComponent<eng::Image>()->raycastTarget = false;
    view->textAmount = Label("Count", amount->transform(), "", {0, 0}, {70, 40}, 28);
    view->amountHolder = amount;
    view->buttonInfo = Button("Info", in, "Info", {0, -130}, {140, 44});
    return root;
}

// Fills the fields that the designs share. Fields it doesn't take, such as questIndex, bodyIndex
// and the masked background, keep their defaults until the caller sets them on the returned copy.
BadgeDefAsset Design(BadgeType type, const std::string& name, const std::string& title, const std::string& info,
                     const std::string& sprite, int sash, eng::Color tint) {
    BadgeDefAsset def;
    def.badgeType = type;
    def.name = name;
    def.displayTitle = title;
    def.displayInfo = info;
    def.standaloneSprite = sprite;
    def.sashIndex = sash;
    def.sashTint = tint;
    return def;
}

// One design per scene of the map, eight in all; scenes the map lacks yet keep a plain title.
std::vector<BadgeDefAsset> QuestDesigns(BadgeType type, const char* prefix, const char* map, StandardQuestDB* db,
                                        eng::Color tint) {
    std::vector<BadgeDefAsset> defs;
    for (int i = 0; i < UI_Badges::kMaxQuestBadges; ++i) {
        // A missing database is treated like a missing scene: the pointer is null and the plain
        // title is used. With i = 2 and map "Island" that title is "Island 3".
        const StandardQuestDef* scene = db ? db->GetSceneDef(i) : nullptr;
        const std::string title =
            scene && !scene->displayName.empty() ? scene->displayName : std::string(map) + " " + std::to_string(i + 1);
        // The name counts from zero while the plain title counts from one, so "island_2" can go
        // with "Island 3". The sprite stays empty, and all quest designs use sash 1.
        BadgeDefAsset def = Design(type, prefix + std::to_string(i), title,
                                   "You reached " + title + " on the " + map + " map.", "", 1, tint);
        // Keeps the zero-based scene number, the same one that was passed to GetSceneDef.
        def.questIndex = i;
        defs.push_back(def);
    }
    return defs;
}

// Builds the screen from back to front: background, row of badges, info panel, then the furniture.
// The quest databases are read here, when the scene is built, so scene names reflect what they
// hold at that moment.
void Build() {
    auto* root = ScreenRoot("Badges");
    Background(root->transform(), "UI/background_badges", eng::Color(0.18f, 0.15f, 0.3f, 1));
    auto* wall = root->AddComponent<UI_Badges>();
    wall->badgeDefPrefab = kBadgeTemplate;
    wall->forestUnlockDef = "unlock_forest_quest";
    wall->candyUnlockDef = "unlock_candy_quest";

    const eng::Color gold(0.95f, 0.8f, 0.3f, 1), silver(0.8f, 0.82f, 0.88f, 1);
    // The two event designs have neither name nor standalone sprite. They differ in body, masked
    // background, sash and tint, which are set by index into the template's lists.
    BadgeDefAsset medal = Design(BadgeType::GameEvent, "", "Event Winner", "You won a game event.", "", 0, gold);
    medal.bodyIndex = 0;
    medal.maskedBackgroundIndex = 0;
    medal.maskedBackgroundTint = eng::Color(1, 0.9f, 0.6f, 1);
    BadgeDefAsset star = Design(BadgeType::GameEvent, "", "Event Star", "You won a game event.", "", 2, silver);
    star.bodyIndex = 1;
    star.maskedBackgroundIndex = 2;
    star.maskedBackgroundTint = eng::Color(0.6f, 0.7f, 1, 1);
    wall->badgeDefs_GameEvents = {medal, star};
    // Standard and Statistic designs share this list and are told apart by badgeType. The second
    // argument is an identifier and not a caption, so it must stay exactly as written when a title
    // is reworded.
    wall->badgeDefs_All = {
        Design(BadgeType::Standard, "album_quest", "Album Collector", "Picture albums you completed.",
               "Badges/album_quest", 0, gold),
        Design(BadgeType::Standard, "creature_quest", "Creature Keeper", "Creatures you grew up.",
               "Badges/creature_quest", 1, gold),
        Design(BadgeType::Standard, "stamp_collection", "Stamp Collector",
               "Your stamp collection's value, in whole units.", "Badges/stamp_collection", 2, gold),
        Design(BadgeType::Statistic, "city_quest___times_won", "City Champion", "Times you won the city quest.",
               "Badges/city_champion", 0, silver),
        Design(BadgeType::Statistic, "daily_bingos_highroller__times_won", "High Roller Champion",
               "Times you topped the daily high-roller bingos.", "Badges/highroller_champion", 1, silver),
        Design(BadgeType::Statistic, "weekly_bingos__times_won", "Weekly Champion",
               "Times you topped the weekly bingos.", "Badges/weekly_champion", 2, silver),
        Design(BadgeType::Statistic, "daily_bingos__times_won", "Daily Champion", "Times you topped the daily bingos.",
               "Badges/daily_champion", 0, silver),
    };
    wall->badgeDefs_IslandQuest = QuestDesigns(BadgeType::IslandQuest, "island_", "Island", StandardQuestDB::Island(),
                                               eng::Color(0.2f, 0.65f, 0.9f, 1));
    wall->badgeDefs_ForestQuest = QuestDesigns(BadgeType::ForestQuest, "forest_", "Forest", StandardQuestDB::Forest(),
                                               eng::Color(0.25f, 0.7f, 0.3f, 1));
    wall->badgeDefs_CandyQuest = QuestDesigns(BadgeType::CandyQuest, "candy_", "Candy", StandardQuestDB::Candy(),
                                              eng::Color(0.95f, 0.45f, 0.7f, 1));

    // The badges side by side in a row that scrolls sideways.
    wall->badgeHolderGO = HorizontalScrollList("Wall", root->transform(), 10, 330, 10, 330, 10)->content->transform();

    // Made after the badge row so that the panel lies over it. The dark picture on the full-size
    // node dims the wall while the description is read.
    auto* info = Filled("Info", root->transform());
    info->AddComponent<eng::Image>()->color = eng::Color(0, 0, 0, 0.75f);
    auto* panel = Node("Panel", info->transform(), {0, 0}, {800, 500});
    panel->AddComponent<eng::Image>()->color = eng::Color(0.2f, 0.25f, 0.45f, 1);
    wall->textInfoTitle = Label("Title", panel->transform(), "", {0, 150}, {760, 70}, 44);
    wall->textInfoDescription = Label("Description", panel->transform(), "", {0, 20}, {760, 160}, 32);
    // The button's handler holds a Ref and asks it for the wall at each press. If the wall is
    // gone, Get gives null and the press does nothing, where a plain captured pointer would
    // dangle.
    eng::Ref<UI_Badges> owner(wall);
    Button("Close", panel->transform(), "Close", {0, -170}, {260, 90})->AddButton([owner] {
        if (auto* w = owner.Get()) w->CloseInfo();
    });
    wall->infoPanelGO = info;

    wall->genericUI =
        Furniture(root->transform(), "Badges", {StandardButtonType::Back, StandardButtonType::Currency_Coins},
                  {StandardButtonType::Home});
}

}  // namespace

// Registers the template along with the scene, because the wall carries only the template's name
// and needs the registry to turn it into a badge.
void BadgesContent::RegisterScene() {
    eng::PrefabRegistry::Register({kBadgeTemplate, BuildBadge});
    eng::SceneRegistry::Register(SystemConsts::scene_view_badges, Build);
}
