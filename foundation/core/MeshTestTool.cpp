/*
 * Builds a mesh's report line, dropping the asset folder only where the path starts with it.
 */
#include "foundation/core/MeshTestTool.h"

std::string MeshInfo::ToString() const {
    static const std::string kFolder = "Assets/_GameAssets/";
    const std::string shortPath = path.rfind(kFolder, 0) == 0 ? path.substr(kFolder.size()) : path;
    return shortPath + " [v:" + std::to_string(vertexCount) + "]";
}
