/*
 * Checks quaternion construction and blending by rotating vectors or reading angles back, mostly
 * within a tolerance because the results are rounded floats.
 */
#include <gtest/gtest.h>

#include "platform/engine/Math.h"

using eng::Quaternion;
using eng::Vector3;

namespace {
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
}  // namespace

TEST(QuaternionTest, LookRotationPointsForwardAlongTheDirection) {
    for (Vector3 dir : {Vector3{0, 0, 1}, Vector3{1, 0, 0}, Vector3{0, -1, 1}, Vector3{-3, 2, -4}})
        ExpectNear(Quaternion::LookRotation(dir) * Vector3::forward(), dir.normalized());
    // A zero direction has no heading, so the result is exactly the identity and not a division by
    // zero length.
    EXPECT_EQ(Quaternion::LookRotation({}), Quaternion::identity());
}

TEST(QuaternionTest, FromToRotationTurnsOneDirectionOntoAnother) {
    // The third pair is opposite, where the cross product is zero and gives no axis to turn about.
    // The fourth is already aligned.
    for (auto [from, to] :
         {std::pair{Vector3{0, 1, 0}, Vector3{0, 0, 1}}, std::pair{Vector3{0, 1, 0}, Vector3{0.3f, 1, 0}},
          std::pair{Vector3{0, 1, 0}, Vector3{0, -1, 0}}, std::pair{Vector3{1, 0, 0}, Vector3{1, 0, 0}}})
        ExpectNear(Quaternion::FromToRotation(from, to) * from.normalized(), to.normalized());
}

TEST(QuaternionTest, LerpBlendsAndNormalisesTheShorterWay) {
    const Quaternion a = Quaternion::identity(), b = Quaternion::Euler(0, 90, 0);
    const Quaternion half = Quaternion::Lerp(a, b, 0.5f);
    EXPECT_NEAR(half.eulerAngles().y, 45, 1e-2f);
    EXPECT_EQ(Quaternion::Lerp(a, b, 0), a);
    // Negating all four components gives the same rotation. Blending without first matching signs
    // would go the long way round and give 225 degrees instead of 45.
    const Quaternion flipped{-b.x, -b.y, -b.z, -b.w};
    EXPECT_NEAR(Quaternion::Lerp(a, flipped, 0.5f).eulerAngles().y, 45, 1e-2f);
}
