/*
 * Keeps the application's settings, folder paths and requests in static variables. The path
 * getters prefer a path set by the program, then environment variables, then a fixed fallback.
 * Quit and OpenURL only record what was asked; other code has to read quitRequested and OpenedURL
 * and act on it. A copy of the settings taken during static initialisation is what ResetSettings
 * restores from.
 */
#include <cstdlib>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace eng {
namespace {
std::string g_dataPath;
std::string g_contentPath;
bool g_quit = false;
std::string g_openedUrl;
std::optional<Rect> g_safeArea;

// The first variable that is set and not empty wins; the test of the first character makes an
// empty one count as unset. TOLLYMERE_DATA is used as it stands, while the others get a subfolder:
// with only HOME=/home/u the result is /home/u/.local/share/tollymere.
std::string DefaultDataPath() {
    if (const char* d = std::getenv("TOLLYMERE_DATA"); d && *d) return d;
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/tollymere";
    if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/tollymere";
    return "./tollymere-data";
}
}  // namespace

std::string Application::identifier = "com.tollymere.bingo";
std::string Application::version = "1.0.0";
int Application::targetFrameRate = 60;
int Application::sleepTimeout = -1;
bool Application::multiTouchEnabled = true;
bool Application::isEditor = false;
bool Application::isPlaying = true;
int Application::screenWidth = 1080;
int Application::screenHeight = 1920;
float Application::dpi = 440;

namespace {
// The settings as the process starts, for ResetSettings.
struct InitialSettings {
    std::string identifier, version;
    int targetFrameRate, sleepTimeout;
    bool multiTouchEnabled, isEditor, isPlaying;
    int screenWidth, screenHeight;
    float dpi;
};
// Must stay below the definitions it copies: within one source file, dynamic initialisation
// follows definition order, so the strings are already built here. The values are matched by
// position, and two swapped neighbours of the same type would still compile.
const InitialSettings g_initial{Application::identifier,   Application::version,           Application::targetFrameRate,
                                Application::sleepTimeout, Application::multiTouchEnabled, Application::isEditor,
                                Application::isPlaying,    Application::screenWidth,       Application::screenHeight,
                                Application::dpi};
}  // namespace

void Application::ResetSettings() {
    identifier = g_initial.identifier;
    version = g_initial.version;
    targetFrameRate = g_initial.targetFrameRate;
    sleepTimeout = g_initial.sleepTimeout;
    multiTouchEnabled = g_initial.multiTouchEnabled;
    isEditor = g_initial.isEditor;
    isPlaying = g_initial.isPlaying;
    screenWidth = g_initial.screenWidth;
    screenHeight = g_initial.screenHeight;
    dpi = g_initial.dpi;
    g_dataPath.clear();
    g_contentPath.clear();
    g_quit = false;
    g_openedUrl.clear();
}

std::string Application::persistentDataPath() {
    // The default is worked out once and kept, so a later change of the environment has no effect
    // until the stored path is emptied.
    if (g_dataPath.empty()) g_dataPath = DefaultDataPath();
    return g_dataPath;
}
void Application::SetPersistentDataPath(const std::string& path) { g_dataPath = path; }

std::string Application::contentPath() {
    if (!g_contentPath.empty()) return g_contentPath;
    // Nothing is stored here, so the variable is read again on each call while no path is set.
    if (const char* c = std::getenv("TOLLYMERE_CONTENT_DIR"); c && *c) return c;
#ifdef TOLLYMERE_SOURCE_DIR
    return std::string(TOLLYMERE_SOURCE_DIR) + "/content";
#else
    return "content";
#endif
}
void Application::SetContentPath(const std::string& path) { g_contentPath = path; }

Rect Application::safeArea() {
    if (g_safeArea) return *g_safeArea;
    // Built on each call, so it follows changes of the screen size: at 1080 by 1920 it is {0, 0,
    // 1080, 1920}.
    return {0, 0, static_cast<float>(screenWidth), static_cast<float>(screenHeight)};
}
// An empty optional brings back the whole screen.
void Application::SetSafeArea(std::optional<Rect> area) { g_safeArea = area; }

void Application::Quit() {
    Log::Info("Application quit requested");
    g_quit = true;
}
bool Application::quitRequested() { return g_quit; }
std::string Application::OpenedURL() { return g_openedUrl; }
void Application::OpenURL(const std::string& url) { g_openedUrl = url; }

}  // namespace eng
