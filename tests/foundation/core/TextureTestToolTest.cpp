/*
 * Checks the texture record: its power-of-two flag, its pixel count and the line of text built
 * from them.
 */
#include "foundation/core/TextureTestTool.h"

#include <gtest/gtest.h>

namespace {

TEST(TextureTestToolTest, NonPowerOfTwoTexturesAreFlagged) {
    // Each side is judged alone, and 1 counts as a power of two. Zero and negative sides are
    // flagged.
    struct Case {
        int w, h;
        bool npot;
    } cases[] = {{256, 200, true}, {1, 32768, false}, {65536, 1, true}, {256, 256, false}, {0, 4, true}, {-2, 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        const Tex tex(nullptr, "Texture2D", "Assets/_GameAssets/_Bingo/Textures/ui/panel.png", c.w, c.h);
        EXPECT_EQ(tex.NPOT, c.npot);
        EXPECT_EQ(tex.size, c.w * c.h);
        // Searching backwards from position 0 makes rfind a test for the start of the text.
        EXPECT_EQ(tex.ToString().rfind(" !!!NPOT!!! ", 0) == 0, c.npot);
    }
}

TEST(TextureTestToolTest, TheTextNamesTheTextureWithinItsFolder) {
    // The folder part up to Textures/ is cut off; a path without it, as below, is printed whole.
    EXPECT_EQ(Tex(nullptr, "Texture2D", "Assets/_GameAssets/_Bingo/Textures/ui/panel.png", 256, 200).ToString(),
              " !!!NPOT!!! Texture2D:ui/panel.png 256x200");
    Tex sized(nullptr, "Sprite", "Other/card.png", 64, 64);
    EXPECT_EQ(sized.inGameSize, 0);  // only the authoring tool knows a storage size
    sized.inGameSize = 4096;
    EXPECT_EQ(sized.ToString(), "Sprite:Other/card.png 64x64: Ingame: 4096");
}

}  // namespace
