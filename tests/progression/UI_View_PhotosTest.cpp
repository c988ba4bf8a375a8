#include "progression/UI_View_Photos.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/GameContent.h"
#include "backend/SystemConsts.h"
#include "economy/CurrencySys.h"
#include "foundation/scenes/MapAmbienceContent.h"
#include "foundation/ui/GlobalUIController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/io/Files.h"
#include "platform/services/device/LocalDevice.h"
#include "platform/ui/Canvas.h"
#include "progression/scenes/PhotosContent.h"
#include "progression/scenes/QuestMapContent.h"
#include "tests/progression/ProgressionTestWorld.h"
#include "tests/support/StandInScreen.h"

namespace {

constexpr const char* kStart = "scene_photos_test_start";
constexpr const char* kIslandMap = "scene_island_quest_map1";
// The shipped spots: island scene 1 node 4 opens at 460 island tokens.
constexpr int kIslandSpotOpens = 460;
// The id serves both to find the spot's button and to name its thumbnail file.
constexpr const char* kIslandSpot = "selfiedef_IslandQuest_1_4";

class PhotosScreenTest : public ProgressionTestWorld {
protected:
    void SetUp() override {
        ProgressionTestWorld::SetUp();
        // Game variables and the UI controller are global, so they are reset here to keep one
        // test's screen and notifications out of the next.
        GameVars::DoReset();
        GlobalUIController::ResetState();
        tollymere::RegisterSharedTemplates();
        MapAmbienceContent::RegisterTemplates();
        QuestMapContent::RegisterScenes();
        PhotosContent::RegisterScene();
        RegisterStandInScreen(kStart, "StartStandIn");
        device =
            std::make_shared<svc::device::LocalDevice>(svc::device::LocalDevice::Options{dataDir / "local-device"});
        svc::device::Device::Install(device);
        // Counts loads of the island map by scene name. One map load is the visible cost of
        // rendering, so this number shows whether a thumbnail or an opened map was reused.
        listener = eng::SceneManager::AddSceneLoadedListener([this](eng::Scene& scene, eng::LoadSceneMode) {
            if (scene.name == kIslandMap) ++islandMapLoads;
        });
        ASSERT_FALSE(LogIn("photo-player").empty());
        ASSERT_TRUE(OpenScreen(kStart));
        // The first screen is opened directly and not through the controller, so the controller is
        // told by hand which screen is up before anything moves on from it.
        GlobalUIController::screenName = kStart;
        Idle();
    }
    void TearDown() override {
        // The listener captures this fixture, so it has to go before the fixture does; a scene
        // loaded later would otherwise call into a dead object.
        eng::SceneManager::RemoveSceneLoadedListener(listener);
        ProgressionTestWorld::TearDown();
    }
    void Idle() {
        // Both conditions are needed: buttons may be usable while a scene is still loading, and a
        // loaded scene may still hold its buttons back.
        RunUntil([] { return GlobalUIController::canPressButton && !eng::SceneManager::IsLoading(); }, 120);
        RunFrames(2);
    }
    // The screen as a player reaches it, its thumbnails taken and its list up.
    void Open() {
        // The single frame after StartScreen lets the change begin. Without it Idle could be
        // satisfied by the old screen, which is still up and still takes presses.
        GlobalUIController::StartScreen(SystemConsts::scene_view_photos, true);
        RunFrames(1);
        Idle();
        // Screen and panel are checked for null at each try because neither need exist while the
        // scene loads. The list panel becoming active is the sign that the thumbnail pass is over.
        ASSERT_TRUE(RunUntil(
            [this] { return Screen() && Screen()->allPhotosPanel && Screen()->allPhotosPanel->activeSelf(); }, 600));
        RunSeconds(0.6f);
    }
    void Leave() {
        GlobalUIController::StartScreen(kStart, false);
        RunFrames(1);
        Idle();
    }
    UI_View_Photos* Screen() { return eng::FindObjectOfType<UI_View_Photos>(); }
    // Gives null when no live button carries the id, which is also how a test shows that a spot
    // was left out. The screen must be open.
    UI_PhotoImageSelectButton* Button(const std::string& id) {
        for (auto& ref : Screen()->selectButtons)
            if (auto* b = ref.Get(); b && b->def.GetUniqueID() == id) return b;
        return nullptr;
    }
    std::filesystem::path Thumbnail(const std::string& id) const {
        return dataDir / "CachedDownloads" / "Selfies" / (id + ".jpg");
    }
    int SelfieFiles() const {
        const auto folder = dataDir / "CachedDownloads" / "Selfies";
        // Iterating over a folder that does not exist would throw, so a missing folder counts as
        // no files. A fresh player may never have had one made.
        if (!std::filesystem::is_directory(folder)) return 0;
        int n = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++n;
        return n;
    }
    void OpenIslandSpot() {
        auto* button = Button(kIslandSpot);
        ASSERT_NE(button, nullptr);
        // Passes the button's own index, which is the spot's place in the full spot list and can
        // differ from the button's place on screen.
        Screen()->OpenPhoto(button->def, button->index);
        // The rig appears only once the spot's map is ready, so its pointer is the signal to wait
        // for.
        ASSERT_TRUE(RunUntil([this] { return Screen()->selfieCam.Get() != nullptr; }, 300));
        RunFrames(2);
    }
    // Saves the photo with the gallery answering so; answers the notification queued.
    IngameNotification Save(svc::device::GalleryPermission permission) {
        device->galleryPermission = permission;
        // Empties the queue first, so that whatever is last in it afterwards belongs to this save
        // and not to an earlier one.
        GameVars::ingameNotifications.clear();
        Screen()->SavePhotoPressed();
        RunUntil([] { return !GameVars::ingameNotifications.empty(); }, 30);
        // If no answer came, a blank notification is returned, so the caller's text comparison
        // fails instead of back() being called on an empty list.
        return GameVars::ingameNotifications.empty() ? IngameNotification{} : GameVars::ingameNotifications.back();
    }

