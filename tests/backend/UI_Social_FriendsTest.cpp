/*
 * Drives the friends screen through gifts, messages, the profile, the invite and avatars, against
 * a test backend that holds balances, statistics and injected faults. A second client logs in as
 * the friend, so the friend's name and picture reach the screen through that backend. Friendships
 * and allowance faults have to be set before Open(), because the screen asks for them while it
 * loads. After that, presses lead to popups, texts, save state and balances that the tests read
 * back.
 */
#include "backend/UI_Social_Friends.h"

#include <gtest/gtest.h>

#include "app/GameContent.h"
#include "backend/SystemConsts.h"
#include "backend/UI_FriendBuyPresentItem.h"
#include "backend/UI_FriendItem.h"
#include "backend/UI_FriendMessageItem.h"
#include "backend/UI_Social_FB_Invite.h"
#include "backend/scenes/SocialFriendsContent.h"
#include "foundation/core/ScreenTransfer.h"
#include "foundation/media/ImageCache.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"
#include "foundation/ui/GlobalUIController.h"
#include "foundation/ui/UI_GenericInfoPopup.h"
#include "progression/UI_StorylinePopup.h"
#include "tests/support/StandInScreen.h"
#include "platform/engine/Scene.h"
#include "platform/io/Http.h"
#include "platform/render/ImageCodec.h"
#include "platform/ui/EventSystem.h"
#include "tests/backend/BackendGameTest.h"

namespace sb = svc::backend;

namespace {

class SocialFriendsTest : public BackendGameTest {
protected:
    void SetUp() override {
        BackendGameTest::SetUp();
        // The tests compare save state counters with absolute values, such as 1 sent gift, so
        // nothing may carry over from an earlier test.
        GameVars::DoReset();
        GlobalUIController::ResetState();
        tollymere::RegisterSharedTemplates();
        SocialFriendsContent::RegisterScene();
        SocialFriendsContent::RegisterTemplates();
        StandInScene::Register(SystemConsts::scene_view_profile, StandInScene::Kind::Overlay);
        me = LogIn("friends-player");
        ASSERT_FALSE(me.empty());
        backend->SetBalance(me, "CO", 1000);
        // The friend gets a client of its own on the same backend, which leaves the player's
        // client logged in as the player.
        buddy.SetTransport(backend);
        buddy.SetTitleId(PlayFabHelper::Client().TitleId());
        sb::LoginWithCustomIDRequest r;
        r.CustomId = "buddy";
        r.CreateAccount = true;
        // The id comes through the callback, so friendId is empty until Settle() has run. The name
        // update below also needs this login to be finished.
        buddy.LoginWithCustomID(
            r, [this](const sb::LoginResult& res) { friendId = res.PlayFabId; }, nullptr);
        Settle();
        // The markup lets the tests check that a name reaches the row and the options text
        // unchanged.
        buddy.UpdateUserTitleDisplayName({"Buddy <b>Bold</b>"}, nullptr, nullptr);
        Settle();
    }
    // Friendship is one-sided. The first call puts the friend on the player's list, which is
    // enough for a row to appear; `both` adds the reverse entry, without which a message to the
    // friend is refused.
    void BeFriends(bool both) {
        backend->MakeFriends(me, friendId);
        if (both) backend->MakeFriends(friendId, me);
    }
    // Gives null if the screen can't be opened, so callers assert on the result before using it.
    // Settling twice, with a second of running time between, also lets requests finish that start
    // later than the first ones.
    UI_Social_Friends* Open() {
        if (!OpenScreen(SystemConsts::scene_social_friends)) return nullptr;
        RunFrames(2);
        Settle();
        RunSeconds(1);
        Settle();
        return eng::FindObjectOfType<UI_Social_Friends>();
    }
    // Gift and message entries share one list, so the cast picks those of type T in their order
    // and skips the others, null entries included. Indexes count within T: item 2 of the messages
    // is the third message, however many gifts come before it.
    template <class T>
    std::vector<T*> Items(UI_Social_Friends* screen) {
        std::vector<T*> out;
        for (auto& item : screen->friendActionItems)
            if (auto* t = dynamic_cast<T*>(item.Get())) out.push_back(t);
        return out;
    }
    // The texts of the info popups on show.
    static std::string PopupText() {
        // Each active text is followed by a bar, so tests search for a substring. An empty result
        // means that no info popup has an active text.
        std::string all;
        for (auto* popup : eng::FindObjectsOfType<UI_GenericInfoPopup>())
            for (auto* t : popup->gameObject()->GetComponentsInChildren<eng::Text>())
                if (t->gameObject()->activeInHierarchy()) all += t->text + "|";
        return all;
    }
    // A failed ASSERT returns from this helper and not from the test, so the caller goes on after
    // a missing or inactive button. The second Settle() catches requests that start during the
    // half second after the first answers.
    void Press(const eng::Ref<Buttoner>& b) {
        ASSERT_TRUE(b && b->gameObject()->activeInHierarchy());
        eng::ui::Click(b->gameObject());
        RunFrames(1);
        Settle();
        RunSeconds(0.5f);
        Settle();
    }
    // An empty list counts as not shown, which keeps row 0 from being read when there are no rows.
    bool GiftButtonShown(UI_Social_Friends* screen) {
        return !screen->friendItems.empty() &&
               screen->friendItems[0]->buttonSendGift->gameObject()->activeInHierarchy();
    }

