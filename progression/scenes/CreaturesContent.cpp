/*
 * Builds the creature screen together with the templates it needs: the creature card, the flying
 * food and two particle bursts. RegisterScene stores these builders, and Build prepares a sideways
 * list, an overlay and the furniture for UI_Creatures, but makes no cards itself. A card is built
 * from the levels in CreaturesDB, with one stage picture per level, and names its food and burst
 * templates by key. Those keys are therefore shared between BuildCard and RegisterScene and have
 * to stay the same in both.
 */
#include "progression/scenes/CreaturesContent.h"

#include <string>

#include "backend/SystemConsts.h"
#include "foundation/scenes/GenericUIContent.h"
#include "foundation/ui/UIAuthoring.h"
#include "platform/engine/Scene.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/LayoutGroup.h"
#include "progression/CreaturesDB.h"
#include "progression/UI_Creature_FoodParticle.h"
#include "progression/UI_Creatures.h"

using namespace UIAuthoring;

namespace {

// Four cards take 1000 units before spacing. The card's labels and bars derive their widths from
// this value, but the creature picture and the buttons have fixed sizes.
constexpr float kCardWidth = 250;  // four cards side by side on a phone held upright
constexpr float kCardHeight = 900;
constexpr const char* kCardTemplate = "creatureUIItem";
constexpr const char* kFoodTemplate = "creatureFoodParticle";
constexpr const char* kCrackTemplate = "creatureCrackParticles";
constexpr const char* kAdvanceTemplate = "creatureAdvanceParticles";

// Makes an empty bar 30 narrower than the card, which is 220 at the present width. The growth bar,
// the level marks and the level bar all come from here, so they line up exactly.
eng::Image* Bar(eng::Transform* parent, const std::string& name, float y, eng::Color color) {
    auto* bar = Picture(name, parent, "UI/fill_bar", {0, y}, {kCardWidth - 30, 18});
    bar->type = eng::Image::Type::Filled;
    bar->color = color;
    bar->SetFillAmount(0);
    return bar;
}

// Creates every part a card may need, for locked, hungry, waiting and opened creatures alike.
// Parts for different states share places, and UI_CreatureItem gets a reference to each so that it
// can switch between them.
eng::GameObject* BuildCard() {
    auto* root = eng::GameObject::Create("CreatureItem");
    root->AddComponent<eng::RectTransform>()->sizeDelta = {kCardWidth, kCardHeight};
    auto* frame = root->AddComponent<eng::Image>();
    frame->sprite = "UI/card";
    frame->color = eng::Color(0.15f, 0.3f, 0.2f, 0.95f);
    auto* card = root->AddComponent<UI_CreatureItem>();
    card->horizontalScroller = true;
    eng::Transform* t = root->transform();
    card->titleText = Label("Title", t, "", {0, 400}, {kCardWidth - 10, 60}, 30);

    auto* holder = Node("Creature", t, {0, 220}, {200, 200});
    card->creatureHolderGO = holder;
    auto* back = Node("Back", holder->transform(), {0, 0}, {200, 200})->AddComponent<eng::RawImage>();
    back->raycastTarget = false;
    card->backImage = back;
    card->backImageMask = Picture("Mask", holder->transform(), "", {0, 0}, {200, 200});
    // Without a database the card is still built, but it has no stages and no level marks, so both
    // lists may be empty.
    if (const CreaturesDB* db = CreaturesDB::Get()) {
        // One stage per level, all at the same spot. Four levels, for example, give stages 0 to 3
        // and three places in fillBarLevels.
        for (int level = 0; level < db->GetNumUpgradeLevels(); ++level) {
            const CreatureLevelDef* def = db->GetDef(level);
            auto* stageGO = Node("Stage" + std::to_string(level), holder->transform(), {0, 0}, {180, 180});
            auto* body = stageGO->AddComponent<eng::Image>();
            body->sprite = "Creatures/stage_" + std::to_string(level);
            body->raycastTarget = false;
            // A level may have no definition. Its stage is still made, with an empty label, so
            // that stage indices keep matching level numbers.
            body->label = def ? def->debugInfo : "";
            auto* stage = stageGO->AddComponent<UI_CreatureItemStage>();
            stage->tintImages1.emplace_back(body);
            auto* wings = Picture("Pattern", stageGO->transform(), "", {0, 0}, {120, 120});
            // The same picture serves as second tint target and as pattern, so a tint applied
            // through the list also colours the pattern.
            stage->tintImages2.emplace_back(wings);
            stage->patternImage = wings;
            stage->crackedPatternImage = Picture("Cracked", stageGO->transform(), "", {0, 0}, {120, 120});
            card->itemStages.emplace_back(stage);
            // The first level is the starting point and gets no mark. The list is therefore one
            // shorter than itemStages, and index k belongs to level k + 1. The null entries only
            // reserve places, because the bars' parent doesn't exist yet.
            if (level > 0) card->fillBarLevels.emplace_back(nullptr);  // set below, over the bar
        }
    }
    card->descriptionText = Label("Description", t, "", {0, 50}, {kCardWidth - 10, 120}, 24);

    auto* bars = Node("Bars", t, {0, -90}, {kCardWidth, 160});
    card->barsHolderGO = bars;
    card->barText = Label("Next", bars->transform(), "", {0, 55}, {kCardWidth - 10, 40}, 24);
    card->barTextTotal = Label("Total", bars->transform(), "", {0, 15}, {kCardWidth - 10, 40}, 24);
    // Created before the level marks, which have the same position and size and so lie over it.
    card->fillBar = Bar(bars->transform(), "Growth", -25, eng::Color(0.3f, 0.8f, 0.3f, 1));
    // Replaces each null entry reserved in the stage loop. The names count from one, so LevelMark1
    // is entry 0 and stands for level 1.
    for (size_t k = 0; k < card->fillBarLevels.size(); ++k)
        card->fillBarLevels[k] = Bar(bars->transform(), "LevelMark" + std::to_string(k + 1), -25, eng::Color::white());
    card->currentLevelBar = Bar(bars->transform(), "Level", -55, eng::Color(0.9f, 0.8f, 0.2f, 1));

    // Takes the same rectangle as FindFood below. The two are alternatives: one for when there is
    // food to give, the other for when some has to be found.
    auto* feedMe = Node("FeedMe", t, {0, -260}, {kCardWidth, 200});
    card->feedMeGO = feedMe;
    Label("FoodLabel", feedMe->transform(), "Food waiting", {0, 70}, {kCardWidth - 10, 40}, 24);
    card->foodAmtText = Label("Food", feedMe->transform(), "0", {0, 30}, {kCardWidth - 10, 40}, 28);
    card->buttonerFeed = Button("Feed", feedMe->transform(), "Feed", {0, -40}, {200, 90});
    auto* findFood = Node("FindFood", t, {0, -260}, {kCardWidth, 200});
    card->findFoodGO = findFood;
    card->buttonerFindFood = Button("FindFoodButton", findFood->transform(), "Find food", {0, -40}, {220, 90});
    // The food's start and end points. The end, at y 220, is the centre of the creature holder, so
    // if the creature is moved this point must move with it. The flight covers 450 units upward.
    card->feedItemPos0 = Node("FoodFrom", t, {0, -230}, {10, 10})->transform();
    card->feedItemPos1 = Node("FoodTo", t, {0, 220}, {10, 10})->transform();
    // Open and Close share one place, so only one of them should be active, depending on whether
    // the card is opened.
    card->buttonerOpen = Button("Open", t, "Open", {0, -385}, {200, 90});
    card->buttonerClose = Button("Close", t, "Close", {0, -385}, {200, 90});

    // Made after the card's other parts so that it covers them all, and hidden so that a card
    // starts unlocked until its state is known.
    auto* lock = Filled("Lock", t);
    auto* cover = lock->AddComponent<eng::Image>();
    cover->color = eng::Color(0.05f, 0.05f, 0.05f, 0.85f);
    Label("Text", lock->transform(), "Locked: grow the one before fully", {0, -200}, {kCardWidth - 20, 120}, 24);
    lock->SetActive(false);
    card->lockGO = lock;

    // One animer moves the whole card and the other only the creature, so the two can run
    // separately. Neither starts by itself, or each card would animate as soon as it appeared.
    card->feedMeAnimer = root->AddComponent<KXAnim::Animer>();
    card->feedMeAnimer->startOnAwake = false;
    card->beingFedAnimer = holder->AddComponent<KXAnim::Animer>();
    card->beingFedAnimer->startOnAwake = false;
    // Only keys are stored here. The templates behind them are registered in RegisterScene and
    // looked up when an effect is needed.
    card->feedItemPrefab = kFoodTemplate;
    card->crackParticlesPrefab = kCrackTemplate;
    card->advanceParticlesPrefab = kAdvanceTemplate;
    card->storylineWinPrize.popupPrefab = "storylinePopup";
    card->storylineWinPrize.titleText = "Your creature grew!";
    card->storylineWinPrize.text = {"It left you a prize: a small chest.", "Open it from your inventory."};
    return root;
}

// Makes one piece of food for the flight between the card's two feed points. Its path and size are
// described by curves over a time from 0 to 1, and timerMax holds the length of 0.6.
eng::GameObject* BuildFood() {
    auto* root = eng::GameObject::Create("CreatureFood");
    root->AddComponent<eng::RectTransform>()->sizeDelta = {30, 30};
    auto* image = root->AddComponent<eng::Image>();
    image->sprite = "Creatures/food";
    image->raycastTarget = false;
    auto* food = root->AddComponent<UI_Creature_FoodParticle>();
    food->coloredImage = image;
    food->colors = {eng::Color(1, 0.6f, 0.2f, 1), eng::Color(0.9f, 0.9f, 0.3f, 1), eng::Color(0.6f, 1, 0.4f, 1)};
    food->timerMax = 0.6f;
    // The sideways curve is 0 for the whole flight, so it adds no drift.
    food->animCurveX = eng::AnimationCurve::Constant(0, 1, 0);
    food->animCurveY = eng::AnimationCurve::EaseInOut(0, 0, 1, 0);
    // The eased curve alone runs from 0 to 0. This key lifts the middle to 1, which makes an arc:
    // 0 at the start, 1 halfway and 0 again at the end, so the food still lands on its target. The
    // height of the arc is scaled by multY.
    food->animCurveY.AddKey(0.5f, 1);
    food->multY = 80;
    // The food shrinks from full size to 0.4 on its way, which reads as being swallowed.
    food->scaleCurve = eng::AnimationCurve::Linear(0, 1, 1, 0.4f);
    return root;
}

// Shared by the crack and advance effects, which differ only in name and count. All particles
// leave at time 0 and looping is off, so each copy gives a single puff.
eng::GameObject* BuildBurst(const char* name, int count) {
    auto* root = eng::GameObject::Create(name);
    root->AddComponent<eng::RectTransform>();
    auto* system = root->AddComponent<eng::ParticleSystem>();
    system->main.loop = false;
    system->main.duration = 1;
    system->emission.bursts = {{0, count}};
    return root;
}

// Prepares the screen and leaves the list empty. UI_Creatures gets the list's content as parent
// for the cards, and an overlay for an opened one.
void Build() {
    auto* root = ScreenRoot("Creatures");
    Background(root->transform(), "UI/background_creatures", eng::Color(0.1f, 0.3f, 0.25f, 1));
    auto* screen = root->AddComponent<UI_Creatures>();
    auto* background = root->AddComponent<BackgroundSceneHolder>();
    // Loading is left to the screen, which gets the holder through backgroundScene on the next
    // line. With autoLoad on, the background would load without waiting for it.
    background->autoLoad = false;
    screen->backgroundScene = background;
    screen->advanceFoodTimer = 0.05f;
    screen->advanceFoodSkipAmt = 1;
    screen->TEST_startFoodAmt = 0;
    screen->creaturesOwnedText = Label("Owned", root->transform(), "", {0, 620}, {600, 60}, 36);

    eng::ScrollRect* scroll = HorizontalScrollList("List", root->transform(), 20, 260, 20, 360, 12);
    screen->scrollRect = scroll;
    // Cards have to go under the scrolling content and not under the list itself, or they would
    // not move with it.
    screen->itemsParentTransform = scroll->content->transform();

    // The layer an opened card sits on, over the list and under the bars' popups.
    auto* overlay = Filled("CardOverlay", root->transform());
    // The tint is partly transparent, so the list stays faintly visible behind an opened card.
    overlay->AddComponent<eng::Image>()->color = eng::Color(0, 0, 0, 0.7f);
    screen->overlayGO = overlay;

    // Added last so that the bars lie above the list and the overlay and remain usable while a
    // card is open.
    screen->genericUI =
        Furniture(root->transform(), "Creatures", {StandardButtonType::Back, StandardButtonType::Currency_Coins},
                  {StandardButtonType::Home});
}

}  // namespace

// Registers four templates and two scenes. The templates belong with the screen because cards
// refer to them by key alone.
void CreaturesContent::RegisterScene() {
    eng::PrefabRegistry::Register({kCardTemplate, BuildCard});
    eng::PrefabRegistry::Register({kFoodTemplate, BuildFood});
    // BuildBurst takes arguments while the registry expects a builder without any, so a lambda
    // supplies them. The crack throws 30 particles and the advance 20.
    eng::PrefabRegistry::Register({kCrackTemplate, [] { return BuildBurst("CreatureCrack", 30); }});
    eng::PrefabRegistry::Register({kAdvanceTemplate, [] { return BuildBurst("CreatureAdvance", 20); }});
    eng::SceneRegistry::Register(SystemConsts::scene_creature_quest, Build);
    // A scene of its own for the backdrop, separate from the creature screen, so it can be loaded
    // and unloaded independently of the cards.
    eng::SceneRegistry::Register(SystemConsts::scene_creaturefeeder_background_base,
                                 [] { GenericUIContent::BuildCameraBackground("CreaturesBackground"); });
}
