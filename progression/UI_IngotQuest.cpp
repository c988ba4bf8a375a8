/*
 * Draws the ingot quest from the saved state and handles its claim, swap and play buttons. Refresh
 * is the centre: it hides all three panels, picks one from the saved counts and the wait clock,
 * and is called again after a claim, after an ad and when a wait ends. Claiming shows a popup,
 * books the ingots through IngotQuestSys and, when a prize is won, grants it and plays a storyline
 * once the grant is confirmed. Late callbacks hold a Ref to the screen, because it may close
 * before they run.
 */
#include "progression/UI_IngotQuest.h"

#include <memory>
#include <string>
#include <utility>

#include "backend/SystemConsts.h"
#include "bingo/BingoGameplaySettings.h"
#include "bingo/BingoLineDef.h"
#include "bingo/GameModeBase.h"
#include "economy/AdController.h"
#include "economy/InventoryItemDB.h"
#include "economy/InventorySys.h"
#include "foundation/core/CoroutineManager.h"
#include "foundation/core/ExtensionMethods.h"
#include "foundation/core/KXUtils.h"
#include "foundation/core/PrefabDB.h"
#include "foundation/core/ScreenTransfer.h"
#include "foundation/media/ImageLoader.h"
#include "foundation/state/SaveData.h"
#include "foundation/ui/GlobalUIController.h"
#include "platform/engine/Log.h"
#include "progression/IngotQuestSys.h"
#include "progression/UI_IngotClaimedPopup.h"

namespace {
void Show(const eng::Ref<eng::GameObject>& go, bool on) {
    if (auto* g = go.Get()) g->SetActive(on);
}
void Write(const eng::Ref<eng::Text>& t, const std::string& s) {
    if (auto* text = t.Get()) text->text = s;
}
// Null when either database is missing or has no such item, so callers have to test it.
const InventoryItemDef* PrizeDef() {
    const IngotQuestDB* db = IngotQuestSys::PatternDB();
    const InventoryItemDB* items = InventoryItemDB::Get();
    return db && items ? items->GetItemByUniqueID(db->prizeItemDef) : nullptr;
}
}  // namespace

void UI_IngotQuest::InitFromController(std::function<void()> callback) {
    updateCB = std::move(callback);
    if (const InventoryItemDef* prize = PrizeDef(); prize && !prize->threeDeePrefab.empty())
        chestPrefab_ = PrefabDB::Resolve(prize->threeDeePrefab);
    eng::Ref<UI_IngotQuest> self(this);
    if (auto* g = genericUI.Get()) {
        g->SetButtonOverride(StandardButtonType::Continue_Normal, [self] {
            if (auto* s = self.Get()) s->PlayClicked();
        });
        g->SetButtonTextIfExists(StandardButtonType::Continue_Normal, "Play");
    }
    if (auto* b = buttonClaim.Get())
        b->clickedCallback = [self] {
            if (auto* s = self.Get()) s->ClaimClicked();
        };
    if (auto* b = buttonSwapQuest.Get())
        b->clickedCallback = [self] {
            if (auto* s = self.Get()) s->SwapQuestClicked();
        };
    Refresh();
}

