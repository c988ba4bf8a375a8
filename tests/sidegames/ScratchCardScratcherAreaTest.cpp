/*
 * Tests the scratch surface on its own: how points become brush stamps in the mask and cells in
 * the coverage grid, and how clearing, sound, printed texts and textures behave. The fixture
 * builds the surface by hand, initialises it once and deals a fishing card. Two records run side
 * by side, the mask texture that is drawn and the coverArea flags that decide whether all is
 * scratched. Dealing again through ResetFromController starts both afresh, and several tests use
 * this to get an untouched card.
 */
#include "sidegames/ScratchCardScratcherArea.h"

#include <gtest/gtest.h>

#include "sidegames/ScratcherGame_Fishing.h"
#include "tests/sidegames/ScratcherTestCards.h"
#include "tests/support/TestWorld.h"

using namespace ScratcherTestCards;

namespace {

class ScratchCardScratcherAreaTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        auto* go = eng::GameObject::Create("Surface");
        surface = go->AddComponent<ScratchCardScratcherArea>();
        surface->boxCollider = go->AddComponent<eng::BoxCollider>();
        surface->meshRenderer = go->AddComponent<eng::MeshRenderer>();
        // The brush's 64 pixels are the base for the stamp sizes expected below.
        auto brush = std::make_shared<eng::Texture2D>(64, 64);
        brush->name = "brush";
        surface->brushTexture = brush;
        surface->infoText = Child("Info", go->transform())->AddComponent<eng::TextMesh>();
        surface->jackpotText = Child("Jackpot", go->transform())->AddComponent<eng::TextMesh>();
        surface->titleText = Child("Title", go->transform())->AddComponent<eng::TextMesh>();
        surface->sound_Scratch = "Sfx_Scratch";
        // Initialising comes after the fields are filled and before the first deal, since it works
        // with what has been assigned.
        surface->InitFromController();
        card = Card<ScratcherGame_Fishing>();
        surface->ResetFromController(card, Letters(2), false);
    }
    // Draws one stamp and answers the pixel rectangle it covered in the mask.
    eng::Rect Stamp(float x, float y, float scale) {
        surface->DrawToRenderTexture(x, y, scale);
        return surface->maskRenderTexture->lastDrawRect();
    }
    ScratchCardScratcherArea* surface = nullptr;
    ScratcherGame_Fishing* card = nullptr;
};

TEST_F(ScratchCardScratcherAreaTest, StampsTheBrushIntoTheMaskWithHalvesGoingToEven) {
    struct Case {
        float x, y, scale;
        eng::Rect rect;
    } cases[] = {
        {0, 0, 1, {224, 223, 64, 64}},          {0.5f, 0.5f, 1, {480, -33, 64, 64}},
        {0.5f / 512, 0, 1, {224, 223, 64, 64}},  // 256.5 goes to 256
        {1.5f / 512, 0, 1, {226, 223, 64, 64}},  // 257.5 goes to 258
        {0, 0, 1.5f, {224, 223, 96, 96}},
    };
    for (const auto& c : cases) {
        const eng::Rect r = Stamp(c.x, c.y, c.scale);
        EXPECT_EQ(r.x, c.rect.x) << c.x;
        EXPECT_EQ(r.y, c.rect.y) << c.y;
        EXPECT_EQ(r.width, c.rect.width);
        EXPECT_EQ(r.height, c.rect.height);
    }
    EXPECT_EQ(surface->maskRenderTexture->lastDrawTexture(), "brush");
    EXPECT_GE(surface->maskRenderTexture->clearCount(), 1) << "a new card starts from a cleared mask";
}

TEST_F(ScratchCardScratcherAreaTest, PointsMapOntoTheCoverageGrid) {
    // The range from -0.5 to 0.5 maps onto cells 0 to 9, and the exact centre falls on 4, not 5.
    EXPECT_EQ(surface->CoverCell(0, 0), (eng::Vector2Int{4, 4}));
    EXPECT_EQ(surface->CoverCell(0.5f, -0.5f), (eng::Vector2Int{9, 0}));
    EXPECT_EQ(surface->CoverCell(3, -7), (eng::Vector2Int{9, 0})) << "outside the square: the nearest border cell";
    surface->DrawToCoverArea(0, 0);
    EXPECT_TRUE(surface->GetCoverArea(0, 0));
    // One stamp at the centre must not reach as far as the corner.
    EXPECT_FALSE(surface->GetCoverArea(0.5f, 0.5f));
}

