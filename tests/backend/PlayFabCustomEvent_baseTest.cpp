/*
 * Follows telemetry events from construction to the backend. Send first asks the event's own
 * switch, then counts the event, then offers it to the buffer in PlayFabHelper, which refuses it
 * without a login. SendRemainingTelemetryEvents, an overfull buffer, or a pause, resume or quit
 * seen by AutoSaver writes the buffer out. Tests compare the client side, read by Buffered, with
 * what arrived, read by Received after the requests have settled.
 */
#include <gtest/gtest.h>

#include <memory>

#include "backend/PlayFabCustomEvent_FTUE.h"
#include "backend/PlayFabCustomEvent_account_transferred.h"
#include "backend/PlayFabCustomEvent_ask_for_help.h"
#include "backend/PlayFabCustomEvent_challenge.h"
#include "backend/PlayFabCustomEvent_clicked_version_upgrade.h"
#include "backend/PlayFabCustomEvent_customevent_iap.h"
#include "backend/PlayFabCustomEvent_customevent_lootbox.h"
#include "backend/PlayFabCustomEvent_customevent_register_push_notification.h"
#include "backend/PlayFabCustomEvent_customevent_scratchcard.h"
#include "backend/PlayFabCustomEvent_facebook_login_help.h"
#include "backend/PlayFabCustomEvent_game_complete.h"
#include "backend/PlayFabCustomEvent_gameevent.h"
#include "backend/PlayFabCustomEvent_iap_fail.h"
#include "backend/PlayFabCustomEvent_link_clicked.h"
#include "backend/PlayFabCustomEvent_login.h"
#include "backend/PlayFabCustomEvent_login_error.h"
#include "backend/PlayFabCustomEvent_login_first_time.h"
#include "backend/PlayFabCustomEvent_minigame_session_complete.h"
#include "backend/PlayFabCustomEvent_open_consumable.h"
#include "backend/PlayFabCustomEvent_photo_saved.h"
#include "backend/PlayFabCustomEvent_quit_game.h"
#include "backend/PlayFabCustomEvent_rated_game.h"
#include "backend/PlayFabCustomEvent_rewarded_video.h"
#include "backend/PlayFabCustomEvent_session_start.h"
#include "backend/PlayFabCustomEvent_social.h"
#include "backend/PlayFabCustomEvent_special_button_pressed.h"
#include "backend/PlayFabCustomEvents.h"
#include "foundation/state/AutoSaver.h"
#include "tests/backend/BackendGameTest.h"

using json = nlohmann::json;

