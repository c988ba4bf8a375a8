/*
 * Checks how the ingot quest screen is wired: its panels, claim patterns, swap button and the
 * prefabs it creates by name. Both tests open the real scene and read the objects in it; the
 * second also builds the row and popup templates, so that every kind of pattern picture is present
 * when their cells are counted.
 */
#include "progression/scenes/IngotQuestContent.h"

#include <gtest/gtest.h>

#include "app/GameContent.h"
#include "backend/SystemConsts.h"
#include "foundation/core/PrefabDB.h"
#include "platform/engine/Scene.h"
#include "progression/UI_IngotClaimedPopup.h"
#include "progression/UI_IngotQuestPattern.h"
#include "progression/UI_IngotQuestViewer.h"
#include "progression/UI_IngotQuestViewerItem.h"
#include "tests/progression/ProgressionTestWorld.h"

namespace {
class IngotQuestContentTest : public ProgressionTestWorld {
protected:
    void SetUp() override {
        ProgressionTestWorld::SetUp();
        tollymere::RegisterSharedTemplates();
        IngotQuestContent::RegisterScene();
    }
};
}  // namespace

TEST_F(IngotQuestContentTest, TheScreenHasItsPanelsFourClaimPatternsAndTheSwapInsideTheMainPanel) {
    ASSERT_TRUE(OpenScreen(SystemConsts::scene_ingot_quest));
    // Passing true also finds the viewer if it is inactive when the scene opens.
    auto* screen = eng::FindObjectOfType<UI_IngotQuestViewer>(true);
    ASSERT_NE(screen, nullptr);
    UI_IngotQuest* panel = screen->ingotQuestController.Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_GE(panel->claimPatterns.size(), 4u);
    // Each pattern must have this very panel as its nearest owner; one placed under another panel
    // would not follow it.
    for (auto& p : panel->claimPatterns)
        EXPECT_EQ(p->GetComponentInParent<UI_IngotQuest>(), panel) << "claim patterns sit on the panel";
    // The swap can only be pressed from the main display, never with ingots waiting to be claimed.
    ASSERT_TRUE(panel->buttonSwapQuest.Get() && panel->mainPanelGO.Get());
    bool insideMain = false;
    // Climbs from the button to the root and notes whether the main panel is on the way. Hiding
    // that panel then hides the button too.
    for (eng::Transform* t = panel->buttonSwapQuest->transform(); t; t = t->parent())
        insideMain |= t->gameObject() == panel->mainPanelGO.Get();
    EXPECT_TRUE(insideMain);
    EXPECT_TRUE(panel->storylineOpenChest) << "the chest's story resolves";
    EXPECT_TRUE(eng::PrefabRegistry::Has(panel->ingotClaimedPopupPrefab));
    ASSERT_NE(PrefabDB::Get(), nullptr);
    EXPECT_TRUE(eng::PrefabRegistry::Has(PrefabDB::Get()->patternUIItem));
}

TEST_F(IngotQuestContentTest, NoPatternPictureHasMoreCellsThanACard) {
    ASSERT_TRUE(OpenScreen(SystemConsts::scene_ingot_quest));
    const PrefabDB* prefabs = PrefabDB::Get();
    ASSERT_NE(prefabs, nullptr);
    // The row and the popup are not part of the opened scene, so one of each is created here for
    // the search below to find.
    eng::Instantiate(eng::PrefabRegistry::Get(prefabs->patternUIItem));
    eng::Instantiate(eng::PrefabRegistry::Get(IngotQuestContent::kClaimedPopupTemplate));
    const auto pictures = eng::FindObjectsOfType<UI_IngotQuestPattern>(true);
    // At least 1 + 4 + 1 + 1 = 7 pictures. The lower bound keeps the loop from passing merely
    // because few or none were found.
    EXPECT_GE(pictures.size(), 1u + 4u + 1u + 1u);  // main, claims, row, popup
    for (const UI_IngotQuestPattern* p : pictures) {
        EXPECT_LE(p->images.size(), static_cast<size_t>(UI_IngotQuestPattern::kMaxImages)) << p->gameObject()->name;
        // Each listed cell must also point to an image, so a gap in the list fails even when its
        // length is allowed.
        for (const auto& image : p->images) EXPECT_TRUE(image.Get()) << p->gameObject()->name;
    }
}
