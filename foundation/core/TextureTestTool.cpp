/*
 * Fills in the derived values of a texture record and formats it as one report line. The
 * constructor works out the area and the power-of-two flag once, so changing w or h later leaves
 * both as they were.
 */
#include "foundation/core/TextureTestTool.h"

Tex::Tex(std::shared_ptr<eng::Texture> texture, std::string type_, std::string path_, int width, int height)
    : item(std::move(texture)),
      type(std::move(type_)),
      path(std::move(path_)),
      w(width),
      h(height),
      size(width * height) {
    // One odd side is enough: 512x300 sets the flag because of 300.
    NPOT = !(IsPowerOfTwo(w) && IsPowerOfTwo(h));
    // The storage size comes from a function of the authoring tool only; the game has none.
    inGameSize = 0;
}

bool Tex::IsPowerOfTwo(int v) {
    // Tries 1 to 32768, so 0, negative values and 65536 give false.
    for (int bit = 0; bit <= 15; ++bit)
        if (v == (1 << bit)) return true;
    return false;
}

std::string Tex::ToString() const {
    // The added slash keeps a folder whose name merely begins the same from matching.
    const std::string prefix = std::string(TextureTestTool::kDefaultFolder) + "/";
    const std::string shortPath = path.rfind(prefix, 0) == 0 ? path.substr(prefix.size()) : path;
    std::string out = type + ":" + shortPath + " " + std::to_string(w) + "x" + std::to_string(h);
    if (inGameSize != 0) out += ": Ingame: " + std::to_string(inGameSize);
    if (NPOT) out = " !!!NPOT!!! " + out;
    return out;
}
