#pragma once
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

// The log collector of the splash scene: from the splash screen to the end of the run it keeps
// every plain and error line of the game's log in memory, for the log viewer.
class UI_LogHandlerSplashScreen : public eng::Behaviour {
public:
    // The kept lines in arrival order; never trimmed, never saved.
    static std::vector<std::string> allLogData;

    void OnEnable() override;
    void OnDisable() override;
    static void LogCallback(const std::string& message, const std::string& stackTrace, eng::LogType type);

private:
    // The one collector of the run; a second splash screen's copy removes itself.
    static eng::Ref<UI_LogHandlerSplashScreen> instance_;
    int listenerId_ = -1;
};