    std::string me, friendId;
    sb::Client buddy;
};

TEST_F(SocialFriendsTest, NoFriendsShowsTheStoryAndStillBuildsTheOptions) {
    auto* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->friendItems.empty());
    EXPECT_NE(eng::FindObjectOfType<UI_StorylinePopup>(), nullptr);
    EXPECT_EQ(screen->textNumGifts->text, "No Friends Added Yet");
    auto gifts = Items<UI_FriendBuyPresentItem>(screen);
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(gifts[0]->textSendCost->text, "0") << "priced before any allowance was asked for";
    auto messages = Items<UI_FriendMessageItem>(screen);
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0]->textTitle->text, "Let's play bingo!");
    EXPECT_EQ(messages[2]->index, 2);
}

TEST_F(SocialFriendsTest, AFriendsRowOffersTheGiftOnceTheAllowanceAnswers) {
    BeFriends(true);
    auto* screen = Open();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->friendItems.size(), 1u);
    auto* row = screen->friendItems[0].Get();
    EXPECT_EQ(row->textName->text, "Buddy <b>Bold</b>") << "names show as plain text";
    EXPECT_TRUE(GiftButtonShown(screen));
    // The 5 is the allowance. With it answered, the gift below costs 100, where the screen without
    // friends still shows 0.
    EXPECT_EQ(screen->textNumGifts->text, "0 sent today. (5 Allowed)");
    EXPECT_EQ(Items<UI_FriendBuyPresentItem>(screen)[0]->textSendCost->text, "100");
    EXPECT_EQ(eng::FindObjectOfType<UI_StorylinePopup>(), nullptr);

    Press(row->buttonSendGift);
    EXPECT_TRUE(screen->sendOptionsPanel->activeInHierarchy());
    EXPECT_EQ(screen->textSendInfo->text, "Choose your options for Buddy <b>Bold</b>");
    Press(screen->buttonCloseOptions);
    EXPECT_FALSE(screen->sendOptionsPanel->activeInHierarchy());
}

TEST_F(SocialFriendsTest, ARefusedAllowanceKeepsTheGiftHiddenAndStillCounts) {
    BeFriends(true);
    backend->SetStatistic(me, "daily_gifts_sent", 2);
    // The fault has to be in place before Open(), which is when the allowance is asked for. The
    // sent count is a statistic and doesn't depend on that answer, so the label still says 2 and
    // just leaves out the allowed part.
    backend->InjectFault("Client_CanSendGift", Fault::FunctionError("You have sent all of today's gifts"));
    auto* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(GiftButtonShown(screen));
    EXPECT_EQ(screen->textNumGifts->text, "2 sent today.");
    EXPECT_TRUE(eng::Log::Contains("TryCanSendGifts Error"));
}

TEST_F(SocialFriendsTest, GiftsTextAddsTheAllowanceOnlyWhenThereIsOne) {
    // An allowance of 0 means there is none to show, so (0, 0) ends after "today." while (3, 5)
    // adds the 5 in brackets.
    EXPECT_EQ(UI_Social_Friends::GiftsText(0, 0), "0 sent today.");
    EXPECT_EQ(UI_Social_Friends::GiftsText(3, 5), "3 sent today. (5 Allowed)");
}

