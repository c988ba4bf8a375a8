#pragma once
#include <functional>
#include <string>

#include "foundation/ui/Buttoner.h"
#include "platform/ui/Graphic.h"

// A photo filter to pick: the preset's picture and the last part of its name.
class UI_PhotoImageFilterButton : public eng::Behaviour {
public:
    eng::Ref<eng::Text> titleText;
    eng::Ref<eng::Image> backgroundImage;
    eng::Ref<Buttoner> buttonSelect;
    eng::Ref<eng::GameObject> selectedGO;
    int index = 0;
    std::function<void(int)> clickedAction;

    void InitFromController(int filterIndex, const std::string& picture, const std::string& title,
                            std::function<void(int)> action);
    void SetSelected(bool selected);
};
