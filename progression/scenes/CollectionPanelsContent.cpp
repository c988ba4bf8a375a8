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
template <class T>
GameObject* BuildTitlePanel(const char* name) {
    auto* root = Centred(name, nullptr, {0, 0}, {1000, 200});
    AddImage(root, "UI/inventory_panel", kPanel, false);
    root->AddComponent<LayoutElement>()->preferredHeight = 200;
    root->AddComponent<T>()->titleText = MakeText("Title", root->transform(), "", {0, 0}, {900, 80}, 40);
    return root;
}
// One timed challenge: its size and objective on top, one state panel below.
GameObject* BuildChallengePanel() {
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

    auto* outOfTime = Centred("OutOfTime", r, {-60, -60}, {760, 200});
    MakeText("Text", outOfTime->transform(), "Out Of Time", {0, 50}, {700, 60}, 36);
    panel->lose_newChallengeButton = MakeButton("NewChallenge", outOfTime->transform(), "New Challenge", {0, -40},
                                                {360, 90});
    panel->panelOutOfTime = outOfTime;
    auto* completed = Centred("Completed", r, {-60, -60}, {760, 200});
    MakeText("Text", completed->transform(), "Challenge Complete!", {0, 50}, {700, 60}, 36);
    panel->claimButton = MakeButton("Claim", completed->transform(), "Claim", {0, -40}, {300, 90});
    panel->panelCompleted = completed;
    auto* getNew = Centred("GetNewChallenge", r, {-60, -60}, {760, 200});
    MakeText("Text", getNew->transform(), "Prize claimed", {0, 50}, {700, 60}, 36);
    panel->newChallengeButton = MakeButton("NewChallenge", getNew->transform(), "New Challenge", {0, -40}, {360, 90});
    panel->panelGetNewChallenge = getNew;
    auto* firstTime = Centred("FirstTime", r, {-60, -60}, {760, 200});
    MakeText("Text", firstTime->transform(), "Finish a challenge in time for a prize", {0, 50}, {700, 60}, 32);
    panel->newChallengeButtonFirstTime = MakeButton("Start", firstTime->transform(), "Start Challenge", {0, -40},
                                                    {360, 90});
    panel->panelFirstTime = firstTime;
    return root;
}
}  // namespace

void CollectionPanelsContent::Register() {
    RegisterTemplate("inventoryStampAwardCollectionPrefab",
                     [] { return BuildTitlePanel<Inventory_StampAwardCollection>("StampAwardCollection"); });
    RegisterTemplate("inventoryGameEventPrefab", [] { return BuildTitlePanel<Inventory_GameEvent>("GameEvent"); });
    RegisterTemplate("inventoryChallengePrefab", BuildChallengePanel);
}
