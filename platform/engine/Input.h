#pragma once
#include <cstddef>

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
    D = 100,
    F = 102,
    S = 115,
    T = 116,
    W = 119,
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
    // Forgets every key (engine reset, focus loss).
    static void ResetInputAxes();

    // Called by the frame loop at its input step.
    static void BeginFrame();
};

}  // namespace eng
