#pragma once
#include <string>
#include <vector>

#include "platform/engine/Routine.h"

class UI_Screen_Base;

// The navigator: loads screen scenes alone, keeps the back stack and opens overlays on top of
// the screen that asked for them. While a screen or overlay scene loads, every request is ignored.
class GlobalUIController {
public:
    static std::string screenName;
    static std::vector<std::string> screenList;
    static std::vector<std::string> screenStack;   // back stack, top = back()
    static std::vector<std::string> overlayStack;  // open overlay scenes, top = back()
    static std::vector<eng::Ref<UI_Screen_Base>> overlayOwnerStack;
    static eng::Ref<UI_Screen_Base> ownerScreen;
    static bool canPressButton;
    static eng::AsyncOp asyncLoad;

    static void StartScreen(const std::string& name, bool pushScreen);
    static void PopScreen();
    static void PushScreenName(const std::string& name);
    static void ResetStack(const std::string& firstScreenName);
    static std::string GetPreviousScreenName();
    // Reached only through UI_Screen_Base::StartOverlay.
    static void StartOverlayDontCallThisDirectly(const std::string& name, UI_Screen_Base* ownerScreen);
    static void PopOverlay();

    // The navigator as at process start (tests; a restart within one process).
    static void ResetState();

    static constexpr const char* titleScreenName = "scene_titleScreen";
    static constexpr const char* mainHubName = "scene_mainhub";

private:
    static eng::Routine LoadScreenCR(std::string name, bool pushed);
};
