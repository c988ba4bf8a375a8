#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/render/Texture.h"

// One texture of the texture report: its size, whether it is a power of two on both sides, and
// the storage size the authoring tool gives (0 outside the tool).
struct Tex {
    std::shared_ptr<eng::Texture> item;
    std::string type;
    std::string path;
    int w = 0, h = 0;
    int size = 0;  // w x h
    int inGameSize = 0;
    bool NPOT = false;

    Tex() = default;
    Tex(std::shared_ptr<eng::Texture> item, std::string type, std::string path, int w, int h);

    // A power of two from 2^0 to 2^15.
    static bool IsPowerOfTwo(int v);
    // "type:path-in-folder WxH", with ": Ingame: n" when known and " !!!NPOT!!! " in front when NPOT.
    std::string ToString() const;
};

// The texture report of the authoring tools; in the game only its records exist.
class TextureTestTool : public eng::Behaviour {
public:
    static constexpr const char* kDefaultFolder = "Assets/_GameAssets/_Bingo/Textures";
    std::string folder = kDefaultFolder;
    std::vector<Tex> textureList;
};

// The picture-compression helper of the authoring tools: its values only.
class TinyPNGTool : public eng::Behaviour {
public:
    std::string folder = TextureTestTool::kDefaultFolder;
    std::string blah;
};
