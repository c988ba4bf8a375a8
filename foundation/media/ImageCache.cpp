#include "foundation/media/ImageCache.h"

#include <filesystem>

#include <algorithm>

#include "foundation/core/KXUtils.h"
#include "foundation/core/ResetRegistry.h"
#include "foundation/media/ImageLoader.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/io/Files.h"
#include "platform/io/Http.h"
#include "platform/render/ImageCodec.h"

namespace {
// Only the scheme of a refused address is logged: the rest may carry a player's details.
std::string SchemeOf(const std::string& url) { return url.substr(0, std::min(url.find(':'), size_t{16})); }
const ResetRegistry::Entry resets{"ImageCache", [] { ImageCache::localContentFolder.clear(); }};
}  // namespace

std::string ImageCache::GetUsableKey(const std::string& key, bool useHash) {
    if (useHash) return std::to_string(KXUtils::GetStableHashCode(key));
    std::string out = key;
    for (char& c : out)
        if (c == '\\' || c == '/' || c == '@' || c == ':' || c == '-') c = '_';
    return out;
}

std::string ImageCache::GetCachedDownloadPath(const std::string& subFolder) {
    std::string root = eng::Application::persistentDataPath() + "/CachedDownloads/";
    if (subFolder.empty()) return root;
    root += subFolder;
    if (root.back() != '/') root += '/';
    return root;
}

std::string ImageCache::GetLocalKeyPath(const std::string& key, const std::string& subFolder) {
    // The key is joined as it is, so it must name a file of this folder and nothing beyond it.
    if (!IsSafeFileName(key)) return "";
    return GetCachedDownloadPath(subFolder) + key;
}

bool ImageCache::IsSafeFileName(const std::string& name) {
    if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos) return false;
    // Control characters (a NUL, a line feed) make names that other tools and logs mangle.
    return std::none_of(name.begin(), name.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7F;
    });
}

bool ImageCache::IsWebAddress(const std::string& url) {
    return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
}

bool ImageCache::IsFetchable(const std::string& url) {
    if (IsWebAddress(url)) return true;
    if (localContentFolder.empty() || url.rfind("file://", 0) != 0) return false;
    // Lexically, with no ".." left: a path that climbs out of the folder never starts with it.
    const std::filesystem::path file = std::filesystem::path(url.substr(7)).lexically_normal();
    const std::filesystem::path root = std::filesystem::path(localContentFolder + "/").lexically_normal();
    if (!file.is_absolute() || !root.is_absolute()) return false;
    for (const auto& part : file)
        if (part == "..") return false;
    const std::string f = file.string(), r = root.string();
    return f.size() > r.size() && f.compare(0, r.size(), r) == 0;
}

void ImageCache::DeleteKey(const std::string& key, const std::string& subFolder) {
    // The key is used as it is, so it must name a file of this folder and nothing beyond it.
    const std::string path = GetLocalKeyPath(key, subFolder);
    if (path.empty()) {
        eng::Log::Warning("ImageCache: refusing to delete '" + key + "', not a file name");
        return;
    }
    if (eng::Files::Exists(path)) eng::Files::Delete(path);
}

bool ImageCache::FileExists(const std::string& key, const std::string& subFolder, bool useHash) {
    const std::string name = GetUsableKey(key, useHash);
    return IsSafeFileName(name) && std::filesystem::is_regular_file(GetCachedDownloadPath(subFolder) + name);
}

bool ImageCache::SaveBytes(const std::string& folder, const std::string& path, std::span<const uint8_t> bytes) {
    if (!eng::Files::Exists(folder)) {
        eng::Log::Info("DownloadAndSaveFile Creating directory " + folder);
        eng::Files::CreateDirectories(folder);
    }
    // Written beside the file and renamed into place: a crash mid-write leaves no cut picture
    // that later loads would take for a cached one.
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!eng::Files::WriteAtomic(path, text, false)) {
        eng::Log::Error("ImageCache: could not write " + path);
        return false;
    }
    return true;
}

