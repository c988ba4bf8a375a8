#pragma once
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Scene.h"
#include "platform/io/Json.h"
#include "platform/io/MathRecords.h"

// A kind of building that a road piece's markers ask for (content/defs/CityQuestType_*.json): the
// templates it may be drawn as. The colour and size only help whoever lays out the road pieces.
struct CityQuestTypeDef {
    std::string typeName;
    eng::Color gizmoColor = eng::Color::white();
    eng::Vector3 size{1, 1, 1};
    std::vector<std::string> objects;  // CityQuestObject template names
    RECORD(CityQuestTypeDef, typeName, gizmoColor, size, objects)

    const std::string& ToString() const { return typeName; }
    // One of the objects drawn at random; an empty template when there are none.
    eng::Prefab GetObject() const;
};
