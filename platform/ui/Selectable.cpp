/*
 * Gives the UI controls their behaviour. Toggle, Slider and InputField pass their public setters
 * through a private Set, which drops unchanged values, refreshes the visuals and calls listeners
 * only when asked to. Their pointer handlers test IsInteractable first, but the setters do not, so
 * code can change a disabled control. Input fields share one focus reference, and ScrollRect
 * measures its content in the view's space before moving it in world space.
 */
#include "platform/ui/Selectable.h"

#include <cmath>

namespace eng {

bool Selectable::IsInteractable() const { return interactable && ui::GroupsAllowInteraction(gameObject()); }

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) Invoke(onClick);
}

// ---- Toggle ----
void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    ToggleGroup* g = group.Get();
    // Refuses to switch off the group's last lit toggle unless the group allows it. The search for
    // another lit toggle lets the recursive switch-off below through.
    if (g && !on && isOn_ && !g->allowSwitchOff) {
        bool otherOn = false;
        for (auto* t : g->Toggles()) otherOn = otherOn || (t != this && t->isOn_);
        if (!otherOn) return;
    }
    if (on == isOn_) return;
    // Must change before the siblings are switched off. With A lit and B being set, A's own Set
    // finds B already on and gives way; otherwise A would refuse.
    isOn_ = on;
    UpdateGraphic();
    if (on && g)
        for (auto* t : g->Toggles())
            if (t != this && t->isOn_) t->Set(false, notify);
    // Runs after the recursion, so listeners of the toggles going off hear of it before this
    // one's.
    if (notify) Invoke(onValueChanged, on);
}

void Toggle::UpdateGraphic() {
    if (auto* gr = graphic.Get()) gr->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

bool ToggleGroup::AnyTogglesOn() const {
    for (auto* t : Toggles())
        if (t->isOn()) return true;
    return false;
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> out;
    // Membership is read from the toggles' own group references on each call, so no list has to
    // follow a change of group.
    for (auto* t : FindObjectsOfType<Toggle>(true))
        if (t->group.Get() == this) out.push_back(t);
    return out;
}

// ---- Slider ----
void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::Set(float v, bool notify) {
    // The limits may be given in either order.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = v < lo ? lo : (v > hi ? hi : v);
    if (wholeNumbers) v = std::round(v);
    // Compared after clamping and rounding, so a drag that stays on the same whole step raises no
    // event.
    if (v == value_) return;
    value_ = v;
    UpdateVisuals();
    if (notify) Invoke(onValueChanged, v);
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0;
    // Also works for reversed limits: from 10 to 0, the value 7.5 gives -2.5 / -10 = 0.25.
    return (value_ - minValue) / (maxValue - minValue);
}

void Slider::SetNormalizedValue(float n) { SetValue(minValue + (maxValue - minValue) * n); }

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    bool vert = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    auto setAxis = [&](Vector2& v, float f) { (vert ? v.y : v.x) = f; };
    if (auto* f = fillRect.Get()) {
        // Starts from the current anchors, so the axis across the slider keeps its layout. At n =
        // 0.25 a reversed fill spans 0.75 to 1.
        Vector2 mn = f->anchorMin, mx = f->anchorMax;
        setAxis(mn, reverse ? 1 - n : 0);
        setAxis(mx, reverse ? 1 : n);
        f->SetAnchors(mn, mx);
    }
    if (auto* h = handleRect.Get()) {
        Vector2 mn = h->anchorMin, mx = h->anchorMax;
        setAxis(mn, reverse ? 1 - n : n);
        setAxis(mx, reverse ? 1 - n : n);
        h->SetAnchors(mn, mx);
    }
}

void Slider::FromPointer(Vector2 screen) {
    auto* r = rectTransform();
    Vector3 local = r->InverseTransformPoint({screen.x, screen.y, 0});
    Rect rc = r->rect();
    bool vert = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    float len = vert ? rc.height : rc.width;
    if (len <= 0) return;
    // Measured from the rectangle's edge, not its pivot: with x = -100, width 200 and a local x of
    // 50, n is 150 / 200 = 0.75, or 0.25 once reversed.
    float n = vert ? (local.y - rc.y) / len : (local.x - rc.x) / len;
    n = n < 0 ? 0 : (n > 1 ? 1 : n);
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) n = 1 - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(const PointerEventData& e) {
    if (IsInteractable()) FromPointer(e.position);
}
void Slider::OnDrag(const PointerEventData& e) {
    if (IsInteractable()) FromPointer(e.position);
}

// ---- text helpers ----
size_t Utf8Length(const std::string& s) {
    size_t n = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx, so counting the other bytes counts
    // characters.
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

std::string Utf8Prefix(const std::string& s, size_t n) {
    size_t count = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            // Cuts where the next character starts, so no character is split: "aéb" with n = 2
            // keeps three bytes.
            if (count == n) return s.substr(0, i);
            ++count;
        }
    }
    return s;
}

// ---- InputField ----
namespace {
Ref<InputField> g_focused;
std::string SingleLine(const std::string& t) {
    std::string out;
    for (char c : t)
        if (c != '\n' && c != '\r') out += c;
    return out;
}
}  // namespace

