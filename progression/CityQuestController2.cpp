/*
 * Runs a visit to the litter street: saved tokens become litter on the road, the road rolls past
 * the avatar, and filled chests lead to a bin the player taps. VisitSequenceCR sets up each phase
 * and then waits for the state to change, which the button, the bin or Step does. Step moves the
 * street each frame and PickUp books each piece. Tokens and totals live in the saved game state.
 * Callbacks and coroutines hold a Self reference and look the controller up again after each wait,
 * as it may be gone by then.
 */
#include "progression/CityQuestController2.h"

#include <algorithm>

#include "backend/PlayFabHelper.h"
#include "backend/SystemConsts.h"
#include "bingo/BingoGameplaySettings.h"
#include "economy/CurrencySys.h"
#include "economy/InventorySys.h"
#include "foundation/core/KXRandom.h"
#include "foundation/core/KXUtils.h"
#include "foundation/core/ScreenTransfer.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/SaveData.h"
#include "foundation/state/SaveState_GameVars.h"
#include "foundation/ui/GlobalUIController.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "progression/CityQuestDB.h"

namespace {
constexpr CurrencyType kTokens = CurrencyType::CityQuestTokens;
SaveState_CityQuest& Quest() { return GameVars::saveState.cityQuest; }
int PerChest() {
    const CityQuestDB* db = CityQuestDB::Get();
    // Without a database the size is 0 and the hub still draws.
    return db ? db->numLittersPerChest : 0;
}
}  // namespace

// ---------------------------------------------------------------- the hub's queries

std::string CityQuestController2::GetAreaName() {
    const CityQuestSegmentArea* area = CityQuestDB::GetCurrentArea();
    return area ? area->displayName : std::string();
}

float CityQuestController2::GetAreaFillBarValue() {
    const CityQuestDB* db = CityQuestDB::Get();
    const int perArea = db ? db->numLittersPerArea : 0;
    // Covers both a missing database and an unset size, either of which would leave the bar an
    // empty range.
    if (perArea == 0) return 0;
    // The bar spans the current area only: with 100 pieces per area and area index 2, it runs from
    // a total of 200 to 300.
    const float start = static_cast<float>(CityQuestDB::GetCurrentAreaInfinite()) * static_cast<float>(perArea);
    return KXUtils::ScaleTo(0, 1, start, start + static_cast<float>(perArea), static_cast<float>(Quest().litterTotal));
}

// ---------------------------------------------------------------- start

void CityQuestController2::Start() {
    // The login may finish after this controller is destroyed; the callback then finds nothing and
    // does nothing.
    Self self(this);
    LoginStart([self] {
        if (auto* s = self.Get()) s->StartPostPlayfab();
    });
}

void CityQuestController2::StartPostPlayfab() {
    if (auto* g = genericUI.Get()) g->InitFromController();
    GenerateUILoader();
    Self self(this);
    if (auto* b = buttonApplyTokens.Get())
        b->AddButton([self] {
            if (auto* s = self.Get()) s->ApplyTicketsPressed();
        });
    if (auto* b = buttonPlayBingo.Get())
        b->AddButton([self] {
            if (auto* s = self.Get()) s->PlayBingoPressed();
        });
    if (auto* a = avatar.Get()) {
        a->transform()->localPosition = avatarStartPos;
        a->transform()->localScale = avatarScale;
    }
    ShowHint(false);
    // When the scene was not entered from the UI, the test amounts replace the saved tokens and
    // litter total. This has to come before the street is built and the visit starts, as both
    // depend on these amounts.
    if (!ScreenTransfer::hasComeFromUI) {
        CurrencySys::SetCurrencyDebug(kTokens, TEST_tokensToAdd);
        Quest().litterTotal = TEST_initialTokens;
    }
    AddSegments();
    // Only the first leaderboard definition is loaded; an empty list leaves the visit without a
    // board.
    if (!leaderboardDefs.empty()) LoadLeaderboard(leaderboardDefs[0].playfabID);
    StartCoroutine(VisitSequenceCR(self));
}

