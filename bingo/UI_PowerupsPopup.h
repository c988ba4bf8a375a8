#pragma once
#include <vector>

#include "bingo/UI_PowerupItem.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "platform/engine/Routine.h"

class UI_PreLevelAndPowerups;

// The power-up panel shown once the entry is paid: three slots sharing one buy level, and a
// Continue that hands the drawn power-ups to the game.
class UI_PowerupsPopup : public eng::Behaviour {
public:
    static constexpr int kNumSlots = 3;

    eng::Ref<UI_GenericSetup> genericUI;
    eng::Ref<eng::Transform> itemsParentTransform;
    std::vector<eng::Ref<UI_PowerupItem>> allGeneratedItems;
    int buyLevel = 0;
    eng::Ref<UI_PreLevelAndPowerups> controller;
    bool canPressBuyButtons = true;
    // Continue was pressed while a purchase or a draw was still going on; it goes on once they end.
    bool continuePending = false;

    void InitFromController(UI_PreLevelAndPowerups* screen);
    void ContinuePressed();
    void BuyFailAction(int tab);
    int GetBuyLevel() const { return buyLevel; }
    void IncrementBuyLevel() { ++buyLevel; }
    bool CanPressBuyButtons() const { return canPressBuyButtons && !continuePending; }
    void SetCanPressBuyButtons(bool can) { canPressBuyButtons = can; }
    // Makes the slot at index from the power-up item template.
    void AddPowerup(int index);
    void AddItem(UI_PowerupItem* item);
    // A purchase awaits the server or a slot's draw is still being revealed.
    bool IsBusy() const;
    // The drawn power-ups in slot order.
    std::vector<PowerupType> SelectedPowerups() const;

private:
    eng::Routine ContinueWhenSettledCR();
    void GoToGame();
};
