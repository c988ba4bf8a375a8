/*
 * Dresses a short-lived popup: hangs it on the button, puts the currency's sprite into the listed
 * images, plays the rise or fall clip and starts its removal.
 */
#include "foundation/ui/UI_CurrencyButtonChangePopup.h"

#include "foundation/core/CoroutineManager.h"
#include "foundation/core/KXUtils.h"
#include "foundation/ui/CurrencyHooks.h"
#include "foundation/ui/UI_Button_Currency.h"

void UI_CurrencyButtonChangePopup::InitFromController(UI_Button_Currency* parent, bool increase, CurrencyType type) {
    if (parent) KXUtils::SetTransformParentAndReset(transform(), parent->transform());
    const std::string sprite = CurrencyHooks::GetCurrencySprite(type);
    for (auto& image : imagesToReplace)
        if (image) image->sprite = sprite;
    if (anim) anim->Play(increase ? "currency_increase" : "currency_decrease");
    // The coroutine is static and holds only a Ref to the popup, checked after the wait in case
    // the popup went earlier.
    CoroutineManager::Inst()->StartCoroutine(RemoveAfterCR(eng::Ref<eng::GameObject>(gameObject())));
}

eng::Routine UI_CurrencyButtonChangePopup::RemoveAfterCR(eng::Ref<eng::GameObject> popup) {
    co_await eng::WaitForSeconds(kLifetimeSeconds);
    if (popup) eng::Destroy(popup.Get());
}
