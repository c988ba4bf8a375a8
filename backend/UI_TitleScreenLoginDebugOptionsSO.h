#pragma once
#include <string>

// Debug options of the title screen's login for desktop test runs.
struct UI_TitleScreenLoginDebugOptionsSO {
    std::string editorTestLoginID;
};
