#pragma once
#include <string>

#include "backend/SystemConsts.h"
#include "foundation/state/GameVars.h"
#include "foundation/ui/GlobalUIController.h"
#include "tests/support/GameRunState.h"

// A logged-in player, the generic UI, the hub and menu scenes, and a plain
// start screen to navigate from. The high-roller pre-level screen is a stand-in.
class MenusTestWorld : public GameTestWorld {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the screen through navigation and runs until it is built and idle.
    void Open(const std::string& scene);
    void RunUntilIdle();
    // Runs frames until nothing is on its way to or from the backend.
    void Settle();
    // Presses the first active object of that name through the hit test.
    bool ClickButton(const std::string& objectName);
    static eng::GameObject* FindActive(const std::string& objectName);
    // The text of the first active object of that name (empty when none).
    static std::string TextOf(const std::string& objectName);
    // Dismisses the story popup on top, if one is up.
    bool CloseStoryPopup();
    static bool IsOpen(const std::string& scene) { return GlobalUIController::screenName == scene; }

    std::string player;
};
