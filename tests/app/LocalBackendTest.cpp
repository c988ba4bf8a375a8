/*
 * Opens the local backend on a test's data folder and checks what the rest of the game then sees:
 * the title id, the server behind the default client, the content folder, the weekly events and
 * the store's products. Open has to come first in each test, because the client settings, the
 * image cache's folder and the server are read after it. The backend is shared through static
 * calls, so the fixture closes it after each test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "app/LocalBackend.h"
#include "foundation/core/KXUtils.h"
#include "foundation/media/ImageCache.h"
#include "platform/engine/Engine.h"
#include "progression/GameEventDef.h"
#include "backend/SystemConsts.h"
#include "platform/services/backend/Client.h"
#include "platform/services/backend/LocalServer.h"
#include "platform/services/store/Store.h"
#include "tests/support/GameRunState.h"

namespace {

class LocalBackendTest : public GameTestWorld {
protected:
    // The environment variable and the open backend belong to the process, not to the fixture, and
    // would carry over into the next test. The backend is closed before the base class takes its
    // world down.
    void TearDown() override {
        unsetenv("TOLLYMERE_TITLE_ID");
        LocalBackend::Close();
        GameTestWorld::TearDown();
    }
};

}  // namespace

TEST_F(LocalBackendTest, TheStoreLivesInTheDataFolderAndTheTitleIdComesFromTheSeed) {
    ASSERT_TRUE(LocalBackend::Open(dataDir.string()));
    EXPECT_TRUE(std::filesystem::exists(dataDir / "local-backend" / "backend.db"));
    EXPECT_EQ(SystemConsts::titleID, "B1C0");
    EXPECT_EQ(svc::backend::Client::Default().TitleId(), "B1C0");
    EXPECT_EQ(svc::backend::Client::Default().GetTransport(), LocalBackend::Server());
}

// The seed names no content store: the backend serves its files folder, the only folder the image
// cache fetches file addresses from; every week to the end of 2030 has a sound event whose four
// pictures are there.
TEST_F(LocalBackendTest, TheSeedsWeeklyEventsAndTheirPicturesAreServedFromTheContentFolder) {
    ASSERT_TRUE(LocalBackend::Open(dataDir.string()));
    // Made absolute and normalised because the comparison below is by path text: "a/../b/" and
    // "b/" name one folder but compare as different.
    const std::filesystem::path files =
        std::filesystem::absolute(eng::Application::contentPath() + "/backend/files/").lexically_normal();
    EXPECT_EQ(std::filesystem::path(ImageCache::localContentFolder), files);
    const nlohmann::json seed = svc::backend::LoadSeedFile(eng::Application::contentPath() + "/backend/seed.json");
    const auto& events = seed["titleData"]["ServerGameEventData"]["events"];
    ASSERT_GT(events.size(), 200u);
    // Zero stands for "no event yet", so the first event is not compared with a predecessor.
    int64_t previousEnd = 0;
    for (const auto& json : events) {
        GameEventDef ev;
        eng::json::Read(json, ev);
        SCOPED_TRACE(ev.uniqueID);
        EXPECT_FALSE(ev.Problem().has_value());
        EXPECT_TRUE(GameEventDef::IsSafeID(ev.uniqueID));
        // Times are in milliseconds and the end belongs to the event, hence the + 1: a start of 0
        // goes with an end of 604,799,999, which makes 604,800,000, or seven days. The next event
        // then starts at 604,800,000, with neither gap nor overlap.
        EXPECT_EQ(ev.endTimeUnix - ev.startTimeUnix + 1, int64_t{7} * 24 * 3600 * 1000) << "a week";
        if (previousEnd) { EXPECT_EQ(ev.startTimeUnix, previousEnd + 1) << "back to back"; }
        previousEnd = ev.endTimeUnix;
        for (const std::string& key : {ev.GetImagePath_Icon(GameEventDef::PathType::ServerPath),
                                       ev.GetImagePath_Intro(GameEventDef::PathType::ServerPath),
                                       ev.GetImagePath_Won(GameEventDef::PathType::ServerPath),
                                       ev.GetImagePath_Lost(GameEventDef::PathType::ServerPath)}) {
            // The event's server path is used as a path relative to the files folder. The picture
            // must exist there, and the image cache must also accept its file address.
            EXPECT_TRUE(std::filesystem::is_regular_file(files / key)) << key;
            EXPECT_TRUE(ImageCache::IsFetchable("file://" + (files / key).string())) << key;
        }
    }
    // With inclusive ends, the last millisecond of 2030 is the start of 2031 minus 1.
    EXPECT_GE(previousEnd, KXUtils::ToEpoch(eng::DateTime(2031, 1, 1, eng::DateTimeKind::Utc)) - 1);
}

TEST_F(LocalBackendTest, TheEnvironmentOverridesTheTitleId) {
    // Set before Open, so that it is in place when the title id is chosen; it wins over the seed's
    // "B1C0".
    setenv("TOLLYMERE_TITLE_ID", "00FF", 1);
    ASSERT_TRUE(LocalBackend::Open(dataDir.string()));
    EXPECT_EQ(svc::backend::Client::Default().TitleId(), "00FF");
}

TEST_F(LocalBackendTest, AStoreThatCannotBeKeptStillRuns) {
    const auto blocked = dataDir / "blocked";
    std::filesystem::create_directories(blocked);
    // A plain file occupies the name the backend needs for its folder, so the folder can't be
    // created. Open answers false, yet a server is still there, one that keeps nothing on disk.
    std::ofstream(blocked / "local-backend") << "a file where the folder should be";
    EXPECT_FALSE(LocalBackend::Open(blocked.string()));
    ASSERT_NE(LocalBackend::Server(), nullptr);
    EXPECT_FALSE(LocalBackend::Server()->IsPersistent());
    EXPECT_TRUE(eng::Log::Contains("could not be opened"));
}

TEST_F(LocalBackendTest, TheStoreListsTheCatalogsRealMoneyItems) {
    ASSERT_TRUE(LocalBackend::Open(dataDir.string()));
    std::vector<std::string> ids;
    for (const auto& item : LocalBackend::Server()->Catalog()) ids.push_back(item.ItemId);
    auto& store = svc::store::Store::Current();
    store.Initialize(ids, {});
    // Initialising finishes in later frames, so the products are read only after the store says it
    // is ready.
    RunUntil([&store] { return store.IsInitialized(); }, 10);
    int sellable = 0;
    for (const auto& product : store.Products()) {
        if (product.id == "currency.coins.1") { EXPECT_EQ(product.localizedPriceString, "$0.99"); }
        // Adds 1 for a product that can be bought and 0 otherwise.
        sellable += product.availableToPurchase;
    }
    EXPECT_GT(sellable, 0);
    EXPECT_LT(sellable, static_cast<int>(ids.size()));  // chests are bought with coins, not in the store
}
