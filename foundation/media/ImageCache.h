#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "platform/engine/Routine.h"
#include "platform/render/Texture.h"

// Pictures fetched from the internet (avatars, event pictures) or made by the game (photo
// thumbnails), kept as one file per key under <data folder>/CachedDownloads/<kind>/. A kept file
// is never fetched again while it reads as a picture; there is no expiry.
class ImageCache {
public:
    ImageCache() = delete;
    using TextureCallback = std::function<void(std::shared_ptr<eng::Texture2D>)>;

    // The file name of a key: its text hash in decimal, or the key with \ / @ : - made "_".
    static std::string GetUsableKey(const std::string& key, bool useHash);
    // <data folder>/CachedDownloads/<subFolder>/ (the root itself for an empty sub-folder).
    static std::string GetCachedDownloadPath(const std::string& subFolder);
    // The key joined unchanged; "" when the key is not a file name of the folder ("../x").
    static std::string GetLocalKeyPath(const std::string& key, const std::string& subFolder);
    static void DeleteKey(const std::string& key, const std::string& subFolder);
    static bool FileExists(const std::string& key, const std::string& subFolder, bool useHash);
    // Stores the bytes under the plain name of the key (nothing when there are none).
    static void WriteFileNow(const std::string& key, const std::string& subFolder, std::span<const uint8_t> bytes);

    static eng::Routine DownloadAndSaveFile(std::string key, std::string downloadUrl, std::string subFolder,
                                            bool overwrite, bool useHash);
    // The cached picture when there is one, else downloaded and kept; the callback gets none on failure.
    static eng::Routine LoadPNGCR_DiskCache(std::string key, std::string downloadUrl, std::string subFolder,
                                            bool useHash, TextureCallback callback);

    // A file name that stays inside its folder (not empty, no "." or "..", no separators, no
    // control characters).
    static bool IsSafeFileName(const std::string& name);
    // Only these are fetched: "http://" and "https://" (picture addresses come from outside),
    // and file addresses inside localContentFolder.
    static bool IsWebAddress(const std::string& url);
    static bool IsFetchable(const std::string& url);
    // The one folder whose files are fetched by "file://" address: the local backend's content
    // store, set when it opens; empty (no file is fetched) otherwise.
    static inline std::string localContentFolder;

private:
    static bool SaveBytes(const std::string& folder, const std::string& path, std::span<const uint8_t> bytes);
};
