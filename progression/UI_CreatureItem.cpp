/*
 * Runs a creature card in two forms, a list entry that opens the creature and an enlarged popup
 * where it is fed. Either Init method stores the creature and its index, binds the buttons and
 * then refreshes the card from CreaturesSys and CreaturesDB. The card keeps no progress of its
 * own: text, bars and pictures are read again from the stored progress at each refresh. Feeding
 * runs as a coroutine that spends the waiting food one unit at a time, with effects, waits and a
 * prize popup between units. FeedPressed hides the feed button, and FeedCR brings it back when it
 * ends.
 */
#include "progression/UI_CreatureItem.h"

#include <algorithm>

#include "bingo/BingoGameplaySettings.h"
#include "economy/InventorySys.h"
#include "foundation/core/KXUtils.h"
#include "foundation/core/PrefabDB.h"
#include "foundation/core/ScreenTransfer.h"
#include "foundation/media/ImageLoader.h"
#include "foundation/state/GameVars.h"
#include "foundation/ui/GlobalUIController.h"
#include "backend/SystemConsts.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/render/ParticleSystem.h"
#include "progression/CreaturesDB.h"
#include "progression/CreaturesSys.h"
#include "progression/UI_Creature_FoodParticle.h"
#include "progression/UI_Creatures.h"

namespace {

// This helper and the next skip references that are not set, so a card layout may leave out parts
// it doesn't use.
void Show(eng::Ref<eng::GameObject>& go, bool show) {
    if (auto* g = go.Get()) g->SetActive(show);
}

void ShowButton(eng::Ref<Buttoner>& button, bool show) {
    if (auto* b = button.Get()) b->gameObject()->SetActive(show);
}

}  // namespace

// Wraps a member function in a callback that first checks that the card still exists, so a late
// press on a destroyed card does nothing.
void UI_CreatureItem::Bind(eng::Ref<Buttoner>& button, void (UI_CreatureItem::*action)()) {
    eng::Ref<UI_CreatureItem> self(this);
    if (auto* b = button.Get())
        b->AddButton([self, action] {
            if (auto* s = self.Get()) (s->*action)();
        });
}

void UI_CreatureItem::InitFromController_InScroller(UI_Creatures* owner, const CreaturesItemDef* creature, int index) {
    controller = owner;
    creatureIndex = index;
    creatureDef = creature;
    // Must be set before RefreshItem, which updates the lock and the open button only for cards in
    // the list.
    isInScroller = true;
    Bind(buttonerFindFood, &UI_CreatureItem::FindFoodPressed);
    Bind(buttonerFeed, &UI_CreatureItem::FeedPressed);
    Bind(buttonerOpen, &UI_CreatureItem::OpenPressed);
    if (auto* t = titleText.Get(); t && creature) t->text = creature->displayName;
    // SetButtons may turn the close button on, so the calls that hide the feeding and close
    // buttons have to come after it.
    SetButtons();
    RefreshItem();
    // A card in the list is only opened, never fed.
    ShowButton(buttonerFindFood, false);
    ShowButton(buttonerFeed, false);
    ShowButton(buttonerClose, false);
}

void UI_CreatureItem::InitFromController_Popup(UI_Creatures* owner, const CreaturesItemDef* creature, int index) {
    isInScroller = false;
    controller = owner;
    creatureIndex = index;
    creatureDef = creature;
    Bind(buttonerFindFood, &UI_CreatureItem::FindFoodPressed);
    Bind(buttonerFeed, &UI_CreatureItem::FeedPressed);
    Bind(buttonerClose, &UI_CreatureItem::ClosePressed);
    ShowButton(buttonerOpen, false);
    // Hidden first because SetButtons then decides: the close button comes back when there is no
    // food to feed or the creature has its full progress.
    ShowButton(buttonerClose, false);
    if (auto* t = titleText.Get(); t && creature) t->text = creature->displayName;
    Show(lockGO, false);
    SetButtons();
    RefreshItem();
    if (auto* anim = feedMeAnimer.Get()) anim->PlayAnimer();
}

