#pragma once
#include "platform/engine/GameObject.h"
#include "platform/render/TextMesh.h"

// Rebuilds a 3D text's mesh whenever the object's world scale changes (a label on a model that
// grows in), which the text does not notice by itself.
class ForceTMPMeshUpdate : public eng::Behaviour {
public:
    eng::Vector3 oldScale;
    eng::Ref<eng::TextMesh> tmp;

    void Awake() override;
    void Update() override;
};
