/*
 * Checks that push tokens and messages reach subscribed listeners through the frame loop.
 * DeliverToken and DeliverMessage queue an event, and RunFrames lets the listeners hear it. The
 * last token is remembered for listeners that subscribe later.
 */
#include "platform/services/push/LocalPushMessaging.h"

#include "tests/platform/services/ServicesFixture.h"

using namespace svc::push;

class LocalPushMessagingTest : public ServicesTest {
protected:
    LocalPushMessaging& push() { return *services.push; }
};

TEST_F(LocalPushMessagingTest, TokensAndMessagesReachEveryListenerOnALaterFrame) {
    EXPECT_FALSE(push().App()) << "no application handle unless one is set up";
    push().SetApp(AppHandle{"local"});
    std::vector<std::string> tokens;
    std::vector<MessageReceivedEvent> messages;
    // The returned number is the handle that Unsubscribe needs. The prefix shows which listener
    // was called.
    int first = push().SubscribeTokenReceived([&](const TokenReceivedEvent& e) { tokens.push_back("1:" + e.token); });
    push().SubscribeMessageReceived([&](const MessageReceivedEvent& e) { messages.push_back(e); });

    push().DeliverToken("token-a");
    EXPECT_TRUE(tokens.empty());
    RunFrames(1);
    EXPECT_EQ(tokens, std::vector<std::string>{"1:token-a"});

    // A later listener is told the known token; one that left hears nothing more.
    push().SubscribeTokenReceived([&](const TokenReceivedEvent& e) { tokens.push_back("2:" + e.token); });
    push().Unsubscribe(first);
    RunFrames(1);
    // The first listener has its one entry from before and no second one, so the known token went
    // to the newcomer alone.
    EXPECT_EQ(tokens, (std::vector<std::string>{"1:token-a", "2:token-a"}));
    // Counts token listeners: the message listener is still subscribed but not included.
    EXPECT_EQ(push().TokenListeners(), 1);

    MessageReceivedEvent m;
    m.notification = Notification{"Gift", "A friend sent you coins"};
    m.data = {{"kind", "gift"}};
    m.from = "sender-1";
    m.messageId = "m-1";
    push().DeliverMessage(m);
    RunFrames(1);
    ASSERT_EQ(messages.size(), 1u);
    // Notification text, data and ids must all arrive unchanged.
    EXPECT_EQ(messages[0].notification->body, "A friend sent you coins");
    EXPECT_EQ(messages[0].data.at("kind"), "gift");
    EXPECT_EQ(messages[0].messageId, "m-1");
}
