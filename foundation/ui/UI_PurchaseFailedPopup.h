#pragma once
#include <string>

#include "foundation/ui/UI_GenericPopupBase.h"
#include "platform/ui/Graphic.h"

// The purchase-failed popup with the store's error text.
class UI_PurchaseFailedPopup : public UI_GenericPopupBase {
public:
    eng::Ref<eng::Text> textError;
    void SetErrorText(const std::string& text) {
        if (textError) textError->text = text;
    }
};
