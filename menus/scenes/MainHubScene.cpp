/*
 * Builds the main hub as one vertical list, a feature to a row, with the button on the left and
 * its progress on the right. Build creates the background, the controller, a scroll list assembled
 * by hand and the bar setup, then adds the rows and stores what they return in the controller's
 * fields. FeatureRow adds a ButtonLock where an unlock ID is given, and that lock needs the bar
 * setup, so the setup comes before the rows. It is moved last among its siblings afterwards so
 * that it draws over them.
 */
#include "menus/scenes/MainHubScene.h"

#include <string>

#include "backend/SystemConsts.h"
#include "foundation/ui/UIAuthoring.h"
#include "menus/UI_MainHubController.h"
#include "platform/engine/Scene.h"
#include "platform/ui/LayoutGroup.h"
#include "progression/ButtonLock.h"
#include "progression/UnlocksDB.h"

using namespace UIAuthoring;

namespace {

// The row's parts are placed with fixed numbers that assume a width of 1000, so a change here
// means checking the offsets in FeatureRow and PlainRow too.
constexpr float kRowWidth = 1000;
constexpr float kRowHeight = 118;

// One row of the list: the button on the left, its progress text and bar on the right, and a lock
// over the button while the feature is closed (unlockID empty: never locked).
UI_MainHubButton* FeatureRow(eng::Transform* list, const std::string& name, const std::string& label,
                             const std::string& startText, const std::string& unlockID, UI_GenericSetup* setup) {
    auto* row = Node(name, list, {0, 0}, {kRowWidth, kRowHeight});
    auto* hubButton = row->AddComponent<UI_MainHubButton>();
    // The button covers -480 to 0 across the row, the text 30 to 490 and the bar 40 to 480, all
    // within the row's edges at -500 and 500. Taking 8 off the height leaves 4 free above and
    // below the button.
    hubButton->button = Button("Button", row->transform(), label, {-240, 0}, {480, kRowHeight - 8});
    // Text and bar share the right half: the text covers -6 to 50 in height and the bar -46 to
    // -18, which leaves 12 between them.
    hubButton->infoText = Label("Info", row->transform(), startText, {260, 22}, {460, 56}, 34);
    auto* bar = Picture("Fill", row->transform(), "UI/fill_bar", {260, -32}, {440, 28});
    bar->type = eng::Image::Type::Filled;
    // Starts empty; the Filled type set just before is what makes a fill amount visible.
    bar->SetFillAmount(0);
    hubButton->fillBar = bar;
    // Without an ID no lock and no cover are made, and the button is left as it is.
    if (!unlockID.empty()) {
        auto* lock = row->AddComponent<ButtonLock>();
        lock->genericUI = setup;
        lock->buttonToDisable = hubButton->button;
        lock->unlockDefinition = unlockID;
        // Over the button and drawn after it, so a tap on a closed feature explains it.
        auto* cover = Picture("Lock", row->transform(), "UI/lock", {-240, 0}, {480, kRowHeight - 8}, true);
        cover->color = eng::Color(0.1f, 0.1f, 0.1f, 0.85f);
        // The lock's text hangs below the cover, so showing or hiding the cover takes the text
        // with it.
        lock->unlockGO = cover->gameObject();
        lock->infoText = Label("LockText", cover->transform(), "", {0, 0}, {470, kRowHeight - 8}, 30);
        // Read once at build time, so the database must be there before this scene is built. If it
        // or the definition is absent, only the storyline node stays unset.
        if (const UnlocksDB* db = UnlocksDB::Get())
            if (const UnlockDef* def = db->GetUnlockDef(unlockID)) lock->storylineInfo = def->storylineNode;
    }
    return hubButton;
}

// Uses the same button place and size as FeatureRow, so the left column stays even; the right half
// remains blank.
Buttoner* PlainRow(eng::Transform* list, const std::string& name, const std::string& label) {
    auto* row = Node(name, list, {0, 0}, {kRowWidth, kRowHeight});
    return Button("Button", row->transform(), label, {-240, 0}, {480, kRowHeight - 8});
}

void Build() {
    auto* root = ScreenRoot("MainHub");
    auto* background = Filled("Background", root->transform())->AddComponent<eng::Image>();
    background->sprite = "UI/background_hub";
    background->color = eng::Color(0.12f, 0.3f, 0.4f, 1);
    // The background fills the whole screen and is only decoration, so it is kept from taking
    // taps.
    background->raycastTarget = false;
    auto* hub = root->AddComponent<UI_MainHubController>();

    // The scroll list between the bars.
    auto* view = Node("Scroll", root->transform(), {0, 0}, {kRowWidth + 40, 1470});
    auto* scroll = view->AddComponent<eng::ScrollRect>();
    // Leaves vertical scrolling only, since the rows fit the width of the view.
    scroll->horizontal = false;
    auto* content = eng::GameObject::Create("Content", view->transform());
    auto* contentRect = content->AddComponent<eng::RectTransform>();
    // Ties the content to the full width of the view's top edge, with its pivot at the top as
    // well, so the list begins at the top and grows downwards as its height increases.
    contentRect->Place({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    auto* layout = content->AddComponent<eng::VerticalLayoutGroup>();
    layout->spacing = 12;
    layout->childAlignment = eng::TextAnchor::UpperCenter;
    // The content takes its height from the rows, which tells the scroll view how far it can move.
    // The 11 rows of 118 with 10 gaps of 12 come to 1418, just under the view's 1470, so one more
    // row would make the list longer than the view.
    content->AddComponent<eng::ContentSizeFitter>()->verticalFit = eng::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = contentRect;
    hub->scrollRect = scroll;

    // Made before the rows so the locks can explain themselves through it, but drawn over them.
    UI_GenericSetup* setup = Furniture(
        root->transform(), "Bingo Hub",
        {StandardButtonType::Settings, StandardButtonType::Currency_BTokens, StandardButtonType::Currency_Coins},
        {StandardButtonType::Shop, StandardButtonType::Help});
    hub->genericUI = setup;

    eng::Transform* list = content->transform();
    // Rows appear in the order they are created, so moving these lines rearranges the hub. Island
    // Quest passes an empty unlock ID and is therefore open from the start.
    hub->mainHubButtonIslandQuest = FeatureRow(list, "IslandQuest", "Island Quest", "", "", setup);
    hub->mainHubButtonForestQuest = FeatureRow(list, "ForestQuest", "Forest Quest", "", "unlock_forest_quest", setup);
    hub->mainHubButtonCandyQuest = FeatureRow(list, "CandyQuest", "Candy Quest", "", "unlock_candy_quest", setup);
    hub->mainHubButtonCityQuest = FeatureRow(list, "CityQuest", "City Quest", "Tidy the streets", "unlock_city_quest", setup);
    hub->mainHubButtonCreatureQuest = FeatureRow(list, "CreatureQuest", "Creatures", "", "unlock_creatures", setup);
    hub->mainHubButtonAlbumQuest = FeatureRow(list, "AlbumQuest", "Picture Albums", "", "unlock_albums", setup);
    hub->mainHubButtonIngotQuest = FeatureRow(list, "IngotQuest", "Ingot Quest", "Fill the vault", "unlock_ingot_quest", setup);
    hub->mainHubButtonFunfair = FeatureRow(list, "Funfair", "Fun Fair", "", "unlock_funfair", setup);
    hub->mainHubButtonHighRoller = FeatureRow(list, "HighRoller", "High Rollers", "", "unlock_highrollers", setup);
    hub->buttonSocialHub = PlainRow(list, "SocialHub", "Friends");
    hub->buttonPhotos = PlainRow(list, "Photos", "Photos");
    // Must stay after the scroll view has been created, because later siblings are drawn on top.
    setup->transform()->SetAsLastSibling();

    // Plain names of storyline nodes, which nothing checks at this point.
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

void MainHubScene::Register() { eng::SceneRegistry::Register(SystemConsts::scene_mainhub, Build); }
