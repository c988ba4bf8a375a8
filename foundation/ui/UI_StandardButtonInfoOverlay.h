#pragma once
#include <functional>
#include <string>
#include <vector>

#include "foundation/ui/StandardButtonType.h"
#include "platform/ui/Graphic.h"

// The number badge of a standard button (or of any element, by badge categories): how many
// things wait for the player behind it. "!" stands for more than nine; nothing shows for none.
class UI_StandardButtonInfoOverlay : public eng::Behaviour {
public:
    eng::Ref<eng::Text> infoText;
    eng::Ref<eng::GameObject> innerGO;
    eng::Vector3 standardButtonOffset;
    StandardButtonType type = StandardButtonType::None;
    std::vector<std::string> itemsToCheck;
    int state = 0;  // 0 idle, 1 count by button type, 2 count by categories
    int AvoidGC_previousNum = -999999;
    bool isActive = false;

    void InitFromController(StandardButtonType buttonType);
    void InitFromController(const std::vector<std::string>& categories);
    void Update() override;
    void ShowAmt(int amount);
    void SetNumber(int number);

    // The waiting-item counts, set by the economy layer (by button type and by badge category).
    // Unset, nothing waits.
    static std::function<int(StandardButtonType)> waitingCountByButton;
    static std::function<int(const std::string&)> waitingCountByCategory;
    static int CountWaiting(StandardButtonType buttonType);
    static int CountWaiting(const std::string& category);
};
