#pragma once
#include "foundation/ui/UI_GenericPopupBase.h"

// Marks the purchase-success popup.
class UI_PurchaseSuccessPopup : public UI_GenericPopupBase {};
