/*
 * Gives graphics a rectangle when they are attached, and strips rich-text markup for labels.
 */
#include "platform/ui/Graphic.h"

namespace eng {

void Graphic::OnAttached() { gameObject()->AddComponent<RectTransform>(); }

// Drops a tag only when its name, read up to '=' or a space, is in kTags; anything else is copied
// as text. "<color=red>Hi</color> <3" becomes "Hi <3", as the last '<' has no closing '>'.
std::string Text::StripRichText(const std::string& s) {
    static const char* const kTags[] = {"b", "i", "size", "color", "material", "quad"};
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        if (s[i] == '<') {
            size_t close = s.find('>', i);
            if (close != std::string::npos) {
                size_t n = i + 1;
                if (n < close && s[n] == '/') ++n;
                size_t end = n;
                while (end < close && s[end] != '=' && s[end] != ' ') ++end;
                std::string name = s.substr(n, end - n);
                bool known = false;
                for (auto* t : kTags) known = known || name == t;
                if (known) {
                    i = close + 1;
                    continue;
                }
            }
        }
        out += s[i++];
    }
    return out;
}

}  // namespace eng
