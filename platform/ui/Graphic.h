#pragma once
#include <string>

#include "platform/ui/Canvas.h"

namespace eng {

// Anything a canvas draws. Headless, a graphic is the state that would be drawn.
class Graphic : public Behaviour {
public:
    Color color = Color::white();
    std::string material;  // material name; empty for the default
    bool raycastTarget = true;

    RectTransform* rectTransform() const { return AsRect(gameObject()); }
    Canvas* canvas() const { return GetComponentInParent<Canvas>(); }
    // A short name authored for the front ends to show in place of the picture ("Coins"); empty
    // draws a plain shape. Sprite and texture names are internal and never shown.
    std::string label;

    // What the front end prints for it; empty for a plain shape.
    virtual std::string Label() const { return label; }

protected:
    void OnAttached() override;
};

class Image : public Graphic {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

    std::string sprite;  // sprite name; empty for none
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    bool fillCenter = true;
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float f) { fillAmount_ = f < 0 ? 0 : (f > 1 ? 1 : f); }

private:
    float fillAmount_ = 1;
};

class RawImage : public Graphic {
public:
    std::string texture;  // texture name; empty for none
    Rect uvRect{0, 0, 1, 1};
};

// A text label. Rich-text tags are kept in the text as they were written.
class Text : public Graphic {
public:
    std::string text;
    int fontSize = 14;
    std::string font;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool supportRichText = true;
    // How many characters (UTF-16 units) a typing effect shows; -1 shows all. Kept as state: the
    // front ends draw the whole text.
    int maxVisibleCharacters = -1;

    std::string Label() const override { return StripRichText(text); }
    // The text without its <tag> markup (what a reader sees).
    static std::string StripRichText(const std::string& s);
};

}  // namespace eng
