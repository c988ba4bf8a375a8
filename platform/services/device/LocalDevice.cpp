/*
 * Stands in for a real device on desktop and in tests: it keeps an id and a picture gallery on
 * disk and records what the game asks for. Both live under the path Folder() gives, which
 * DeviceId() and Save() ask for anew on each call. A gallery save does its work at once and queues
 * only the answer, while an advertising id request queues a copy of the current answer. The public
 * fields steer the outcomes, so a test must set them before the call they are meant to affect.
 */
#include "platform/services/device/LocalDevice.h"

#include <random>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/io/Files.h"
#include "platform/render/Texture.h"
#include "platform/services/ServiceSlot.h"

namespace svc::device {

namespace {
// The slot is built on the first call, so it is ready whenever another static object asks for the
// device. The lambda supplies the LocalDevice used when none was installed.
ServiceSlot<Device>& Slot() {
    static ServiceSlot<Device> slot([] { return std::make_shared<LocalDevice>(); });
    return slot;
}

constexpr const char* kIdFile = "device-id";

// Sixteen lowercase hexadecimal digits, the form of the settings provider's "android_id".
bool IsDeviceId(const std::string& text) {
    return text.size() == 16 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// The kept text without the whitespace an editor or a shell may have put around it.
std::string Trimmed(const std::string& text) {
    // With " ab\n" the first kept character is at 1 and the last at 2, so 2 - 1 + 1 = 2 characters
    // are returned. Text of nothing but whitespace gives an empty string, which IsDeviceId then
    // rejects.
    const char* space = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(space);
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// A name that stays inside its folder.
bool IsPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos &&
           name.find('\0') == std::string::npos;
}
}  // namespace

Device& Device::Current() { return Slot().Current(); }
void Device::Install(std::shared_ptr<Device> device) { Slot().Install(std::move(device)); }

const char* ToString(BatteryStatus status) {
    switch (status) {
        case BatteryStatus::Unknown: return "Unknown";
        case BatteryStatus::Charging: return "Charging";
        case BatteryStatus::Discharging: return "Discharging";
        case BatteryStatus::NotCharging: return "NotCharging";
        case BatteryStatus::Full: return "Full";
    }
    // Reached only by a value outside the enumerators, such as one made by a cast.
    return "Unknown";
}

const char* ToString(GalleryPermission permission) {
    switch (permission) {
        case GalleryPermission::Denied: return "Denied";
        case GalleryPermission::Granted: return "Granted";
        case GalleryPermission::ShouldAsk: return "ShouldAsk";
    }
    return "Denied";
}

LocalDevice::LocalDevice(Options options) : options_(std::move(options)) {}
LocalDevice::~LocalDevice() = default;

// Worked out on each call when no folder was set, so a change of the data path takes effect at the
// next use.
std::filesystem::path LocalDevice::Folder() const {
    if (!options_.folder.empty()) return options_.folder;
    return std::filesystem::path(eng::Application::persistentDataPath()) / "local-device";
}

std::string LocalDevice::DeviceId() {
    std::filesystem::path folder = Folder();
    // The cached id counts only for the folder it belongs to; when the folder changes, the id
    // there is read or made instead.
    if (!id_.empty() && folder == idFolder_) return id_;
    idFolder_ = folder;
    auto kept = eng::Files::ReadText(folder / kIdFile, 4096);
    if (kept && IsDeviceId(Trimmed(*kept))) return id_ = Trimmed(*kept);
    std::random_device device;
    // Two 32-bit draws fill the 64 bits. The first is widened before the shift, as shifting a
    // 32-bit value by 32 would be undefined.
    uint64_t v = (uint64_t{device()} << 32) | device();
    static const char* kDigits = "0123456789abcdef";
    id_.clear();
    // Each pass takes the lowest four bits, so 16 passes use up all 64 and the digits come out
    // lowest first: a value ending in 1f starts the id with "f1".
    for (int i = 0; i < 16; ++i, v >>= 4) id_.push_back(kDigits[v & 15]);
    if (kept) eng::Log::Warning("Local device: the kept device id is unreadable; a new one is made");
    // Without a kept id the next run would be a new device; this run keeps the id anyway.
    if (!eng::Files::WriteAtomic(folder / kIdFile, id_)) eng::Log::Error("Local device: could not keep the device id");
    return id_;
}

// Only looks and never writes. It has to run before DeviceId(), which replaces an unusable id file
// and so removes the evidence.
std::string LocalDevice::KeptIdProblem(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kIdFile;
    std::error_code ec;
    // The link itself is examined, not its target, so a dangling link counts as present and goes
    // on to the read. The error code overload keeps a failed lookup from throwing.
    if (std::filesystem::symlink_status(file, ec).type() == std::filesystem::file_type::not_found) return "";
    auto kept = eng::Files::ReadText(file, 4096);
    if (!kept) return "the device id " + file.string() + " cannot be read";
    if (!IsDeviceId(Trimmed(*kept))) return "the device id " + file.string() + " is not one this game wrote";
    return "";
}

std::optional<std::string> LocalDevice::SecureSetting(const std::string& name) {
    if (!hasSecureSettings || name != "android_id") return std::nullopt;
    return DeviceId();
}

void LocalDevice::OpenURL(const std::string& url) {
    openedUrls_.push_back(url);
    eng::Application::OpenURL(url);
}

bool LocalDevice::Vibrate(int64_t milliseconds, int amplitude) {
    // A refused vibration is not recorded, so Vibrations() lists only those that were accepted.
    if (!canVibrate) return false;
    vibrations_.push_back({milliseconds, amplitude});
    return true;
}

void LocalDevice::SaveToGallery(const eng::Texture2D& picture, const std::string& album,
                                const std::string& fileNamePattern,
                                std::function<void(const GallerySaveResult&)> onResult) {
    // The picture is taken now: the texture may be gone by the time the answer is due.
    GallerySaveResult result = Save(picture, album, fileNamePattern);
    // The callback owns its copy of the result and refers to neither the picture nor this device.
    later_.Post([result, onResult = std::move(onResult)] {
        if (onResult) onResult(result);
    });
}

GallerySaveResult LocalDevice::Save(const eng::Texture2D& picture, const std::string& album,
                                    const std::string& pattern) {
    GallerySaveResult r;
    r.permission = galleryPermission;
    // Denied and ShouldAsk both end here with an empty error; the caller has to tell them apart by
    // the permission.
    if (r.permission != GalleryPermission::Granted) return r;
    // Both names become parts of a path below, so a separator or ".." would place the file outside
    // the gallery folder.
    if (!IsPlainName(album) || !IsPlainName(pattern)) {
        r.error = "The album or file name is not a plain name";
        eng::Log::Warning("Local device: gallery save refused: " + r.error);
        return r;
    }
    std::vector<uint8_t> png = picture.EncodeToPNG();
    if (png.empty()) {
        r.error = "The picture could not be encoded";
        return r;
    }
    std::filesystem::path folder = Folder() / "Gallery" / album;
    size_t slot = pattern.find("{0}");
    std::filesystem::path file;
    // With "shot_{0}.png" and shot_1.png already there, the second pass picks shot_2.png. A
    // pattern without the placeholder ends the loop on its first pass, whether or not the file
    // exists. Each pass starts from a fresh copy of the pattern, so slot stays valid; 3 is the
    // length of "{0}", and only its first occurrence is replaced.
    for (int n = 1;; ++n) {
        std::string name = pattern;
        if (slot != std::string::npos) name.replace(slot, 3, std::to_string(n));
        file = folder / name;
        if (slot == std::string::npos || !eng::Files::Exists(file)) break;
    }
    if (!eng::Files::WriteAtomic(file, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()))) {
        r.error = "The picture could not be written";
        return r;
    }
    r.saved = true;
    r.fileName = file.filename().string();
    // Recorded only after the write succeeded, so refused and failed saves never appear in
    // SavedPictures().
    saved_.push_back(file);
    return r;
}

void LocalDevice::RequestAdvertisingId(std::function<void(const AdvertisingIdAnswer&)> onAnswer) {
    // The answer is copied now, so changing the field afterwards affects only later requests.
    later_.Post([answer = advertisingId, onAnswer = std::move(onAnswer)] {
        if (onAnswer) onAnswer(answer);
    });
}

}  // namespace svc::device
