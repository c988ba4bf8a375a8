/*
 * Builds the ingot quest screen, the row template of its pattern list and the popup shown for a
 * claimed ingot. RegisterScene registers the two templates by name and then the scene. Build
 * places one quest area with main, claim and wait panels and a list below it, and connects them to
 * UI_IngotQuest and UI_IngotQuestViewer, which share one set of bars. The row, the popup and the
 * quest area all draw their patterns through PatternPicture, so a change there shows in each of
 * them.
 */
#include "progression/scenes/IngotQuestContent.h"

#include <string>

#include "backend/SystemConsts.h"
#include "foundation/ui/Buttoner.h"
#include "foundation/ui/UIAuthoring.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Selectable.h"
#include "progression/UI_IngotClaimedPopup.h"
#include "progression/UI_IngotQuest.h"
#include "progression/UI_IngotQuestPattern.h"
#include "progression/UI_IngotQuestViewer.h"
#include "progression/UI_IngotQuestViewerItem.h"

using namespace UIAuthoring;

namespace {

constexpr float kRowWidth = 1000;
constexpr float kRowHeight = 150;
const eng::Color kGold(1, 0.8f, 0.1f, 1);

// A label that ignores touches, so that text lying over a button, a list or another panel doesn't
// take the press or drag meant for it.
eng::Text* Text(const std::string& name, eng::Transform* parent, const std::string& text, eng::Vector2 position,
                eng::Vector2 size, int fontSize) {
    auto* t = Label(name, parent, text, position, size, fontSize);
    t->raycastTarget = false;
    return t;
}

eng::GameObject* BuildRow() {
    auto* root = eng::GameObject::Create("IngotPatternRow");
    root->AddComponent<eng::RectTransform>()->sizeDelta = {kRowWidth, kRowHeight};
    // The layout element tells the list's layout how tall the row wants to be. It uses the same
    // constant as the rectangle, so the two can't drift apart.
    root->AddComponent<eng::LayoutElement>()->preferredHeight = kRowHeight;
    auto* row = root->AddComponent<UI_IngotQuestViewerItem>();
    auto* inner = Filled("Inner", root->transform());
    row->innerGO = inner;
    eng::Transform* t = inner->transform();
    auto* back = Picture("Back", t, "UI/inventory_panel", {0, 0}, {kRowWidth, kRowHeight - 10});
    back->color = eng::Color(0.15f, 0.2f, 0.35f, 1);
    // Same place and size as Back and made after it, so while shown it covers the plain
    // background. The texts and the pattern are made later still and stay readable over both.
    auto* found = Picture("Found", t, "UI/ingot_found", {0, 0}, {kRowWidth, kRowHeight - 10});
    found->color = eng::Color(0.45f, 0.35f, 0.05f, 1);
    row->backgroundFoundGO = found->gameObject();
    row->titleText = Text("Title", t, "", {-150, 30}, {560, 56}, 36);
    row->amtText = Text("Amount", t, "", {-300, -30}, {260, 56}, 34);
    row->valueText = Text("Value", t, "", {0, -30}, {260, 56}, 30);
    // Cells of 24 make a picture 120 wide, from x 320 to 440. That clears the title, which ends at
    // 130, and fits the 140 high background.
    row->ingotQuestPattern = IngotQuestContent::PatternPicture("Pattern", t, {380, 0}, 24);
    return root;
}

eng::GameObject* BuildClaimedPopup() {
    auto* root = eng::GameObject::Create("IngotClaimedPopup");
    root->AddComponent<eng::RectTransform>()->sizeDelta = {620, 560};
    auto* popup = root->AddComponent<UI_IngotClaimedPopup>();
    popup->timeToDisplay = 2;
    // A notice, not a dialogue: it takes no touch, so the screen stays usable under it.
    auto* back = Picture("Back", root->transform(), "UI/popup_panel", {0, 0}, {620, 560});
    back->color = eng::Color(0.1f, 0.1f, 0.2f, 0.95f);
    Text("Title", root->transform(), "Ingot claimed!", {0, 210}, {580, 80}, 44);
    // Cells of 64 make a picture 320 square, from y 130 down to -190, which leaves the title above
    // it free.
    popup->pattern = IngotQuestContent::PatternPicture("Pattern", root->transform(), {0, -30}, 64);
    return root;
}

// Places claim slot i, counted from the left. Slots 0 to 3 are centred at x -360, -120, 120 and
// 360. Each picture is 5 * 30 = 150 wide, so neighbours are 90 apart and a fifth slot would run
// off the 1000 wide panel.
UI_IngotQuestPattern* ClaimPattern(eng::Transform* parent, int i) {
    return IngotQuestContent::PatternPicture("ClaimPattern" + std::to_string(i), parent, {-360.0f + 240.0f * i, 20},
                                             30);
}

void Build() {
    auto* root = ScreenRoot("IngotQuest");
    Background(root->transform(), "UI/background_ingots", eng::Color(0.2f, 0.15f, 0.05f, 1));
    auto* screen = root->AddComponent<UI_IngotQuestViewer>();
    eng::Transform* r = root->transform();

    // Everything sits between the bars (about 540 above and below the centre): the panel, the total
    // value, then the list.
    auto* panelGO = Node("QuestPanel", r, {0, 290}, {1000, 400});
    auto* panel = panelGO->AddComponent<UI_IngotQuest>();
    screen->ingotQuestController = panel;
    // Hangs on the screen and not on one of the three sub-panels, so switching those doesn't hide
    // it. The quest panel ends at 290 - 200 = 90, this text takes 82 down to 42 and the list
    // begins at 36, so there is little room to move any of them.
    panel->totalValueText = Text("TotalValue", r, "", {0, 62}, {900, 40}, 32);

    // The main display: the quest, its progress toward the prize chest, and the swap. The swap
    // lives here so that it can't be pressed while ingots wait to be claimed.
    auto* main = Node("Main", panelGO->transform(), {0, 0}, {1000, 400});
    panel->mainPanelGO = main;
    eng::Transform* m = main->transform();
    panel->questText = Text("Quest", m, "", {0, 165}, {960, 60}, 30);
    panel->patternImage = IngotQuestContent::PatternPicture("Pattern", m, {-260, 40}, 30);
    auto* location = Node("Location", m, {230, 40}, {400, 150})->AddComponent<eng::RawImage>();
    location->raycastTarget = false;
    location->label = "Location";
    panel->locationRawImage = location;
    auto* bar = Node("Progress", m, {-90, -75}, {700, 46});
    auto* barBack = bar->AddComponent<eng::Image>();
    barBack->sprite = "UI/bar_back";
    barBack->color = eng::Color(0.1f, 0.1f, 0.1f, 1);
    auto* slider = bar->AddComponent<eng::Slider>();
    slider->interactable = false;  // it shows progress; the player does not drag it
    auto* fill = Filled("Fill", bar->transform());
    auto* fillImage = fill->AddComponent<eng::Image>();
    fillImage->sprite = "UI/bar_fill";
    fillImage->color = kGold;
    fillImage->raycastTarget = false;
    // The slider shows its value by resizing this rectangle, so the fill's own size isn't set by
    // hand.
    slider->fillRect = eng::AsRect(fill);
    panel->sliderA = slider;
    // Made after the fill, so the progress text is drawn over it.
    panel->sliderText = Text("ProgressText", bar->transform(), "", {0, 0}, {700, 46}, 30);
    auto* chest = Node("Chest", m, {400, -75}, {130, 90})->AddComponent<eng::RawImage>();
    chest->raycastTarget = false;
    chest->label = "Prize chest";
    panel->chestRawImage = chest;
    panel->buttonSwapQuest = Button("SwapQuest", m, "Swap Quest (watch an ad)", {0, -150}, {520, 80});

    auto* claim = Node("Claim", panelGO->transform(), {0, 0}, {1000, 400});
    panel->claimPanelGO = claim;
    eng::Transform* c = claim->transform();
    panel->claimText = Text("ClaimText", c, "", {0, 165}, {960, 60}, 38);
    // Added in index order, so claimPatterns[0] is the leftmost picture.
    for (int i = 0; i < 4; ++i) panel->claimPatterns.emplace_back(ClaimPattern(c, i));
    panel->buttonClaim = Button("ClaimButton", c, "Claim", {0, -140}, {360, 90});

    auto* wait = Node("Wait", panelGO->transform(), {0, 0}, {1000, 400});
    panel->waitPanelGO = wait;
    Text("WaitCaption", wait->transform(), "The vault is closed. The next hunt starts in", {0, 80}, {960, 70}, 36);
    panel->waitText = Text("WaitTime", wait->transform(), "", {0, -20}, {600, 90}, 64);

    panel->storylineOpenChest = "Storyline_IngotQuest_OpenChest";
    // This is the template's name and not an object, so it must match the name that RegisterScene
    // registers the popup under.
    panel->ingotClaimedPopupPrefab = IngotQuestContent::kClaimedPopupTemplate;
    panel->ingotClaimedPopupHolder = Node("ClaimedPopupHolder", r, {0, 290}, {10, 10})->transform();

    // The list under the panel, down to the bottom bar.
    auto* list = VerticalScrollList("Patterns", r, 40, 0, 40, 0, 8);
    auto* listRect = eng::AsRect(list->gameObject());
    // Anchors the list across the full width at the screen's middle height, so the offsets below
    // count from that line. It must come before them, because offsets are measured from the
    // anchors. The list then runs from 36 above the middle to 530 below, 566 high, with 40 free at
    // each side.
    listRect->Place({0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    listRect->SetOffsetMin({40, -530});
    listRect->SetOffsetMax({-40, 36});
    screen->itemsParentTransform = list->content->transform();

    auto* setup = Furniture(r, "Ingot Quest", {StandardButtonType::Back, StandardButtonType::Currency_Coins},
                            {StandardButtonType::Home, StandardButtonType::Continue_Normal});
    // The viewer and the quest panel hold the same furniture, so a change one of them makes to the
    // bars is seen by the other.
    screen->genericUI = setup;
    panel->genericUI = setup;
}

}  // namespace

UI_IngotQuestPattern* IngotQuestContent::PatternPicture(const std::string& name, eng::Transform* parent,
                                                        eng::Vector2 position, float cell, bool removeUnsetBlobs) {
    // The holder is exactly five cells wide and high, and the cells are placed around its middle,
    // so position is the centre of the whole picture.
    auto* holder = Node(name, parent, position, {cell * 5, cell * 5});
    auto* picture = holder->AddComponent<UI_IngotQuestPattern>();
    picture->removeUnsetBlobs = removeUnsetBlobs;
    picture->unsetColor = eng::Color(1, 1, 1, 0.25f);
    picture->setColor = kGold;
    // Ticks run along the card's rows, top row first.
    for (int i = 0; i < UI_IngotQuestPattern::kMaxImages; ++i) {
        // i % 5 is the column and i / 5, in whole numbers, the row; the division must happen
        // before the cast or the rows would slant. For i = 7 and a cell of 30, column 2 and row 1
        // give x = 0 and y = 30, the middle of the second row. The grid is five wide whatever
        // kMaxImages is.
        const float x = (static_cast<float>(i % 5) - 2) * cell;
        const float y = (2 - static_cast<float>(i / 5)) * cell;
        // Each square fills nine tenths of its cell, so a cell of 30 draws 27 and leaves a gap of
        // 3 to the next.
        auto* image = Picture("Cell" + std::to_string(i), holder->transform(), "UI/ingot_cell", {x, y},
                              {cell * 0.9f, cell * 0.9f});
        image->label = ".";
        // The place in images is the cell's number, so cells must be added in loop order.
        picture->images.emplace_back(image);
    }
    return picture;
}

void IngotQuestContent::RegisterScene() {
    eng::PrefabRegistry::Register({kRowTemplate, BuildRow});
    eng::PrefabRegistry::Register({kClaimedPopupTemplate, BuildClaimedPopup});
    eng::SceneRegistry::Register(SystemConsts::scene_ingot_quest, Build);
}
