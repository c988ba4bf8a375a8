#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/render/Mesh.h"

// One mesh of the mesh report and its vertex count.
struct MeshInfo {
    std::shared_ptr<eng::Mesh> mesh;
    std::string path;
    int vertexCount = 0;

    void Calculate() { vertexCount = mesh ? mesh->vertexCount() : 0; }
    // "path-in-game-assets [v:count]".
    std::string ToString() const;
};

// The mesh report of the authoring tools; in the game only its records exist.
class MeshTestTool : public eng::Behaviour {
public:
    std::string folder;
    std::vector<MeshInfo> meshList;
};
