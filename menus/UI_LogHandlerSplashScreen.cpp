/*
 * Collects log messages in a static list through a listener that one surviving component registers
 * on enable and removes on disable.
 */
#include "menus/UI_LogHandlerSplashScreen.h"

#include "foundation/core/ResetRegistry.h"

std::vector<std::string> UI_LogHandlerSplashScreen::allLogData;
eng::Ref<UI_LogHandlerSplashScreen> UI_LogHandlerSplashScreen::instance_;

namespace {
const ResetRegistry::Keep kept{"UI_LogHandlerSplashScreen", UI_LogHandlerSplashScreen::allLogData};
}  // namespace

void UI_LogHandlerSplashScreen::OnEnable() {
    if (instance_ && instance_.Get() != this) {
        // A duplicate leaves before it registers, so its listenerId_ stays -1 and its OnDisable
        // removes nothing.
        eng::Destroy(gameObject());
        return;
    }
    instance_ = this;
    eng::DontDestroyOnLoad(gameObject());
    if (listenerId_ < 0) listenerId_ = eng::Log::AddListener(&UI_LogHandlerSplashScreen::LogCallback);
}

void UI_LogHandlerSplashScreen::OnDisable() {
    if (listenerId_ >= 0) eng::Log::RemoveListener(listenerId_);
    // Back to -1, so that enabling the component again registers a new listener; OnEnable skips
    // registration while an id is held.
    listenerId_ = -1;
}

void UI_LogHandlerSplashScreen::LogCallback(const std::string& message, const std::string&, eng::LogType type) {
    // Plain lines and errors only; the audio system's complaint about missing clips is noise.
    if (type != eng::LogType::Log && type != eng::LogType::Error) return;
    if (message.find("There are no audio") != std::string::npos) return;
    allLogData.push_back(message);
}
