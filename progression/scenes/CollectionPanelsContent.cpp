/*
 * Builds three inventory panels as templates: the stamp collection, the running game event and one
 * timed challenge. Each builder creates a root without a parent, puts the panel's component on it,
 * lays out texts, pictures and buttons around the centre and stores references to them in the
 * component. Captions and pictures that depend on the player's state start empty for the component
 * to fill. Register ties each builder to the name it is requested by.
 */
#include "progression/scenes/CollectionPanelsContent.h"

#include "foundation/scenes/GenericUIContent.h"
#include "foundation/ui/Buttoner.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "progression/Inventory_Challenge.h"
#include "progression/Inventory_GameEvent.h"
#include "progression/Inventory_StampAwardCollection.h"

using namespace eng;
using namespace GenericUIContent;

namespace {
// The stamp panel: the three rarities' counters, the award's prize, and its buttons under them.
GameObject* BuildStampAwardPanel() {
    // The root has no parent because it is a template; the list that shows it supplies one.
    auto* root = Centred("StampAwardCollection", nullptr, {0, 0}, {1000, 420});
    AddImage(root, "UI/inventory_panel", kPanel, false);
    // Repeats the root's height of 420 for the layout that stacks the panels. If the two differ,
    // the space reserved in the list no longer fits the panel. The other two builders follow the
    // same rule.
    root->AddComponent<LayoutElement>()->preferredHeight = 420;
    auto* panel = root->AddComponent<Inventory_StampAwardCollection>();
    Transform* r = root->transform();
    MakeText("Title", r, "Stamp Collection", {-100, 160}, {700, 60}, 40);
    MakeText("Info", r, "Collect stamps to win a prize", {-100, 110}, {700, 40}, 26);
    // The cells stand at x -370, -140 and 90. Each is 220 wide and the step is 230, which leaves a
    // gap of 10. The last ends at x 200, and the prize picture begins at 290.
    for (int i = 0; i < 3; ++i) {
        auto* cell =
            Centred("Rarity" + std::to_string(i), r, {-370.0f + 230.0f * static_cast<float>(i), 10}, {220, 140});
        auto* item = cell->AddComponent<UI_StampAwardCollectionItem>();
        item->textTitle = MakeText("Title", cell->transform(), "", {0, 40}, {220, 44}, 30);
        item->textAmt = MakeText("Amount", cell->transform(), "0/0", {0, -5}, {220, 44}, 32);
        // The text sits on the completed object itself, so switching completedGO is enough to show
        // or hide the words.
        auto* done = Centred("Completed", cell->transform(), {0, -50}, {200, 40});
        AddText(done, "Done!", 26);
        item->completedGO = done;
        // Added in loop order, so an item's index is the number in its cell's name.
        panel->items.emplace_back(item);
    }
    panel->imagePrize = AddImage(Centred("Prize", r, {380, 40}, {180, 180}), "", Color::white(), false);
    // Claim, made two lines below, has the same rectangle, so the two buttons are alternatives and
    // should not be visible together.
    panel->buttonAddStamps = MakeButton("AddStamps", r, "", {-250, -140}, {360, 90});
    // The button is made without a caption and gets its own label, which gives the panel a text it
    // can reword. The claim button has a fixed caption and needs no such reference.
    panel->textAddStamps = MakeText("Label", panel->buttonAddStamps->transform(), "", {0, 0}, {340, 80}, 32);
    panel->buttonClaim = MakeButton("Claim", r, "Claim", {-250, -140}, {360, 90});
    panel->buttonViewCollection = MakeButton("ViewCollection", r, "Stamp Book", {250, -140}, {360, 90});
    // The popup is named, not linked, so this must match the name that the storyline popup is
    // registered under. The text is a list with one entry per message.
    panel->claimStorylineNode.popupPrefab = "storylinePopup";
    panel->claimStorylineNode.titleText = "Stamp Collection Complete!";
    panel->claimStorylineNode.text = {"You won a Stamp Chest.", "Open it from your inventory."};
    return root;
}

// The running event: picture and texts on the left, objective, time and button on the right.
GameObject* BuildGameEventPanel() {
    // The picture covers x -480 to -180 and the title and info text -170 to 470. A wider picture
    // would run into the text after 10 more units.
    auto* root = Centred("GameEvent", nullptr, {0, 0}, {1000, 380});
    AddImage(root, "UI/inventory_panel", kPanel, false);
    root->AddComponent<LayoutElement>()->preferredHeight = 380;
    auto* panel = root->AddComponent<Inventory_GameEvent>();
    Transform* r = root->transform();
    auto* intro = Centred("Intro", r, {-330, 40}, {300, 220})->AddComponent<RawImage>();
    intro->raycastTarget = false;
    panel->introImage = intro;
    panel->titleText = MakeText("Title", r, "", {150, 140}, {640, 60}, 40);
    panel->infoText = MakeText("Info", r, "", {150, 75}, {640, 60}, 26);
    auto* icon = Centred("Icon", r, {-130, -10}, {70, 70})->AddComponent<RawImage>();
    icon->raycastTarget = false;
    panel->currencyImage = icon;
    panel->objectiveText = MakeText("Objective", r, "", {150, -10}, {500, 50}, 30);
    auto* barBack = Centred("Bar", r, {150, -60}, {500, 30});
    AddImage(barBack, "UI/bar_back", Color(0.1f, 0.1f, 0.1f, 1), false);
    // Stretched over its backing, so the fill follows the size of the bar, and only the backing's
    // 500 by 30 has to be edited to resize both.
    auto* fill = AddImage(Stretched("Fill", barBack->transform()), "UI/bar_fill", Color(0.9f, 0.6f, 0.2f, 1), false);
    // Type and method work together: the Filled type lets the picture be cropped by an amount, and
    // the horizontal method makes it grow sideways.
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    panel->objectiveFillImage = fill;
    // Object and text are stored separately, so the panel can rewrite the time or hide the whole
    // timer.
    auto* timer = Centred("Timer", r, {-200, -140}, {400, 50});
    panel->timeText = AddText(timer, "", 28);
    panel->timerGO = timer;
    panel->buttonerView = MakeButton("View", r, "", {250, -140}, {320, 90});
    // Held apart from the button so that its caption can change with the state of the event.
    panel->buttonText = MakeText("Label", panel->buttonerView->transform(), "", {0, 0}, {300, 80}, 34);
    return root;
}

// One timed challenge: its size and objective on top, one state panel below.
GameObject* BuildChallengePanel() {
    // Lays out every state of a challenge at once: in progress, out of time, completed, prize
    // claimed and first time. They are separate child objects, so changing state means switching
    // children and not rebuilding the panel.
    auto* root = Centred("Challenge", nullptr, {0, 0}, {1000, 420});
    AddImage(root, "UI/inventory_panel", kPanel, false);
    root->AddComponent<LayoutElement>()->preferredHeight = 420;
    auto* panel = root->AddComponent<Inventory_Challenge>();
    Transform* r = root->transform();
    panel->textChallengeSize = MakeText("Size", r, "", {-380, 170}, {200, 50}, 30);
    auto* preview = Centred("Reward", r, {380, 100}, {180, 180});
    auto* raw = preview->AddComponent<RawImage>();
    raw->raycastTarget = false;
    panel->rewardImage = raw;
    panel->storylineOpenChest = "Storyline_ChallengeClaimed";

    // This one is 360 high and reaches from y -180 to 180, so it overlaps the other four, which
    // cover -160 to 40. Showing it together with one of them would put texts on top of each other.
    auto* objective = Centred("Objective", r, {-60, 0}, {760, 360});
    Transform* o = objective->transform();
    panel->objectiveImage = AddImage(Centred("Icon", o, {-320, 90}, {80, 80}), "", Color::white(), false);
    panel->objectiveTitleText = MakeText("Title", o, "", {0, 90}, {520, 60}, 36);
    panel->objectiveNumberText = MakeText("Amount", o, "", {0, 20}, {400, 60}, 36);
    auto* barBack = Centred("Bar", o, {0, -40}, {560, 36});
    AddImage(barBack, "UI/bar_back", Color(0.1f, 0.1f, 0.1f, 1), false);
    auto* fill = AddImage(Stretched("Fill", barBack->transform()), "UI/bar_fill", Color(0.3f, 0.8f, 0.3f, 1), false);
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    panel->fillBarImage = fill;
    panel->timerText = MakeText("Timer", o, "", {0, -100}, {400, 50}, 30);
    panel->panelObjective = objective;

    // This panel and the three after it share one position and size. A new state panel can use the
    // same rectangle as long as it is switched like the others.
    auto* outOfTime = Centred("OutOfTime", r, {-60, -60}, {760, 200});
    MakeText("Text", outOfTime->transform(), "Out Of Time", {0, 50}, {700, 60}, 36);
    // Three buttons ask for a new challenge, one each after a loss, after a claimed prize and for
    // the first time. Each has its own reference, so a handler must be added to all three.
    panel->lose_newChallengeButton =
        MakeButton("NewChallenge", outOfTime->transform(), "New Challenge", {0, -40}, {360, 90});
    panel->panelOutOfTime = outOfTime;
    auto* completed = Centred("Completed", r, {-60, -60}, {760, 200});
    MakeText("Text", completed->transform(), "Challenge Complete!", {0, 50}, {700, 60}, 36);
    panel->claimButton = MakeButton("Claim", completed->transform(), "Claim", {0, -40}, {300, 90});
    panel->panelCompleted = completed;
    auto* getNew = Centred("GetNewChallenge", r, {-60, -60}, {760, 200});
    MakeText("Text", getNew->transform(), "Prize claimed", {0, 50}, {700, 60}, 36);
    panel->newChallengeButton = MakeButton("NewChallenge", getNew->transform(), "New Challenge", {0, -40}, {360, 90});
    panel->panelGetNewChallenge = getNew;
    // Its text explains the rule and its button says "Start Challenge", since a new player has no
    // earlier challenge to replace.
    auto* firstTime = Centred("FirstTime", r, {-60, -60}, {760, 200});
    MakeText("Text", firstTime->transform(), "Finish a challenge in time for a prize", {0, 50}, {700, 60}, 32);
    panel->newChallengeButtonFirstTime =
        MakeButton("Start", firstTime->transform(), "Start Challenge", {0, -40}, {360, 90});
    panel->panelFirstTime = firstTime;
    return root;
}
}  // namespace

// The names are the lookup keys for these panels and must match the ones used by whoever requests
// them, letter for letter.
void CollectionPanelsContent::Register() {
    RegisterTemplate("inventoryStampAwardCollectionPrefab", BuildStampAwardPanel);
    RegisterTemplate("inventoryGameEventPrefab", BuildGameEventPanel);
    RegisterTemplate("inventoryChallengePrefab", BuildChallengePanel);
}