// PickUp saves only when a chest is earned, so this keeps the pieces collected since then.
void CityQuestController2::OnDestroy() { SaveData::LocalSaveAll(); }

// ---------------------------------------------------------------- the visit

eng::Routine CityQuestController2::VisitSequenceCR(Self self) {
    // The raw pointer is good only until the next co_await. After each wait it is fetched again,
    // and the coroutine ends if the controller is gone.
    CityQuestController2* s = self.Get();
    if (!s) co_return;
    s->litterCollectedThisRound = 0;
    // Opens Step, which does nothing until the login and the setup are finished.
    s->isReady = true;
    // Without tokens there is nothing to collect, so the visit goes straight to the bingo button.
    if (CurrencySys::GetCurrency(kTokens) > 0) {
        if (auto* g = s->genericUI.Get()) g->ShowAllButtons(false);
        s->numPrizesAwardedThisRound = 0;
        // Must be set before AddLitterPickups, which spreads the litter over this distance.
        s->distanceToWalk = 20;
        s->AddLitterPickups();
        s->ShowHint(false);
        s->ShowButton(s->buttonPlayBingo, false);
        s->ShowButton(s->buttonApplyTokens, true);
        s->state = State::WaitingToAdvance;
        while (self && self->state == State::WaitingToAdvance) co_await eng::NextFrame();
        if (!(s = self.Get())) co_return;

        s->state = State::Advancing;
        s->ShowButton(s->buttonPlayBingo, false);
        s->ShowButton(s->buttonApplyTokens, false);
        // Step adds to this each frame and ends the Advancing state once it reaches
        // distanceToWalk.
        s->walkDistance = 0;
        while (self && self->state == State::Advancing) co_await eng::NextFrame();
        if (!(s = self.Get())) co_return;

        // One bin serves the whole walk, however many chests were earned; with none earned, the
        // bin phase is skipped.
        if (s->numPrizesAwardedThisRound > 0) {
            s->AddBins();
            s->state = State::WaitingForBinClick;
            s->ShowHint(true);
            while (self && self->state == State::WaitingForBinClick) co_await eng::NextFrame();
            if (!self) co_return;
            eng::Routine fill = BinSequenceCR(self);
            co_await std::move(fill);
            if (!(s = self.Get())) co_return;
        }
    }
    if (auto* g = s->genericUI.Get()) g->ShowAllButtons(true);
    s->state = State::WaitingForBingo;
    s->ShowHint(false);
    s->ShowButton(s->buttonPlayBingo, true);
    s->ShowButton(s->buttonApplyTokens, false);
    // Reached by visits without tokens too, which report 0 pieces for the round.
    s->SendStats();
}

// Plays out the tapped bin: lid, falling litter, removal, then the stories. It awards nothing
// itself, so being cut short at a wait costs the player only the show.
eng::Routine CityQuestController2::BinSequenceCR(Self self) {
    CityQuestController2* s = self.Get();
    if (!s) co_return;
    if (auto* def = s->soundSelectBin.Get()) def->Play();
    s->ShowHint(false);
    if (auto* b = s->bin.Get()) b->OpenLid();
    co_await eng::WaitForSeconds(0.5f);
    if (!(s = self.Get())) co_return;
    co_await eng::WaitForSeconds(s->secondBetweenBinFillItems);
    for (int i = 0; i < kBinLitterPieces; ++i) {
        if (!(s = self.Get())) co_return;
        s->GenerateBinLitter();
        // No pause after the last piece, because the one-second wait below follows it.
        if (i + 1 < kBinLitterPieces) co_await eng::WaitForSeconds(s->secondBetweenBinFillItems);
    }
    if (!(s = self.Get())) co_return;
    s->state = State::BinFilled;
    co_await eng::WaitForSeconds(1);
    if (!(s = self.Get())) co_return;
    if (auto* b = s->bin.Get()) eng::Destroy(b->gameObject());
    s->bin = nullptr;
    // The chests went into the inventory as they were earned; the stories tell of them now.
    const int chests = s->numPrizesAwardedThisRound;
    // One story for each chest of this walk, shown one after another as each popup is awaited.
    for (int i = 0; i < chests; ++i) {
        if (!(s = self.Get())) co_return;
        UI_GenericSetup* g = s->genericUI.Get();
        const StorylineNode* node = s->storylineOpenChest.Get();
        // A missing UI or story ends only the stories; the visit still goes on to the bingo
        // button.
        if (!g || !node) break;
        eng::Routine story = g->ShowStoryline(*node, "");
        co_await std::move(story);
    }
}

