#pragma once
#include <string>
#include <vector>

#include "foundation/ui/GenericInfoType.h"
#include "foundation/ui/UI_GenericPopupBase.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Graphic.h"

// A timed information box in three severities; it closes only by its timer.
class UI_GenericInfoPopup : public UI_GenericPopupBase {
public:
    std::vector<eng::Ref<eng::Text>> textTitles;  // by GenericInfoType
    std::vector<eng::Ref<eng::Text>> textTexts;
    std::vector<eng::Ref<eng::GameObject>> infoPanels;

    void InitFromController(GenericInfoType type, const std::string& title, const std::string& info, float timeSeconds);

private:
    static eng::Routine CloseAfterCR(float seconds, eng::Ref<eng::GameObject> popup);
};
