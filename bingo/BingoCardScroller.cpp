/*
 * Slides a row of cards sideways to the chosen one and lights its button. InitFromController gives
 * each button its index and a callback; a press leads to CardClicked, which only sets the target
 * toPos, and FixedUpdate then moves the row towards it.
 */
#include "bingo/BingoCardScroller.h"

#include "platform/engine/Time.h"

void BingoCardScrollerButton::InitFromController(int i, std::function<void(int)> a) {
    index = i;
    action = std::move(a);
}

void BingoCardScrollerButton::SetOn(bool on) {
    if (onGO) onGO->SetActive(on);
    if (offGO) offGO->SetActive(!on);
}

void BingoCardScrollerButton::OnPointerClick(const eng::PointerEventData&) {
    if (action) action(index);
}

// Both button lists are wired whatever the layout, but only the matching group is shown.
void BingoCardScroller::InitFromController(int layout) {
    layoutIndex = layout;
    toPos = 0;
    if (buttons2GO) buttons2GO->SetActive(layout == 1);
    if (buttons4GO) buttons4GO->SetActive(layout == 2);
    eng::Ref<BingoCardScroller> self(this);
    for (auto* list : {&buttons2, &buttons4})
        for (size_t i = 0; i < list->size(); ++i) {
            BingoCardScrollerButton* button = (*list)[i].Get();
            if (!button) continue;
            button->InitFromController(static_cast<int>(i), [self](int index) {
                if (self) self->CardClicked(index);
            });
            button->SetOn(false);
        }
}

void BingoCardScroller::CardClicked(int index) {
    const std::vector<float>& places = layoutIndex == 1 ? positions2 : positions4;
    // The places run in reverse card order: with four of them, card 0 uses slot 3 and card 3 slot
    // 0. An index outside them leaves the target unchanged.
    const int slot = static_cast<int>(places.size()) - 1 - index;
    if (slot >= 0 && slot < static_cast<int>(places.size())) toPos = places[static_cast<size_t>(slot)];
    for (auto* list : {&buttons2, &buttons4})
        for (auto& button : *list)
            if (button) button->SetOn(button->index == index);
}

void BingoCardScroller::FixedUpdate() {
    if (!innerT) return;
    eng::Vector3 p = innerT->position();
    // Covers a fixed share of the remaining distance per step, so the row slows as it arrives: at
    // speed 5 and a 0.02 s step, a gap of 10 becomes 9, then 8.1.
    p.x += (toPos - p.x) * eng::Time::fixedDeltaTime() * speed;
    innerT->SetPosition(p);
}
