#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace eng::frontend {

// What the player asked for at the terminal.
struct Choice {
    enum class Kind { Number, Back, Quit, Text, EndEdit, Wait, Line, Unknown };
    Kind kind = Kind::Unknown;
    int number = 0;      // Number: the [n] pressed
    double seconds = 0;  // Wait: game seconds before the next choice is taken
    // Text: what was typed for the field being edited (then its edit ends); Line, Unknown: the line.
    std::string text;
};

// Turns typed bytes into choices. On a terminal in key-at-a-time mode, Escape or "b" is the device
// back key and "q" quits at once, and digits gather until Enter. From piped input every line is one
// choice, answered as a Line to be read by FromLine when its turn comes ("3", "b" or "back", "q" or
// "quit", "wait 2.5" or "w 2.5", a line holding Escape). While a text field is being edited, everything typed up to Enter
// is text for it, and Escape ends the edit.
class ChoiceReader {
public:
    explicit ChoiceReader(bool keyAtATime) : keys_(keyAtATime) {}
    std::vector<Choice> Feed(std::string_view bytes, bool editingText);
    static Choice FromLine(const std::string& line, bool editingText);
    // What has been typed towards the next choice (shown on the prompt line).
    const std::string& typed() const { return typed_; }

private:
    void Key(char c, bool editingText, std::vector<Choice>& out);
    void EndLine(bool editingText, std::vector<Choice>& out);
    bool keys_;
    std::string typed_;
    int escapeState_ = 0;  // inside a terminal escape sequence (arrow keys and the like)
};

}  // namespace eng::frontend
