/*
 * Runs a visit to the prize wheel, from dealing its segments to awarding the one it stops on. Two
 * wheels are built after login and turn together by one shared angle; currentWheelIndex picks the
 * one that counts, and a bought upgrade moves it to the second. Update turns the wheels until
 * friction stops them, derives the current segment from the angle and drives the camera, ticker
 * and highlights from it. Work that has to wait holds the controller weakly and looks it up again
 * afterwards.
 */
#include "sidegames/WheelOfFortuneController.h"

#include <cmath>

#include "backend/PlayFabCustomEvent_customevent_lootbox.h"
#include "backend/PlayFabHelper.h"
#include "economy/CatalogSys.h"
#include "economy/ConsumableAwardCard.h"
#include "economy/IAP.h"
#include "economy/InventorySys.h"
#include "economy/PurchasingSys.h"
#include "foundation/core/CoroutineManager.h"
#include "foundation/core/KXRandom.h"
#include "foundation/core/KXUtils.h"
#include "foundation/core/ScreenTransfer.h"
#include "foundation/state/FTUE_step.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/RemoteSettings.h"
#include "foundation/ui/Buttoner.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "sidegames/MinigameFrame.h"
#include "sidegames/UI_Minigame_GenericWinPopup.h"

// Returns why a table can't make a wheel, or nothing if it can. A percent becomes one segment, so
// the percents have to be at least 1 and add up to exactly 100.
std::optional<std::string> WheelOfFortuneController::WheelTableProblem(const LootBoxTypeDefInner& table) {
    if (table.items.empty()) return "it has no prizes";
    int total = 0;
    for (size_t i = 0; i < table.items.size(); ++i) {
        const int percent = table.items[i].spinnerPercentChance;
        if (percent < 1) return "item " + std::to_string(i) + " has " + std::to_string(percent) + " percent";
        total += percent;
        // The sum stops at the first total past 100, hence "or more" in the text: 60, 50 and 20
        // are reported as 110 or more.
        if (total > 100) break;
    }
    if (total != 100) return "its percents add up to " + std::to_string(total) + (total > 100 ? " or more" : "");
    return std::nullopt;
}

const LootBoxTypeDefInner& WheelOfFortuneController::UsableContents(const LootBoxTypeDef& table) {
    const LootBoxTypeDefInner& drawn = table.Data();
    // Equal addresses mean that the table in force is the built-in one, which is returned without
    // a check as there is nothing to fall back on.
    if (&drawn == &table.inner) return drawn;
    if (auto problem = WheelTableProblem(drawn)) {
        eng::Log::Warning("Wheel: the backend's table '" + drawn.id + "' can't make a wheel (" + *problem +
                          "); the built-in one serves");
        return table.inner;
    }
    return drawn;
}

void WheelOfFortuneController::Start() {
    // Holds back the turning and drawing in Update until StartPostPlayfab has built the wheels.
    canUpdate = false;
    eng::Ref<WheelOfFortuneController> self(this);
    LoginStart([self] {
        if (auto* s = self.Get()) s->StartPostPlayfab();
    });
}

void WheelOfFortuneController::ShowButton(const eng::Ref<Buttoner>& button, bool show) {
    if (auto* b = button.Get()) b->gameObject()->SetActive(show);
}

