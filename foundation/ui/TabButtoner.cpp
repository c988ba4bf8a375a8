/*
 * Runs groups of tabs in which choosing one deselects the others. A click or a group call ends in
 * Select, which switches the linked panel, changes the state and starts the matching animations;
 * Update advances only the instance that fits the current state. Groups have no object of their
 * own: GroupTabs searches the scene on each call, so tabs added later are picked up.
 */
#include "foundation/ui/TabButtoner.h"

#include "foundation/audio/AudioSys.h"
#include "foundation/core/PrefabDB.h"
#include "platform/engine/Time.h"

namespace {
void PlayAll(const std::vector<eng::Ref<KXAnim::Animer>>& animers) {
    for (auto& a : animers)
        if (auto* x = a.Get()) x->PlayAnimer();
}
}  // namespace

void TabButtoner::DoInit() {
    // Keeps a later Start from resetting a tab that a group call has already set up.
    if (hasInitialized) return;
    hasInitialized = true;
    state = State::Deselected;
    animerInstance_selected = Animer_Instance::FromPreset(this, anim_selected.Get());
    animerInstance_deselected = Animer_Instance::FromPreset(this, anim_deselected.Get());
}

void TabButtoner::Update() {
    float dt = eng::Time::deltaTime();
    if (state == State::Deselected && animerInstance_deselected) animerInstance_deselected->UpdateFromController(dt);
    if (state == State::Selected && animerInstance_selected) animerInstance_selected->UpdateFromController(dt);
}

void TabButtoner::Select(bool show) {
    // The panel is switched before the state checks, so it follows the request even when the tab
    // is already in that state.
    if (auto* panel = linkedPanelGO.Get()) panel->SetActive(show);
    if (!show) {
        if (state == State::Deselected) return;
        state = State::Deselected;
        if (animerInstance_deselected) animerInstance_deselected->PlayAnimer();
        PlayAll(extraAnimers_deselected);
        return;
    }
    // Selecting a selected tab again replays nothing.
    if (state == State::Selected) return;
    state = State::Selected;
    if (animerInstance_selected) animerInstance_selected->PlayAnimer();
    PlayAll(extraAnimers_selected);
    // The last sibling is drawn over the others, which puts the selected tab in front of its
    // neighbours.
    if (reorderInHierarchy) transform()->SetAsLastSibling();
}

void TabButtoner::OnPointerClick(const eng::PointerEventData&) {
    if (!isClickable) return;
    // The tab's own sound wins; the generic one is looked up only when it has none.
    AudioPlayerDef* sound = clickedAudioDef.Get();
    if (!sound)
        if (auto* db = PrefabDB::Get()) sound = DefLibrary<AudioPlayerDef>::Find(db->genericTabButtonSound);
    if (sound) sound->Play();
    // Guards the callback step below, in case the selection changes destroy this tab.
    eng::Ref<TabButtoner> self(this);
    Select(true);
    for (auto* t : GroupTabs(tabGroup))
        if (t != this) t->Select(false);
    if (self && groupClickedCallback) {
        // Calls a copy, so the callback may replace groupClickedCallback while it runs.
        auto cb = groupClickedCallback;
        cb(this);
    }
}

std::vector<TabButtoner*> TabButtoner::GroupTabs(int group) {
    std::vector<TabButtoner*> out;
    for (auto* t : eng::FindObjectsOfType<TabButtoner>())
        if (t->tabGroup == group && !t->IsDestroyPending()) out.push_back(t);
    return out;
}

void TabButtoner::StartAllTabs(int group) {
    for (auto* t : GroupTabs(group)) t->DoInit();
}

void TabButtoner::InitGroupAndSetTab(int group, int initialIndex) {
    StartAllTabs(group);
    for (auto* t : GroupTabs(group)) {
        // None matches neither early return in Select, so every tab plays its animation and sets
        // its panel. With initialIndex 1 in a group of three, tabs 0 and 2 are deselected and tab
        // 1 is selected, whatever they were before.
        t->state = State::None;
        if (t->inGroupIndex == initialIndex) {
            t->Select(true);
            if (t->groupClickedCallback) {
                auto cb = t->groupClickedCallback;
                cb(t);
            }
        } else {
            t->Select(false);
        }
    }
}

void TabButtoner::SetSelectedTabButDontCallBack(int group, int index) {
    for (auto* t : GroupTabs(group)) {
        // Forces a full refresh as in InitGroupAndSetTab, but leaves the callbacks alone.
        t->state = State::None;
        t->Select(t->inGroupIndex == index);
    }
}

void TabButtoner::SetGroupClickedCallback(int group, std::function<void(TabButtoner*)> callback) {
    StartAllTabs(group);
    for (auto* t : GroupTabs(group)) t->groupClickedCallback = callback;
}

void TabButtoner::SetGroupClickable(int group, bool clickable) {
    StartAllTabs(group);
    for (auto* t : GroupTabs(group)) t->isClickable = clickable;
}