namespace {

class TelemetryTest : public BackendGameTest {
protected:
    // The counter is static and would carry over from an earlier test. The player id is set by
    // hand because the events report it as pfID.
    void SetUp() override {
        BackendGameTest::SetUp();
        PlayFabCustomEvents::customEventCount = 0;
        me = LogIn();
        PlayFabHelper::currentLoggedInPlayFabID = me;
    }
    // A buffer that does not exist yet reads as an empty list, so callers need not tell the two
    // apart.
    std::vector<std::string> Buffered() const {
        std::vector<std::string> names;
        if (PlayFabHelper::telemetryEvents)
            for (const auto& e : *PlayFabHelper::telemetryEvents) names.push_back(e.Name);
        return names;
    }
    // Reads what the backend has stored so far, so call Settle first when a write may still be
    // under way.
    std::vector<std::string> Received() {
        std::vector<std::string> names;
        for (const auto& t : backend->Telemetry()) names.push_back(t.name);
        return names;
    }
    // Adds an event that measures 1 + textLength, for the one-letter key and its text. The event's
    // name does not count.
    static void Buffer(const std::string& name, size_t textLength) {
        eng::json::Value payload;
        payload["k"] = std::string(textLength, 'x');
        PlayFabHelper::SendCustomTelemetryEvent(name, payload);
    }
    std::string me;
};

using EventList = std::vector<std::unique_ptr<PlayFabCustomEvent_base>>;

// Builds one event of each type included above, with sample arguments. An event type missing here
// is not covered by the switch test. The login event must stay ahead of session start, because
// that test compares the buffered names in order.
EventList EveryEvent() {
    EventList all;
    all.push_back(std::make_unique<PlayFabCustomEvent_login>());
    all.push_back(std::make_unique<PlayFabCustomEvent_session_start>());
    all.push_back(std::make_unique<PlayFabCustomEvent_login_first_time>());
    all.push_back(std::make_unique<PlayFabCustomEvent_login_error>("no network"));
    all.push_back(std::make_unique<PlayFabCustomEvent_photo_saved>(2));
    all.push_back(std::make_unique<PlayFabCustomEvent_social>(PlayFabCustomEvent_social_function::SENT_GIFT));
    all.push_back(std::make_unique<PlayFabCustomEvent_open_consumable>("chest.gold", 1, true));
    all.push_back(std::make_unique<PlayFabCustomEvent_gameevent>("fair", "fair-1",
                                                                 PlayFabCustomEvent_gameevent_result::CLAIMED_WON));
    all.push_back(std::make_unique<PlayFabCustomEvent_customevent_iap>("currency.coins.1", 99));
    all.push_back(std::make_unique<PlayFabCustomEvent_iap_fail>("currency.coins.1", "cancelled"));
    all.push_back(std::make_unique<PlayFabCustomEvent_rewarded_video>(
        PlayFabCustomEvent_rewarded_video_identifier::SCRATCHCARD, ""));
    all.push_back(std::make_unique<PlayFabCustomEvent_special_button_pressed>("shop"));
    all.push_back(std::make_unique<PlayFabCustomEvent_challenge>(
        "bingos", PlayFabCustomEvent_challenge_identifier::CLAIM_PRESSED));
    all.push_back(std::make_unique<PlayFabCustomEvent_rated_game>("hub"));
    all.push_back(std::make_unique<PlayFabCustomEvent_clicked_version_upgrade>(9, true, "hub"));
    all.push_back(std::make_unique<PlayFabCustomEvent_account_transferred>("A", "B"));
    all.push_back(std::make_unique<PlayFabCustomEvent_ask_for_help>("Sam", "A", "default"));
    all.push_back(std::make_unique<PlayFabCustomEvent_facebook_login_help>("Sam", "A"));
    all.push_back(std::make_unique<PlayFabCustomEvent_quit_game>("OnApplicationQuit"));
    all.push_back(std::make_unique<PlayFabCustomEvent_minigame_session_complete>("superdrop", 3, 1, 2, 4));
    all.push_back(std::make_unique<PlayFabCustomEvent_game_complete>());
    all.push_back(std::make_unique<PlayFabCustomEvent_link_clicked>(PlayFabCustomEvent_link_clicked_id::SUPPORT));
    all.push_back(std::make_unique<PlayFabCustomEvent_FTUE>(1, 5, "FIRST_GAME"));
    all.push_back(std::make_unique<PlayFabCustomEvent_customevent_lootbox>(
        PlayFabCustomEvent_customevent_lootbox_category::SPINNER));
    all.push_back(std::make_unique<PlayFabCustomEvent_customevent_scratchcard>(true, "match3"));
    all.push_back(std::make_unique<PlayFabCustomEvent_customevent_register_push_notification>());
    return all;
}

}  // namespace

TEST_F(TelemetryTest, OnlyTheLoginAndSessionStartEventsPassTheirSwitch) {
    for (auto& event : EveryEvent()) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // check.
        EXPECT_EQ(event->ev.rfind("vmr_", 0), 0u) << event->ev;
        EXPECT_FALSE(event->CanSendToAnalytics()) << event->ev;
        event->Send();
    }
    EXPECT_EQ(Buffered(), (std::vector<std::string>{"vmr_login", "vmr_session_start"}));
    // The count is 2 although every event was sent, so a switched-off event stops before it is
    // counted.
    EXPECT_EQ(PlayFabCustomEvents::customEventCount, 2);
    for (const auto& e : *PlayFabHelper::telemetryEvents) EXPECT_EQ(e.EventNamespace, "custom.tollymere");
}