// ---------------------------------------------------------------- buttons

void CityQuestController2::ApplyTicketsPressed() {
    // Presses in other states are ignored, so a second tap cannot restart a walk that is under way
    // or finished.
    if (state == State::WaitingToAdvance) state = State::Advancing;
}

void CityQuestController2::PlayBingoPressed() {
    BingoGameplaySettings::mode = GameplayMode::CityQuest;
    GlobalUIController::StartScreen(SystemConsts::scene_prelevel_and_powerups, true);
}

void CityQuestController2::LitterBinClicked() {
    // Leaving WaitingForBinClick releases the wait in VisitSequenceCR; further taps on the same
    // bin then have no effect.
    if (state == State::WaitingForBinClick) state = State::BinFilling;
}

void CityQuestController2::ShowButton(const eng::Ref<Buttoner>& button, bool show) {
    if (auto* b = button.Get()) b->gameObject()->SetActive(show);
}

void CityQuestController2::ShowHint(bool show) {
    if (auto* go = tapATrashCanSign.Get()) go->SetActive(show);
}

// ---------------------------------------------------------------- statistics and leaderboard

void CityQuestController2::SendStats() {
    StatisticUpdateList stats = GameVars::CreateStatList();
    // The daily figure sent is what this visit collected, while the total is the whole saved
    // count.
    GameVars::AddStatToList(stats, "city_quest_daily", litterCollectedThisRound);
    GameVars::AddStatToList(stats, "city_quest_total", Quest().litterTotal);
    PlayFabHelper::StartWritePlayerStatistics(std::move(stats), nullptr);
}

void CityQuestController2::LoadLeaderboard(const std::string& statName) {
    Self self(this);
    // Copied so that the reply is compared with the number requested, even if the field changes in
    // the meantime.
    const int wanted = numLeaderboardItemsToLoad;
    PlayFabHelper::DownloadLeaderboardAroundPlayer(
        statName, wanted,
        [self, wanted](const svc::backend::GetLeaderboardResult& result) {
            auto* s = self.Get();
            if (!s) return;
            // A short board (a new statistic, few players) is not shown at all.
            if (static_cast<int>(result.Leaderboard.size()) != wanted) return;
            s->AddItemsFromResult(result.Leaderboard);
        },
        [](const PlayFabHelper::Error&) {});
}

void CityQuestController2::AddItemsFromResult(const std::vector<svc::backend::PlayerLeaderboardEntry>& entries) {
    leaderboardList.clear();
    hasLeaderboard = true;
    // Cleared first, so that a result without the player's own entry leaves no link to an earlier
    // row.
    playerLeaderboardItem = nullptr;
    eng::GameObject* holder = progressHolderGO.Get();
    if (!holder || !leaderboardItemPrefab) return;
    for (const auto& entry : entries) {
        eng::GameObject* go = eng::Instantiate(leaderboardItemPrefab);
        auto* row = go ? go->GetComponent<CityQuestLeaderboardItem>() : nullptr;
        if (!row) continue;
        KXUtils::SetTransformParentAndReset(go->transform(), holder->transform(), 1);
        if (!row->InitFromContoller(entry)) {
            eng::Log::Warning("City quest: a leaderboard entry without a player id was dropped");
            eng::DestroyImmediate(go);
            continue;
        }
        leaderboardList.emplace_back(row);
        // Kept so that PickUp can raise the player's own row without another download.
        if (row->id == PlayFabHelper::currentLoggedInPlayFabID) playerLeaderboardItem = row;
    }
    UpdateLeaderboardOnChange();
}

