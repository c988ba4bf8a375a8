#pragma once
#include <functional>
#include <string>

#include "foundation/ui/Buttoner.h"
#include "platform/ui/Graphic.h"

// A border to pick; an empty picture is "no border".
class UI_PhotoImageBorderButton : public eng::Behaviour {
public:
    eng::Ref<eng::Image> borderImage;
    eng::Ref<Buttoner> buttonSelect;
    eng::Ref<eng::GameObject> selectedGO;
    eng::Ref<eng::Text> nameText;  // what the button reads as where its picture can't be seen
    int index = 0;
    std::function<void(int)> clickedAction;

    void InitFromController(int borderIndex, const std::string& picture, std::function<void(int)> action);
    void SetSelected(bool selected);
};
