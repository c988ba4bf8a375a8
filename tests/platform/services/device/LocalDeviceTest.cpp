#include "platform/services/device/LocalDevice.h"

#include "platform/engine/Engine.h"
#include "platform/io/Files.h"
#include "platform/render/Texture.h"
#include "tests/platform/services/ServicesFixture.h"

using namespace svc::device;

class LocalDeviceTest : public ServicesTest {
protected:
    LocalDevice& device() { return *services.device; }

    GallerySaveResult Save(const eng::Texture2D& picture, const std::string& album, const std::string& pattern) {
        // Shared with the callback, so the slot still exists if the answer comes after this helper
        // has given up waiting.
        auto r = std::make_shared<std::optional<GallerySaveResult>>();
        device().SaveToGallery(picture, album, pattern, [r](const GallerySaveResult& res) { *r = res; });
        EXPECT_FALSE(r->has_value()) << "answered inside the call";
        EXPECT_TRUE(Await(r));
        // If no answer came, a default result is returned and the test goes on with the failure
        // already recorded.
        return r->value_or(GallerySaveResult{});
    }
};

TEST_F(LocalDeviceTest, TheDeviceIdIsKeptPerDataFolder) {
    std::string id = device().DeviceId();
    EXPECT_EQ(id.size(), 16u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(device().SecureSetting("android_id"), id);
    // A setting the device doesn't know gives no value rather than an empty text.
    EXPECT_EQ(device().SecureSetting("bluetooth_name"), std::nullopt);

    // This is the folder the fixture's own device uses, so the second object finds the id already
    // written there.
    LocalDevice again(LocalDevice::Options{dataDir / "local-device"});
    EXPECT_EQ(again.DeviceId(), id) << "the next run is the same device";
    LocalDevice elsewhere(LocalDevice::Options{dataDir / "other"});
    EXPECT_NE(elsewhere.DeviceId(), id);

    // Content that isn't a 16-digit hex id is not used: the device takes a fresh id and logs the
    // problem.
    ASSERT_TRUE(eng::Files::WriteAtomic(dataDir / "broken" / "device-id", "../../etc"));
    LocalDevice broken(LocalDevice::Options{dataDir / "broken"});
    EXPECT_EQ(broken.DeviceId().size(), 16u);
    EXPECT_TRUE(eng::Log::Contains("device id is unreadable"));
}

TEST_F(LocalDeviceTest, AKeptIdWithWhitespaceAroundItIsTheSameDevice) {
    const std::string id = device().DeviceId();
    const auto folder = dataDir / "local-device";
    // A line break at the end, as a text editor may add, must not cost the player their device id.
    ASSERT_TRUE(eng::Files::WriteAtomic(folder / "device-id", id + "\n"));
    LocalDevice again(LocalDevice::Options{folder});
    EXPECT_EQ(again.DeviceId(), id);
    EXPECT_EQ(LocalDevice::KeptIdProblem(folder), "");
    EXPECT_EQ(LocalDevice::KeptIdProblem(dataDir / "nothing-here"), "");  // a first run

    // Whitespace is forgiven but other text is not, and the message names the file so that it can
    // be found.
    ASSERT_TRUE(eng::Files::WriteAtomic(folder / "device-id", "not-an-id\n"));
    EXPECT_EQ(LocalDevice::KeptIdProblem(folder),
              "the device id " + (folder / "device-id").string() + " is not one this game wrote");
}

TEST_F(LocalDeviceTest, GallerySavesNumberTheirFilesAndHonourPermission) {
    eng::Texture2D picture(4, 4);
    picture.SetPixel(1, 1, eng::Color(1, 0, 0, 1));
    picture.Apply();
    // The placeholder {0} becomes a number starting at 1, so a second save with the same pattern
    // gets 2 and doesn't replace the first.
    GallerySaveResult first = Save(picture, "Tollymere", "TollymereSelfie {0}.png");
    EXPECT_EQ(first.permission, GalleryPermission::Granted);
    EXPECT_TRUE(first.saved);
    EXPECT_EQ(first.fileName, "TollymereSelfie 1.png");
    EXPECT_EQ(Save(picture, "Tollymere", "TollymereSelfie {0}.png").fileName, "TollymereSelfie 2.png");
    ASSERT_EQ(device().SavedPictures().size(), 2u);
    auto bytes = eng::Files::ReadText(device().SavedPictures()[0]);
    ASSERT_TRUE(bytes);
    // A PNG file starts with the byte 0x89 followed by the letters PNG, hence the offset of 1.
    EXPECT_EQ(bytes->substr(1, 3), "PNG");

    EXPECT_FALSE(Save(picture, "..", "x{0}.png").saved) << "names stay inside the gallery";
    // Without permission the answer still arrives, carrying the permission state, and no picture
    // is added to the two already saved.
    device().galleryPermission = GalleryPermission::ShouldAsk;
    GallerySaveResult refused = Save(picture, "Tollymere", "TollymereSelfie {0}.png");
    EXPECT_EQ(refused.permission, GalleryPermission::ShouldAsk);
    EXPECT_FALSE(refused.saved);
    EXPECT_EQ(device().SavedPictures().size(), 2u);
}

TEST_F(LocalDeviceTest, WhatTheGameAsksIsRecordedAndAnswered) {
    device().OpenURL("market://details?id=com.tollymere.bingo");
    EXPECT_EQ(device().OpenedUrls(), std::vector<std::string>{"market://details?id=com.tollymere.bingo"});
    EXPECT_EQ(eng::Application::OpenedURL(), "market://details?id=com.tollymere.bingo");
    device().SetClipboardText("ABC123");
    EXPECT_EQ(device().ClipboardText(), "ABC123");
    EXPECT_TRUE(device().Vibrate(250, 128));
    // A device that can't vibrate answers false and records nothing, so the list keeps just the
    // first call with 250 and 128.
    device().canVibrate = false;
    EXPECT_FALSE(device().Vibrate(100, 1));
    ASSERT_EQ(device().Vibrations().size(), 1u);
    EXPECT_EQ(device().Vibrations()[0].milliseconds, 250);
    EXPECT_EQ(device().Vibrations()[0].amplitude, 128);

    device().advertisingId = {"38400000-8cf0-11bd-b23e-10b96e40000d", false, ""};
    auto answer = std::make_shared<std::optional<AdvertisingIdAnswer>>();
    device().RequestAdvertisingId([answer](const AdvertisingIdAnswer& a) { *answer = a; });
    // The answer must not come inside the call, so callers can't count on having the id when it
    // returns.
    EXPECT_FALSE(answer->has_value());
    ASSERT_TRUE(Await(answer));
    EXPECT_EQ((*answer)->id, "38400000-8cf0-11bd-b23e-10b96e40000d");
    EXPECT_FALSE((*answer)->trackingEnabled);
    EXPECT_EQ(device().Info().graphicsDeviceType, 4);
}