TEST_F(SocialFriendsTest, ASentGiftIsCountedAndTheAllowanceAskedAgain) {
    BeFriends(true);
    auto* screen = Open();
    ASSERT_NE(screen, nullptr);
    // The row's button opens the options for that friend, and the buy button inside them sends the
    // gift.
    Press(screen->friendItems[0]->buttonSendGift);
    Press(Items<UI_FriendBuyPresentItem>(screen)[0]->buttonBuy);
    EXPECT_NE(PopupText().find("Gift Sent OK"), std::string::npos) << PopupText();
    EXPECT_EQ(GameVars::saveState.stats.social_gifts_sent, 1);
    // 1000 less the price of 100. The screen isn't reopened, so the label and gift button checked
    // below must have been brought up to date by the send itself.
    EXPECT_EQ(backend->Balance(me, "CO"), 900);
    EXPECT_FALSE(screen->sendOptionsPanel->activeInHierarchy());
    EXPECT_EQ(screen->textNumGifts->text, "1 sent today. (5 Allowed)");
    EXPECT_TRUE(GiftButtonShown(screen));
}

TEST_F(SocialFriendsTest, GiftFailuresShowTheirTexts) {
    struct Case {
        Fault fault;
        std::string shown;
    };
    // Three kinds of failure: an error named by the function, shown behind a fixed sentence; no
    // result, shown as Unknown; and a script exception, shown with its own text.
    const std::vector<Case> cases = {
        {Fault::FunctionError("Not enough CO to send a gift"),
         "There was an error sending the gift: Not enough CO to send a gift"},
        {Fault::NoFunctionResult(), "Unknown"},
        {Fault::ScriptError("JavascriptException: boom"), "JavascriptException: boom"},
    };
    BeFriends(true);
    auto* screen = Open();
    ASSERT_NE(screen, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        backend->InjectFault("Client_SendGift", c.fault);
        Press(screen->friendItems[0]->buttonSendGift);
        Press(Items<UI_FriendBuyPresentItem>(screen)[0]->buttonBuy);
        EXPECT_NE(PopupText().find(c.shown), std::string::npos) << PopupText();
        EXPECT_FALSE(screen->sendOptionsPanel->activeInHierarchy());
        // Gives this round's popup time to go, since PopupText() joins the texts on show and an
        // old one could satisfy a later check.
        RunSeconds(4);
    }
    // After three failed sends the counter is still 0 and the full 1000 is left.
    EXPECT_EQ(GameVars::saveState.stats.social_gifts_sent, 0);
    EXPECT_EQ(backend->Balance(me, "CO"), 1000);

    // A lost request shows nothing and leaves the options open.
    backend->InjectFault("Client_SendGift", Fault::ConnectionLost());
    Press(screen->friendItems[0]->buttonSendGift);
    Press(Items<UI_FriendBuyPresentItem>(screen)[0]->buttonBuy);
    EXPECT_TRUE(screen->sendOptionsPanel->activeInHierarchy());
    EXPECT_EQ(PopupText(), "");
}

TEST_F(SocialFriendsTest, MessageAnswersShowTheirTexts) {
    struct Case {
        std::optional<Fault> fault;
        std::string shown;
    };
    BeFriends(false);  // not listed back: the function itself refuses
    auto* screen = Open();
    ASSERT_NE(screen, nullptr);
    // The case without a fault gets the backend's own refusal, caused by the one-sided friendship.
    // The others replace the function's answer: two known error codes become sentences, an unknown
    // error is shown as it came with its markup, and a missing result gives Unknown.
    const std::vector<Case> cases = {
        {std::nullopt, "Can't send a message because your friend doesn't have you listed as their friend."},
        {Fault::FunctionError("PushServiceError"), "Push Service Error. Maybe your friend has deleted Tollymere."},
        {Fault::FunctionError("PushNotEnabledForAccount"), "Push Notifications Not Enabled for your Friend's Account"},
        {Fault::FunctionError("Slow down <i>please</i>"), "Slow down <i>please</i>"},
        {Fault::NoFunctionResult(), "Unknown"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        if (c.fault) backend->InjectFault("Client_SendFriendNotification", *c.fault);
        Press(screen->friendItems[0]->buttonSendGift);
        Press(Items<UI_FriendMessageItem>(screen)[1]->buttonSend);
        EXPECT_NE(PopupText().find(c.shown), std::string::npos) << PopupText();
        RunSeconds(4);
    }
}

TEST_F(SocialFriendsTest, ProfileOpensTheFriendsProfileOverlay) {
    BeFriends(true);
    auto* screen = Open();
    ASSERT_NE(screen, nullptr);
    Press(screen->friendItems[0]->buttonViewProfile);
    RunFrames(5);
    // The overlay must be given the friend's id and not the logged-in player's.
    EXPECT_EQ(ScreenTransfer::viewProfilePlayerID, friendId);
    EXPECT_NE(eng::SceneManager::GetSceneByName(SystemConsts::scene_view_profile), nullptr);
}

TEST_F(SocialFriendsTest, OnlyWebAvatarAddressesAreFetchedAndTheBuiltInOneStandsInOtherwise) {
    BeFriends(true);
    // This address isn't a web one, so the row keeps its built-in picture: the log reports a null
    // texture and hasLoadedImage stays false.
    buddy.UpdateAvatarUrl({"file:///etc/passwd"}, nullptr, nullptr);
    Settle();
    auto* screen = Open();
    ASSERT_NE(screen, nullptr);
    RunFrames(5);
    auto* row = screen->friendItems[0].Get();
    EXPECT_FALSE(row->hasLoadedImage);
    EXPECT_TRUE(eng::Log::Contains("Loaded texture null"));
    // The key joins the player id and the address, so a changed picture address leads to a new
    // cache entry and not to the old picture.
    EXPECT_EQ(UI_FriendItem::AvatarCacheKey("ABC", "https://x.example/a.png"), "Avatar_ABC_https://x.example/a.png");
}

TEST_F(SocialFriendsTest, TheInviteWithoutASocialLoginTellsThePlayerToLogIn) {
    BeFriends(true);
    auto* screen = Open();
    ASSERT_NE(screen, nullptr);
    auto* invite = eng::FindObjectOfType<UI_Social_FB_Invite>();
    ASSERT_NE(invite, nullptr);
    // A story popup already open here could be mistaken for the one that the press brings up.
    EXPECT_EQ(eng::FindObjectOfType<UI_StorylinePopup>(), nullptr);
    Press(invite->buttonInvite);
    RunSeconds(1);
    auto* popup = eng::FindObjectOfType<UI_StorylinePopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->node.titleText, invite->storylineSocialHubNotLoggedIn.titleText);
    // Two empty titles would also compare equal above, so the text itself must be there.
    EXPECT_FALSE(invite->storylineSocialHubNotLoggedIn.titleText.empty());
}