// Chooses what the card offers. Below the total progress it is either finding food (none waiting)
// or feeding (some waiting); at the total both are hidden and only closing is left. Without a
// database the total is 0, which counts as finished.
void UI_CreatureItem::SetButtons() {
    const CreaturesDB* db = CreaturesDB::Get();
    const int total = db ? db->GetTotalLevelAmounts() : 0;
    if (CreaturesSys::GetCreatureProgress(creatureIndex) < total) {
        SetFindActive(CreaturesSys::GetCreatureAmountToAdd(creatureIndex) == 0);
    } else {
        Show(findFoodGO, false);
        Show(feedMeGO, false);
        ShowButton(buttonerClose, true);
    }
}

// Finding and feeding exclude each other. The close button goes with finding, so it is hidden
// while food waits to be fed.
void UI_CreatureItem::SetFindActive(bool findActive) {
    Show(findFoodGO, findActive);
    ShowButton(buttonerClose, findActive);
    Show(feedMeGO, !findActive);
}

void UI_CreatureItem::RefreshItem() {
    UpdateTextAndGrowSizeEtc();
    ShowGraphics();
    // The popup stops here, so the lock and open button it has hidden stay hidden.
    if (!isInScroller) return;
    const bool available = CreaturesSys::IsCreatureAvailable(creatureIndex);
    Show(lockGO, !available);
    ShowButton(buttonerOpen, available && !CreaturesSys::IsCreatureFullyGrown(creatureIndex));
}

// Rewrites the texts, bars and creature size from the stored progress, but not the pictures; those
// belong to ShowGraphics. FeedCR relies on this split to move the bars on before the new level's
// picture appears.
void UI_CreatureItem::UpdateTextAndGrowSizeEtc() {
    const CreaturesDB* db = CreaturesDB::Get();
    if (!db) return;
    const int p = CreaturesSys::GetCreatureProgress(creatureIndex);
    const int levels = db->GetNumUpgradeLevels();
    const int g = db->GetGrowLevelFromProgress(p);
    if (auto* bar = fillBar.Get()) bar->SetFillAmount(CreaturesSys::Creature_GetLevel(p));
    // Level 0 has no mark, so level k uses entry k - 1: with four levels, entries 0 to 2 mark the
    // thresholds of levels 1 to 3. The loop stops early when the card has fewer marks.
    for (int k = 1; k < levels; ++k) {
        if (static_cast<size_t>(k - 1) >= fillBarLevels.size()) break;
        if (auto* mark = fillBarLevels[static_cast<size_t>(k - 1)].Get()) {
            mark->SetFillAmount(CreaturesSys::Creature_GetLevel(db->GetLevelAmountNeeded(k)));
            if (const CreatureLevelDef* def = db->GetDef(k)) mark->color = def->barColor;
        }
    }
    if (auto* t = descriptionText.Get()) t->text = db->GetLevelDescription(g);
    if (auto* t = foodAmtText.Get()) t->text = std::to_string(CreaturesSys::GetCreatureAmountToAdd(creatureIndex));
    const float v = CreaturesSys::Creature_GetCurrentBarLevel(p, g);
    if (auto* bar = currentLevelBar.Get()) bar->SetFillAmount(v);
    // The creature grows within its level, from the same value that fills the current level's bar,
    // scaled equally on all axes.
    if (auto* holder = creatureHolderGO.Get()) {
        const float s = KXUtils::ScaleTo(0.7f, 1.0f, 0.0f, 1.0f, v);
        holder->transform()->localScale = {s, s, s};
    }
    // The last level has no next threshold to count down to, so its texts are cleared and the bars
    // hidden. Before that, a next threshold of 30 at progress 22 reads "8 more for next level."
    if (g < levels - 1) {
        if (auto* t = barText.Get())
            t->text = std::to_string(db->GetLevelAmountNeeded(g + 1) - p) + " more for next level.";
        if (auto* t = barTextTotal.Get())
            t->text = std::to_string(p) + " / " + std::to_string(db->GetTotalLevelAmounts());
        Show(barsHolderGO, true);
    } else {
        if (auto* t = barText.Get()) t->text.clear();
        if (auto* t = barTextTotal.Get()) t->text.clear();
        Show(barsHolderGO, false);
    }
}

