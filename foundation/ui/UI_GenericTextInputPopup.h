#pragma once
#include <functional>
#include <string>

#include "foundation/ui/Buttoner.h"
#include "foundation/ui/UI_DialogResult.h"
#include "foundation/ui/UI_GenericPopupBase.h"
#include "platform/ui/Selectable.h"

// A one-line text question. OK filters the text and reports (Yes, text); Cancel reports (Cancel, "").
class UI_GenericTextInputPopup : public UI_GenericPopupBase {
public:
    eng::Ref<Buttoner> buttonYes;
    eng::Ref<Buttoner> buttonNo;
    eng::Ref<eng::Text> textTitle;
    eng::Ref<eng::InputField> inputField;
    std::function<void(UI_DialogResult, const std::string&)> resultAction;

    void InitFromController(const std::string& title, const std::string& origText, int maxChars,
                            std::function<void(UI_DialogResult, const std::string&)> action);
    void OkPressed();
    void CancelPressed();
    // Runs the word filter over the field's text, writing the result back when it changed.
    void FilterText();
    // Every listed word, in any letter case and inside longer words too, becomes a run of "X" of
    // its length; the rest of the text keeps its case.
    static std::string FilterWords(const std::string& text);

private:
    void Finish(UI_DialogResult result, const std::string& text);
    bool answered_ = false;
};
