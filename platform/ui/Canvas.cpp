/*
 * Fits root canvases to the screen and then has the layout rebuilt inside them. It also answers
 * how the canvas groups above an object affect its touches, interaction and opacity, by walking up
 * the parents from that object.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/ui/LayoutGroup.h"

namespace eng {

// Only a canvas without a parent is stretched here; a nested one keeps its own rectangle.
void Canvas::OnAttached() {
    auto* r = gameObject()->AddComponent<RectTransform>();
    if (!r->parent()) r->Stretch();
}

// The search starts at the parent, so the canvas does not find itself. A canvas below plain
// objects still counts as root.
bool Canvas::isRootCanvas() const {
    auto* p = transform()->parent();
    return !p || !p->gameObject()->GetComponentInParent<Canvas>();
}

// A canvas that is not root has another canvas above it, so the step upwards cannot meet null, and
// the loop ends at the root at the latest.
const Canvas* Canvas::sortingCanvas() const {
    const Canvas* c = this;
    while (!c->isRootCanvas() && !c->overrideSorting)
        c = c->transform()->parent()->gameObject()->GetComponentInParent<Canvas>();
    return c;
}

void Canvas::ForceUpdateCanvases() {
    // Root canvases always cover the screen, whatever was written into their transforms.
    for (auto* c : FindObjectsOfType<Canvas>()) {
        if (!c->isRootCanvas()) continue;
        auto* r = c->rectTransform();
        // For a 540x960 screen and a 1080x1920 reference the scale is 0.5. grow is then 540x960,
        // which added to the screen size gives the canvas 1080x1920 units of its own.
        const float W = static_cast<float>(Application::screenWidth), H = static_cast<float>(Application::screenHeight);
        // Without an enabled scaler, scaleFactor stays as it was set.
        if (auto* scaler = c->GetComponent<CanvasScaler>(); scaler && scaler->enabled())
            c->scaleFactor = scaler->ScaleFor(W, H);
        // The canvas's own units: the screen divided by its scale.
        const Vector2 grow =
            c->scaleFactor > 0 ? Vector2{W / c->scaleFactor - W, H / c->scaleFactor - H} : Vector2{0, 0};
        r->localRotation = Quaternion::identity();
        r->localScale = {c->scaleFactor, c->scaleFactor, 1};
        if (!r->parent()) {
            r->anchorMin = {0, 0};
            r->anchorMax = {1, 1};
            r->pivot = {0.5f, 0.5f};
            r->sizeDelta = grow;
            r->localPosition = {Application::screenWidth / 2.0f, Application::screenHeight / 2.0f, 0};
        } else {
            // Under a moved, turned or scaled object (a screen's world root), the canvas still covers
            // the screen itself.
            r->SetRotation(Quaternion::identity());
            // Divides out the parents' scale: a factor of 0.5 under a scale of 2 becomes 0.25
            // locally. An axis scaled to zero takes the plain factor, avoiding a division by zero.
            const Vector3 ps = r->parent()->lossyScale();
            r->localScale = {ps.x != 0 ? c->scaleFactor / ps.x : c->scaleFactor,
                             ps.y != 0 ? c->scaleFactor / ps.y : c->scaleFactor, 1};
            r->anchorMin = {0, 0};
            r->anchorMax = {1, 1};
            r->pivot = {0.5f, 0.5f};
            r->sizeDelta = grow;
            // Centres the canvas on the screen but keeps its world z.
            r->SetPosition({Application::screenWidth / 2.0f, Application::screenHeight / 2.0f, r->position().z});
        }
    }
    // Comes last, because the groups are laid out inside the canvas sizes set above.
    LayoutRebuilder::RebuildAll();
}

// A match of 0 follows the width, 1 the height. With ratios 1 and 2 and a match of 0.5, the
// logarithms 0 and 1 blend to 0.5, giving about 1.41. Sizes that are not positive have no
// logarithm to use and give 1.
float CanvasScaler::ScaleFor(float screenWidth, float screenHeight) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenWidth <= 0 || screenHeight <= 0) return 1;
    const float logW = std::log2(screenWidth / referenceResolution.x);
    const float logH = std::log2(screenHeight / referenceResolution.y);
    const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    return std::exp2(logW + (logH - logW) * m);
}

namespace ui {
namespace {
// Visits enabled groups from the object upwards until fn returns false. ignoreParentGroups ends
// the walk only after the other groups on that object have been visited; a disabled group's flag
// does not count.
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
    // The lambda assigns and returns the flag, so the first blocking group settles the answer.
    // Without groups it stays true.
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
        // Returning true keeps the walk going: 0.5 inside 0.5 gives 0.25.
        a *= g.alpha;
        return true;
    });
    return a;
}
}  // namespace ui

}  // namespace eng
