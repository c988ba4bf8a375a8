#pragma once
#include <vector>

#include "foundation/anim/Animer_PresetStream.h"

// A shared animation (content/defs/Animer_Preset.json): streams that run side by side.
struct Animer_Preset {
    std::string assetName;
    std::vector<Animer_PresetStream> animStreams;
    RECORD(Animer_Preset, animStreams)

    void CopyFromStreamList(const std::vector<Animer_PresetStream>& streams) { animStreams = streams; }
    std::vector<Animer_PresetStream> CopyToStreamList() const { return animStreams; }
};