TEST_F(SocialFriendsTest, AFriendsPictureIsShownAndALatePictureForAGoneRowIsDropped) {
    const std::string url = "https://pictures.example/buddy.png";
    // Four default pixels as a 2 by 2 image, encoded so that the row receives real PNG bytes to
    // decode.
    const auto png = eng::ImageCodec::EncodePng({2, 2, true, std::vector<eng::Color32>(4)});
    int fetched = 0;
    // Serves and counts the addresses under the test's host and declines others with nullopt. The
    // lambda refers to locals of this test, which is why the last line takes it out again.
    eng::Http::SetResponder([&](const std::string& asked) -> std::optional<eng::Http::Response> {
        if (asked.rfind("https://pictures.example/", 0) != 0) return std::nullopt;
        ++fetched;
        return eng::Http::Response{200, png, ""};
    });
    BeFriends(true);
    buddy.UpdateAvatarUrl({url}, nullptr, nullptr);
    Settle();
    auto* screen = Open();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->friendItems.size(), 1u);
    auto* row = screen->friendItems[0].Get();
    ASSERT_TRUE(RunUntil([&] { return row->hasLoadedImage; }));
    EXPECT_FALSE(row->iconImage->texture.empty());
    EXPECT_TRUE(
        ImageCache::FileExists(UI_FriendItem::AvatarCacheKey(friendId, url), UI_FriendItem::kAvatarFolder, true));
    eng::DestroyImmediate(row->gameObject());
    EXPECT_TRUE(eng::Log::Contains("Destroying "));

    // Rows made again with a new picture, and gone before it comes.
    buddy.UpdateAvatarUrl({"https://pictures.example/buddy-2.png"}, nullptr, nullptr);
    Settle();
    // The first picture has already logged this text, so the check at the end compares counts
    // instead of searching for it.
    const int loaded = eng::Log::Count("Loaded texture ");
    screen->GetFriendsList(nullptr);
    // The row has to be caught before its picture arrives, so the wait ends at the first row and
    // uses a very small step.
    ASSERT_TRUE(RunUntil([&] { return !screen->friendItems.empty(); }, 60, 0.001f));
    eng::DestroyImmediate(screen->friendItems[0]->gameObject());
    RunFrames(10);
    // One fetch for each of the two addresses. Together with the unchanged load count this tells a
    // picture that was dropped from one that was never asked for.
    EXPECT_EQ(fetched, 2) << "the second picture was fetched, and came too late";
    EXPECT_EQ(eng::Log::Count("Loaded texture "), loaded);
    eng::Http::SetResponder(nullptr);
}

}  // namespace
