#include "backend/UI_ShowYourPlayerID.h"

#include "backend/PlayFabHelper.h"
#include "platform/services/device/Device.h"

void UI_ShowYourPlayerID::Start() {
    Update();
    eng::Ref<UI_ShowYourPlayerID> self(this);
    if (auto* b = buttonCopyToClipboard.Get())
        b->clickedCallback = [self] {
            if (auto* s = self.Get()) s->CopyPressed();
        };
}

void UI_ShowYourPlayerID::CopyPressed() {
    svc::device::Device::Current().SetClipboardText(PlayFabHelper::currentLoggedInPlayFabID);
}

// A screen entered cold learns the id only once its silent login has answered.
void UI_ShowYourPlayerID::Update() {
    auto* t = textID.Get();
    if (t && t->text != PlayFabHelper::currentLoggedInPlayFabID) t->text = PlayFabHelper::currentLoggedInPlayFabID;
}