void UI_CreatureItem::ShowGraphics() {
    const CreaturesDB* db = CreaturesDB::Get();
    if (!db) return;
    SetImagesForLevel(db->GetGrowLevelFromProgress(CreaturesSys::GetCreatureProgress(creatureIndex)));
}

void UI_CreatureItem::SetImagesForLevel(int level) {
    const CreaturesDB* db = CreaturesDB::Get();
    if (!db) return;
    // Leaves just the stage of this level active; a level without a stage of its own hides them
    // all.
    for (size_t i = 0; i < itemStages.size(); ++i)
        if (auto* stage = itemStages[i].Get()) stage->gameObject()->SetActive(static_cast<int>(i) == level);
    if (level >= 0 && static_cast<size_t>(level) < itemStages.size())
        if (auto* stage = itemStages[static_cast<size_t>(level)].Get()) {
            // Tints and patterns belong to the creature, not to the level, so they are applied to
            // whichever stage is now shown.
            stage->SetColors(db->GetCreatureTintA(creatureIndex), db->GetCreatureTintB(creatureIndex));
            stage->SetImages(db->GetCreaturePatternA(creatureIndex), db->GetCreaturePatternB(creatureIndex));
        }
    if (auto* back = backImage.Get()) back->gameObject()->SetActive(false);
    const CreatureLevelDef* def = db->GetDef(level);
    LoadBackTexture(def ? def->creatureIndex : -1);
    if (!def || def->maskTexture.empty()) {
        if (auto* mask = backImageMask.Get()) mask->gameObject()->SetActive(false);
        if (auto* back = backImage.Get()) back->gameObject()->SetActive(false);
    } else {
        if (auto* mask = backImageMask.Get()) {
            mask->gameObject()->SetActive(true);
            mask->sprite = def->maskTexture;
        }
        if (auto* back = backImage.Get()) back->gameObject()->SetActive(true);
    }
}

void UI_CreatureItem::LoadBackTexture(int stageIndex) {
    if (!creatureDef) return;
    // Stages 0, 1 and 2 map to files A, B and C. Another index, including the -1 passed when the
    // level has no definition, loads nothing.
    const std::string* name = stageIndex == 0   ? &creatureDef->fileNameA
                              : stageIndex == 1 ? &creatureDef->fileNameB
                              : stageIndex == 2 ? &creatureDef->fileNameC
                                                : nullptr;
    if (!name || name->empty()) return;
    // The loader adds the extension itself.
    std::string file = *name;
    // "egg.png" becomes "egg". The match is case-sensitive, and a name that is nothing but ".png"
    // is left alone because something must remain.
    if (file.size() > 4 && file.compare(file.size() - 4, 4, ".png") == 0) file.resize(file.size() - 4);
    eng::Ref<UI_CreatureItem> self(this);
    ImageLoader::Inst()->LoadPNG(
        "GameAssets/" + file,
        [self](std::shared_ptr<eng::Texture2D> texture) {
            auto* s = self.Get();
            if (!s) return;
            // The image gets just the texture's name, or an empty one when the load gave no
            // texture. The card keeps the shared pointer in backTexture_, which holds the texture
            // until a later load replaces it.
            if (auto* back = s->backImage.Get()) {
                back->texture = texture ? texture->name : "";
                back->gameObject()->SetActive(true);
            }
            s->backTexture_ = std::move(texture);
        },
        ImageLoader::FolderType::StreamingAssets, false);
}

