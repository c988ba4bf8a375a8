/*
 * Describes a bar's buttons as plain data: a layout and an ordered list of items, each with a type
 * and a popup flag.
 */
#pragma once
#include <string>
#include <vector>

#include "foundation/ui/StandardButtonType.h"
#include "platform/io/Json.h"

// The explicit numbers keep each value fixed when entries are reordered.
enum class UI_PrefabButtonListLayout { LeftToRight = 0, RightToLeft = 1, Spread = 2, SpreadAroundTitle = 3 };

struct UI_PrefabButtonListItem {
    StandardButtonType buttonType = StandardButtonType::None;
    bool usePopup = false;
    // A field added to the struct has to be named here too.
    RECORD(UI_PrefabButtonListItem, buttonType, usePopup)
    std::string ToString() const { return ::ToString(buttonType); }
};

// The buttons of one bar, authored on the screen.
struct UI_PrefabButtonList {
    UI_PrefabButtonListLayout layout = UI_PrefabButtonListLayout::LeftToRight;
    std::vector<UI_PrefabButtonListItem> buttons;
    RECORD(UI_PrefabButtonList, layout, buttons)
};
