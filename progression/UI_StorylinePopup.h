#pragma once
#include <functional>

#include "foundation/ui/Buttoner.h"
#include "foundation/ui/UI_GenericPopupBase.h"
#include "platform/ui/Graphic.h"
#include "progression/StorylineNode.h"

class UI_GenericSetup;

// The popup that shows a StorylineNode: title, body and an OK button.
class UI_StorylinePopup : public UI_GenericPopupBase {
public:
    eng::Ref<eng::Text> textTitle;
    eng::Ref<eng::Text> textInfo;
    eng::Ref<Buttoner> buttonOK;
    eng::Ref<eng::RawImage> rawImage;
    eng::Ref<eng::GameObject> blockerGO;
    eng::Ref<eng::GameObject> innerGO;
    eng::Ref<UI_GenericSetup> parent;
    StorylineNode node;
    std::function<void()> closedCB;
    bool hasBeenClosed = false;

    // OK runs the closing action and removes the popup.
    void InitFromController(UI_GenericSetup* setup, const StorylineNode& shown, std::function<void()> actionCB);
    // The waited-for form: OK only marks the popup closed; whoever waits calls CloseIt.
    void InitFromControllerCR(UI_GenericSetup* setup, const StorylineNode& shown);
    void SetTexture(const std::string& texture);
    void CloseIt();
    void SingnalClosed();

private:
    void Setup();
    // The node's full-size feature panel, behind everything else of the popup.
    void AddFeatureOverlay();
    void BindOK(void (UI_StorylinePopup::*handler)());
    eng::Routine AddBookPopupCR();
    // Types the body out on the process-wide host; ends once the popup is gone.
    static eng::Routine DisplayTextCR(eng::Ref<UI_StorylinePopup> popup);
};