InputField* InputField::focused() {
    InputField* f = g_focused.Get();
    // The reference alone is not enough, since a field may be disabled while it holds the focus.
    return f && f->focused_ && f->isActiveAndEnabled() ? f : nullptr;
}

void InputField::SetText(const std::string& t) { Set(t, true); }
void InputField::SetTextWithoutNotify(const std::string& t) { Set(t, false); }

void InputField::Set(const std::string& t, bool notify) {
    std::string v = SingleLine(t);
    // Applied after line breaks are removed, so they use up none of the limit.
    if (characterLimit > 0) v = Utf8Prefix(v, static_cast<size_t>(characterLimit));
    if (v == text_) return;
    text_ = v;
    UpdateLabel();
    // The explicit type is needed: text_ alone would deduce std::string, which conflicts with the
    // event's reference type.
    if (notify) Invoke<const std::string&>(onValueChanged, text_);
}

void InputField::UpdateLabel() {
    if (auto* t = textComponent.Get()) t->text = text_;
    if (auto* p = placeholder.Get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (auto* f = focused(); f && f != this) f->DeactivateInputField();
    focused_ = true;
    g_focused = this;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a listener that deactivates the field again returns at once.
    focused_ = false;
    if (g_focused.Get() == this) g_focused.Reset();
    Invoke<const std::string&>(onEndEdit, text_);
}

void InputField::Type(const std::string& utf8) {
    if (!IsInteractable()) return;
    std::string add;
    for (size_t i = 0; i < utf8.size(); ++i) {
        char c = utf8[i];
        if (c == '\n' || c == '\r') {
            // Text after the break is dropped: "ab\ncd" appends "ab" and ends the edit.
            SetText(text_ + add);
            DeactivateInputField();
            return;
        }
        add += c;
    }
    SetText(text_ + add);
}

void InputField::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) ActivateInputField();
}

// ---- ScrollRect ----
RectTransform* ScrollRect::View() const {
    if (auto* v = viewport.Get()) return v;
    return AsRect(gameObject());
}

bool ScrollRect::Bounds(Rect& cb, Rect& vb) const {
    auto* c = content.Get();
    auto* v = View();
    if (!c || !v) return false;
    vb = v->rect();
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (auto& p : corners) {
        // Taking the extremes of all four corners covers content that is rotated or scaled
        // relative to the view.
        Vector3 l = v->InverseTransformPoint(p);
        x0 = std::min(x0, l.x);
        y0 = std::min(y0, l.y);
        x1 = std::max(x1, l.x);
        y1 = std::max(y1, l.y);
    }
    cb = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

Vector2 ScrollRect::normalizedPosition() const {
    Rect cb, vb;
    if (!Bounds(cb, vb)) return {0, 0};
    auto axis = [](float cMin, float cSize, float vMin, float vSize) {
        float hidden = cSize - vSize;
        // Content at -50 with width 300 in a view at 0 with width 200 hides 100, giving 0.5.
        // Content that fits gives 0 and avoids the division.
        return hidden > 0 ? (vMin - cMin) / hidden : 0.0f;
    };
    return {axis(cb.x, cb.width, vb.x, vb.width), axis(cb.y, cb.height, vb.y, vb.height)};
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    if (MoveTo(p)) Invoke(onValueChanged, normalizedPosition());
}

bool ScrollRect::MoveTo(Vector2 p) {
    Rect cb, vb;
    if (!Bounds(cb, vb)) return false;
    auto* v = View();
    auto* c = content.Get();
    // Move in the view's space, then bring the offset into world space.
    Vector3 d{0, 0, 0};
    // Inverse of normalizedPosition: with 100 hidden, 0.5 puts the content's left edge 50 before
    // the view's.
    if (cb.width > vb.width) d.x = (vb.x - (cb.width - vb.width) * p.x) - cb.x;
    if (cb.height > vb.height) d.y = (vb.y - (cb.height - vb.height) * p.y) - cb.y;
    // The difference of two transformed points cancels the view's translation and keeps its
    // rotation and scale.
    Vector3 w0 = v->TransformPoint({0, 0, 0}), w1 = v->TransformPoint(d);
    c->SetPosition(c->position() + (w1 - w0));
    return true;
}

void ScrollRect::OnDrag(const PointerEventData& e) {
    Rect cb, vb;
    if (!Bounds(cb, vb)) return;
    auto* c = content.Get();
    Vector3 p = c->position();
    if (horizontal && cb.width > vb.width) p.x += e.delta.x;
    if (vertical && cb.height > vb.height) p.y += e.delta.y;
    c->SetPosition(p);
    Vector2 n = normalizedPosition();
    // The whole delta is applied first, then any overshoot is pulled back. MoveTo raises no event
    // itself, so a drag raises one.
    MoveTo({Mathf::Clamp01(n.x), Mathf::Clamp01(n.y)});
    Invoke(onValueChanged, normalizedPosition());
}

}  // namespace eng