void CityQuestController2::UpdateLeaderboardOnChange() {
    if (!hasLeaderboard) return;
    std::vector<CityQuestLeaderboardItem*> rows;
    for (const auto& ref : leaderboardList)
        if (auto* row = ref.Get()) rows.push_back(row);
    std::stable_sort(rows.begin(), rows.end(),
                     [](const CityQuestLeaderboardItem* a, const CityQuestLeaderboardItem* b) {
                         // Ids break ties, so equal scores keep the same order at each sort.
                         // Because the list is then reversed on screen, the larger id of two equal
                         // rows stands higher.
                         return a->value != b->value ? a->value < b->value : a->id < b->id;
                     });
    // Each one to the top in turn: the highest value ends up first.
    for (CityQuestLeaderboardItem* row : rows) row->transform()->SetAsFirstSibling();
}

// ---------------------------------------------------------------- the street

void CityQuestController2::AddSegments() {
    segments.clear();
    hasSegments = true;
    // The position uses the number of pieces actually added, not i, so a piece that fails to load
    // leaves no gap. With a size of 10 the pieces stand at 0, 10, 20 and so on.
    for (int i = 0; i < numSegments; ++i) AddSegment({0, 0, segSizeZ * static_cast<float>(segments.size())});
}

void CityQuestController2::AddSegment(eng::Vector3 position) {
    // Looked up for each piece, so when pickups lead into a new area during a walk, the pieces
    // added from then on have its look.
    const CityQuestSegmentArea* area = CityQuestDB::GetCurrentArea();
    if (!area || area->segmentPrefabs.empty()) return;
    const std::string name =
        TEST_justUseLastSegInList ? area->segmentPrefabs.back() : KXRandom::RandTInList(area->segmentPrefabs);
    eng::GameObject* go = eng::Instantiate(eng::PrefabRegistry::Get(name), transform(), false);
    auto* segment = go ? go->GetComponent<CityQuestSegment>() : nullptr;
    if (!segment) {
        // The prefab was created but has no segment component, so the stray object is removed
        // again.
        if (go) eng::DestroyImmediate(go);
        eng::Log::Error("City quest: no road piece '" + name + "'");
        return;
    }
    go->transform()->localPosition = position;
    go->transform()->localRotation = eng::Quaternion::identity();
    // Appended at the end for new and recycled pieces alike, which keeps the list ordered from
    // near to far.
    segments.emplace_back(segment);
    segment->InitFromController(this, buildingScale);
}

void CityQuestController2::AddLitterPickups() {
    litterPickups.clear();
    // One piece of litter for each token; PickUp takes the tokens back one at a time.
    const int n = CurrencySys::GetCurrency(kTokens);
    const UI_Quest_Avatar* a = avatar.Get();
    const float z0 = a ? a->transform()->localPosition.z : 0;
    for (int i = 0; i < n; ++i) {
        const float x = KXRandom::RandBetweenFloat(-1, 1);
        // The first piece lies 1 unit ahead of the avatar and the last at the end of the walk:
        // from z0 = 0 over a distance of 20 they run from 1 to 20.
        const float z =
            KXUtils::ScaleTo(z0 + 1, z0 + distanceToWalk, 0, static_cast<float>(n - 1), static_cast<float>(i));
        eng::GameObject* go = eng::Instantiate(litterPickupPrefab, transform(), false);
        auto* piece = go ? go->GetComponent<CityQuestLitterPickup>() : nullptr;
        if (!piece) continue;
        go->transform()->localPosition = {x, 0, z};
        piece->InitFromController_Road();
        litterPickups.emplace_back(piece);
    }
}