void WheelOfFortuneController::StartPostPlayfab() {
    IAP::Inst()->NotifyBeenLoggedIn();
    // Both wheels have to exist before the build steps below fill them by index.
    wheels.assign(2, WOF_Wheel{});
    if (auto* s = spinSound.Get()) spinLoopPlayer = s->Play();
    cameraMoveT = 0;
    moveCam = false;
    GenerateUILoader();
    if (auto* ui = genericUI.Get()) ui->InitFromController();
    eng::Ref<WheelOfFortuneController> self(this);
    auto bind = [self](eng::Ref<Buttoner>& button, void (WheelOfFortuneController::*action)()) {
        if (auto* b = button.Get())
            b->clickedCallback = [self, action] {
                if (auto* s = self.Get()) (s->*action)();
            };
    };
    bind(buttonSpin, &WheelOfFortuneController::SpinPressed);
    bind(buttonQuit, &WheelOfFortuneController::QuitPressed);
    bind(buttonUpgrade, &WheelOfFortuneController::UpgradePressed);
    // Both buttons stay hidden until StartPostPlayfabCR has waited for the store.
    ShowButton(buttonSpin, false);
    ShowButton(buttonUpgrade, false);
    itemInventoryID = ScreenTransfer::hasComeFromUI ? ScreenTransfer::inventoryItemIDToPerformActionOn : "";
    // The order matters: the segments are built from the prizes dealt here, and deleting after
    // building would remove the new ones too.
    for (int i = 0; i < 2; ++i) CreateWinDefs(i);
    for (int i = 0; i < 2; ++i) DeleteSegments(i);
    for (int i = 0; i < 2; ++i) BuildSegments(i);
    currentSegment = 0;
    currentLootBoxItem.reset();
    // Comes before StartPostPlayfabCR is started, because DoReset stops the controller's
    // coroutines.
    DoReset();
    canUpdate = true;
    GameVars::LogFTUE(FTUE_step::OPENED_SPINNER);
    StartCoroutine(StartPostPlayfabCR());
}

eng::Routine WheelOfFortuneController::StartPostPlayfabCR() {
    co_await IAP::Inst()->WaitForIAPToInitializeCR();
    const int chance = RemoteSettings::Settings().spinner_upgrade_percent_chance;
    // A chance of 30 offers the upgrade on a draw of 30 or less. The sash is a separate test on
    // the chance itself, switched on at 29 and off at 30.
    if (chance >= KXRandom::RandBetweenInt(0, 100)) {
        if (auto* t = buttonUpgradeText.Get())
            t->text = "Upgrade for " + IAP::Inst()->GetLocalizedPrice(kUpgradeProductID);
        ShowButton(buttonUpgrade, true);
        if (auto* sash = upgradeSashGO.Get()) sash->SetActive(chance < 30);
    }
    // Shown whether or not the upgrade is offered.
    ShowButton(buttonSpin, true);
}

// Deals the wheel from one of its candidate tables, picked at random. The old prizes are cleared
// first, so a wheel without a table ends up empty. An item's position becomes its area's colour
// index, which the later code also uses to tell areas apart.
void WheelOfFortuneController::CreateWinDefs(int index) {
    WOF_Wheel& wheel = GetWheel(index);
    wheel.winDefs.clear();
    wheel.areaDefs.clear();
    const WOF_WheelParams& params = GetWheelParams(index);
    if (params.lootBoxes.empty()) return;
    const LootBoxTypeDef* table = KXRandom::RandTInList(params.lootBoxes).Get();
    if (!table) return;
    const LootBoxTypeDefInner& contents = UsableContents(*table);
    int i = 0;
    for (const LootBoxItemDef& item : contents.items) {
        wheel.winDefs.push_back(item.CreateWinDef(0));
        wheel.areaDefs.push_back({wheel.winDefs.back(), i, item.spinnerPercentChance});
        ++i;
    }
}

void WheelOfFortuneController::DeleteSegments(int index) {
    eng::GameObject* centre = GetWheelParams(index).centreGO.Get();
    if (!centre) return;
    // Inactive segments are included, so none authored into the scene stays behind under the new
    // ones.
    for (auto* seg : centre->GetComponentsInChildren<WOF_Segment>(true)) eng::Destroy(seg->gameObject());
}

