#pragma once
#include "platform/engine/Scene.h"

// Instantiates a template as a child of parent with rotation none and scale 1, placed where its
// rectangle was authored relative to its anchors (templates are authored without a parent).
eng::GameObject* InstantiateAsChild(const eng::Prefab& prefab, eng::Transform* parent);