void CityQuestController2::UpdateLitterPickups(float dt) {
    const UI_Quest_Avatar* a = avatar.Get();
    const float avatarZ = a ? a->transform()->localPosition.z : 0;
    for (const auto& ref : litterPickups) {
        CityQuestLitterPickup* piece = ref.Get();
        if (!piece || !piece->CanUpdateMovement()) continue;
        // The same speed as the road pieces in Step, so the litter appears to lie still on the
        // street.
        piece->transform()->localPosition += eng::Vector3{0, 0, -speedZ * dt};
        // A piece counts once it has passed behind the avatar's z; the sideways offset plays no
        // part.
        if (piece->transform()->localPosition.z < avatarZ && piece->CanPickup()) PickUp(*piece);
    }
}

// Books one piece: a token is spent, the round and saved totals rise, and a full chest is granted
// at once.
void CityQuestController2::PickUp(CityQuestLitterPickup& piece) {
    // Raises the player's row on screen right away; the statistics are sent only at the end of the
    // visit.
    if (auto* own = playerLeaderboardItem.Get()) {
        ++own->value;
        own->SetValueText();
        UpdateLeaderboardOnChange();
    }
    if (auto* def = soundLitterPickup.Get()) def->Play();
    // Read before the total goes up, so the threshold below belongs to the chest being filled and
    // not to the one after it.
    const int chest = CityQuestDB::GetCurrentChestAreaInfinite();
    ++litterCollectedThisRound;
    ++Quest().litterTotal;
    // Spent piece by piece, so leaving in the middle of a walk keeps the tokens whose litter was
    // not reached.
    CurrencySys::AddCurrency(kTokens, -1);
    const CityQuestDB* db = CityQuestDB::Get();
    // With 10 pieces per chest and chest index 2, the piece that brings the total to 30 earns the
    // chest.
    if (db && Quest().litterTotal >= db->numLittersPerChest * (chest + 1)) {
        ++Quest().numPrizesAwarded;
        ++numPrizesAwardedThisRound;
        // Granted the moment it is earned and saved with the litter total behind it, so a visit
        // that ends before the bin is tapped loses no chest.
        InventorySys::AwardInventoryItems(db->binInventoryItem, 1, true, nullptr);
        SaveData::LocalSaveAll();
    }
    if (litterPickupParticle) {
        // Attached to the second road piece, the burst drifts along with the street; without one
        // it has no parent.
        eng::Transform* parent = segments.size() > 1 && segments[1].Get() ? segments[1]->transform() : nullptr;
        const eng::Vector3 at = piece.transform()->position();
        if (eng::GameObject* burst = eng::Instantiate(litterPickupParticle, parent, false)) {
            // Set in world space after parenting, so the burst appears at the litter whatever its
            // parent's position.
            burst->transform()->SetPosition(at);
            burst->transform()->localRotation = eng::Quaternion::identity();
        }
    }
    piece.StartPickup();
}

void CityQuestController2::UpdateButtonText() {
    const int c = CityQuestDB::GetCurrentChestAreaInfinite();
    const int p = PerChest();
    const int total = Quest().litterTotal;
    if (auto* t = applyTokensAmtText.Get()) t->text = std::to_string(CurrencySys::GetCurrency(kTokens));
    // Shows the running total against the end of the current chest: with 10 per chest, index 2 and
    // a total of 25, the text is "25 / 30" and the bar covers 20 to 30.
    if (auto* t = litterAmountText.Get()) t->text = std::to_string(total) + " / " + std::to_string((c + 1) * p);
    if (auto* bar = litterFillBar.Get())
        bar->SetFillAmount(KXUtils::ScaleTo(0, 1, static_cast<float>(c * p), static_cast<float>((c + 1) * p),
                                            static_cast<float>(total)));
    if (auto* t = nextAreaText.Get()) t->text = GetAreaName();
    if (auto* bar = areaFillBar.Get()) bar->SetFillAmount(GetAreaFillBarValue());
}

