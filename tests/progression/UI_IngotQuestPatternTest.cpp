/*
 * Feeds one tick pattern to two pictures and compares each cell with its tick. The default picture
 * switches off the cells that are not set, while the one built with a final false keeps all cells
 * on and tells them apart by colour.
 */
#include "progression/UI_IngotQuestPattern.h"

#include <gtest/gtest.h>

#include "bingo/BingoLineDef.h"
#include "progression/scenes/IngotQuestContent.h"
#include "tests/progression/ProgressionTestWorld.h"

namespace {
class IngotQuestPatternTest : public ProgressionTestWorld {};
}  // namespace

TEST_F(IngotQuestPatternTest, ThePictureShowsTheTicksOfThePattern) {
    auto* picture = IngotQuestContent::PatternPicture("Picture", nullptr, {0, 0}, 20);
    BingoLineDef pattern;
    pattern.tickArraySaved.fill(false);
    // The top-left, centre and bottom-right cells of a five by five card, so both set and unset
    // cells are covered.
    pattern.tickArraySaved[0] = pattern.tickArraySaved[12] = pattern.tickArraySaved[24] = true;
    picture->InitFromController(nullptr);  // nothing to show: left as it was
    for (auto& image : picture->images) EXPECT_TRUE(image->gameObject()->activeSelf());
    picture->InitFromController(&pattern);
    for (size_t i = 0; i < picture->images.size(); ++i) {
        const bool set = pattern.tickArraySaved[i];
        EXPECT_EQ(picture->images[i]->gameObject()->activeSelf(), set) << i;
        EXPECT_EQ(picture->images[i]->label, set ? "#" : ".") << i;
    }
    auto* whole = IngotQuestContent::PatternPicture("Whole", nullptr, {0, 0}, 20, false);
    whole->InitFromController(&pattern);
    for (size_t i = 0; i < whole->images.size(); ++i) {
        EXPECT_TRUE(whole->images[i]->gameObject()->activeSelf()) << i;
        EXPECT_EQ(whole->images[i]->color, pattern.tickArraySaved[i] ? whole->setColor : whole->unsetColor) << i;
    }
    // The cells run along the card's rows from the top-left.
    EXPECT_LT(picture->images[0]->transform()->localPosition.x, picture->images[4]->transform()->localPosition.x);
    // Cell 20 starts the fifth row, and y grows upwards, so cell 0 must have the larger y.
    EXPECT_GT(picture->images[0]->transform()->localPosition.y, picture->images[20]->transform()->localPosition.y);
}
