/*
 * Moves saved tickets into the prize bar and pays a chest each time the bar fills. Start shows the
 * chest's picture, a snapshot of its 3D model or else its flat texture, and binds the button.
 * UseTicketsPressed hides the buttons and starts a coroutine that takes tickets out of the
 * HighRollerAdvance currency and adds them to the saved numTickets. The coroutine draws nothing
 * itself: Update reads both counts and redraws the texts and the bar while it runs.
 */
#include "bingo/UI_Prelevel_HighRoller_Progress.h"

#include "bingo/HighRollersDB.h"
#include "economy/CurrencySys.h"
#include "foundation/anim/RenderTextureObjRenderer.h"
#include "economy/InventoryItemDef.h"
#include "economy/InventorySys.h"
#include "foundation/core/KXUtils.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/RemoteSettings.h"
#include "foundation/state/SaveData.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"

void UI_Prelevel_HighRoller_Progress::Start() {
    if (const HighRollersDB* db = HighRollersDB::Get())
        if (const InventoryItemDef* chest = db->GetRewardItem()) {
            // The snapshot goes first; the flat texture steps in when it left the picture empty,
            // for example because the template has no RenderTextureObjRenderer.
            Take3DItemSnapshot(chest->threeDeePrefab, 0);
            if (auto* raw = rewardItemRawImage.Get(); raw && raw->texture.empty()) raw->texture = chest->texture2D;
        }
    eng::Ref<UI_Prelevel_HighRoller_Progress> self(this);
    if (auto* b = buttonUseTickets.Get())
        b->clickedCallback = [self] {
            if (auto* s = self.Get()) s->UseTicketsPressed();
        };
    if (auto* panel = useTicketsPanel.Get())
        panel->SetActive(CurrencySys::GetCurrency(CurrencyType::HighRollerAdvance) > 0);
}

void UI_Prelevel_HighRoller_Progress::Take3DItemSnapshot(const std::string& threeDeePrefab, int index) {
    eng::GameObject* go = eng::Instantiate(eng::PrefabRegistry::Get(threeDeePrefab));
    if (!go) return;
    KXUtils::SetTransformParentAndReset(go->transform(), transform());
    // Far from the screen's own content, and from other snapshots' models.
    go->transform()->SetPosition({index * 1000.0f + 1000.0f, 10000.0f, 0.0f});
    auto* model = go->GetComponent<RenderTextureObjRenderer>();
    if (!model) return;
    // A temporary texture has to be handed back, so it is kept in snapshot until OnDestroy
    // releases it. The picture refers to it by name.
    snapshot = eng::RenderTexture::GetTemporary(256, 256, 24, KXUtils::GetSmallestSupportedRenderTextureFormat());
    model->DisableCamera();
    model->TakeSnapshot(snapshot);
    if (auto* raw = rewardItemRawImage.Get()) raw->texture = snapshot->name;
}

void UI_Prelevel_HighRoller_Progress::OnDestroy() {
    if (snapshot) eng::RenderTexture::ReleaseTemporary(snapshot);
    snapshot.reset();
}

void UI_Prelevel_HighRoller_Progress::Update() {
    const int perPrize = RemoteSettings::Settings().gp_highroller_numTicketsPerPrize;
    const int tickets = GameVars::saveState.highRollers.numTickets;
    if (auto* t = textNumToAdd.Get())
        t->text = std::to_string(CurrencySys::GetCurrency(CurrencyType::HighRollerAdvance));
    if (auto* t = textBingoLevel.Get()) t->text = std::to_string(tickets) + " / " + std::to_string(perPrize);
    if (auto* bar = fillBar.Get())
        bar->SetFillAmount(perPrize == 0
                               ? 0.0f
                               : KXUtils::ScaleTo(0, 1, 0, static_cast<float>(perPrize), static_cast<float>(tickets)));
    if (eng::Input::GetKeyDown(eng::KeyCode::T)) {
        CurrencySys::AddCurrency(CurrencyType::HighRollerAdvance, 100);
        // The panel may have been hidden for lack of tickets, and now there are some to use.
        if (auto* panel = useTicketsPanel.Get()) panel->SetActive(true);
    }
}

void UI_Prelevel_HighRoller_Progress::UseTicketsPressed() {
    // A second run at the same time would move the same tickets again, since each run reads its
    // own total at the start.
    if (isMoving) return;
    if (auto* panel = useTicketsPanel.Get()) panel->SetActive(false);
    if (auto* g = genericUI.Get()) g->ShowAllButtons(false);
    StartCoroutine(UseTicketsPressedCR());
}

// Large amounts go fast and slow down towards the end. From 1500 tickets it takes 5 frames of 100,
// then 90 of 10, then 100 of 1. The step is never larger than what remains, so the loop that uses
// it lands exactly on the total.
int UI_Prelevel_HighRoller_Progress::StepFor(int remaining) {
    if (remaining <= 100) return 1;
    if (remaining <= 1000) return 10;
    return 100;
}

eng::Routine UI_Prelevel_HighRoller_Progress::UseTicketsPressedCR() {
    isMoving = true;
    // Read once, so tickets that arrive during the run stay in the currency for the next press.
    const int n = CurrencySys::GetCurrency(CurrencyType::HighRollerAdvance);
    const int perPrize = RemoteSettings::Settings().gp_highroller_numTicketsPerPrize;
    auto& highRollers = GameVars::saveState.highRollers;
    int done = 0;
    while (done < n) {
        const int step = StepFor(n - done);
        for (int unit = 0; unit < step; ++unit) {
            // Tickets move one by one even in a step of 100, so the two counts agree whenever a
            // chest popup interrupts the step.
            CurrencySys::AddCurrency(CurrencyType::HighRollerAdvance, -1);
            highRollers.numTickets += 1;
            // With a prize size of 50, the ticket that lifts 49 to 50 pays a chest and leaves 0 in
            // the bar. A size of 0 or less pays none and the tickets just pile up.
            if (perPrize <= 0 || highRollers.numTickets < perPrize) continue;
            highRollers.numTickets -= perPrize;
            eng::Log::Info("Awarded chest " + std::to_string(highRollers.numPrizesAwarded));
            highRollers.numPrizesAwarded += 1;
            const HighRollersDB* db = HighRollersDB::Get();
            if (!db) continue;
            if (const InventoryItemDef* chest = db->GetRewardItem())
                InventorySys::AwardInventoryItem(*chest, true, nullptr);
            if (UI_GenericSetup* g = genericUI.Get()) {
                StorylineNode node = db->storylineOpenChest;
                // The rest of the step waits here until the story popup is done.
                co_await g->ShowStoryline(node, "");
            }
        }
        done += step;
        co_await eng::EndOfFrame();
    }
    if (auto* g = genericUI.Get()) g->ShowAllButtons(true);
    SaveData::LocalSaveAll();
    isMoving = false;
}