TEST_F(TelemetryTest, AnEventCarriesTheSharedFieldsThenItsOwn) {
    // Set before the event is built, and to values other than zero, so that a field which was
    // never filled cannot pass.
    GameVars::currentABValue = 2;
    GameVars::saveState.progress.numGamesPlayed = 7;
    GameVars::saveState.stats.games = 7;
    PlayFabCustomEvent_login login;
    const eng::json::Value dict = PlayFabCustomEvents::ClassToDictionary(login);
    std::vector<std::string> keys;
    for (auto it = dict.begin(); it != dict.end(); ++it) keys.push_back(it.key());
    // Comparing vectors checks the order as well as the names. The order is not alphabetical, so
    // the dictionary has to keep the order of insertion.
    EXPECT_EQ(keys, (std::vector<std::string>{"abValue", "ev", "tDays", "tHours", "tGms", "ver", "pfID", "build",
                                              "plat", "attr", "stats"}));
    EXPECT_EQ(dict["ver"], 3);
    EXPECT_EQ(dict["ev"], "vmr_login");
    EXPECT_EQ(dict["abValue"], 2);
    EXPECT_EQ(dict["tGms"], 7);
    EXPECT_EQ(dict["pfID"], me);
    EXPECT_EQ(dict["build"], GameVars::GetBuildNumber());
    EXPECT_EQ(dict["plat"], "ANDROID");
    EXPECT_EQ(dict["stats"]["games"], 7);

    // The same event then makes the whole trip, to show that the nested stats object survives the
    // write.
    login.Send();
    PlayFabHelper::SendRemainingTelemetryEvents();
    Settle();
    auto received = backend->Telemetry();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].eventNamespace, "custom.tollymere");
    EXPECT_EQ(received[0].payload["stats"]["games"], 7);
}

TEST_F(TelemetryTest, EventFieldsOfTheirOwn) {
    PlayFabCustomEvent_customevent_iap iap("currency.coins.1", 199);
    EXPECT_EQ(iap.costAfterCut, 139);
    PlayFabCustomEvent_customevent_lootbox box(PlayFabCustomEvent_customevent_lootbox_category::OPEN_CONSUMABLE);
    // Amounts for the same item add up: 10 and 5 give one CO entry of 15, not two entries.
    box.AddItem("CO", 10);
    box.AddItem("CO", 5);
    box.AddItem("chest.bronze", 1);
    EXPECT_EQ(box.items, (std::map<std::string, int>{{"CO", 15}, {"chest.bronze", 1}}));
    EXPECT_FALSE(box.jackpot);
    EXPECT_EQ(PlayFabCustomEvents::ClassToDictionary(box)["category"], "OPEN_CONSUMABLE");
    PlayFabCustomEvent_social social(PlayFabCustomEvent_social_function::ATTEMPT_SENT_MESSAGE);
    EXPECT_EQ(social.function, "ATTEMPT_SENT_MESSAGE");

    const int before = PlayFabCustomEvents::customEventCount;
    PlayFabCustomEvent_game_complete game;
    EXPECT_EQ(game.event_version, 1);
    game.Send();
    // An unchanged count shows that the switch stopped the event, rather than the buffer refusing
    // it afterwards.
    EXPECT_EQ(PlayFabCustomEvents::customEventCount, before) << "built at every level over, never sent";
    EXPECT_TRUE(Buffered().empty());
}

