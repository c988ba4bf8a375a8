/*
 * Turns screen points into pointer events on UI graphics and 3D colliders. A point is tested first
 * against the graphics, gathered into sorted canvas layers, and then against the main camera's
 * ray; the hit object or its nearest handling ancestor receives the event. PointerDown,
 * PointerMove and PointerUp share the g_pointer record, so drags and clicks exist only between a
 * down and its up, and ClickAt and DragAt are built from those calls. Queued input waits in
 * g_queue until an input-phase hook replays it through the same functions.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <deque>
#include <exception>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/Selectable.h"

namespace eng {

EventSystem* EventSystem::current() { return FindObjectOfType<EventSystem>(); }

namespace ui {
namespace {

struct Layer {
    int order = 0;
    std::vector<Graphic*> graphics;
};

// Walks the hierarchy depth first, parents before children. layer is an index into layers, not a
// reference, because push_back may move the elements; it stays -1 until an enabled canvas is met.
// An inactive object or a disabled canvas ends the walk for its whole subtree.
void Collect(GameObject* g, int layer, std::vector<Layer>& layers) {
    if (!g->activeSelf()) return;
    if (auto* c = g->GetComponent<Canvas>()) {
        if (!c->enabled()) return;
        // The outermost canvas opens a layer in any case, a nested one only when it overrides
        // sorting; otherwise its graphics join the layer around it.
        if (layer < 0 || c->overrideSorting) {
            layers.push_back({c->sortingOrder, {}});
            layer = static_cast<int>(layers.size()) - 1;
        }
    }
    if (layer >= 0)
        for (auto* gr : g->GetComponents<Graphic>())
            if (gr->enabled()) layers[static_cast<size_t>(layer)].graphics.push_back(gr);
    const std::vector<Transform*> kids = g->transform()->children().Snapshot();
    for (auto* k : kids) Collect(k->gameObject(), layer, layers);
}

std::vector<Layer> Layers() {
    std::vector<Layer> layers;
    for (auto* root : AllRootObjects()) Collect(root, -1, layers);
    // Stability keeps hierarchy order between layers of equal order, so the later canvas ends up
    // on top.
    std::stable_sort(layers.begin(), layers.end(), [](const Layer& a, const Layer& b) { return a.order < b.order; });
    return layers;
}

// Calls fn on the target's pointer behaviours, or on its drag behaviours with dragOnly. The
// receivers are collected first because a handler may change the component list while events go
// out. A std::exception from one handler is logged and the rest still get the event.
template <class Fn>
void Send(GameObject* target, Fn fn, bool dragOnly = false) {
    if (!target) return;
    std::vector<Ref<Behaviour>> receivers;
    for (auto& c : target->components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && (dragOnly ? b->HandlesDrag() : b->HandlesPointer()))
            receivers.emplace_back(b);
    for (auto& r : receivers) {
        Behaviour* b = r.Get();
        // Checked just before each call, since an earlier receiver may have disabled or destroyed
        // this one.
        if (!b || b->IsDestroyPending() || !b->isActiveAndEnabled()) continue;
        try {
            fn(*b);
        } catch (const std::exception& e) { Log::Error("Pointer handler of " + b->name() + " threw: " + e.what()); }
    }
}

GameObject* FindHandler(GameObject* hit, bool drag) {
    for (GameObject* g = hit; g;) {
        for (auto& c : g->components())
            if (auto* b = dynamic_cast<Behaviour*>(c.get());
                b && b->isActiveAndEnabled() && (drag ? b->HandlesDrag() : b->HandlesPointer()))
                return g;
        auto* p = g->transform()->parent();
        g = p ? p->gameObject() : nullptr;
    }
    return nullptr;
}

// The press and the drag may belong to different objects, such as a button inside a scroll view,
// so each has its own reference.
struct Pointer {
    bool pressed = false;
    bool dragging = false;
    bool eligibleForClick = false;
    Ref<GameObject> press;
    Ref<GameObject> drag;
    Vector2 pressPosition;
    Vector2 last;
};
Pointer g_pointer;

// Gives a point only when no graphic takes the hit, so a press on the UI carries no world
// position.
std::optional<Vector3> WorldHitPoint(Vector2 p) {
    if (Raycast(p)) return std::nullopt;
    Camera* cam = Camera::main();
    if (!cam) return std::nullopt;
    const Ray ray = cam->ScreenPointToRay({p.x, p.y, 0});
    auto hit = Physics::Raycast(ray, cam->farClipPlane, cam->cullingMask & Physics::DefaultRaycastLayers);
    if (!hit || !hit->collider) return std::nullopt;
    return hit->point;
}

// Reads g_pointer, so it must run before last is moved on or the state is cleared. With last at
// (100, 50) and p at (110, 50) the delta is (10, 0).
PointerEventData Data(Vector2 p) {
    PointerEventData e;
    e.worldPosition = WorldHitPoint(p);
    e.position = p;
    e.pressPosition = g_pointer.pressPosition;
    e.delta = p - g_pointer.last;
    e.pointerPress = g_pointer.press.Get();
    return e;
}

std::deque<std::pair<PointerAction, Vector2>> g_queue;

void DispatchQueued() {
    // Taking the queue out first lets handlers queue more input during the loop; that input waits
    // for its own hook.
    auto q = std::move(g_queue);
    g_queue.clear();
    for (auto& [action, p] : q) {
        switch (action) {
            case PointerAction::Down: PointerDown(p); break;
            case PointerAction::Move: PointerMove(p); break;
            case PointerAction::Up: PointerUp(p); break;
            case PointerAction::Click: ClickAt(p); break;
        }
    }
}

}  // namespace

std::vector<Graphic*> GraphicsInDrawOrder() {
    std::vector<Graphic*> out;
    for (auto& l : Layers()) out.insert(out.end(), l.graphics.begin(), l.graphics.end());
    return out;
}

Graphic* RaycastGraphic(Vector2 p) {
    Canvas::ForceUpdateCanvases();
    auto layers = Layers();
    // Both loops run against the draw order, so the first graphic that passes is the topmost.
    for (auto l = layers.rbegin(); l != layers.rend(); ++l)
        for (auto g = l->graphics.rbegin(); g != l->graphics.rend(); ++g) {
            Graphic* gr = *g;
            if (!gr->raycastTarget) continue;
            auto* r = gr->rectTransform();
            if (!r || !r->ContainsScreenPoint(p)) continue;
            // A graphic that lets touches through is skipped without ending the search, so one
            // beneath it can still be hit.
            if (!GroupsBlockRaycasts(gr->gameObject())) continue;
            return gr;
        }
    return nullptr;
}

GameObject* Raycast(Vector2 p) {
    Graphic* g = RaycastGraphic(p);
    return g ? g->gameObject() : nullptr;
}

GameObject* RaycastWorld(Vector2 p) {
    Camera* cam = Camera::main();
    if (!cam) return nullptr;
    const Ray ray = cam->ScreenPointToRay({p.x, p.y, 0});
    auto hit = Physics::Raycast(ray, cam->farClipPlane, cam->cullingMask & Physics::DefaultRaycastLayers);
    return hit && hit->collider ? hit->collider->gameObject() : nullptr;
}

GameObject* PointerTarget(Vector2 p) {
    if (GameObject* ui = Raycast(p)) return ui;
    return RaycastWorld(p);
}

Vector2 WorldToScreenPoint(Vector3 world) {
    Camera* cam = Camera::main();
    if (!cam) return {world.x, world.y};
    const Vector3 s = cam->WorldToScreenPoint(world);
    return {s.x, s.y};
}

GameObject* FindPointerHandler(GameObject* hit) { return FindHandler(hit, false); }
GameObject* FindDragHandler(GameObject* hit) { return FindHandler(hit, true); }

Vector2 ScreenCenter(const GameObject* go) {
    if (!go) return {0, 0};
    if (auto* r = AsRect(go)) {
        Canvas::ForceUpdateCanvases();
        return r->screenCenter();
    }
    return WorldToScreenPoint(go->transform()->position());
}

namespace {
// Kept apart from g_pointer, which is replaced on each press and reset.
size_t g_pointerDowns = 0;
}  // namespace

size_t PointerDownCount() { return g_pointerDowns; }

GameObject* PointerDown(Vector2 p) {
    ++g_pointerDowns;
    // A second down without an up first ends the earlier press at its last position, so that its
    // handler still gets OnPointerUp.
    if (g_pointer.pressed) PointerUp(g_pointer.last);
    GameObject* hit = PointerTarget(p);
    // Held as a Ref because the handlers below may destroy the hit object before it is returned.
    Ref<GameObject> hitRef(hit);
    GameObject* handler = FindPointerHandler(hit);
    g_pointer = Pointer{};
    g_pointer.pressed = true;
    g_pointer.eligibleForClick = true;
    g_pointer.press = handler;
    g_pointer.drag = FindDragHandler(hit);
    // Both positions are set before Data runs, so a press reports a zero delta.
    g_pointer.pressPosition = g_pointer.last = p;
    // A press elsewhere ends the edit of the focused input field.
    if (auto* f = InputField::focused(); f && f->gameObject() != handler) f->DeactivateInputField();
    // Selection changes before OnPointerDown goes out; a press that finds no handler clears it.
    if (auto* es = EventSystem::current()) es->SetSelectedGameObject(handler);
    PointerEventData e = Data(p);
    Send(handler, [&](Behaviour& b) { b.OnPointerDown(e); });
    return hitRef.Get();
}

GameObject* PointerMove(Vector2 p) {
    if (!g_pointer.pressed) return PointerTarget(p);
    PointerEventData e = Data(p);
    if (!g_pointer.dragging && g_pointer.drag) {
        auto* es = EventSystem::current();
        float threshold = static_cast<float>(es ? es->pixelDragThreshold : 10);
        // Distance is measured from the press, not from the last move, so small moves add up: with
        // a threshold of 10, steps of 4 pixels in one direction start the drag on the third, at
        // 12.
        if ((p - g_pointer.pressPosition).magnitude() >= threshold) {
            g_pointer.dragging = true;
            Send(
                g_pointer.drag.Get(), [&](Behaviour& b) { b.OnBeginDrag(e); }, true);
            // A drag taken by another handler (the scroll view behind a button) cancels the press.
            if (g_pointer.press.Get() != g_pointer.drag.Get()) {
                GameObject* press = g_pointer.press.Get();
                g_pointer.eligibleForClick = false;
                // With the press forgotten, the later PointerUp does not send this object a second
                // OnPointerUp.
                g_pointer.press.Reset();
                Send(press, [&](Behaviour& b) { b.OnPointerUp(e); });
            }
        }
    }
    // The move that begins a drag also delivers its first OnDrag.
    if (g_pointer.dragging)
        Send(
            g_pointer.drag.Get(), [&](Behaviour& b) { b.OnDrag(e); }, true);
    g_pointer.last = p;
    return PointerTarget(p);
}

GameObject* PointerUp(Vector2 p) {
    if (!g_pointer.pressed) return PointerTarget(p);
    PointerEventData e = Data(p);
    Pointer state = g_pointer;
    // The state is copied and cleared before any handler runs, so a handler that sends pointer
    // input itself starts from a released pointer.
    g_pointer = Pointer{};
    GameObject* press = state.press.Get();
    if (state.dragging)
        Send(
            state.drag.Get(), [&](Behaviour& b) { b.OnEndDrag(e); }, true);
    Send(press, [&](Behaviour& b) { b.OnPointerUp(e); });
    GameObject* hit = PointerTarget(p);
    Ref<GameObject> hitRef(hit);
    // Read again because OnEndDrag or OnPointerUp may have destroyed the pressed object.
    press = state.press.Get();
    // A click needs the release to resolve to the pressed handler, not to the same graphic:
    // sliding between two plain children of one button still clicks it.
    if (press && state.eligibleForClick && FindPointerHandler(hit) == press)
        Send(press, [&](Behaviour& b) { b.OnPointerClick(e); });
    return hitRef.Get();
}

GameObject* ClickAt(Vector2 p) {
    Ref<GameObject> hit(PointerDown(p));
    PointerUp(p);
    return hit.Get();
}

GameObject* Click(const GameObject* go) {
    if (!go) {
        Log::Warning("Click on a missing object");
        return nullptr;
    }
    return ClickAt(ScreenCenter(go));
}

GameObject* ClickWorldPoint(Vector3 world) { return ClickAt(WorldToScreenPoint(world)); }

bool IsClickable(const GameObject* go) {
    if (!go) return false;
    GameObject* hit = PointerTarget(ScreenCenter(go));
    return hit && hit->transform()->IsChildOf(go->transform());
}

// Steps below 1 count as 1. From (0, 0) to (100, 0) in 4 steps the moves go to x = 25, 50, 75 and
// 100, so the last one lands on the release point.
void DragAt(Vector2 from, Vector2 to, int steps) {
    PointerDown(from);
    steps = std::max(steps, 1);
    for (int i = 1; i <= steps; ++i)
        PointerMove(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    PointerUp(to);
}

void TypeText(const std::string& utf8) {
    if (auto* f = InputField::focused()) f->Type(utf8);
}

void Submit() {
    if (auto* f = InputField::focused()) f->DeactivateInputField();
}

void Queue(PointerAction action, Vector2 p) {
    g_queue.emplace_back(action, p);
    // One hook per queued event; the first to run takes the whole queue and every hook removes itself,
    // so an engine reset (which drops hooks) never leaves input stranded.
    auto id = std::make_shared<int>(0);
    *id = Engine::AddHook(Phase::Input, [id] {
        // The id is shared because the hook is created before AddHook returns its id.
        Engine::RemoveHook(*id);
        DispatchQueued();
    });
}

size_t QueuedInput() { return g_queue.size(); }
// Hooks already added stay; they find an empty queue and only remove themselves.
void ClearQueuedInput() { g_queue.clear(); }
void ResetPointer() { g_pointer = Pointer{}; }

}  // namespace ui
}  // namespace eng
