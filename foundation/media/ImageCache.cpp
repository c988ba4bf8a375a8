#include "foundation/media/ImageCache.h"

#include <filesystem>
#include <fstream>

#include "foundation/core/KXUtils.h"
#include "foundation/media/ImageLoader.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/io/Files.h"
#include "platform/io/Http.h"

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
    return GetCachedDownloadPath(subFolder) + key;
}

bool ImageCache::IsSafeFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos &&
           name.find('\0') == std::string::npos;
}

void ImageCache::DeleteKey(const std::string& key, const std::string& subFolder) {
    // The key is used as it is, so it must name a file of this folder and nothing beyond it.
    if (!IsSafeFileName(key)) {
        eng::Log::Warning("ImageCache: refusing to delete '" + key + "', not a file name");
        return;
    }
    const std::string path = GetLocalKeyPath(key, subFolder);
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
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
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
    eng::AsyncOp request = eng::Http::Get(downloadUrl);
    co_await request;
    auto* get = static_cast<eng::HttpGet*>(request.get());
    if (get->failed()) {
        eng::Log::Error(get->error());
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
    if (!cached && downloadUrl.rfind("https://", 0) != 0 && downloadUrl.rfind("http://", 0) != 0) {
        eng::Log::Warning("ImageCache: not a web address, not fetched: " + downloadUrl.substr(0, downloadUrl.find(':')));
        if (callback) callback(nullptr);
        co_return;
    }
    eng::AsyncOp request = eng::Http::Get(cached ? "file://" + path : downloadUrl);
    co_await request;
    auto* get = static_cast<eng::HttpGet*>(request.get());
    std::shared_ptr<eng::Texture2D> texture;
    if (!get->failed()) texture = ImageLoader::TextureFromBytes(get->body(), name, true);
    if (!texture) {
        // A failed download stays silent; a cached file that will not read is worth a line.
        if (cached) eng::Log::Error(get->failed() ? get->error() : "ImageCache: " + path + " is not a picture");
        if (callback) callback(nullptr);
        co_return;
    }
    if (!cached) SaveBytes(folder, path, get->body());
    texture->wrapMode = eng::TextureWrapMode::Clamp;
    if (callback) callback(texture);
}
