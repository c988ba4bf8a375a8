#include "backend/UI_ShowYourPlayerID.h"

#include "backend/PlayFabHelper.h"
#include "platform/services/device/Device.h"

// At Start rather than when made: a cold screen's silent login has given the id by then.
void UI_ShowYourPlayerID::Start() {
    if (auto* t = textID.Get()) t->text = PlayFabHelper::currentLoggedInPlayFabID;
    eng::Ref<UI_ShowYourPlayerID> self(this);
    if (auto* b = buttonCopyToClipboard.Get())
        b->clickedCallback = [self] {
            if (auto* s = self.Get()) s->CopyPressed();
        };
}

void UI_ShowYourPlayerID::CopyPressed() {
    svc::device::Device::Current().SetClipboardText(PlayFabHelper::currentLoggedInPlayFabID);
}
