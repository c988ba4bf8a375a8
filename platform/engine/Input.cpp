/*
 * Turns queued key, touch and mouse events into the state that the getters read. The Queue
 * functions only append, and BeginFrame moves events from the queues into the shared Keys record,
 * so a queued event shows up after a later BeginFrame. Keys are taken all at once, while pointer
 * events are spread over frames in the order they were queued. Each BeginFrame also ages the
 * previous state, so it belongs once in a frame.
 */
#include "platform/engine/Input.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "platform/engine/Engine.h"

namespace eng {
namespace {
struct PointerEvent {
    bool isTouch = false;
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;  // touches
    bool down = false;                     // the mouse button
    Vector2 position;
};
struct Keys {
    std::vector<KeyCode> queued, down, held, up;
    // Touches and mouse events share one queue, which keeps their order relative to each other.
    std::deque<PointerEvent> pointerQueue;
    std::vector<Touch> touches;       // in the order the fingers went down
    std::vector<int> ignoredFingers;  // down while multi-touch was off and another finger was
    bool mouseDown = false, mouseHeld = false, mouseUp = false;
    Vector2 mouse;
};
Keys& K() {
    // Built on first use, so it doesn't depend on the order in which static objects are
    // initialised.
    static Keys k;
    return k;
}
bool Has(const std::vector<KeyCode>& v, KeyCode key) { return std::find(v.begin(), v.end(), key) != v.end(); }
}  // namespace

bool Input::GetKeyDown(KeyCode key) { return Has(K().down, key); }
bool Input::GetKey(KeyCode key) { return Has(K().held, key); }
bool Input::GetKeyUp(KeyCode key) { return Has(K().up, key); }
bool Input::anyKeyDown() { return !K().down.empty(); }

int Input::touchCount() { return static_cast<int>(K().touches.size()); }
Touch Input::GetTouch(int index) {
    const auto& touches = K().touches;
    // An index out of range gives a default Touch.
    return index >= 0 && index < static_cast<int>(touches.size()) ? touches[static_cast<size_t>(index)] : Touch{};
}
bool Input::GetMouseButtonDown(int button) { return button == 0 && K().mouseDown; }
bool Input::GetMouseButton(int button) { return button == 0 && K().mouseHeld; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && K().mouseUp; }
Vector2 Input::mousePosition() { return K().mouse; }

void Input::QueueTouch(TouchPhase phase, Vector2 position, int fingerId) {
    K().pointerQueue.push_back({true, fingerId, phase, false, position});
}
void Input::QueuePinch(Vector2 centre, float fromDistance, float toDistance, int steps) {
    // Queues one event for each of two fingers, level with the centre: a distance of 100 around x
    // = 200 puts them at 150 and 250.
    auto both = [centre](TouchPhase phase, float distance) {
        QueueTouch(phase, {centre.x - distance / 2, centre.y}, 0);
        QueueTouch(phase, {centre.x + distance / 2, centre.y}, 1);
    };
    both(TouchPhase::Began, fromDistance);
    // At least one step, which also keeps the division below away from zero. From 100 to 200 in 4
    // steps the distances are 125, 150, 175 and 200; with the Began and Ended pairs that takes six
    // frames.
    steps = std::max(steps, 1);
    for (int i = 1; i <= steps; ++i)
        both(TouchPhase::Moved, fromDistance + (toDistance - fromDistance) * static_cast<float>(i) / steps);
    both(TouchPhase::Ended, toDistance);
}
void Input::QueueMouseButton(bool down, Vector2 position) {
    K().pointerQueue.push_back({false, 0, {}, down, position});
}

void Input::QueueKeyPress(KeyCode key) {
    // None is dropped here, otherwise anyKeyDown would report it as a press.
    if (key != KeyCode::None) K().queued.push_back(key);
}
size_t Input::QueuedKeys() { return K().queued.size(); }
// Also discards events still queued and forgets the ignored fingers.
void Input::ResetInputAxes() { K() = Keys{}; }

void Input::BeginFrame() {
    Keys& k = K();
    // A press lasts one frame; a key pressed twice between frames counts once.
    k.up = std::move(k.held);
    k.down.clear();
    for (KeyCode key : k.queued)
        if (!Has(k.down, key)) k.down.push_back(key);
    k.queued.clear();
    // A queued key is down and held in this frame, up in the next, and gone in the one after.
    k.held = k.down;

    // Pointers: last frame's ends are over; one queued event a finger a frame, so a press and its
    // release queued together still take two frames, as they would on a device.
    std::erase_if(k.touches,
                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    // A touch with no event in this frame stays Stationary; an event taken below overwrites the
    // phase.
    for (Touch& t : k.touches) t.phase = TouchPhase::Stationary;
    // Only the one-frame edges are cleared; mouseHeld lasts until a release is taken.
    k.mouseDown = k.mouseUp = false;
    if (k.pointerQueue.empty()) return;
    // The front event decides whether this frame takes a run of touches or a single mouse event.
    if (k.pointerQueue.front().isTouch) {
        // Fingers already served in this frame. With Began 0, Began 1, Moved 0 queued, the first
        // two are taken now and Moved 0 waits for the next frame.
        std::vector<int> taken;
        while (!k.pointerQueue.empty() && k.pointerQueue.front().isTouch &&
               std::find(taken.begin(), taken.end(), k.pointerQueue.front().fingerId) == taken.end()) {
            const PointerEvent e = k.pointerQueue.front();
            k.pointerQueue.pop_front();
            taken.push_back(e.fingerId);
            const bool lifts = e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled;
            if (auto ignored = std::find(k.ignoredFingers.begin(), k.ignoredFingers.end(), e.fingerId);
                ignored != k.ignoredFingers.end()) {
                // An ignored finger stays ignored until it lifts, even if the first finger has
                // gone, so it can't turn into a touch halfway through.
                if (lifts) k.ignoredFingers.erase(ignored);
                continue;
            }
            auto known = std::find_if(k.touches.begin(), k.touches.end(),
                                      [&](const Touch& t) { return t.fingerId == e.fingerId; });
            // Updating in place keeps the touch at the same index for GetTouch.
            if (known != k.touches.end()) {
                *known = Touch{e.fingerId, e.position, e.phase};
                continue;
            }
            // Without multi-touch a second finger is not seen at all, as on a device.
            if (!Application::multiTouchEnabled && !k.touches.empty()) {
                // A lift is not remembered, as no later event of that press would clear the entry.
                if (!lifts) k.ignoredFingers.push_back(e.fingerId);
                continue;
            }
            k.touches.push_back(Touch{e.fingerId, e.position, e.phase});
        }
        return;
    }
    PointerEvent e = k.pointerQueue.front();
    k.pointerQueue.pop_front();
    k.mouse = e.position;
    // The edge is set only on a change: a second press while held just moves the pointer.
    if (e.down && !k.mouseHeld) k.mouseDown = k.mouseHeld = true;
    if (!e.down && k.mouseHeld) {
        k.mouseHeld = false;
        k.mouseUp = true;
    }
}

}  // namespace eng
