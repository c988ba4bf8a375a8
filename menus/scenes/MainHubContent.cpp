/*
 * Builds the main hub as a scrolling grid, three cells to a row, between the bars. Build makes the
 * root, the controller, the scroll list and the bar setup, then fills the rows through FeatureCell
 * and PlainCell and stores each result in a UI_MainHubController field. A feature with an unlock
 * ID also gets a ButtonLock, which needs the bar setup, so that setup must exist before the rows.
 * The drawing order is then put right by moving the setup last, and the shop badge is added after
 * that to lie on top.
 */
#include "menus/scenes/MainHubContent.h"

#include <string>

#include "backend/SystemConsts.h"
#include "foundation/ui/UIAuthoring.h"
#include "menus/UI_MainHubController.h"
#include "menus/UI_ShopNotification.h"
#include "platform/engine/Scene.h"
#include "platform/ui/LayoutGroup.h"
#include "progression/ButtonLock.h"
#include "progression/UnlocksDB.h"

using namespace UIAuthoring;

namespace {

// The widths depend on each other: three cells of 340 and two gaps of 10 make exactly 1040. Change
// the cell width and the row width must follow.
constexpr float kRowWidth = 1040;
constexpr float kRowHeight = 230;
constexpr float kCellWidth = 340;
constexpr float kButtonHeight = 120;

// The list holds rows of three cells, so every feature shows at once on a phone held upright.
eng::Transform* ListRow(eng::Transform* list, int index) {
    // The index only makes the name unique. The position is left at zero because the list's layout
    // stacks the rows.
    return Node("Row" + std::to_string(index), list, {0, 0}, {kRowWidth, kRowHeight})->transform();
}

// Gives the centre of a column measured from the middle of the row: columns 0, 1 and 2 give -350,
// 0 and 350. The outer cells then reach to -520 and 520, the edges of the row, so other column
// numbers fall outside it.
float CellX(int column) { return static_cast<float>(column - 1) * (kCellWidth + 10); }

// One feature: its button, its progress text and bar under it, and a lock over the button while
// the feature is closed (unlockID empty: never locked).
UI_MainHubButton* FeatureCell(eng::Transform* row, int column, const std::string& name, const std::string& label,
                              const std::string& startText, const std::string& unlockID, UI_GenericSetup* setup) {
    auto* cell = Node(name, row, {CellX(column), 0}, {kCellWidth, kRowHeight});
    auto* hubButton = cell->AddComponent<UI_MainHubButton>();
    // The three parts are stacked inside the cell's 230, which runs from -115 to 115. The button
    // covers -10 to 110, the text -65 to -15 and the bar -100 to -76.
    hubButton->button = Button("Button", cell->transform(), label, {0, 50}, {kCellWidth - 20, kButtonHeight});
    hubButton->infoText = Label("Info", cell->transform(), startText, {0, -40}, {kCellWidth - 20, 50}, 30);
    auto* bar = Picture("Fill", cell->transform(), "UI/fill_bar", {0, -88}, {kCellWidth - 60, 24});
    // The fill amount only shows on an image of the Filled type. The bar starts empty until
    // progress is set on it.
    bar->type = eng::Image::Type::Filled;
    bar->SetFillAmount(0);
    hubButton->fillBar = bar;
    if (!unlockID.empty()) {
        auto* lock = cell->AddComponent<ButtonLock>();
        lock->genericUI = setup;
        // The lock works on the same button the hub controller gets, so a closed feature is
        // disabled without the controller being involved here.
        lock->buttonToDisable = hubButton->button;
        lock->unlockDefinition = unlockID;
        // Over the button and drawn after it, so a tap on a closed feature explains it.
        auto* cover = Picture("Lock", cell->transform(), "UI/lock", {0, 50}, {kCellWidth - 20, kButtonHeight}, true);
        cover->color = eng::Color(0.1f, 0.1f, 0.1f, 0.85f);
        // The cover is the object the lock treats as its locked look, and the lock's text is a
        // child of it, so hiding the cover hides the text as well.
        lock->unlockGO = cover->gameObject();
        lock->infoText = Label("LockText", cover->transform(), "", {0, 0}, {kCellWidth - 30, kButtonHeight}, 28);
        // The storyline node is copied once, while the scene is being built, so the database has
        // to be available by then. Without a database or a definition for this ID, storylineInfo
        // keeps its default and the rest of the lock is still set up.
        if (const UnlocksDB* db = UnlocksDB::Get())
            if (const UnlockDef* def = db->GetUnlockDef(unlockID)) lock->storylineInfo = def->storylineNode;
    }
    return hubButton;
}

// Has no progress and no lock. The button takes the same place and size as in FeatureCell, so
// buttons line up across a row.
Buttoner* PlainCell(eng::Transform* row, int column, const std::string& name, const std::string& label) {
    auto* cell = Node(name, row, {CellX(column), 0}, {kCellWidth, kRowHeight});
    return Button("Button", cell->transform(), label, {0, 50}, {kCellWidth - 20, kButtonHeight});
}

void Build() {
    auto* root = ScreenRoot("MainHub");
    Background(root->transform(), "UI/background_hub", eng::Color(0.12f, 0.3f, 0.4f, 1));
    auto* hub = root->AddComponent<UI_MainHubController>();

    // The scroll list between the bars.
    eng::ScrollRect* scroll = VerticalScrollList("Scroll", root->transform(), 10, 230, 10, 230, 10);
    hub->scrollRect = scroll;

    // Made before the rows so the locks can explain themselves through it, but drawn over them.
    UI_GenericSetup* setup = Furniture(
        root->transform(), "Bingo Hub",
        {StandardButtonType::Settings, StandardButtonType::Currency_BTokens, StandardButtonType::Currency_Coins},
        {StandardButtonType::Shop, StandardButtonType::BingoBox, StandardButtonType::Badges, StandardButtonType::Help});
    // The controller and the locks in the cells share this one setup.
    hub->genericUI = setup;

    eng::Transform* list = scroll->content->transform();
    eng::Transform* row = ListRow(list, 0);
    // The empty unlock ID means this cell gets no ButtonLock, so Island Quest is open from the
    // start.
    hub->mainHubButtonIslandQuest = FeatureCell(row, 0, "IslandQuest", "Island Quest", "", "", setup);
    hub->mainHubButtonForestQuest =
        FeatureCell(row, 1, "ForestQuest", "Forest Quest", "", "unlock_forest_quest", setup);
    hub->mainHubButtonCandyQuest = FeatureCell(row, 2, "CandyQuest", "Candy Quest", "", "unlock_candy_quest", setup);
    row = ListRow(list, 1);
    hub->mainHubButtonCityQuest =
        FeatureCell(row, 0, "CityQuest", "City Quest", "Tidy the streets", "unlock_city_quest", setup);
    hub->mainHubButtonCreatureQuest = FeatureCell(row, 1, "CreatureQuest", "Creatures", "", "unlock_creatures", setup);
    hub->mainHubButtonAlbumQuest = FeatureCell(row, 2, "AlbumQuest", "Picture Albums", "", "unlock_albums", setup);
    row = ListRow(list, 2);
    hub->mainHubButtonIngotQuest =
        FeatureCell(row, 0, "IngotQuest", "Ingot Quest", "Fill the vault", "unlock_ingot_quest", setup);
    hub->mainHubButtonFunfair = FeatureCell(row, 1, "Funfair", "Fun Fair", "", "unlock_funfair", setup);
    hub->mainHubButtonHighRoller = FeatureCell(row, 2, "HighRoller", "High Rollers", "", "unlock_highrollers", setup);
    row = ListRow(list, 3);
    hub->buttonSocialHub = PlainCell(row, 0, "SocialHub", "Friends");
    hub->buttonPhotos = PlainCell(row, 1, "Photos", "Photos");
    // Later siblings are drawn over earlier ones, so this puts the bars above the scroll list. The
    // badge is created after this call and therefore lies above the bars.
    setup->transform()->SetAsLastSibling();

    // Over the Shop button's corner: the items unlocked since the last shop visit.
    auto* badge = Node("ShopBadge", root->transform(), {-300, -760}, {220, 70});
    auto* notification = badge->AddComponent<UI_ShopNotification>();
    // The visible part is a separate child so that it can be hidden while the object with the
    // notification component stays active. Putting the component on the inner object would switch
    // it off together with the picture.
    auto* inner = Node("Inner", badge->transform(), {0, 0}, {220, 70});
    inner->AddComponent<eng::Image>()->sprite = "UI/badge";
    inner->GetComponent<eng::Image>()->raycastTarget = false;
    notification->numberText = Label("Count", inner->transform(), "", {0, 0}, {220, 70}, 36);
    notification->innerGO = inner;
    // Starts hidden, so no empty badge shows before there is a count.
    inner->SetActive(false);

    // These are names of storyline nodes, passed on as plain strings. The compiler does not notice
    // a misspelt one.
    hub->storylineFirstTime = "Storyline_Hub_FirstTime";
    hub->storylineIslandFirstTime = "Storyline_Hub_IslandFirstTime";
    hub->storylineForestFirstTime = "Storyline_Hub_ForestFirstTime";
    hub->storylineCandyQuestFirstTime = "Storyline_Hub_CandyQuestFirstTime";
    hub->storylineCityQuestFirstTime = "Storyline_Hub_CityQuestFirstTime";
    hub->storylineCreatureQuestFirstTime = "Storyline_Hub_CreatureQuestFirstTime";
    hub->storylineAlbumsFirstTime = "Storyline_Hub_AlbumsFirstTime";
    hub->storylineIngotQuestFirstTime = "Storyline_Hub_IngotQuestFirstTime";
    hub->storylineFunfairFirstTime = "Storyline_Hub_FunfairFirstTime";
    hub->storylineHRBingoFirstTime = "Storyline_Hub_HRBingoFirstTime";
    hub->storylineSocialHubFirstTime = "Storyline_Hub_SocialHubFirstTime";
    hub->storylinePhotosFirstTime = "Storyline_Hub_PhotosFirstTime";
    hub->batteryLevelStorylineNode = "Storyline_Hub_BatteryLow";
}

}  // namespace

void MainHubContent::RegisterScene() { eng::SceneRegistry::Register(SystemConsts::scene_mainhub, Build); }
