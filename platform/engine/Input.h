#pragma once
#include <cstddef>

#include "platform/engine/Math.h"

namespace eng {

// The keys a front end can send. The device back key arrives as Escape.
enum class KeyCode {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    // Letter keys, by their lower-case character.
    A = 97,
    C = 99,
    D = 100,
    F = 102,
    S = 115,
    T = 116,
    W = 119,
};

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    Vector2 position;  // screen pixels from the bottom left
    TouchPhase phase = TouchPhase::Began;
};

// Key state as the game reads it during a frame. A front end queues presses between frames; the next
// frame's input step takes them: the key is down (and held) for that frame and up on the frame after.
class Input {
public:
    static bool GetKeyDown(KeyCode key);  // pressed in this frame
    static bool GetKey(KeyCode key);      // held in this frame
    static bool GetKeyUp(KeyCode key);    // released in this frame
    static bool anyKeyDown();

    static void QueueKeyPress(KeyCode key);
    static std::size_t QueuedKeys();
    // Touches and mouse button 0 as the game reads them. The terminal sends clicks through the UI
    // hit test only; these are fed by tests (and later window front ends).
    static int touchCount();
    static Touch GetTouch(int index);  // in the order the fingers went down; a default touch out of range
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();

    // The finger moves to the phase at the position in the next frame that takes an event; after
    // Ended or Canceled it is gone the frame after. Between events it is Stationary. A frame takes
    // the queued touch events of different fingers in a row together, so two fingers can move in
    // one frame. With Application::multiTouchEnabled off, only the first finger down is seen.
    static void QueueTouch(TouchPhase phase, Vector2 position, int fingerId = 0);
    // Two fingers either side of the centre along x, from one distance apart to the other: both go
    // down in one frame, move together over the steps, and lift in the frame after.
    static void QueuePinch(Vector2 centre, float fromDistance, float toDistance, int steps = 4);
    // Button 0 goes down or up at the position in the next frame that takes an event.
    static void QueueMouseButton(bool down, Vector2 position);

    // Forgets every key, touch and button (engine reset, focus loss).
    static void ResetInputAxes();

    // Called by the frame loop at its input step.
    static void BeginFrame();
};

}  // namespace eng