// Expands the areas into one entry per percent and notes the middle segment of each for its card.
// Areas of 50, 30 and 20 percent take segments 0 to 49, 50 to 79 and 80 to 99, with cards at 25,
// 65 and 90. The first segment of an area carries the border.
void WheelOfFortuneController::BuildSegList(int index) {
    WOF_Wheel& wheel = GetWheel(index);
    wheel.segDefList.clear();
    wheel.iconSegIndexList.clear();
    int before = 0;
    for (const WOF_AreaDef& area : wheel.areaDefs) {
        for (int s = 0; s < area.GetNumSegs(); ++s)
            wheel.segDefList.push_back({area.lootBoxItem, area.colorIndex, s == 0});
        wheel.iconSegIndexList.push_back(before + area.percent / 2);
        before += area.percent;
    }
}

void WheelOfFortuneController::BuildSegments(int index) {
    BuildSegList(index);
    WOF_Wheel& wheel = GetWheel(index);
    wheel.segGOList.clear();
    eng::GameObject* centre = GetWheelParams(index).centreGO.Get();
    if (!centre || !segmentPrefab) return;
    for (size_t idx = 0; idx < wheel.segDefList.size(); ++idx) {
        eng::GameObject* go = eng::Instantiate(segmentPrefab);
        if (!go) continue;
        KXUtils::SetTransformParentAndReset(go->transform(), centre->transform());
        // Segments are laid out in the negative direction: number 25 stands at -90 degrees, so
        // turning the wheel by +90 brings it to the zero position.
        go->transform()->SetRotation(eng::Quaternion::Euler(0, 0, static_cast<float>(idx) * -kSegmentDegrees));
        const WOF_SegDef& def = wheel.segDefList[idx];
        std::shared_ptr<eng::Material> colour;
        // Colours repeat when there are more areas than materials: with four materials, area 4
        // looks like area 0 but keeps its own index.
        if (!colorMaterials.empty())
            colour = colorMaterials[static_cast<size_t>(def.colorIndex) % colorMaterials.size()];
        if (auto* seg = go->GetComponent<WOF_Segment>()) {
            seg->InitFromController(def, colour, overlayMaterial);
            seg->SetDividerActive(def.hasBorder);
        }
        wheel.segGOList.emplace_back(go);
    }
    for (size_t i = 0; i < wheel.iconSegIndexList.size(); ++i) {
        const size_t segIndex = static_cast<size_t>(wheel.iconSegIndexList[i]);
        // An area of 0 percent would mount past the last segment.
        if (segIndex >= wheel.segGOList.size()) continue;
        eng::GameObject* segGO = wheel.segGOList[segIndex].Get();
        auto* seg = segGO ? segGO->GetComponent<WOF_Segment>() : nullptr;
        eng::Transform* mount = seg ? seg->iconPosition.Get() : nullptr;
        if (!mount) continue;
        // The scale is set on the mount, so the card placed under it inherits it.
        mount->localScale = {cardScale, cardScale, cardScale};
        AddCard(static_cast<int>(i), mount, seg->segDef.lootBoxItem);
    }
}

void WheelOfFortuneController::AddCard(int areaIndex, eng::Transform* mount, const LootBoxWinDef& win) {
    if (!awardCardPrefab) return;
    eng::GameObject* go = eng::Instantiate(awardCardPrefab);
    if (!go) return;
    KXUtils::SetTransformParentAndReset(go->transform(), mount);
    if (auto* card = go->GetComponent<ConsumableAwardCard>()) {
        card->InitFromController(transform(), win, areaIndex);
        card->SetVisible();
    }
}

// Puts the wheel into its free turn: state 0 at startVel with no friction, so it doesn't slow down
// until SpinPressedCR sets some. startVel has to be above zero, or the first update would count as
// the end of the spin and award a prize.
void WheelOfFortuneController::DoReset() {
    StopAllCoroutines();
    spinFriction = 0;
    state = 0;
    spinVel = startVel;
    ShowButton(buttonQuit, false);
}