// The limit is tested against what is already buffered, not against the sum with the new event. At
// 10000 event b still enters and brings the measure to 10000 + 1 + 5 = 10006; c then finds it
// above the limit, which triggers the send, and c itself is lost.
TEST_F(TelemetryTest, TheBufferSendsItselfPastTenThousand) {
    Buffer("a", 9999);  // 1 + 9999 = 10000
    EXPECT_EQ(PlayFabHelper::MeasureTelemetryBuffer(), 10000);
    Buffer("b", 5);
    EXPECT_EQ(Buffered(), (std::vector<std::string>{"a", "b"})) << "at exactly 10000 the event goes in";
    Buffer("c", 1);  // the buffer now measures 10006
    EXPECT_TRUE(Buffered().empty()) << "past the limit the buffer is sent and the new event dropped";
    Settle();
    EXPECT_EQ(Received(), (std::vector<std::string>{"a", "b"}));

    eng::json::Value numbers;
    numbers["n"] = 123456;
    numbers["nested"] = eng::json::Value{{"long", std::string(50, 'x')}};
    PlayFabHelper::SendCustomTelemetryEvent("d", numbers);
    // The key n gives 1 and the key nested gives 6. The number, and the key and 50 characters
    // inside the nested object, add nothing.
    EXPECT_EQ(PlayFabHelper::MeasureTelemetryBuffer(), 7) << "only keys and text values count";
}

TEST_F(TelemetryTest, EventsAddedDuringASendWaitForTheNextAndNoneGoesTwice) {
    // Holding both writes keeps them in flight, so events can be added while earlier ones are
    // still unanswered.
    backend->InjectFault("WriteTelemetryEvents", Fault::Hold(), 2);
    Buffer("first", 1);
    PlayFabHelper::SendRemainingTelemetryEvents();
    Buffer("second", 1);
    PlayFabHelper::SendRemainingTelemetryEvents();
    RunFrames(2);
    // Two held requests show that the second send does not wait for the first. Each must carry
    // just its own event, or first would arrive twice.
    EXPECT_EQ(backend->HeldCount("WriteTelemetryEvents"), 2);
    Buffer("third", 1);
    backend->ReleaseHeld("WriteTelemetryEvents");
    Settle();
    EXPECT_EQ(Received(), (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(Buffered(), std::vector<std::string>{"third"}) << "kept for the next send";

    // This write carries third. It fails, and third is not put back, while fourth, buffered during
    // the failing write, must survive.
    backend->InjectFault("WriteTelemetryEvents", Fault::Http(500));
    PlayFabHelper::SendRemainingTelemetryEvents();
    Buffer("fourth", 1);
    Settle();
    EXPECT_EQ(Buffered(), std::vector<std::string>{"fourth"}) << "a failed write loses only its own events";
    PlayFabHelper::SendRemainingTelemetryEvents();
    Settle();
    // The missing third confirms the loss, and fourth arriving once shows that the buffer still
    // works after a failure.
    EXPECT_EQ(Received(), (std::vector<std::string>{"first", "second", "fourth"}));
}

TEST_F(TelemetryTest, PauseResumeAndQuitFlushTheBuffer) {
    eng::GameObject::Create("AutoSaver")->AddComponent<AutoSaver>();
    RunFrames(1);
    // With saving on pause switched off, the flush must still happen, so it does not depend on the
    // save.
    AutoSaver::SetCanSaveDataOnApplicationPause(false);
    const std::vector<void (*)()> moments = {[] { eng::Engine::SendApplicationPause(true); },
                                             [] { eng::Engine::SendApplicationPause(false); },
                                             [] { eng::Engine::SendApplicationQuit(); }};
    size_t expected = 0;
    for (auto moment : moments) {
        // Session start is one of the two events that pass their switch, so each moment has
        // something to send. The expected total goes 1, 2, 3, which means that no moment may rely
        // on the next one to flush.
        PlayFabCustomEvent_session_start().Send();
        moment();
        Settle();
        EXPECT_EQ(backend->Telemetry().size(), ++expected);
    }
}

TEST_F(TelemetryTest, NothingIsBufferedOrSentWithoutALogin) {
    // Buffered while the session still exists, to show that a send without a login leaves earlier
    // events in place instead of discarding them.
    Buffer("kept", 1);
    svc::backend::Client::Default().ForgetSession();
    PlayFabCustomEvent_login().Send();
    EXPECT_EQ(PlayFabCustomEvents::customEventCount, 1) << "counted, then dropped";
    PlayFabHelper::SendRemainingTelemetryEvents();
    Settle();
    EXPECT_EQ(Buffered(), std::vector<std::string>{"kept"});
    EXPECT_TRUE(backend->Telemetry().empty());
}
