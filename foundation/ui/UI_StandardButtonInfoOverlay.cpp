#include "foundation/ui/UI_StandardButtonInfoOverlay.h"

#include "foundation/core/ResetRegistry.h"

std::function<int(StandardButtonType)> UI_StandardButtonInfoOverlay::waitingCountByButton;
std::function<int(const std::string&)> UI_StandardButtonInfoOverlay::waitingCountByCategory;

namespace {
const ResetRegistry::Keep kept{"UI_StandardButtonInfoOverlay", UI_StandardButtonInfoOverlay::waitingCountByButton,
                               UI_StandardButtonInfoOverlay::waitingCountByCategory};
}  // namespace

int UI_StandardButtonInfoOverlay::CountWaiting(StandardButtonType buttonType) {
    return waitingCountByButton ? waitingCountByButton(buttonType) : 0;
}

int UI_StandardButtonInfoOverlay::CountWaiting(const std::string& category) {
    return waitingCountByCategory ? waitingCountByCategory(category) : 0;
}

void UI_StandardButtonInfoOverlay::InitFromController(StandardButtonType buttonType) {
    transform()->localPosition += standardButtonOffset;
    type = buttonType;
    if (innerGO) innerGO->SetActive(false);
    isActive = false;
    state = 1;
}

void UI_StandardButtonInfoOverlay::InitFromController(const std::vector<std::string>& categories) {
    itemsToCheck = categories;
    if (innerGO) innerGO->SetActive(false);
    isActive = false;
    state = 2;
}

void UI_StandardButtonInfoOverlay::Update() {
    if (state == 1) {
        ShowAmt(CountWaiting(type));
    } else if (state == 2) {
        int sum = 0;
        for (const auto& name : itemsToCheck) sum += CountWaiting(name);
        ShowAmt(sum);
    }
}

void UI_StandardButtonInfoOverlay::ShowAmt(int amount) {
    if (amount != 0) {
        if (!isActive) {
            if (innerGO) innerGO->SetActive(true);
            isActive = true;
        }
        SetNumber(amount);
    } else if (isActive) {
        if (innerGO) innerGO->SetActive(false);
        isActive = false;
    }
}

void UI_StandardButtonInfoOverlay::SetNumber(int number) {
    if (number == AvoidGC_previousNum) return;
    AvoidGC_previousNum = number;
    if (infoText) infoText->text = number > 9 ? "!" : std::to_string(number);
}
