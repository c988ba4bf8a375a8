/*
 * Checks the player id label before and after a login, then that the copy button puts the same id
 * on the device clipboard. The component is created first and the login comes later, so the label
 * has to pick up the id while frames run.
 */
#include "backend/UI_ShowYourPlayerID.h"

#include <gtest/gtest.h>

#include "platform/services/device/Device.h"
#include "tests/backend/BackendGameTest.h"

namespace {

class ShowYourPlayerIDTest : public BackendGameTest {};

TEST_F(ShowYourPlayerIDTest, ShowsTheOwnIdOnceKnownAndCopiesIt) {
    auto* root = eng::GameObject::Create("Own");
    auto* show = root->AddComponent<UI_ShowYourPlayerID>();
    show->textID = eng::GameObject::Create("Id", root->transform())->AddComponent<eng::Text>();
    show->buttonCopyToClipboard = eng::GameObject::Create("Copy", root->transform())->AddComponent<Buttoner>();
    // One frame passes without a login, so the label must still be empty.
    RunFrames(1);
    EXPECT_EQ(show->textID->text, "");
    const std::string me = LogIn("shower");  // a screen entered cold logs in after it was built
    ASSERT_FALSE(me.empty());
    RunFrames(1);
    EXPECT_EQ(show->textID->text, me);
    show->buttonCopyToClipboard->clickedCallback();
    EXPECT_EQ(svc::device::Device::Current().ClipboardText(), me);
}

}  // namespace
