#pragma once
#include <functional>
#include <vector>

#include "platform/engine/GameObject.h"

// One button of the card scroller: lit while its card is in view.
class BingoCardScrollerButton : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> offGO;
    eng::Ref<eng::GameObject> onGO;
    int index = 0;
    std::function<void(int)> action;

    void InitFromController(int i, std::function<void(int)> a);
    void SetOn(bool on);
    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const eng::PointerEventData&) override;
};

// The horizontal row of two or four cards, scrolled to the card chosen.
class BingoCardScroller : public eng::Behaviour {
public:
    eng::Ref<eng::Transform> innerT;
    float speed = 5;
    // The card places, listed in reverse card order.
    std::vector<float> positions2;
    std::vector<float> positions4;
    std::vector<eng::Ref<BingoCardScrollerButton>> buttons2;
    std::vector<eng::Ref<BingoCardScrollerButton>> buttons4;
    eng::Ref<eng::GameObject> buttons2GO;
    eng::Ref<eng::GameObject> buttons4GO;
    int layoutIndex = 0;
    float toPos = 0;

    // Layout 1 is the two-card row, 2 the four-card row.
    void InitFromController(int layout);
    // Scrolls towards card index and lights its button.
    void CardClicked(int index);
    void FixedUpdate() override;
};
