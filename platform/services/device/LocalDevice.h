#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/services/Deferred.h"
#include "platform/services/device/Device.h"

namespace svc::device {

// The device stand-in for desktop and tests. Its id is made once and kept in the data folder;
// what the game asks of the device is recorded; answers a test can set are public fields.
class LocalDevice : public Device {
public:
    struct Options {
        // Where the device id and the gallery are kept; empty: "local-device" in the data folder
        // in use when they are first needed.
        std::filesystem::path folder;
    };
    struct Vibration {
        int64_t milliseconds = 0;
        int amplitude = 0;
    };

    explicit LocalDevice(Options options = {});
    ~LocalDevice() override;

    DeviceInfo info;
    bool canVibrate = true;
    bool hasSecureSettings = true;
    GalleryPermission galleryPermission = GalleryPermission::Granted;
    AdvertisingIdAnswer advertisingId;

    const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }
    const std::vector<Vibration>& Vibrations() const { return vibrations_; }
    // Files written by SaveToGallery, in order.
    const std::vector<std::filesystem::path>& SavedPictures() const { return saved_; }
    std::filesystem::path Folder() const;

    std::string DeviceId() override;
    // A device-id file in the folder that is there but holds no id this game wrote (whitespace
    // around it aside): one line naming the file and why, to stop the start on. A new id in its
    // place would be a new account. Empty when the file is missing or good.
    static std::string KeptIdProblem(const std::filesystem::path& folder);
    std::optional<std::string> SecureSetting(const std::string& name) override;
    DeviceInfo Info() const override { return info; }
    void OpenURL(const std::string& url) override;
    void SetClipboardText(const std::string& text) override { clipboard_ = text; }
    std::string ClipboardText() const override { return clipboard_; }
    bool Vibrate(int64_t milliseconds, int amplitude) override;
    void SaveToGallery(const eng::Texture2D& picture, const std::string& album, const std::string& fileNamePattern,
                       std::function<void(const GallerySaveResult&)> onResult) override;
    void RequestAdvertisingId(std::function<void(const AdvertisingIdAnswer&)> onAnswer) override;

private:
    GallerySaveResult Save(const eng::Texture2D& picture, const std::string& album, const std::string& pattern);

    Options options_;
    std::filesystem::path idFolder_;  // the folder the id below was read from
    std::string id_;
    std::string clipboard_;
    std::vector<std::string> openedUrls_;
    std::vector<Vibration> vibrations_;
    std::vector<std::filesystem::path> saved_;
    Deferred later_;
};

}  // namespace svc::device