void WheelOfFortuneController::Update() {
    UpdateSfx();
    if (!canUpdate) return;
    UpdateCam();
    const float dt = eng::Time::deltaTime();
    if (state == 0) {
        // At a speed of 90 and a friction of 30 the wheel stops after about three seconds.
        spinVel -= spinFriction * dt;
        if (spinVel <= 0) {
            spinVel = 0;
            // Leaving state 0 makes this branch run once, so one spin starts one award.
            state = 1;
            CoroutineManager::Inst()->StartCoroutine(DoAwardCR(eng::Ref<WheelOfFortuneController>(this)));
        }
        spinAng += spinVel * dt;
    }
    const eng::Quaternion turn = eng::Quaternion::Euler(0, 0, spinAng);
    for (int i = 0; i < 2; ++i)
        if (auto* centre = GetWheelParams(i).centreGO.Get()) centre->transform()->SetRotation(turn);
    // Kept before CaclulateSeg overwrites it, so that the tick sounds when the wheel enters
    // another area and not at every segment.
    const int previousType = currentSegType;
    CaclulateSeg();
    // The ticker follows the angle past the start of the area, so it swings at area borders and
    // not within them.
    tickerT = KXUtils::ScaleToPreLimit(0, 1, 0, tickerMaxAng, currentAnglePastSeg);
    if (auto* ticker = GetTickerGO(currentWheelIndex))
        ticker->transform()->localRotation =
            eng::Quaternion::Euler(0, 0, tickerAnimCurve.Evaluate(tickerT) * tickerRotMultiplier);
    if (currentSegType != previousType)
        if (auto* s = tickSound.Get()) s->Play();
    UpdateOverlays();
}

// Ties the loop's pitch and volume to the wheel's speed. It runs even while canUpdate is false,
// and does nothing until the loop has been started.
void WheelOfFortuneController::UpdateSfx() {
    AudioSysPlayer* loop = spinLoopPlayer.Get();
    if (!loop) return;
    const float x = KXUtils::ScaleToPreLimit(0, 1, spinSoundMinVel, spinSoundMaxVel, spinVel);
    loop->SetPitch(x, AudioSysPlayerApplySettingMode::ScaleBetweenRange);
    loop->SetVolume(x, AudioSysPlayerApplySettingMode::Multiplier);
}

// Turns the spin angle into the current segment, its area and its prize. An angle of 630 is 270
// within the turn, which gives segment 75; if its area starts at segment 50, or 180 degrees, the
// wheel is 90 degrees past that start. An empty wheel leaves the previous values as they are.
void WheelOfFortuneController::CaclulateSeg() {
    if (currentWheelIndex < 0 || currentWheelIndex >= static_cast<int>(wheels.size())) return;
    const WOF_Wheel& wheel = GetWheel(currentWheelIndex);
    if (wheel.segDefList.empty()) return;
    const float a = std::fmod(spinAng, 360.0f);
    currentSegment = static_cast<int>(a * 100 / 360);
    // Only a wheel of fewer than 100 segments leaves angles past its last one.
    const int last = static_cast<int>(wheel.segDefList.size()) - 1;
    if (currentSegment > last) currentSegment = last;
    if (currentSegment < 0) currentSegment = 0;
    const WOF_SegDef& seg = wheel.segDefList[static_cast<size_t>(currentSegment)];
    currentSegType = seg.colorIndex;
    currentLootBoxItem = seg.lootBoxItem;
    currentAnglePastSeg = std::fabs(static_cast<float>(GetStartOfCurrentSegment()) * kSegmentDegrees - a);
}

// Walks back from the current segment to the first one of the same area, wrapping from 0 to the
// last. It relies on CaclulateSeg having checked the wheel index and put currentSegment in range.
// A wheel with a single area has no border to find, so the walk ends after one round and returns
// 0.
int WheelOfFortuneController::GetStartOfCurrentSegment() const {
    const WOF_Wheel& wheel = wheels[static_cast<size_t>(currentWheelIndex)];
    const int n = static_cast<int>(wheel.segDefList.size());
    if (n == 0) return 0;
    int idx = currentSegment;
    const int type = wheel.segDefList[static_cast<size_t>(idx)].colorIndex;
    for (int steps = 0; steps < n; ++steps) {
        const int prev = (idx - 1 + n) % n;
        if (wheel.segDefList[static_cast<size_t>(prev)].colorIndex != type) return idx;
        idx = prev;
    }
    return 0;
}

