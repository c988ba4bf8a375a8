/*
 * Checks the platform and build questions that SKUHelper answers from two static settings, the
 * build kind and the iOS test switch.
 */
#include "foundation/core/SKUHelper.h"

#include <gtest/gtest.h>

#include "foundation/state/GameVars.h"

namespace {

class SKUHelperTest : public ::testing::Test {
protected:
    // Both settings are static and would carry over into the next test, so they go back to the
    // compiled-in kind and to off.
    void TearDown() override {
        SKUHelper::SetBuildKind(SKUHelper::BuiltKind());
        SKUHelper::debugTest_iOS = false;
    }
};

TEST_F(SKUHelperTest, TheFinalAndroidBuildIsTheDefault) {
    EXPECT_EQ(SKUHelper::GetBuildKind(), SKUHelper::BuiltKind());
#if defined(TOLLYMERE_DEVELOPMENT)
    EXPECT_EQ(SKUHelper::BuiltKind(), SKUHelper::BuildKind::Development);
#else
    EXPECT_EQ(SKUHelper::BuiltKind(), SKUHelper::BuildKind::Final);
#endif
    // Sets the kind by hand, so the checks below hold in a development build of the tests as well.
    SKUHelper::SetBuildKind(SKUHelper::BuildKind::Final);
    SKUHelper::debugTest_iOS = true;
    EXPECT_TRUE(SKUHelper::IsFinal());
    EXPECT_TRUE(SKUHelper::IsMobile());
    EXPECT_TRUE(SKUHelper::IsGooglePlay());
    EXPECT_FALSE(SKUHelper::IsPC());
    EXPECT_FALSE(SKUHelper::IsMac());
    EXPECT_FALSE(SKUHelper::IsEditor());
    EXPECT_FALSE(SKUHelper::IsIOS());  // the test switch is not honoured in a final build
}

TEST_F(SKUHelperTest, ADevelopmentBuildHonoursTheIOSSwitch) {
    SKUHelper::SetBuildKind(SKUHelper::BuildKind::Development);
    EXPECT_FALSE(SKUHelper::IsFinal());
    // The build kind alone does not make it iOS; the switch has to be on too.
    EXPECT_FALSE(SKUHelper::IsIOS());
    SKUHelper::debugTest_iOS = true;
    EXPECT_TRUE(SKUHelper::IsIOS());
}

TEST_F(SKUHelperTest, ADevelopmentBuildAlwaysUsesTheHighestRemoteDebugLevel) {
    SKUHelper::SetBuildKind(SKUHelper::BuildKind::Development);
    // Only the build kind is set up here, and it alone decides the level.
    EXPECT_EQ(GameVars::GetRemoteDebugLevel(), 10);
}

}  // namespace