void UI_IngotQuest::Refresh() {
    // Held by reference, so the resets below go straight into the saved state, and values read
    // later include what IngotQuestSys changes in between.
    SaveState_IngotQuest& state = IngotQuestSys::SaveState();
    const IngotQuestDB* db = IngotQuestSys::PatternDB();
    // An index of -1 means no quest has been made yet. One is created and both counters start from
    // zero.
    if (state.patternDefIndex == -1) {
        IngotQuestSys::CreateNewQuest();
        state.numIngotsCollected = 0;
        state.currentNumWon = 0;
    } else {
        // A save from other content (or a damaged one) may name a quest or a date that can't be.
        IngotQuestSys::MendSavedQuest();
    }
    Write(totalValueText, "Total Value " + std::to_string(IngotQuestSys::GetTotalValueOwned()));
    // Everything is hidden first, so each path below has to switch on just what it needs and no
    // panel is left over from the previous state.
    Show(waitPanelGO, false);
    Show(mainPanelGO, false);
    Show(claimPanelGO, false);
    showingWait = false;
    ShowContinue(false);

    const BingoLineDef* pattern = IngotQuestSys::GetPatternDef();
    const std::string patternName = pattern ? pattern->displayName : "";
    // Unclaimed ingots take precedence: the wait clock is consulted only when there are none, so a
    // running wait can't hide a claim.
    if (state.numIngotsCollected <= 0) {
        if (IngotQuestSys::TestIfWaitIsOver()) {
            Show(mainPanelGO, true);
            ShowContinue(true);
            const IngotQuestSceneDef* location = IngotQuestSys::GetSceneDef();
            Write(questText, "Find the hidden '" + patternName + "' ingot in '" +
                                 (location ? location->GetName() : std::string("undefined")) + "'");
            const int amtForPrize = db ? db->amtForPrize : 0;
            // With 10 ingots needed and 3 won, the slider stands at 0.3 and the text reads
            // "Collected 3 / 10".
            if (auto* slider = sliderA.Get())
                slider->SetValueWithoutNotify(KXUtils::ScaleTo(0, 1, 0, static_cast<float>(amtForPrize),
                                                               static_cast<float>(state.currentNumWon)));
            Write(sliderText, "Collected " + std::to_string(state.currentNumWon) + " / " + std::to_string(amtForPrize));
            if (auto* p = patternImage.Get()) p->InitFromController(pattern);
            LoadLocationPicture();
        } else {
            UpdateWaitText();
            Show(waitPanelGO, true);
            // Tells Update to keep the text running and to call Refresh when the wait is over.
            showingWait = true;
        }
        return;
    }
    for (auto& ref : claimPatterns)
        if (auto* p = ref.Get()) p->gameObject()->SetActive(false);
    // The number of patterns is capped by both the constant and the widgets present, while the
    // text gives the real count: 6 ingots show at most 4 patterns and "x 6".
    const int shown = std::min(state.numIngotsCollected, kMaxClaimPatternsShown);
    for (int i = 0; i < shown && i < static_cast<int>(claimPatterns.size()); ++i)
        if (auto* p = claimPatterns[static_cast<size_t>(i)].Get()) {
            p->gameObject()->SetActive(true);
            p->InitFromController(pattern);
        }
    Show(claimPanelGO, true);
    Write(claimText, "Found " + patternName + " x " + std::to_string(state.numIngotsCollected));
}

void UI_IngotQuest::LoadLocationPicture() {
    auto* raw = locationRawImage.Get();
    if (!raw) return;
    // Hidden until the new picture arrives, so the previous quest's location isn't shown beside
    // the new text.
    raw->gameObject()->SetActive(false);
    const IngotQuestSceneDef* location = IngotQuestSys::GetSceneDef();
    GameModeBase* rules = location ? GameModeBase::GetGameModeObject(location->mode) : nullptr;
    if (!rules) return;
    // Each load remembers its own number. If load 2 starts before load 1 arrives, picture 1 finds
    // the counter at 2 and is ignored.
    const int load = ++locationLoad_;
    eng::Ref<UI_IngotQuest> self(this);
    auto arrived = [self, load](std::shared_ptr<eng::Texture2D> texture) {
        UI_IngotQuest* s = self.Get();
        if (!s || load != s->locationLoad_) return;
        if (auto* image = s->locationRawImage.Get()) {
            // A picture that failed to load is set as none and shown so (the loader logged why).
            image->texture = texture ? texture->name : "";
            image->gameObject()->SetActive(true);
        }
    };
    StartCoroutine(ImageLoader::LoadJpegCR(rules->GetIconFileName(location->levelIndex), std::move(arrived),
                                           ImageLoader::FolderType::StreamingAssets));
}

void UI_IngotQuest::ShowContinue(bool show) {
    if (auto* g = genericUI.Get()) g->SetButtonActive(StandardButtonType::Continue_Normal, show);
}