    std::shared_ptr<svc::device::LocalDevice> device;
    int listener = 0;
    // Counts from the start of the test and is not reset between visits, so a reused map leaves it
    // unchanged.
    int islandMapLoads = 0;
};

TEST_F(PhotosScreenTest, AFreshPlayerSeesEverySpotLockedAndNothingIsRendered) {
    Open();
    // The expected number comes from the spot database, so adding spots does not break the test.
    const size_t spots = UnlocksDB::Get()->selfieCamAssetDefs.size();
    ASSERT_GE(spots, 1u);
    ASSERT_EQ(Screen()->selectButtons.size(), spots);
    for (auto& ref : Screen()->selectButtons) {
        EXPECT_TRUE(ref->lockedGO->activeSelf()) << ref->def.GetUniqueID();
        EXPECT_FALSE(ref->rawImage->enabled());
    }
    // No file, no render, no map load and no rig: four separate signs that locked spots cost
    // nothing on opening.
    EXPECT_EQ(SelfieFiles(), 0);
    EXPECT_EQ(Screen()->newRenderTexture->renderCount(), 0);
    EXPECT_EQ(islandMapLoads, 0);
    EXPECT_TRUE(eng::FindObjectsOfType<SelfieCam>().empty());
    // A locked spot's button does nothing.
    Screen()->selectButtons[0]->buttonSelect->DoClickedCallback();
    RunFrames(3);
    EXPECT_FALSE(Screen()->singlePhotoPanel->activeSelf());
}

TEST_F(PhotosScreenTest, AnOpenSpotWithoutAThumbnailIsRenderedOnceAndThenShownFromItsFile) {
    // Exactly the 460 tokens the spot asks for, so this also checks that reaching the price is
    // enough and that it need not be passed.
    CurrencySys::SetCurrencyLocal(CurrencyType::IslandQuestTokens, kIslandSpotOpens);
    Open();
    EXPECT_TRUE(eng::Files::Exists(Thumbnail(kIslandSpot)));
    EXPECT_EQ(SelfieFiles(), 1) << "only the open spot";
    EXPECT_EQ(islandMapLoads, 1);
    // The text of the last render stays after the pass has ended, so it can still be read here. On
    // the second visit below it is empty because nothing was rendered.
    EXPECT_EQ(Screen()->preRenderingText->text, "rendering 0 -  Sandy Cove");
    auto* button = Button(kIslandSpot);
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->lockedGO->activeSelf());
    // The button exists before its picture does: the texture is loaded from the file later, so the
    // test waits for it.
    ASSERT_TRUE(RunUntil([&] { return button->shownTexture != nullptr; }, 60));
    EXPECT_EQ(button->shownTexture->width(), UI_View_Photos::kThumbnailSize);
    // Taken before leaving. An equal time after the second visit shows that the file was not
    // written again, which its mere existence could not show.
    const auto written = std::filesystem::last_write_time(Thumbnail(kIslandSpot));

