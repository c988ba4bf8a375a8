#include "platform/engine/Input.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <vector>

namespace eng {
namespace {
struct PointerEvent {
    bool isTouch = false;
    TouchPhase phase = TouchPhase::Began;  // touches
    bool down = false;                     // the mouse button
    Vector2 position;
};
struct Keys {
    std::vector<KeyCode> queued, down, held, up;
    std::deque<PointerEvent> pointerQueue;
    std::optional<Touch> touch;
    bool mouseDown = false, mouseHeld = false, mouseUp = false;
    Vector2 mouse;
};
Keys& K() {
    static Keys k;
    return k;
}
bool Has(const std::vector<KeyCode>& v, KeyCode key) { return std::find(v.begin(), v.end(), key) != v.end(); }
}  // namespace

bool Input::GetKeyDown(KeyCode key) { return Has(K().down, key); }
bool Input::GetKey(KeyCode key) { return Has(K().held, key); }
bool Input::GetKeyUp(KeyCode key) { return Has(K().up, key); }
bool Input::anyKeyDown() { return !K().down.empty(); }

int Input::touchCount() { return K().touch ? 1 : 0; }
Touch Input::GetTouch(int index) { return index == 0 && K().touch ? *K().touch : Touch{}; }
bool Input::GetMouseButtonDown(int button) { return button == 0 && K().mouseDown; }
bool Input::GetMouseButton(int button) { return button == 0 && K().mouseHeld; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && K().mouseUp; }
Vector2 Input::mousePosition() { return K().mouse; }

void Input::QueueTouch(TouchPhase phase, Vector2 position) {
    K().pointerQueue.push_back({true, phase, false, position});
}
void Input::QueueMouseButton(bool down, Vector2 position) { K().pointerQueue.push_back({false, {}, down, position}); }

void Input::QueueKeyPress(KeyCode key) {
    if (key != KeyCode::None) K().queued.push_back(key);
}
size_t Input::QueuedKeys() { return K().queued.size(); }
void Input::ResetInputAxes() { K() = Keys{}; }

void Input::BeginFrame() {
    Keys& k = K();
    // A press lasts one frame; a key pressed twice between frames counts once.
    k.up = std::move(k.held);
    k.down.clear();
    for (KeyCode key : k.queued)
        if (!Has(k.down, key)) k.down.push_back(key);
    k.queued.clear();
    k.held = k.down;

    // Pointers: last frame's ends are over; one queued event a frame, so a press and its release
    // queued together still take two frames, as they would on a device.
    if (k.touch && (k.touch->phase == TouchPhase::Ended || k.touch->phase == TouchPhase::Canceled)) k.touch.reset();
    if (k.touch) k.touch->phase = TouchPhase::Stationary;
    k.mouseDown = k.mouseUp = false;
    if (k.pointerQueue.empty()) return;
    PointerEvent e = k.pointerQueue.front();
    k.pointerQueue.pop_front();
    if (e.isTouch) {
        k.touch = Touch{0, e.position, e.phase};
        return;
    }
    k.mouse = e.position;
    if (e.down && !k.mouseHeld) k.mouseDown = k.mouseHeld = true;
    if (!e.down && k.mouseHeld) {
        k.mouseHeld = false;
        k.mouseUp = true;
    }
}

}  // namespace eng
