#pragma once
#include <vector>

#include "economy/CurrencyType.h"
#include "platform/anim/Animation.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Graphic.h"

class UI_Button_Currency;

// The rise or fall animation over a currency counter; it removes itself after a second.
class UI_CurrencyButtonChangePopup : public eng::Behaviour {
public:
    std::vector<eng::Ref<eng::Image>> imagesToReplace;
    eng::Ref<eng::Animation> anim;  // holds "currency_increase" and "currency_decrease"

    static constexpr float kLifetimeSeconds = 1.0f;

    void InitFromController(UI_Button_Currency* parent, bool increase, CurrencyType type);

private:
    static eng::Routine RemoveAfterCR(eng::Ref<eng::GameObject> popup);
};