    Leave();
    Open();
    EXPECT_EQ(islandMapLoads, 1) << "a second visit renders nothing";
    EXPECT_EQ(Screen()->preRenderingText->text, "");
    EXPECT_EQ(std::filesystem::last_write_time(Thumbnail(kIslandSpot)), written);
    EXPECT_TRUE(eng::FindObjectsOfType<SelfieCam>().empty());
}

TEST_F(PhotosScreenTest, ASpotChosenTwiceLoadsItsMapOnceAndLeavingWritesItsThumbnailAgain) {
    CurrencySys::SetCurrencyLocal(CurrencyType::IslandQuestTokens, kIslandSpotOpens);
    Open();
    OpenIslandSpot();
    EXPECT_TRUE(Screen()->singlePhotoPanel->activeSelf());
    EXPECT_FALSE(Screen()->allPhotosPanel->activeSelf());
    SelfieCam* rig = Screen()->selfieCam.Get();
    EXPECT_EQ(rig->cam->targetTexture, Screen()->newRenderTexture);
    // Taken as a baseline because the texture has already been drawn to. Three frames with two
    // cameras then add 3 x 2 = 6.
    const int renders = Screen()->newRenderTexture->renderCount();
    RunFrames(3);
    EXPECT_EQ(Screen()->newRenderTexture->renderCount(), renders + 6) << "both rig cameras, every frame";
    EXPECT_EQ(rig->titleText->text(), "Sandy Cove");
    // Removes the file made on opening, so that finding one after the exit proves a new write. No
    // frame runs in between, so the write happens within the exit call.
    std::filesystem::remove(Thumbnail(kIslandSpot));
    Screen()->ExitSinglePhotoPressed();
    EXPECT_TRUE(eng::Files::Exists(Thumbnail(kIslandSpot))) << "the photo as left becomes the thumbnail";
    EXPECT_TRUE(Screen()->allPhotosPanel->activeSelf());
    OpenIslandSpot();
    // Still the single load made for the thumbnail: both visits to the spot used the map that was
    // already there.
    EXPECT_EQ(islandMapLoads, 1);
    // Searches with the map's name included, so that other log lines starting with "unloading" do
    // not count.
    EXPECT_FALSE(eng::Log::Contains("unloading " + std::string(kIslandMap)));
}

