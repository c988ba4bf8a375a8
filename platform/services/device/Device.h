#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace eng {
class Texture2D;
}

namespace svc::device {

enum class BatteryStatus { Unknown, Charging, Discharging, NotCharging, Full };
const char* ToString(BatteryStatus status);

// The gallery's answer on permission; values as stored.
enum class GalleryPermission { Denied = 0, Granted = 1, ShouldAsk = 2 };
const char* ToString(GalleryPermission permission);

struct GallerySaveResult {
    GalleryPermission permission = GalleryPermission::Denied;
    bool saved = false;
    std::string fileName;  // the name it was saved under
    std::string error;
};

struct AdvertisingIdAnswer {
    std::string id;
    bool trackingEnabled = false;
    std::string error;
};

struct DeviceInfo {
    std::string model = "Headless";
    int graphicsDeviceType = 4;  // the platform's graphics-API code; 4: no graphics device
    std::string graphicsDeviceName = "Null Device";
    std::string graphicsDeviceVersion = "none";
    std::string processorType = "unknown";
    int processorCount = 1;
    int processorFrequencyMHz = 0;
    float batteryLevel = -1;  // 0 to 1; -1 when unknown
    BatteryStatus batteryStatus = BatteryStatus::Unknown;
};

// The device the game runs on and what it offers beyond the engine.
class Device {
public:
    virtual ~Device() = default;

    // The installed device; a local stand-in (LocalDevice) unless one was installed.
    static Device& Current();
    static void Install(std::shared_ptr<Device> device);

    // A stable id of this device (the same on every run).
    virtual std::string DeviceId() = 0;
    // The secure settings provider's value by name ("android_id"); none where it has none.
    virtual std::optional<std::string> SecureSetting(const std::string& name) = 0;
    virtual DeviceInfo Info() const = 0;

    virtual void OpenURL(const std::string& url) = 0;
    virtual void SetClipboardText(const std::string& text) = 0;
    virtual std::string ClipboardText() const = 0;
    // False when the device cannot vibrate.
    virtual bool Vibrate(int64_t milliseconds, int amplitude) = 0;
    // Saves the picture as a PNG in the named album; "{0}" in the file-name pattern becomes the
    // next free number. Answers on a later frame.
    virtual void SaveToGallery(const eng::Texture2D& picture, const std::string& album,
                               const std::string& fileNamePattern,
                               std::function<void(const GallerySaveResult&)> onResult) = 0;
    // Answers on a later frame.
    virtual void RequestAdvertisingId(std::function<void(const AdvertisingIdAnswer&)> onAnswer) = 0;
};

}  // namespace svc::device
