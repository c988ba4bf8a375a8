/*
 * Measures and places the children of layout groups. PreferredSize adds up child sizes, Fit writes
 * the result to the group's own rectangle, and SetLayout positions the children inside that
 * rectangle. Rebuild finishes the fits, deepest group first, before it places anything, because a
 * parent's size depends on its children and their places depend on the parent's size.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>

namespace eng {

namespace {
// Used for both measuring and placing, so the two agree on which children count.
std::vector<RectTransform*> LayoutChildren(const GameObject* go) {
    std::vector<RectTransform*> out;
    for (auto* t : go->transform()->children()) {
        auto* r = AsRect(t);
        if (!r || !t->gameObject()->activeSelf()) continue;
        auto* le = t->gameObject()->GetComponent<LayoutElement>();
        if (le && le->enabled() && le->ignoreLayout) continue;
        out.push_back(r);
    }
    return out;
}

Vector2 ChildSize(RectTransform* r) {
    Vector2 s = r->size();
    if (auto* le = r->gameObject()->GetComponent<LayoutElement>(); le && le->enabled()) {
        // A negative preference falls back to the current size for that axis alone; 0 is a real
        // size.
        if (le->preferredWidth >= 0) s.x = le->preferredWidth;
        if (le->preferredHeight >= 0) s.y = le->preferredHeight;
    }
    return s;
}

// 0 start, 0.5 middle, 1 end of the cross axis for an alignment.
float CrossFraction(TextAnchor a, bool vertical) {
    // The enum runs row by row in threes: MiddleRight is 5, so col is 2 and row is 1, giving 1 in
    // a vertical group and 0.5 in a horizontal one.
    int i = static_cast<int>(a);
    int col = i % 3, row = i / 3;
    return vertical ? col * 0.5f : row * 0.5f;
}

int Depth(const Transform* t) {
    int d = 0;
    for (; t->parent(); t = t->parent()) ++d;
    return d;
}
}  // namespace

Vector2 LayoutGroup::PreferredSize() const {
    auto kids = LayoutChildren(gameObject());
    float main = 0, cross = 0;
    for (auto* k : kids) {
        Vector2 s = ChildSize(k);
        main += vertical() ? s.y : s.x;
        cross = std::max(cross, vertical() ? s.x : s.y);
    }
    // Children of 30 and 50 with spacing 10 measure 90 before padding. The test also keeps the
    // unsigned size() - 1 from wrapping when there are no children.
    if (kids.size() > 1) main += spacing * static_cast<float>(kids.size() - 1);
    float w = padding.left + padding.right + (vertical() ? cross : main);
    float h = padding.top + padding.bottom + (vertical() ? main : cross);
    return {w, h};
}

void LayoutGroup::SetLayout() {
    auto* self = rectTransform();
    Rect r = self->rect();
    // y points up, so a vertical group starts at the top edge and counts down.
    float cursor = vertical() ? r.yMax() - padding.top : r.xMin() + padding.left;
    float cf = CrossFraction(childAlignment, vertical());
    for (auto* k : LayoutChildren(gameObject())) {
        Vector2 s = ChildSize(k);
        // With both anchors on one point the parent's size adds nothing, so sizeDelta is the
        // child's actual size.
        k->anchorMin = k->anchorMax = {0, 1};
        k->sizeDelta = s;
        if (vertical()) {
            float x0 = r.xMin() + padding.left, x1 = r.xMax() - padding.right;
            // The fraction shares out the free space: a child 100 wide between 0 and 200 with cf
            // 0.5 gets left = 50.
            float left = x0 + (x1 - x0 - s.x) * cf;
            k->localPosition.x = left + s.x * k->pivot.x;
            k->localPosition.y = cursor - s.y * (1 - k->pivot.y);
            cursor -= s.y + spacing;
        } else {
            float y0 = r.yMin() + padding.bottom, y1 = r.yMax() - padding.top;
            float top = y1 - (y1 - y0 - s.y) * cf;
            k->localPosition.x = cursor + s.x * k->pivot.x;
            k->localPosition.y = top - s.y * (1 - k->pivot.y);
            cursor += s.x + spacing;
        }
    }
}

void LayoutGroup::LateUpdate() {
    // Fitting comes first because SetLayout reads the resulting rectangle.
    if (auto* f = GetComponent<ContentSizeFitter>(); f && f->enabled()) f->Fit();
    SetLayout();
}

void ContentSizeFitter::Fit() {
    auto* group = GetComponent<LayoutGroup>();
    auto* r = AsRect(gameObject());
    if (!group || !r) return;
    Vector2 p = group->PreferredSize();
    if (horizontalFit != FitMode::Unconstrained) r->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, p.x);
    if (verticalFit != FitMode::Unconstrained) r->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, p.y);
}

namespace {
void Rebuild(std::vector<LayoutGroup*> groups) {
    groups.erase(std::remove_if(groups.begin(), groups.end(), [](LayoutGroup* g) { return !g->isActiveAndEnabled(); }),
                 groups.end());
    std::stable_sort(groups.begin(), groups.end(),
                     [](LayoutGroup* a, LayoutGroup* b) { return Depth(a->transform()) > Depth(b->transform()); });
    for (auto* g : groups)
        if (auto* f = g->GetComponent<ContentSizeFitter>(); f && f->enabled()) f->Fit();
    // Placement runs from the shallowest group down, since SetLayout writes the size of each child
    // and that child may be a group itself.
    for (auto it = groups.rbegin(); it != groups.rend(); ++it) (*it)->SetLayout();
}
}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (root) Rebuild(root->gameObject()->GetComponentsInChildren<LayoutGroup>());
}

void LayoutRebuilder::RebuildAll() { Rebuild(FindObjectsOfType<LayoutGroup>()); }

}  // namespace eng