TEST_F(PhotosScreenTest, FiltersAndBordersApplyToTheRigAndMarkTheirButtons) {
    CurrencySys::SetCurrencyLocal(CurrencyType::IslandQuestTokens, kIslandSpotOpens);
    Open();
    EXPECT_EQ(Screen()->filterButtons[1]->titleText->text, "Sunny") << "the name after its last _";
    // With no underscore to cut at, the whole name is the title.
    EXPECT_EQ(UI_View_Photos::FilterTitle("NoUnderscore"), "NoUnderscore");
    ASSERT_EQ(Screen()->borderImages[0], "") << "the first border is none";
    EXPECT_FALSE(Screen()->borderButtons[0]->borderImage->enabled());
    OpenIslandSpot();
    SelfieCam* rig = Screen()->selfieCam.Get();
    // Before any choice is made, a new rig starts with the first preset.
    EXPECT_EQ(rig->postProcess->settings().name, Screen()->postProcessPresets[0].name);
    Screen()->filterButtons[2]->buttonSelect->DoClickedCallback();
    Screen()->borderButtons[1]->buttonSelect->DoClickedCallback();
    // Compares the full settings and not just the name, so a preset that was only partly applied
    // would fail.
    EXPECT_EQ(rig->postProcess->settings(), Screen()->postProcessPresets[2]);
    EXPECT_TRUE(rig->borderImage->enabled);
    EXPECT_EQ(rig->borderImage->sprite, Screen()->borderImages[1]);
    // Walks every button, so a mark left behind on the earlier choice fails as well as one missing
    // on the new choice.
    for (size_t i = 0; i < Screen()->filterButtons.size(); ++i)
        EXPECT_EQ(Screen()->filterButtons[i]->selectedGO->activeSelf(), i == 2) << i;
    for (size_t i = 0; i < Screen()->borderButtons.size(); ++i)
        EXPECT_EQ(Screen()->borderButtons[i]->selectedGO->activeSelf(), i == 1) << i;
    Screen()->BorderPressed(0);
    EXPECT_FALSE(rig->borderImage->enabled) << "the empty entry takes the border off";
    // A new rig for the next photo gets the filter and border in force.
    Screen()->ExitSinglePhotoPressed();
    OpenIslandSpot();
    // The choice is kept by the screen and not by the rig, which is why preset 2 survives the
    // change of rig.
    EXPECT_EQ(Screen()->selfieCam->postProcess->settings(), Screen()->postProcessPresets[2]);
}

TEST_F(PhotosScreenTest, SavingReportsWhatTheGalleryAnswered) {
    CurrencySys::SetCurrencyLocal(CurrencyType::IslandQuestTokens, kIslandSpotOpens);
    Open();
    OpenIslandSpot();
    using svc::device::GalleryPermission;
    struct Case {
        GalleryPermission permission;
        std::string title, body;
    };
    // The two refusals come before the grant, so the count of one picture after the loop also
    // shows that neither of them wrote anything.
    const Case cases[] = {
        {GalleryPermission::Denied, "Error Saving Note", "Error: Denied"},
        {GalleryPermission::ShouldAsk, "Error Saving Note", "Error: ShouldAsk"},
        {GalleryPermission::Granted, "Photo Saved OK",
         "Photo saved to 'Tollymere' in your Gallery. Why not share with your friends! "},
    };
    for (const Case& c : cases) {
        const IngameNotification note = Save(c.permission);
        EXPECT_EQ(note.title, c.title) << svc::device::ToString(c.permission);
        EXPECT_EQ(note.body, c.body) << svc::device::ToString(c.permission);
    }
    ASSERT_EQ(device->SavedPictures().size(), 1u) << "only the granted save writes";
    // The picture is number 1 although it was the third press, so refused saves use up no number.
    EXPECT_EQ(device->SavedPictures()[0].filename(), "TollymereSelfie 1.png");
    EXPECT_EQ(device->SavedPictures()[0].parent_path().filename(), "Tollymere");
    EXPECT_TRUE(eng::Log::Contains("SaveImage Granted"));
}

TEST_F(PhotosScreenTest, AGrantedSaveThatCouldNotBeWrittenIsNotReportedAsSaved) {
    CurrencySys::SetCurrencyLocal(CurrencyType::IslandQuestTokens, kIslandSpotOpens);
    Open();
    OpenIslandSpot();
    // The gallery's album is a file: the picture cannot be written.
    eng::Files::CreateDirectories(dataDir / "local-device" / "Gallery");
    // Puts a plain file where the album folder belongs. Permission is granted, yet the picture has
    // nowhere to go, which separates being allowed to save from having saved.
    ASSERT_TRUE(eng::Files::WriteAtomic(dataDir / "local-device" / "Gallery" / "Tollymere", "not a folder", false));
    const IngameNotification note = Save(svc::device::GalleryPermission::Granted);
    EXPECT_EQ(note.title, "Error Saving Note");
    EXPECT_EQ(note.body, "Error: The picture could not be written");
}

