/*
 * Opens the information overlays from the start screen, reads their rows back as pairs of title
 * and name, and compares these with the expected entries. OpenAndRead serves all three overlays
 * because their item types share the member names titleText and nameText; its type parameters
 * choose the overlay and the item. The lists are read when an overlay opens, so the first test
 * adds its extra release before that.
 */
#include "menus/UI_Releases.h"

#include <gtest/gtest.h>

#include "foundation/core/DefLibrary.h"
#include "foundation/core/GlobalDatabase.h"
#include "menus/UI_Credits.h"
#include "menus/UI_Roadmap.h"
#include "tests/support/StandInScreen.h"
#include "tests/menus/MenusTestWorld.h"

namespace {

// The release history, roadmap and credits: one overlay each, listing the global database's entries.
class InfoListTest : public MenusTestWorld {
protected:
    // The title and name texts of each entry of the overlay opened from the start screen.
    template <class Overlay, class Item>
    std::vector<std::pair<std::string, std::string>> OpenAndRead(const char* scene) {
        eng::FindObjectOfType<UI_Screen_Base>()->StartOverlay(scene);
        EXPECT_TRUE(RunUntil([] { return eng::FindObjectOfType<Overlay>() != nullptr; }, 120));
        RunFrames(3);
        EXPECT_EQ(eng::FindObjectOfType<StandInScene>(), nullptr) << scene;
        std::vector<std::pair<std::string, std::string>> rows;
        auto* overlay = eng::FindObjectOfType<Overlay>();
        // The missing overlay has already been recorded as a failure, so empty rows are returned
        // and the caller's size check ends the test.
        if (!overlay) return rows;
        // Children without an Item component are passed over, and the rows keep the order of the
        // children.
        for (eng::Transform* child : overlay->itemsParent->children())
            if (auto* item = child->gameObject()->template GetComponent<Item>())
                rows.emplace_back(item->titleText->text, item->nameText->text);
        return rows;
    }
    using Rows = std::vector<std::pair<std::string, std::string>>;
};

TEST_F(InfoListTest, ReleasesAreNumberedFromOneWithTheirVersionInListOrder) {
    // A debug release of the other platform is listed like any other.
    GameVersionDefAsset debugIos;
    debugIos.platform = GameVersionPlatform::iTunes_ios;
    debugIos.versionDef.versionNumber = 46;
    debugIos.versionDef.debugOnly = true;
    debugIos.versionDef.releaseNotes = "Test build";
    // The database lists releases by name and the library holds the definitions, so both have to
    // use the same name.
    DefLibrary<GameVersionDefAsset>::Add("Release_46_debug", debugIos);
    GlobalDatabase::Get()->releaseDefs.push_back("Release_46_debug");
    const Rows rows = OpenAndRead<UI_Releases, UI_ReleaseItem>(SystemConsts::scene_releases_overlay);
    ASSERT_EQ(rows.size(), 4u);
    // The first number is the place in the list and the one in brackets is the version, so the
    // jump from 41 to 45 leaves no gap in the numbering.
    EXPECT_EQ(rows[0].first, "1 (40)");
    EXPECT_EQ(rows[1].first, "2 (41)");
    EXPECT_EQ(rows[2].first, "3 (45)");
    EXPECT_EQ(rows[3], (std::pair<std::string, std::string>{"4 (46)", "Test build"}));
    EXPECT_FALSE(rows[0].second.empty()) << "the release notes";
}

TEST_F(InfoListTest, TheRoadmapAndTheCreditsListTheirEntriesInOrder) {
    const Rows roadmap = OpenAndRead<UI_Roadmap, UI_RoadmapItem>(SystemConsts::scene_roadmap_overlay);
    ASSERT_EQ(roadmap.size(), 3u);
    EXPECT_EQ(roadmap[0], (std::pair<std::string, std::string>{"Soon", "Candy Quest seasons"}));
    EXPECT_EQ(DefLibrary<Roadmap_ItemDef>::Find("Roadmap_3")->ToString(), "Later : Photo album sharing");

    // The roadmap has not been closed at this point; looking up the overlay by its type keeps the
    // two apart.
    const Rows credits = OpenAndRead<UI_Credits, UI_CreditsItem>(SystemConsts::scene_credits);
    ASSERT_EQ(credits.size(), 4u);
    EXPECT_EQ(credits[0].first, "Programming");
    EXPECT_EQ(credits[2].first, "QualityAssurance");
    EXPECT_EQ(credits[3].first, "SpecialThanks");
    EXPECT_EQ(DefLibrary<Credits_ItemDef>::Find("Credits_3")->ToString(), "QualityAssurance : Bay Testing Crew");
    // The leading number is the count at which the rating prompt shows this title.
    EXPECT_EQ(DefLibrary<RateAppItem>::Find("RateApp_10")->ToString(), "10 : Still having fun?");
}

}  // namespace