void ImageCache::WriteFileNow(const std::string& key, const std::string& subFolder, std::span<const uint8_t> bytes) {
    const std::string name = GetUsableKey(key, false);
    if (!IsSafeFileName(name)) {
        eng::Log::Warning("ImageCache: '" + key + "' is not a usable file name");
        return;
    }
    const std::string folder = GetCachedDownloadPath(subFolder);
    eng::Files::CreateDirectories(folder);
    if (bytes.empty()) return;
    SaveBytes(folder, folder + name, bytes);
}

eng::Routine ImageCache::DownloadAndSaveFile(std::string key, std::string downloadUrl, std::string subFolder,
                                             bool overwrite, bool useHash) {
    eng::Log::Info("DownloadAndSaveFile Starting " + key);
    const std::string name = GetUsableKey(key, useHash);
    if (!IsSafeFileName(name)) {
        eng::Log::Warning("DownloadAndSaveFile: '" + key + "' is not a usable file name");
        co_return;
    }
    const std::string folder = GetCachedDownloadPath(subFolder);
    const std::string path = folder + name;
    if (eng::Files::Exists(path) && !overwrite) co_return;
    // Event picture addresses come from the server's data: only web addresses are fetched.
    if (!IsFetchable(downloadUrl)) {
        eng::Log::Warning("DownloadAndSaveFile: not a web address, not fetched: " + SchemeOf(downloadUrl));
        co_return;
    }
    eng::AsyncOp request = eng::Http::Get(downloadUrl);
    co_await request;
    auto* get = static_cast<eng::HttpGet*>(request.get());
    if (get->failed()) {
        eng::Log::Error(get->error());
        co_return;
    }
    // An error page served with 200, or a cut-off picture, is not kept: it would never be fetched again.
    std::string reason;
    if (!eng::ImageCodec::Decode(get->body(), &reason)) {
        eng::Log::Warning("DownloadAndSaveFile: " + downloadUrl + " is not a picture (" + reason + "), not kept");
        co_return;
    }
    if (SaveBytes(folder, path, get->body()))
        eng::Log::Info("DownloadAndSaveFile SAVING DONE  " + downloadUrl + " to " + path);
}

eng::Routine ImageCache::LoadPNGCR_DiskCache(std::string key, std::string downloadUrl, std::string subFolder,
                                             bool useHash, TextureCallback callback) {
    const std::string name = GetUsableKey(key, useHash);
    if (!IsSafeFileName(name)) {
        eng::Log::Warning("ImageCache: '" + key + "' is not a usable file name");
        if (callback) callback(nullptr);
        co_return;
    }
    const std::string folder = GetCachedDownloadPath(subFolder);
    const std::string path = folder + name;
    const bool cached = eng::Files::Exists(path);
    // Picture addresses come from other players' profiles: only web addresses are fetched.
    if (!cached && !IsFetchable(downloadUrl)) {
        eng::Log::Warning("ImageCache: not a web address, not fetched: " + SchemeOf(downloadUrl));
        if (callback) callback(nullptr);
        co_return;
    }
    eng::AsyncOp request = eng::Http::Get(cached ? "file://" + path : downloadUrl);
    co_await request;
    auto* get = static_cast<eng::HttpGet*>(request.get());
    std::shared_ptr<eng::Texture2D> texture;
    if (!get->failed()) texture = ImageLoader::TextureFromBytes(get->body(), name, true);
    if (!texture) {
        // A failed download stays silent; a cached file that will not read is worth a line, and
        // goes, so that the next load fetches the picture again instead of failing for good.
        if (cached) {
            eng::Log::Error(get->failed() ? get->error() : "ImageCache: " + path + " is not a picture, removed");
            if (!get->failed()) eng::Files::Delete(path);
        }
        if (callback) callback(nullptr);
        co_return;
    }
    if (!cached) SaveBytes(folder, path, get->body());
    texture->wrapMode = eng::TextureWrapMode::Clamp;
    if (callback) callback(texture);
}
