/*
 * Tests one rolling coin without its game: when it counts as settled, which cards it reaches and
 * when it is removed. The coin gets no controller, and the tests set its speed, place or age
 * directly and then run frames or call the hit test.
 */
#include <gtest/gtest.h>

#include "economy/ConsumableAwardCard.h"
#include "sidegames/CoinRollerCoin.h"
#include "tests/support/TestWorld.h"

namespace {

class CoinRollerCoinTest : public TestWorld {
protected:
    CoinRollerCoin* Coin(eng::Vector3 at) {
        auto* go = eng::GameObject::Create("Coin");
        go->transform()->localPosition = at;
        auto* coin = go->AddComponent<CoinRollerCoin>();
        auto* body = go->AddComponent<eng::Rigidbody>();
        // Without gravity the coin moves only by the speed a test gives it.
        body->useGravity = false;
        coin->rb = body;
        coin->minStopDistance = 0.05f;
        coin->timeForStop = 0.25f;
        coin->targetRadius = 0.5f;
        coin->InitFromController(nullptr, -10);
        return coin;
    }
    static ConsumableAwardCard* Card(eng::Vector3 at, const std::string& name) {
        auto* go = eng::GameObject::Create(name);
        go->transform()->localPosition = at;
        return go->AddComponent<ConsumableAwardCard>();
    }
};

}  // namespace

TEST_F(CoinRollerCoinTest, ASteadySpeedSettlesAfterTimeForStopAndIsTestedOnce) {
    auto* coin = Coin({0, 0, 0});
    const float speeds[] = {3, 2, 1, 1, 1, 1};
    // The speed first repeats in frame 4, which starts the settling. Two more frames of 0.125 make
    // up the 0.25 of timeForStop, so the state reaches 2 in frame 6.
    const int states[] = {0, 0, 0, 1, 1, 2};
    for (int frame = 0; frame < 6; ++frame) {
        coin->rb->SetVelocity({speeds[frame], 0, 0});
        RunFrames(1, 0.125f);
        coin->transform()->SetPosition({0, 0, 0});
        EXPECT_EQ(coin->state, states[frame]) << "frame " << frame + 1;
    }
}

TEST_F(CoinRollerCoinTest, TheTestMeasuresXAndZOnlyAndTakesTheFirstCardInReach) {
    auto* far = Card({3, 0, 0}, "Far");
    // On the ground it is 0.3 from the coin, inside the radius of 0.5, though 5 above it.
    auto* first = Card({0, 5, 0.3f}, "First");  // high above, but within reach on the ground plane
    Card({0.1f, 0, 0}, "Second");
    (void)far;
    auto* coin = Coin({0, 0, 0});
    EXPECT_TRUE(coin->TestHit());
    first->gameObject()->SetActive(false);
    EXPECT_TRUE(coin->TestHit()) << "the second is in reach too";
    // From here the second card is 1.4 away and the far one 1.5, both beyond 0.5. The first is
    // inactive.
    coin->transform()->SetPosition({1.5f, 0, 0});
    EXPECT_FALSE(coin->TestHit());
}

TEST_F(CoinRollerCoinTest, ACoinBehindTheTableOrTooOldIsRemovedWithoutAPrize) {
    auto* behind = Coin({0, 0, -10});
    // These references turn false once their coin is destroyed, while the plain pointers would be
    // left dangling.
    eng::Ref<CoinRollerCoin> behindRef(behind);
    auto* old = Coin({0, 0, 0});
    eng::Ref<CoinRollerCoin> oldRef(old);
    // Starts just short of the age limit, so a few frames are enough to cross it.
    old->timer = 19.99f;
    RunFrames(3);
    EXPECT_FALSE(behindRef);
    EXPECT_FALSE(oldRef);
}