void UI_CreatureItem::FindFoodPressed() {
    // The creature and game mode are stored in shared state before the screen change, since
    // StartScreen is given only the scene name.
    ScreenTransfer::creatureItemIndex = creatureIndex;
    BingoGameplaySettings::mode = GameplayMode::CreatureFeeder;
    GlobalUIController::StartScreen(SystemConsts::scene_prelevel_and_powerups, true);
}

void UI_CreatureItem::OpenPressed() {
    if (auto* c = controller.Get()) c->ShowOverlay(creatureIndex);
}

void UI_CreatureItem::ClosePressed() {
    if (auto* c = controller.Get()) c->CloseOverlay();
}

void UI_CreatureItem::FeedPressed() {
    // Hidden at once so that a second press can't start another FeedCR over the same food.
    ShowButton(buttonerFeed, false);
    if (auto* anim = feedMeAnimer.Get()) {
        // Stopping comes first; the restore then puts the prompt back into its original state
        // instead of leaving it mid-animation.
        anim->StopAnimer();
        anim->RestoreOriginalGameObjState();
    }
    StartCoroutine(FeedCR());
}

// Runs as its own coroutine so that the creature reacts when the food lands while FeedCR goes on
// feeding. Several can be waiting at once if the flight takes longer than the pause between
// pieces.
eng::Routine UI_CreatureItem::BeingFedAfterCR(float seconds) {
    co_await eng::WaitForSeconds(seconds);
    if (auto* anim = beingFedAnimer.Get()) anim->PlayAnimer();
}

// Feeds the waiting food one unit per pass. A pass spends the unit, awards and saves if a level
// was reached, plays the feeding effects, and only then shows the level change. Fast mode leaves
// out the prize, the pause after each piece and the popup, but keeps the two level-up waits.
eng::Routine UI_CreatureItem::FeedCR() {
    feeding_ = true;
    const CreaturesDB* db = CreaturesDB::Get();
    UI_Creatures* owner = controller.Get();
    const bool fast = owner && owner->TEST_fastMode;
    const float skip = owner ? owner->advanceFoodSkipAmt : 1.0f;
    const float pause = owner ? owner->advanceFoodTimer : 0.0f;
    // Read once, because each pass uses up a unit. Compared with the live amount instead, five
    // units would stop after three passes, when the counter and the amount left cross.
    const int n = CreaturesSys::GetCreatureAmountToAdd(creatureIndex);
    int c = db ? db->GetGrowLevelFromProgress(CreaturesSys::GetCreatureProgress(creatureIndex)) : 0;
    int s = 0;
    for (int pass = 0; pass < n && db; ++pass) {
        // Once the creature is fully grown the remaining passes do nothing, so the surplus food
        // isn't spent.
        if (CreaturesSys::IsCreatureFullyGrown(creatureIndex)) continue;
        CreaturesSys::Creature_UseUpOneAmountToAdd(creatureIndex);
        ++s;
        const int g = db->GetGrowLevelFromProgress(CreaturesSys::GetCreatureProgress(creatureIndex));
        if (g != c) {
            // The level's prize goes out in the pass that reaches it, before any wait, so that
            // leaving during the waits and effects below keeps it.
            if (!fast) InventorySys::AwardInventoryItemID(db->perLevelInventoryItem, true, nullptr);
            // Reaching the last level lifts the progress to the total, which is what SetButtons
            // compares against when it ends finding and feeding. It is done before the save so
            // that the save includes it.
            if (g == db->GetNumUpgradeLevels() - 1) {
                eng::Log::Info("Creature fully grown");
                CreaturesSys::SetCreatureProgress(creatureIndex, db->GetTotalLevelAmounts());
            }
            GameVars::LocalSave();
        }
        // One visible piece stands for several units: with a skip of 3, pieces fly on the third
        // and sixth unit, and a seventh is fed without one. s counts the units since the last
        // piece.
        if (static_cast<float>(s) >= skip) {
            if (auto* sound = soundFeedItem.Get()) sound->Play();
            const float flight = GenerateFeedParticles();
            StartCoroutine(BeingFedAfterCR(flight));
            if (!fast) co_await eng::WaitForSeconds(pause);
            s = 0;
        }
        UpdateTextAndGrowSizeEtc();
        if (g == c) continue;

        GenerateCrackParticles();
        GenerateAdvanceParticles();
        if (auto* sound = soundLevelUp.Get()) sound->Play();
        // The short wait lets the burst start before ShowGraphics swaps the picture; the longer
        // one leaves the new picture on view before the popup.
        co_await eng::WaitForSeconds(0.2f);
        UpdateTextAndGrowSizeEtc();
        ShowGraphics();
        co_await eng::WaitForSeconds(1.0f);
        // Moved up only after the change has been shown, so the next pass compares against the
        // level now on screen.
        c = g;
        if (!fast && owner) {
            if (UI_GenericSetup* ui = owner->genericUI.Get()) {
                // Awaiting the popup's routine holds back the next unit until that routine has
                // finished.
                eng::Routine popup = ui->ShowStoryline(storylineWinPrize, std::string());
                co_await std::move(popup);
            }
        }
        UpdateTextAndGrowSizeEtc();
    }
    // SetButtons switches feedMeGO but not this button, so it has to be turned back on here after
    // FeedPressed hid it.
    ShowButton(buttonerFeed, true);
    SetButtons();
    feeding_ = false;
}

