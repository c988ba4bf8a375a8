#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Graphic.h"

namespace eng {

// Base of the controls. A control in a non-interactable canvas group still takes the touch (it
// is the hit) but does not react.
class Selectable : public Behaviour {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;

    bool IsInteractable() const;
    bool HandlesPointer() const override { return true; }
    RectTransform* rectTransform() const { return AsRect(gameObject()); }

protected:
    void OnAttached() override { gameObject()->AddComponent<RectTransform>(); }
};

template <class... A>
using UiEvent = std::vector<std::function<void(A...)>>;
template <class... A>
void Invoke(const UiEvent<A...>& ev, A... a) {
    auto copy = ev;
    for (auto& f : copy)
        if (f) f(a...);
}

class Button : public Selectable {
public:
    UiEvent<> onClick;
    void OnPointerClick(const PointerEventData&) override;
};

class ToggleGroup;

class Toggle : public Selectable {
public:
    Ref<Graphic> graphic;  // shown while on
    Ref<ToggleGroup> group;
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    void OnPointerClick(const PointerEventData&) override;
    void Start() override { UpdateGraphic(); }

private:
    void Set(bool on, bool notify);
    void UpdateGraphic();
    bool isOn_ = false;
    friend class ToggleGroup;
};

// At most one toggle of the group is on.
class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff = false;
    bool AnyTogglesOn() const;
    std::vector<Toggle*> Toggles() const;
};

class Slider : public Selectable {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Direction direction = Direction::LeftToRight;
    Ref<RectTransform> fillRect;    // its upper anchor follows the value
    Ref<RectTransform> handleRect;  // its anchors sit at the value
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float n);

    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;

private:
    void Set(float v, bool notify);
    void FromPointer(Vector2 screen);
    void UpdateVisuals();
    float value_ = 0;
};

// A single-line text input with a character limit (0: none), counted in characters, not bytes.
class InputField : public Selectable {
public:
    int characterLimit = 0;
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;  // shown while the text is empty
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(const std::string& t);
    void SetTextWithoutNotify(const std::string& t);
    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    // Typing: each character is added while the limit allows; a line break ends the edit.
    void Type(const std::string& utf8);

    void OnPointerClick(const PointerEventData&) override;
    void Start() override { UpdateLabel(); }

    static InputField* focused();

private:
    void Set(const std::string& t, bool notify);
    void UpdateLabel();
    std::string text_;
    bool focused_ = false;
};

// A scroll view: dragging moves the content inside the viewport, held inside its bounds.
class ScrollRect : public Behaviour {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // its own rectangle when unset
    bool horizontal = true;
    bool vertical = true;
    UiEvent<Vector2> onValueChanged;

    bool HandlesPointer() const override { return true; }
    void OnDrag(const PointerEventData& e) override;
    // 0 shows the start (left, bottom), 1 the end (right, top).
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 p);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, normalizedPosition().y}); }
    void StopMovement() {}

protected:
    void OnAttached() override { gameObject()->AddComponent<RectTransform>(); }

private:
    RectTransform* View() const;
    // Content and view bounds in the view's local space.
    bool Bounds(Rect& contentBounds, Rect& viewBounds) const;
    bool MoveTo(Vector2 normalized);
};

// The UTF-8 text cut to at most n characters.
std::string Utf8Prefix(const std::string& s, size_t n);
size_t Utf8Length(const std::string& s);

}  // namespace eng