TEST_F(PhotosScreenTest, TheScreenTurnsMultiTouchOnAndGivesBackWhatItFound) {
    // Starts from off, the opposite of what the screen sets, so both the switch on and the return
    // to the old value can be seen.
    eng::Application::multiTouchEnabled = false;
    Open();
    EXPECT_TRUE(eng::Application::multiTouchEnabled);
    Leave();
    EXPECT_FALSE(eng::Application::multiTouchEnabled);
}

TEST_F(PhotosScreenTest, DraggingAndPinchingThePhotoTurnAndZoomTheRig) {
    CurrencySys::SetCurrencyLocal(CurrencyType::IslandQuestTokens, kIslandSpotOpens);
    Open();
    OpenIslandSpot();
    SelfieCam* rig = Screen()->selfieCam.Get();
    // Read before any gesture, as the reference for the zoom check at the end.
    const float fov = rig->cam->fieldOfView;
    // The touches must land on the pan and zoom area to reach its controller, and its centre
    // leaves room for the 100 units of drag.
    const eng::Vector2 centre = eng::AsRect(Screen()->panZoomController->gameObject())->screenCenter();
    eng::Input::QueueTouch(eng::TouchPhase::Began, centre);
    eng::Input::QueueTouch(eng::TouchPhase::Moved, centre + eng::Vector2{100, 0});
    eng::Input::QueueTouch(eng::TouchPhase::Ended, centre + eng::Vector2{100, 0});
    RunFrames(4);
    EXPECT_LT(rig->panOffset.x, 0) << "a drag to the right turns the camera left";
    // The finger distance grows from 100 to 200 around the same centre, so the gesture zooms and
    // has no direction of its own.
    eng::Input::QueuePinch(centre, 100, 200);
    RunFrames(8);
    EXPECT_LT(rig->zoomOffset, 0) << "fingers apart zoom in";
    // The view angle is the starting angle plus the offset. A negative offset therefore narrows
    // the view, which brings the subject closer.
    EXPECT_NEAR(rig->cam->fieldOfView, fov + rig->zoomOffset, 1e-4);
}

}  // namespace

namespace {

TEST_F(PhotosScreenTest, LeavingWhileAMapLoadsLeavesNoMapBehind) {
    CurrencySys::SetCurrencyLocal(CurrencyType::IslandQuestTokens, kIslandSpotOpens);
    // Does not use Open, because that waits until the thumbnails are finished and the test has to
    // leave in the middle of that work.
    GlobalUIController::StartScreen(SystemConsts::scene_view_photos, true);
    // Uses the log line as the moment to leave, since the thumbnail pass has no other state here
    // to wait on.
    ASSERT_TRUE(RunUntil([] { return eng::Log::Contains("unloading "); }, 300));
    Leave();
    // A load that has already begun may still finish after the screen is gone. These frames give
    // it the chance to show up before the check.
    RunFrames(10);
    EXPECT_EQ(eng::SceneManager::GetSceneByName(kIslandMap), nullptr);
    EXPECT_TRUE(eng::FindObjectsOfType<SelfieCam>().empty());
}

TEST_F(PhotosScreenTest, ASpotNotForTheGalleryIsLeftOutOfTheList) {
    // Changes a copy and hands it over before the screen opens, as the list is built from the
    // database at that time.
    UnlocksDB db = *UnlocksDB::Get();
    ASSERT_GE(db.selfieCamAssetDefs.size(), 2u);
    db.selfieCamAssetDefs[1].def.canUseInGallery = false;
    UnlocksDB::Provide(db);
    Open();
    ASSERT_EQ(Screen()->selectButtons.size(), db.selfieCamAssetDefs.size() - 1);
    EXPECT_EQ(Button(db.selfieCamAssetDefs[1].def.GetUniqueID()), nullptr);
    // With spots 0, 1 and 2 and spot 1 left out, the buttons hold the indexes 0 and 2. Opening a
    // photo passes this index, so renumbering the buttons would lead to the wrong spot.
    EXPECT_EQ(Screen()->selectButtons[1]->index, 2) << "buttons keep their place in the spot list";
}

}  // namespace