// Returns the flight time so that the caller can time the creature's reaction; without a particle
// it is 0. Either end of the flight falls back to the card's own position when its marker isn't
// set.
float UI_CreatureItem::GenerateFeedParticles() {
    eng::GameObject* go = eng::Instantiate(PrefabDB::Resolve(feedItemPrefab));
    auto* particle = go ? go->GetComponent<UI_Creature_FoodParticle>() : nullptr;
    if (!particle) return 0;
    const eng::Vector3 start = feedItemPos0 ? feedItemPos0->position() : transform()->position();
    const eng::Vector3 end = feedItemPos1 ? feedItemPos1->position() : transform()->position();
    particle->InitFromController(transform(), start, end);
    return particle->GetTotalTime();
}

void UI_CreatureItem::GenerateCrackParticles() {
    const CreaturesDB* db = CreaturesDB::Get();
    if (!db) return;
    // The progress has already moved on by now, so the level being broken out of is one lower: on
    // reaching level 1, level 0's crack type decides. The lower bound keeps the index from going
    // negative.
    const int g = db->GetGrowLevelFromProgress(CreaturesSys::GetCreatureProgress(creatureIndex));
    const CreatureLevelDef* left = db->GetDef(std::max(g - 1, 0));
    if (!left || left->crackType == CreatureLevelDef::CrackType::None) return;
    eng::GameObject* go = eng::Instantiate(PrefabDB::Resolve(crackParticlesPrefab));
    if (!go) return;
    KXUtils::SetTransformParentAndReset(go->transform(), transform());
    eng::Color a, b;
    // An egg cracks in the creature's own tints, while the chrysalis types use shared tint pairs,
    // pair 0 for CrysalisA and pair 1 for the rest.
    switch (left->crackType) {
        case CreatureLevelDef::CrackType::Egg:
            a = db->GetCreatureTintA(creatureIndex);
            b = db->GetCreatureTintB(creatureIndex);
            break;
        case CreatureLevelDef::CrackType::CrysalisA:
            a = db->GetCrysalisTintA(0);
            b = db->GetCrysalisTintB(0);
            break;
        default:
            a = db->GetCrysalisTintA(1);
            b = db->GetCrysalisTintB(1);
            break;
    }
    for (auto* system : go->GetComponentsInChildren<eng::ParticleSystem>())
        system->main.startColor = eng::MinMaxGradient(a, b);
}

void UI_CreatureItem::GenerateAdvanceParticles() {
    if (eng::GameObject* go = eng::Instantiate(PrefabDB::Resolve(advanceParticlesPrefab)))
        KXUtils::SetTransformParentAndReset(go->transform(), transform());
}