void UI_IngotQuest::ClaimClicked() {
    const BingoLineDef* claimedDef = IngotQuestSys::GetPatternDef();
    // Copied before ClaimIngots runs, so the popup shows the line as it was when the button was
    // pressed. The copy is local, so the popup has to finish reading it before this method
    // returns.
    const BingoLineDef claimed = claimedDef ? *claimedDef : BingoLineDef{};
    if (!ingotClaimedPopupPrefab.empty()) {
        eng::GameObject* go = eng::Instantiate(PrefabDB::Resolve(ingotClaimedPopupPrefab));
        if (go) {
            KXUtils::SetTransformParentAndReset(go->transform(), ingotClaimedPopupHolder.Get());
            if (auto* popup = go->GetComponent<UI_IngotClaimedPopup>())
                popup->InitFromController(claimedDef ? &claimed : nullptr);
            if (auto* g = genericUI.Get()) g->ParentExistingPopupGO(go, true);
        }
    }
    const IngotQuestSys::ClaimResult result = IngotQuestSys::ClaimIngots();
    if (result.prizeWon) {
        // Shared between the grant callback and ShowPrizeCR, so the flag stays alive whichever of
        // them ends last.
        auto granted = std::make_shared<bool>(false);
        if (const InventoryItemDef* prize = PrizeDef()) {
            // The grant is the backend's retried writer's: it goes on if the player leaves the screen.
            InventorySys::AwardInventoryItem(*prize, true, [granted] { *granted = true; });
        } else {
            // With no item to grant, no callback will come. The flag is set here instead, or
            // ShowPrizeCR would wait without end.
            eng::Log::Error("Ingot quest: no inventory item '" +
                            (IngotQuestSys::PatternDB() ? IngotQuestSys::PatternDB()->prizeItemDef : std::string()) +
                            "' for the prize chest; nothing granted");
            *granted = true;
        }
        StartCoroutine(ShowPrizeCR(granted));
    }
    // Runs after the claim, so the owner reads the new totals. The save comes last because Refresh
    // may itself create or mend a quest, and that has to be stored too.
    if (updateCB) updateCB();
    Refresh();
    SaveData::LocalSaveAll();
}

eng::Routine UI_IngotQuest::ShowPrizeCR(std::shared_ptr<bool> granted) {
    while (!*granted) co_await eng::NextFrame();
    // Looked up after the wait and not before, as the wait can last many frames. Without a UI or a
    // storyline the prize stays granted and just isn't presented.
    UI_GenericSetup* g = genericUI.Get();
    const StorylineNode* node = storylineOpenChest.Get();
    if (!g || !node) co_return;
    eng::Routine story = g->ShowStoryline(*node, "");
    co_await std::move(story);
}

void UI_IngotQuest::SwapQuestClicked() {
    // Tested again on the click, because the ad may have gone since Update last set the button's
    // visibility.
    if (!AdController::IsRewardAvailable()) {
        eng::Log::Info("No reward Available");
        return;
    }
    eng::Ref<UI_IngotQuest> self(this);
    AdController::ShowReward(PlayFabCustomEvent_rewarded_video_identifier::CHANGE_INGOT_QUEST, "", [self](bool done) {
        eng::Log::Info(std::string("AdController.ShowReward ") + (done ? "True" : "False"));
        if (done) {
            eng::Log::Info("reward received");
            IngotQuestSys::CreateNewQuest();
            // The watched ad's quest is kept even when the screen has gone by now.
            SaveData::LocalSaveAll();
        }
        // Redraws whether or not the ad was watched to the end; without a reward the quest is
        // unchanged.
        if (auto* s = self.Get()) s->Refresh();
    });
}

void UI_IngotQuest::PlayClicked() {
    ScreenTransfer::Clear();
    // Set before the next screen starts, so that the screen finds the ingot quest as the current
    // mode.
    BingoGameplaySettings::mode = GameplayMode::IngotQuest;
    GlobalUIController::StartScreen(SystemConsts::scene_prelevel_and_powerups, true);
}

void UI_IngotQuest::UpdateWaitText() { Write(waitText, IngotQuestSys::GetWaitText()); }

// Hides the swap button while no rewarded ad is available. It is polled from Update, as
// availability can change while the panel is open.
void UI_IngotQuest::UpdateNoAdsAvailable() {
    if (auto* b = buttonSwapQuest.Get())
        ExtensionMethods::SetActiveCached(b->gameObject(), AdController::IsRewardAvailable());
}

void UI_IngotQuest::Update() {
    if (showingWait) {
        UpdateWaitText();
        if (IngotQuestSys::TestIfWaitIsOver()) {
            // Cleared before Refresh, which sets it again if it still finds the wait running.
            showingWait = false;
            Refresh();
        }
    }
    UpdateNoAdsAvailable();
    // The chest is drawn each frame once InitFromController has found a model; with no prize
    // definition or an empty prefab name this is skipped.
    if (chestPrefab_) UpdateGenerated3DPrefab(0, chestPrefab_, chestRawImage.Get(), nullptr);
}

void UI_IngotQuest::OnDestroy() {
    // Saves on the way out, before the base class does its own teardown.
    SaveData::LocalSaveAll();
    UI_Render3DPrefabBase::OnDestroy();
}
