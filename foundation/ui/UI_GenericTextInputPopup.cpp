/*
 * Shows a text question and reports one answer through resultAction. InitFromController fills the
 * title and field and wires the buttons; OkPressed filters the field's text before passing it on,
 * while CancelPressed passes an empty string. Both end in Finish, where answered_ makes sure that
 * only the first answer counts.
 */
#include "foundation/ui/UI_GenericTextInputPopup.h"

#include <array>
#include <cctype>

#include "platform/engine/Log.h"

namespace {
// In the order they are tested; none contains an "x", so each replacement pass ends the word.
constexpr std::array<std::string_view, 7> kFilteredWords = {"fuck",    "shit",   "cunt", "bitch",
                                                            "bastard", "wanker", "piss"};

std::string Lower(const std::string& s) {
    std::string out = s;
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}
}  // namespace

std::string UI_GenericTextInputPopup::FilterWords(const std::string& text) {
    std::string t = text;
    std::string l = Lower(t);
    // A pass replaces at most one occurrence of each word, so passes repeat until one finds
    // nothing: "ShitSHIT" becomes "XXXXSHIT", then "XXXXXXXX", and a third pass ends the loop.
    bool replaced = true;
    while (replaced) {
        replaced = false;
        for (std::string_view w : kFilteredWords) {
            size_t pos = l.find(w);
            if (pos == std::string::npos) continue;
            // Lower changes bytes one for one, so a position found in l is also valid in t.
            for (size_t i = pos; i < pos + w.size(); ++i) t[i] = 'X';
            replaced = true;
            l = Lower(t);
        }
    }
    return t;
}

void UI_GenericTextInputPopup::InitFromController(const std::string& title, const std::string& origText, int maxChars,
                                                  std::function<void(UI_DialogResult, const std::string&)> action) {
    resultAction = std::move(action);
    if (textTitle) textTitle->text = title;
    if (auto* f = inputField.Get()) {
        f->SetText(origText);
        f->characterLimit = maxChars;
    }
    AddBackground();
    // The handlers check this reference, so a press after the popup is gone does nothing.
    eng::Ref<UI_GenericTextInputPopup> self(this);
    if (auto* b = buttonYes.Get())
        b->clickedCallback = [self] {
            if (auto* p = self.Get()) p->OkPressed();
        };
    if (auto* b = buttonNo.Get())
        b->clickedCallback = [self] {
            if (auto* p = self.Get()) p->CancelPressed();
        };
}

void UI_GenericTextInputPopup::FilterText() {
    auto* f = inputField.Get();
    if (!f) return;
    std::string filtered = FilterWords(f->text());
    if (filtered == f->text()) return;
    eng::Log::Info("fixed");
    f->SetText(filtered);
}

void UI_GenericTextInputPopup::OkPressed() {
    // Checked here as well as in Finish, so that a second OK does not filter the field again.
    if (answered_) return;
    FilterText();
    Finish(UI_DialogResult::Yes, inputField ? inputField->text() : std::string());
}

void UI_GenericTextInputPopup::CancelPressed() { Finish(UI_DialogResult::Cancel, ""); }

void UI_GenericTextInputPopup::Finish(UI_DialogResult result, const std::string& text) {
    if (answered_) return;
    // Set before the callback runs, so a press made from inside it cannot answer twice.
    answered_ = true;
    eng::Destroy(gameObject());
    // The callback runs from a local copy, which outlives the popup's own member.
    if (auto action = resultAction) action(result, text);
}
