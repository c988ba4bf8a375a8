#include "platform/ui/Canvas.h"

#include "platform/engine/Engine.h"
#include "platform/ui/LayoutGroup.h"

namespace eng {

void Canvas::OnAttached() {
    auto* r = gameObject()->AddComponent<RectTransform>();
    if (!r->parent()) r->Stretch();
}

bool Canvas::isRootCanvas() const {
    auto* p = transform()->parent();
    return !p || !p->gameObject()->GetComponentInParent<Canvas>();
}

const Canvas* Canvas::sortingCanvas() const {
    const Canvas* c = this;
    while (!c->isRootCanvas() && !c->overrideSorting) c = c->transform()->parent()->gameObject()->GetComponentInParent<Canvas>();
    return c;
}

void Canvas::ForceUpdateCanvases() {
    // Root canvases always cover the screen, whatever was written into their transforms.
    for (auto* c : FindObjectsOfType<Canvas>()) {
        if (!c->isRootCanvas()) continue;
        auto* r = c->rectTransform();
        r->localRotation = Quaternion::identity();
        r->localScale = {c->scaleFactor, c->scaleFactor, 1};
        if (!r->parent()) {
            r->anchorMin = {0, 0};
            r->anchorMax = {1, 1};
            r->pivot = {0.5f, 0.5f};
            r->sizeDelta = {0, 0};
            r->localPosition = {Application::screenWidth / 2.0f, Application::screenHeight / 2.0f, 0};
        }
    }
    LayoutRebuilder::RebuildAll();
}

namespace ui {
namespace {
template <class Fn>
void ForEachGroup(const GameObject* go, Fn fn) {
    for (const GameObject* g = go; g;) {
        bool stop = false;
        for (auto* cg : g->GetComponents<CanvasGroup>()) {
            if (!cg->enabled()) continue;
            if (!fn(*cg)) return;
            stop = stop || cg->ignoreParentGroups;
        }
        if (stop) return;
        auto* p = g->transform()->parent();
        g = p ? p->gameObject() : nullptr;
    }
}
}  // namespace

bool GroupsBlockRaycasts(const GameObject* go) {
    bool ok = true;
    ForEachGroup(go, [&](const CanvasGroup& g) { return ok = g.blocksRaycasts; });
    return ok;
}

bool GroupsAllowInteraction(const GameObject* go) {
    bool ok = true;
    ForEachGroup(go, [&](const CanvasGroup& g) { return ok = g.interactable; });
    return ok;
}

float GroupAlpha(const GameObject* go) {
    float a = 1;
    ForEachGroup(go, [&](const CanvasGroup& g) {
        a *= g.alpha;
        return true;
    });
    return a;
}
}  // namespace ui

}  // namespace eng
