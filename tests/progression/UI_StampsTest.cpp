/*
 * Opens the stamp book on a fixed set of kinds and checks what it lays out, counts and saves. The
 * fixture replaces the stamp database and resets the game state before the screen is built, and
 * the test then writes owned counts into the save, which the book reads as it opens. One visit
 * covers the titles, the rows of three, the value texts, the dimming of stamps not owned and the
 * total.
 */
#include "progression/UI_Stamps.h"

#include <gtest/gtest.h>

#include "app/GameContent.h"
#include "backend/SystemConsts.h"
#include "foundation/core/ScreenTransfer.h"
#include "foundation/state/SaveState_GameVars.h"
#include "foundation/ui/GlobalUIController.h"
#include "platform/engine/Scene.h"
#include "progression/StampsDB.h"
#include "progression/scenes/StampsContent.h"
#include "tests/progression/ProgressionTestWorld.h"

namespace {

StampDef Kind(const std::string& name, int value) {
    StampDef def;
    def.displayName = name;
    def.value = value;
    def.fileName = "stamp_boat";
    return def;
}

// Seven common kinds, two unusual and three rare, the shipped book.
class StampBookTest : public ProgressionTestWorld {
protected:
    void SetUp() override {
        ProgressionTestWorld::SetUp();
        // Works on a copy of the database and hands it back through Provide, so the kinds must be
        // complete before that call. Common values run from 10 for C0 to 70 for C6.
        StampsDB db = *StampsDB::Get();
        db.stampsDefsCommon.clear();
        for (int i = 0; i < 7; ++i) db.stampsDefsCommon.push_back(Kind("C" + std::to_string(i), 10 * (i + 1)));
        db.stampsDefsUnusual = {Kind("U0", 120), Kind("U1", 150)};
        db.stampsDefsRare = {Kind("R0", 99), Kind("R1", 100), Kind("R2", 1234)};
        StampsDB::Provide(db);
        GameVars::DoReset();
        GlobalUIController::ResetState();
        tollymere::RegisterSharedTemplates();
        StampsContent::RegisterScene();
        ASSERT_FALSE(LogIn("stamp-player").empty());
    }
    UI_Stamps* Open() {
        ScreenTransfer::hasComeFromUI = true;
        if (!OpenScreen(SystemConsts::scene_view_stamps)) return nullptr;
        // The screen is ready only once loading has ended and buttons may be pressed; the two
        // extra frames let the layout settle before anything is read.
        RunUntil([] { return GlobalUIController::canPressButton && !eng::SceneManager::IsLoading(); }, 120);
        RunFrames(2);
        return eng::FindObjectOfType<UI_Stamps>();
    }
};

TEST_F(StampBookTest, EachRarityShowsItsTitleAndWholeRowsOfThreeWithCountsAndValues) {
    // Counts match kinds by position, so C0 has two, C1 none and C2 one, while R0 has none and R1
    // one.
    GameVars::saveState.stamps.stamps_common.list = {2, 0, 1};  // shorter than the kinds: the rest own none
    GameVars::saveState.stamps.stamps_rare.list = {0, 1, -4};
    auto* book = Open();
    ASSERT_NE(book, nullptr);
    std::vector<std::string> titles;
    for (auto* spacer : book->itemsParentTransform->gameObject()->GetComponentsInChildren<UI_StampItemTitleSpacer>())
        titles.push_back(spacer->titleText->text);
    EXPECT_EQ(titles, (std::vector<std::string>{"Common", "Unusual", "Rare"}));
    std::vector<std::string> names;
    for (auto& item : book->items) names.push_back(item->titleText->text);
    // Seven common kinds give two whole rows, two unusual give none and three rare give one. Items
    // 0 to 5 are therefore common and item 6 is R0, which the indexes below rely on.
    EXPECT_EQ(names, (std::vector<std::string>{"C0", "C1", "C2", "C3", "C4", "C5", "R0", "R1", "R2"}))
        << "the seventh common kind and the two unusual ones fill no row";
    EXPECT_EQ(book->items[0]->descriptionText->text, "Owned: 2");
    EXPECT_EQ(book->items[1]->descriptionText->text, "Owned: 0");
    EXPECT_EQ(book->items[4]->descriptionText->text, "Owned: 0");
    EXPECT_EQ(book->items[1]->rawImage->color, eng::Color(0.2f, 0.2f, 0.2f, 1)) << "none owned: dimmed";
    EXPECT_EQ(book->items[0]->rawImage->color, eng::Color::white());
    EXPECT_EQ(book->items[6]->valueText->text, "99");
    // Values from 100 up are shown divided by 100: 100 reads "1.0" and 1234 reads "12.34", while
    // 99 stays whole.
    EXPECT_EQ(book->items[7]->valueText->text, "1.0");
    EXPECT_EQ(book->items[8]->valueText->text, "12.34");
    EXPECT_EQ(book->items[8]->descriptionText->text, "Owned: 0") << "a negative count owns none";
    EXPECT_EQ(book->items[6]->outerRimImage->color, book->items[6]->rimColors[2]);
    // Two C0 at 10, one C2 at 30 and one R1 at 100 make 150. The count of -4 for R2 must not take
    // anything away.
    EXPECT_EQ(book->totalValueText->text, "Total Value: " + std::to_string(2 * 10 + 30 + 100));
    EXPECT_EQ(GameVars::saveState.progress.stampCollectionValue, 150);
    EXPECT_EQ(GameVars::saveState.stats.stamp_collection_value, 150);
    RunUntil([book] { return !book->items[0]->rawImage->texture.empty(); }, 60);
    EXPECT_FALSE(book->items[0]->rawImage->texture.empty()) << "the stamp's picture arrives";
}

}  // namespace
