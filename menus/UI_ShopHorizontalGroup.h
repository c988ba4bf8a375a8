#pragma once
#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"

class UI_ShopItem;

// A row of the shop's list: up to two items side by side on the category's colour.
class UI_ShopHorizontalGroup : public eng::Behaviour {
public:
    eng::Ref<eng::Image> image;

    void InitFromController(eng::Color color);
    // A new item from the shop's item template, as the row's last child; none without the template.
    UI_ShopItem* AddItem();
};

// The title row above a quality's items.
class UI_ShopScrollerTitle : public eng::Behaviour {
public:
    eng::Ref<eng::Text> titleText;
    eng::Ref<eng::Image> image;

    void InitFromController(const std::string& title, eng::Color backgroundColor, eng::Color textColor);
};

// Marks the shop's scroll panel.
class UI_ShopScrollerPanel : public eng::Behaviour {};
