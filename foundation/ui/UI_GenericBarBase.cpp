/*
 * Lays standard buttons out along the line between two markers. Fill clears the old buttons and
 * calls AddButtons, which instantiates the prefab of each known button type, turns its index into
 * a slot with Slot and SlotCount, and the slot into a point with MarkerPosition. Buttons are
 * initialised only once position and scale are settled.
 */
#include "foundation/ui/UI_GenericBarBase.h"

#include <algorithm>

#include "foundation/core/PrefabDB.h"
#include "foundation/state/GameVars.h"
#include "foundation/ui/ButtonsDB.h"
#include "foundation/ui/UI_StandardButton.h"
#include "platform/engine/Log.h"

namespace {
eng::Vector3 Centre(const eng::RectTransform* r) {
    eng::Vector3 c[4];
    r->GetWorldCorners(c);
    return (c[0] + c[1] + c[2] + c[3]) * 0.25f;
}
}  // namespace

// A slot is a step along the line between the markers. RightToLeft puts button 0 in slot 5, the
// right end. SpreadAroundTitle splits the row: with n = 5, buttons 0 to 2 take slots 0 to 2, while
// 3 and 4 take 9 and 8, which leaves the middle free.
int UI_GenericBarBase::Slot(UI_PrefabButtonListLayout layout, int i, int n) {
    switch (layout) {
        case UI_PrefabButtonListLayout::LeftToRight: return i;
        case UI_PrefabButtonListLayout::RightToLeft: return 5 - i;
        case UI_PrefabButtonListLayout::Spread: return i;
        case UI_PrefabButtonListLayout::SpreadAroundTitle: return i <= n / 2 ? i : 10 - i + n / 2;
    }
    return i;
}

int UI_GenericBarBase::SlotCount(UI_PrefabButtonListLayout layout, int n) {
    switch (layout) {
        case UI_PrefabButtonListLayout::LeftToRight:
        case UI_PrefabButtonListLayout::RightToLeft: return 6;
        case UI_PrefabButtonListLayout::Spread: return n;
        case UI_PrefabButtonListLayout::SpreadAroundTitle: return 10;
    }
    return n;
}

eng::Vector3 UI_GenericBarBase::MarkerPosition(int slot, int count) const {
    if (endMarkers.size() < 2 || !endMarkers[0] || !endMarkers[1]) return transform()->position();
    // A single slot sits on marker 0, which also avoids a division by zero. Slot 2 of 6 gives t =
    // 0.4; the clamp holds a seventh button on an end marker.
    float t = count == 1 ? 0.0f : std::clamp(static_cast<float>(slot) / static_cast<float>(count - 1), 0.0f, 1.0f);
    eng::Vector3 c0 = Centre(endMarkers[0].Get());
    eng::Vector3 c1 = Centre(endMarkers[1].Get());
    return {c0.x + t * (c1.x - c0.x), c0.y + t * (c1.y - c0.y), 0};
}

void UI_GenericBarBase::AddButtons(UI_GenericSetup* genericSetup, const UI_PrefabButtonList& list) {
    struct Made {
        eng::Ref<eng::GameObject> go;
        UI_PrefabButtonListItem item;
    };
    std::vector<Made> made;
    for (const auto& item : list.buttons) {
        const StandardButtonDef* def = ButtonsDB::GetStandardButtonDef(item.buttonType);
        if (!def) {
            eng::Log::Error("prefabListItem.buttonType null " + ToString(item.buttonType));
            continue;
        }
        eng::GameObject* go = eng::Instantiate(PrefabDB::Resolve(def->buttonPrefab), transform(), true);
        if (go) made.push_back({go, item});
    }
    const int n = static_cast<int>(made.size());
    // Any other layout value leaves the positions alone; rotation and scale are still set.
    const bool known = list.layout >= UI_PrefabButtonListLayout::LeftToRight &&
                       list.layout <= UI_PrefabButtonListLayout::SpreadAroundTitle;
    // Tries scales 1.00, 0.99 and so on until the first two buttons stop overlapping; the others
    // are not measured. In an unscaled bar, two 110-wide buttons with centres 100 apart still
    // overlap at 0.91 (100.1) and fit at 0.90 (99), on pass 10.
    for (int pass = 0; pass < kMaxShrinkPasses; ++pass) {
        const float s = static_cast<float>(100 - pass) / 100.0f;
        for (int i = 0; i < n; ++i) {
            eng::Transform* t = made[static_cast<size_t>(i)].go->transform();
            t->SetParent(transform(), true);
            if (known) t->SetPosition(MarkerPosition(Slot(list.layout, i, n), SlotCount(list.layout, n)));
            t->localRotation = eng::Quaternion::identity();
            t->localScale = {s, s, 1};
        }
        if (n < 2) break;
        eng::Vector3 b0[4], b1[4];
        eng::AsRect(made[0].go.Get())->GetWorldCorners(b0);
        eng::AsRect(made[1].go.Get())->GetWorldCorners(b1);
        // In a right-to-left bar button 0 stands to the right of button 1, so the facing edges
        // are button 1's right and button 0's left.
        const bool overlap =
            list.layout == UI_PrefabButtonListLayout::RightToLeft ? b1[3].x > b0[0].x : b0[3].x > b1[0].x;
        if (!overlap) break;
    }
    for (auto& m : made) {
        if (m.item.usePopup || !m.go) continue;
        if (auto* sb = m.go->GetComponent<UI_StandardButton>()) sb->InitFromController(genericSetup, m.item.buttonType);
    }
}

void UI_GenericBarBase::ClearButtons() {
    // Immediate, so that the old buttons are gone before Fill adds the new ones.
    for (auto* sb : GetComponentsInChildren<UI_StandardButton>()) eng::DestroyImmediate(sb->gameObject());
}

// Hidden rather than destroyed, since MarkerPosition needs them again if the bar is refilled.
void UI_GenericBarBase::RemoveMarkers() {
    for (auto& m : endMarkers)
        if (m) m->gameObject()->SetActive(false);
}

// The other player type's art is switched off whatever show says, so the two frames never appear
// together.
void UI_GenericBarBase::ShowBar(bool show) {
    const bool vip = GameVars::IsVIP();
    if (vip) {
        if (innerGO_VIP) innerGO_VIP->SetActive(show);
        if (innerGO) innerGO->SetActive(false);
    } else {
        if (innerGO) innerGO->SetActive(show);
        if (innerGO_VIP) innerGO_VIP->SetActive(false);
    }
}

void UI_GenericBarBase::Fill(UI_GenericSetup* genericSetup, const UI_PrefabButtonList& list) {
    ClearButtons();
    AddButtons(genericSetup, list);
}