void WheelOfFortuneController::UpdateOverlays() {
    if (currentWheelIndex < 0 || currentWheelIndex >= static_cast<int>(wheels.size())) return;
    for (auto& ref : GetWheel(currentWheelIndex).segGOList) {
        eng::GameObject* go = ref.Get();
        auto* seg = go ? go->GetComponent<WOF_Segment>() : nullptr;
        // The whole area under the pointer lights up, not just one segment.
        if (seg) seg->SetOverlayLevel(seg->segDef.colorIndex == currentSegType ? 1.0f : 0.0f);
    }
}

namespace {
eng::Vector3 Blend(eng::Vector3 a, eng::Vector3 b, float t) { return a + (b - a) * t; }
}  // namespace

void WheelOfFortuneController::UpdateCam() {
    const float dt = eng::Time::deltaTime();
    // After an upgrade the camera travels for one second from the first wheel's point A to the
    // second's. Otherwise it stays at the current wheel's point A and moves towards B once moveCam
    // is set.
    if (movingToNewWheel) {
        movingT += dt;
        if (movingT >= 1) {
            movingToNewWheel = false;
            movingT = 1;
            currentWheelIndex = 1;
        }
        // The curve's value is limited to 0 to 1, so the blend can't run past either end point.
        const float e = KXUtils::Limit(0.0f, 1.0f, camMoveCurve.Evaluate(movingT));
        camToPos = Blend(camParams1.camPosA, camParams2.camPosA, e);
        camLookAtToPos = Blend(camParams1.camLookAtPosA, camParams2.camLookAtPosA, e);
    } else {
        const WOF_WheelCamParams& p = GetCamParams(currentWheelIndex);
        if (moveCam) cameraMoveT = std::min(1.0f, cameraMoveT + camMoveSpeed * dt);
        const float e = KXUtils::Limit(0.0f, 1.0f, camMoveCurve.Evaluate(cameraMoveT));
        camToPos = Blend(p.camPosA, p.camPosB, e);
        camLookAtToPos = Blend(p.camLookAtPosA, p.camLookAtPosB, e);
    }
    if (auto* c = cam.Get()) {
        c->transform()->SetPosition(camToPos);
        c->transform()->SetRotation(MinigameFrame::LookRotation(camToPos, camLookAtToPos));
    }
}

void WheelOfFortuneController::SpinPressed() {
    // One spin a visit, and none while a bought upgrade may still change the wheel.
    if (spinPressed || purchasePending) return;
    spinPressed = true;
    ShowButton(buttonUpgrade, false);
    CoroutineManager::Inst()->StartCoroutine(SpinPressedCR(eng::Ref<WheelOfFortuneController>(this)));
}

// The wheel keeps turning at full speed for a random time after the press, so the stopping point
// isn't fixed by the moment of the press. Friction and the camera's move towards point B then
// begin together.
eng::Routine WheelOfFortuneController::SpinPressedCR(eng::Ref<WheelOfFortuneController> self) {
    WheelOfFortuneController* s = self.Get();
    if (!s) co_return;
    s->cameraMoveT = 0;
    s->moveCam = false;
    s->ShowButton(s->buttonSpin, false);
    const float wait = KXRandom::RandBetweenFloat(s->waitTimeMin, s->waitTimeMax);
    co_await eng::WaitForSeconds(wait);
    // The screen may have been closed during the wait, so the pointer from before it must not be
    // used.
    s = self.Get();
    if (!s) co_return;
    s->moveCam = true;
    s->spinFriction = s->slowdownFriction;
}

