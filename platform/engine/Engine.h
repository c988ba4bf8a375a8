#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/Math.h"

namespace eng {

enum class Phase {
    FixedStep,   // after every FixedUpdate pass (physics)
    Input,       // input dispatch
    Services,    // service callbacks
    PreRender,   // after LateUpdate (front ends draw here)
    EndOfFrame,  // after end-of-frame routines, before destruction
};

// One thread, one frame loop.
class Engine {
public:
    // Runs one frame of dt seconds (unscaled).
    static void Tick(float dtSeconds);
    static void TickUs(int64_t dtUs);
    static int AddHook(Phase phase, std::function<void()> fn);
    static void RemoveHook(int id);

    static void SendApplicationPause(bool paused);
    static void SendApplicationQuit();

    // Destroys every object, scene, routine and hook and resets time (tests and restarts).
    static void Reset();
    static bool InFrame();
};

// Callbacks of outside services are posted here and run on the frame-loop thread,
// at one point of a later frame.
class MainThread {
public:
    static void Post(std::function<void()> fn);
    static size_t Pending();
};

// Process-wide application facts and settings.
class Application {
public:
    static std::string persistentDataPath();
    static void SetPersistentDataPath(const std::string& path);
    static std::string contentPath();  // authored content (content/)
    static void SetContentPath(const std::string& path);
    static std::string identifier;  // application identifier
    static std::string version;
    static int targetFrameRate;
    static int sleepTimeout;
    static bool multiTouchEnabled;
    static bool isEditor;
    static bool isPlaying;
    static int screenWidth;
    static int screenHeight;
    // The part of the screen clear of notches and rounded corners, in pixels from the bottom
    // left; the whole screen unless set (tests, devices that have one).
    static Rect safeArea();
    static void SetSafeArea(std::optional<Rect> area);
    static float dpi;
    static void Quit();
    static bool quitRequested();
    static std::string OpenedURL();  // last URL the game asked the device to open
    static void OpenURL(const std::string& url);
    // Every setting, path and request above as at process start (tests; a run is one process).
    static void ResetSettings();
};

}  // namespace eng
