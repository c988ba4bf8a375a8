#include "platform/engine/Input.h"

#include <algorithm>
#include <vector>

namespace eng {
namespace {
struct Keys {
    std::vector<KeyCode> queued, down, held, up;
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
}

}  // namespace eng