TEST_F(ScratchCardScratcherAreaTest, ClearAllActsAtOnceWhenAllIsScratchedAndWalksFastOverAnUntouchedCard) {
    bool done = false;
    surface->coverArea.assign(surface->coverArea.size(), true);
    // With nothing left to scratch, the callback runs inside the call itself, before any frame.
    surface->ClearAll([&done] { done = true; });
    EXPECT_TRUE(done);

    surface->ResetFromController(card, Letters(2), false);
    done = false;
    surface->ClearAll([&done] { done = true; });
    int frames = 0;
    // The limit of 200 makes a walk that never ends fail the test instead of hanging it.
    while (!done && frames < 200) {
        RunFrames(1);
        ++frames;
    }
    EXPECT_TRUE(done);
    EXPECT_LT(frames, 100) << "stamps mark the cells ahead of the walk";
    EXPECT_TRUE(surface->AllScratched());
}

TEST_F(ScratchCardScratcherAreaTest, TheScratchSoundFollowsTheFingersSpeedAndFades) {
    ASSERT_NE(surface->scratchLoop.Get(), nullptr) << "no scratch loop";
    // The event has no world position, so this drag only drives the sound and stamps nothing.
    eng::PointerEventData e;
    e.delta = {10, 0};
    surface->OnDrag(e);
    RunFrames(1);
    EXPECT_FLOAT_EQ(surface->scratchVolume, 1);
    // The volume falls from 1 to 1 - 0.1 * 5 = 0.5.
    RunFrames(6);  // 0.1 s at 5 per second
    EXPECT_NEAR(surface->scratchVolume, 0.5f, 0.01f);
    // A slow finger sets the volume straight to 0. The fade alone would leave about 0.42 after
    // this frame.
    e.delta = {1, 0};
    surface->OnDrag(e);
    RunFrames(1);
    EXPECT_FLOAT_EQ(surface->scratchVolume, 0);
}

TEST_F(ScratchCardScratcherAreaTest, PrintsASerialNumberAndTheJackpotLineOnlyForATableWithAJackpot) {
    // The number is drawn anew for each card, so many deals are checked for its seven digits.
    for (int i = 0; i < 50; ++i) {
        surface->ResetFromController(card, Letters(2), false);
        const int serial = std::stoi(surface->infoText->text().substr(std::string("Serial No. ").size()));
        EXPECT_GE(serial, 1000000);
        EXPECT_LE(serial, 9999999);
    }
    EXPECT_EQ(surface->jackpotText->text(), "");
    surface->ResetFromController(card, Table({Coins("a", 5), Jackpot(2500)}), false);
    EXPECT_EQ(surface->jackpotText->text(), "Jackpot: 2500 Coins");
}

TEST_F(ScratchCardScratcherAreaTest, ManyDealsLeaveOneTextureSetAlive) {
    // Weak pointers don't keep the textures alive. They expire only if the surface has let go of
    // the old ones.
    std::weak_ptr<eng::RenderTexture> first = surface->maskRenderTexture;
    std::weak_ptr<eng::RenderTexture> firstView = surface->backgroundRenderTexture;
    for (int i = 0; i < 20; ++i) surface->ResetFromController(card, Letters(2), false);
    EXPECT_TRUE(first.expired());
    EXPECT_TRUE(firstView.expired());
    int live = 0;
    for (auto* t : {surface->maskRenderTexture.get(), surface->backgroundRenderTexture.get(),
                    surface->scratcherTexRenderTexture.get(), surface->cardBackgroundRenderTexture.get()})
        live += t ? 1 : 0;
    EXPECT_EQ(live, 4);
}

TEST_F(ScratchCardScratcherAreaTest, ADragOnTheSurfaceStampsWhereTheRayMeetsIt) {
    eng::PointerEventData e;
    // Converting from the surface's own coordinates keeps the test independent of where the
    // surface stands in the world.
    e.worldPosition = surface->transform()->TransformPoint({0.25f, -0.25f, 0});
    surface->OnBeginDrag(e);
    EXPECT_TRUE(surface->GetCoverArea(0.25f, -0.25f));
    EXPECT_EQ(surface->worldPosHitPosition, *e.worldPosition);
    // Its world position is left empty, which is how a ray that meets nothing arrives here.
    eng::PointerEventData missed;
    const int draws = surface->maskRenderTexture->drawCount();
    surface->OnDrag(missed);
    EXPECT_EQ(surface->maskRenderTexture->drawCount(), draws) << "no hit, no stamp";
}

}  // namespace
