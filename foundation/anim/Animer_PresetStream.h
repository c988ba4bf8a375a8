#pragma once
#include <string>
#include <vector>

#include "foundation/anim/Animer_PresetCommand.h"

// One stream of an animation: commands run one after another.
struct Animer_PresetStream {
    std::string id;
    std::vector<Animer_PresetCommand> commandList;
    RECORD(Animer_PresetStream, id, commandList)

    std::string ToString() const { return id + " [" + std::to_string(commandList.size()) + " commands]"; }
    Animer_PresetStream Clone() const { return *this; }
};