// ---------------------------------------------------------------- the bin

void CityQuestController2::AddBins() {
    const UI_Quest_Avatar* a = avatar.Get();
    // Placed relative to where the avatar stands, or at the bare offset when there is no avatar.
    const eng::Vector3 at = (a ? a->transform()->localPosition : eng::Vector3{}) + binOffset;
    eng::GameObject* go = eng::Instantiate(binPrefab, transform(), false);
    auto* b = go ? go->GetComponent<CityQuestLitterBin>() : nullptr;
    if (!b) return;
    go->transform()->localPosition = at;
    go->transform()->localRotation = eng::Quaternion::Euler(0, binRotation, 0);
    b->InitFromController(this);
    // Kept for BinSequenceCR, which opens the bin, sends litter to it, then destroys it and clears
    // this reference.
    bin = b;
}

void CityQuestController2::GenerateBinLitter() {
    ++binLitterGenerated;
    // The same prefab as the road litter, but without the street as its parent and told to move to
    // the bin. These pieces are for show and change no totals or tokens.
    eng::GameObject* go = eng::Instantiate(litterPickupPrefab);
    if (auto* piece = go ? go->GetComponent<CityQuestLitterPickup>() : nullptr)
        piece->InitFromController_MoveToBin(bin.Get());
}

// ---------------------------------------------------------------- each frame

void CityQuestController2::Update() { Step(eng::Time::deltaTime()); }

// Refreshes the texts and bars each frame once the visit is ready, but moves the street only while
// Advancing. Distances are scaled by dt, so the speed does not depend on the frame rate.
void CityQuestController2::Step(float dt) {
    if (!isReady) return;
    if (auto* layout = leaderboardLayoutGroup.Get()) layout->spacing = static_cast<float>(leaderboardYSpacing);
    UpdateButtonText();
    if (auto* curver = worldCurverScript.Get()) curver->curveStrength = worldCurveValue;
    if (!hasSegments) return;
    UI_Quest_Avatar* a = avatar.Get();
    if (a) {
        // The idle pose is the default of each frame and Advancing overrides it below, so the
        // avatar returns to idle by itself when the walk ends.
        a->SetAnimSpeed(0);
        a->character_rot = avatar_idle_rot;
    }
    if (state == State::Advancing) {
        if (a) {
            a->character_rot = 0;
            a->character_speed = 1000;
        }
        UpdateLitterPickups(dt);
        int recycle = -1;
        for (size_t i = 0; i < segments.size(); ++i) {
            CityQuestSegment* seg = segments[i].Get();
            if (!seg) continue;
            seg->transform()->localPosition += eng::Vector3{0, 0, -speedZ * dt};
            // Only marks the piece, as erasing inside the loop would shift the indexes still to be
            // visited. If several qualify, the last one found is taken and the others wait for
            // later frames.
            if (seg->transform()->localPosition.z < minPosZ) recycle = static_cast<int>(i);
        }
        // One piece a frame goes round to the far end, so the street stays numSegments long.
        if (recycle >= 0) {
            CityQuestSegment* seg = segments[static_cast<size_t>(recycle)].Get();
            // Copied before the old piece is destroyed, since the replacement is placed from it.
            const eng::Vector3 p = seg->transform()->localPosition;
            segments.erase(segments.begin() + recycle);
            eng::Destroy(seg->gameObject());
            // With five pieces of size 10, one at -12 is replaced at 38, one length beyond the
            // farthest at 28. The replacement is newly chosen from the current area.
            AddSegment({p.x, p.y, p.z + segSizeZ * static_cast<float>(numSegments)});
        }
        // Added after the litter has moved, so the frame that completes the walk still picks up
        // what it passed.
        walkDistance += speedZ * dt;
        if (walkDistance >= distanceToWalk) state = State::FinishedAdvancing;
    }
    // Comes last, so the avatar works with the rotation and speed chosen in this frame.
    if (a) a->UpdateFromController();
}