eng::Routine WheelOfFortuneController::DoAwardCR(eng::Ref<WheelOfFortuneController> self) {
    WheelOfFortuneController* s = self.Get();
    if (!s) co_return;
    s->ShowButton(s->buttonSpin, false);
    // The speed is already zero, so this reads the segment at the final angle.
    s->CaclulateSeg();
    // The spinner is used up on the backend; the prize does not wait for its answer.
    if (!s->itemInventoryID.empty()) InventorySys::ConsumeInventoryItem(s->itemInventoryID, nullptr, nullptr);
    if (s->currentLootBoxItem) {
        const LootBoxWinDef win = *s->currentLootBoxItem;
        s->StartWinPopup(win);
        win.AwardItem();
        GameVars::SendLootBoxEvent({win}, PlayFabCustomEvent_customevent_lootbox_category::SPINNER);
    }
    // The way out appears two seconds after the award. The currencies are downloaded even if the
    // controller is gone by then.
    co_await eng::WaitForSeconds(2);
    if ((s = self.Get())) s->ShowButton(s->buttonQuit, true);
    PlayFabHelper::DownloadPlayerCurrencies_Always(nullptr);
}

void WheelOfFortuneController::StartWinPopup(const LootBoxWinDef& win) {
    UI_Minigame_GenericWinPopup::Create(winPopupPrefab, popupHolder.Get(), win);
}

std::optional<svc::backend::CatalogItem> WheelOfFortuneController::GetItem() {
    // The entry is checked for before it is dereferenced; UpgradePressed handles a missing one.
    if (!CatalogSys::CatalogItemExists(kUpgradeProductID)) return std::nullopt;
    return *CatalogSys::GetCatalogItem(kUpgradeProductID);
}

void WheelOfFortuneController::UpgradePressed() {
    if (purchasePending || spinPressed) return;
    // Without the cached catalog entry the store still knows the product by its id.
    svc::backend::CatalogItem item;
    if (auto cached = GetItem())
        item = *cached;
    else
        item.ItemId = kUpgradeProductID;
    // Set before the purchase starts, so that an answer arriving at once can still clear it. Until
    // then it blocks both a spin and a second purchase.
    purchasePending = true;
    eng::Ref<WheelOfFortuneController> self(this);
    IAP::Inst()->BuyProductID(item.ItemId, [self, item](bool success, const std::string& error) {
        WheelOfFortuneController* s = self.Get();
        if (!s) return;
        if (success) {
            eng::Log::Info("Buy Product Success");
            s->PurchaseSuccess(item);
        } else {
            s->PurchaseFail(item, error);
        }
    });
}

// purchasePending stays set here; UpgradeComplete clears it, so no spin can start before the
// better wheel is in place.
void WheelOfFortuneController::PurchaseSuccess(const svc::backend::CatalogItem& item) {
    ShowButton(buttonUpgrade, false);
    eng::Ref<WheelOfFortuneController> self(this);
    PurchasingSys::PurchaseSuccess(
        genericUI.Get(), item,
        [self] {
            if (auto* s = self.Get()) s->UpgradeComplete();
        },
        false);
}

// Frees the spin button again on the first wheel. The upgrade button stays hidden, as it is shown
// only once, in StartPostPlayfabCR.
void WheelOfFortuneController::PurchaseFail(const svc::backend::CatalogItem& item, const std::string& error) {
    ShowButton(buttonUpgrade, false);
    PurchasingSys::PurchaseFail(genericUI.Get(), item, error);
    eng::Log::Info("Buy Product Fail");
    purchasePending = false;
}

void WheelOfFortuneController::UpgradeComplete() {
    movingT = 0;
    movingToNewWheel = true;
    // Switched at once and not at the end of the camera's travel, so the segment, prize, ticker
    // and highlights already belong to the second wheel.
    currentWheelIndex = 1;
    purchasePending = false;
}

void WheelOfFortuneController::QuitPressed() { PopScreenPressed(nullptr); }

eng::GameObject* WheelOfFortuneController::GetTickerGO(int index) const {
    // A wheel without a ticker gives null, and Update then skips the ticker's rotation.
    if (index < 0 || index >= static_cast<int>(tickerGOs.size())) return nullptr;
    return tickerGOs[static_cast<size_t>(index)].Get();
}
