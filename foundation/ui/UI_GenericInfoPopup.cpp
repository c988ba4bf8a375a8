/*
 * Writes the same title and text into each severity's panel, shows just the panel of the given
 * type and starts the closing timer.
 */
#include "foundation/ui/UI_GenericInfoPopup.h"

#include "foundation/core/CoroutineManager.h"

void UI_GenericInfoPopup::InitFromController(GenericInfoType type, const std::string& title, const std::string& info,
                                             float timeSeconds) {
    // The lists are checked separately, so a short list or an empty entry only drops that part.
    for (size_t i = 0; i < static_cast<size_t>(GenericInfoType::Length); ++i) {
        if (i < textTitles.size() && textTitles[i]) textTitles[i]->text = title;
        if (i < textTexts.size() && textTexts[i]) textTexts[i]->text = info;
        if (i < infoPanels.size() && infoPanels[i]) infoPanels[i]->SetActive(i == static_cast<size_t>(type));
    }
    AddBackground();
    CoroutineManager::Inst()->StartCoroutine(CloseAfterCR(timeSeconds, eng::Ref<eng::GameObject>(gameObject())));
}

eng::Routine UI_GenericInfoPopup::CloseAfterCR(float seconds, eng::Ref<eng::GameObject> popup) {
    co_await eng::WaitForSeconds(seconds);
    if (popup) eng::Destroy(popup.Get());
}
