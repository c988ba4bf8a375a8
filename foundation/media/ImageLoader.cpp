#include "foundation/media/ImageLoader.h"

#include <atomic>
#include <filesystem>

#include "foundation/core/CoroutineManager.h"
#include "foundation/core/ResetRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/io/Http.h"

eng::Ref<ImageLoader> ImageLoader::instance;

namespace {
// Numbers the loaded pictures' texture names, from 1 in each run.
std::atomic<int> g_textureSerial{0};
const ResetRegistry::Entry resets{"ImageLoader", [] { g_textureSerial = 0; }};
}  // namespace

// The branch that creates a loader stores nothing itself: Awake sets instance, so the return
// counts on Awake having run inside AddComponent.
ImageLoader* ImageLoader::Inst() {
    if (!instance) {
        if (auto* found = eng::FindObjectOfType<ImageLoader>())
            instance = found;
        else
            eng::GameObject::Create(kCreatedName)->AddComponent<ImageLoader>();
    }
    return instance.Get();
}

void ImageLoader::Awake() {
    // A duplicate removes its whole game object and returns before it can replace the loader that
    // is already registered.
    if (instance && instance.Get() != this) {
        eng::Destroy(gameObject());
        return;
    }
    instance = this;
    eng::DontDestroyOnLoad(gameObject());
}

void ImageLoader::OnDestroy() {
    // A duplicate destroyed by Awake also comes through here, and must not clear the reference to
    // the live loader.
    if (instance.Get() == this) instance = nullptr;
}

std::string ImageLoader::StreamingAssetsPath() { return eng::Application::contentPath() + "/StreamingAssets"; }

namespace {

// A relative name that cannot climb out of the folder it is read from.
bool StaysInsideFolder(const std::string& fileName) {
    if (fileName.empty() || fileName.front() == '/' || fileName.find('\\') != std::string::npos ||
        fileName.find('\0') != std::string::npos)
        return false;
    // Whole path parts are compared, so "a/../b" is refused while "a..b" passes.
    for (const auto& part : std::filesystem::path(fileName))
        if (part == "..") return false;
    return true;
}

}  // namespace

std::string ImageLoader::GetFullPath(const std::string& fileName, const std::string& extension, FolderType folderType) {
    if (!StaysInsideFolder(fileName)) {
        eng::Log::Warning("ImageLoader: '" + fileName + "' is not a name inside its folder");
        return "";
    }
    switch (folderType) {
        case FolderType::StreamingAssets: return "file://" + StreamingAssetsPath() + "/" + fileName + extension;
        case FolderType::PersistentData:
            return "file://" + eng::Application::persistentDataPath() + "/" + fileName + extension;
    }
    return "";
}

bool ImageLoader::DoesJpegExist(const std::string& fileName, FolderType folderType) {
    std::string path = GetFullPath(fileName, ".jpg", folderType);
    if (path.empty()) return false;
    if (path.rfind("file://", 0) == 0) path = path.substr(7);
    return std::filesystem::is_regular_file(path);
}

std::shared_ptr<eng::Texture2D> ImageLoader::TextureFromBytes(std::span<const uint8_t> bytes, const std::string& name,
                                                              bool readable) {
    auto texture = std::make_shared<eng::Texture2D>(2, 2);
    // Screens show textures by name: each loaded picture gets one of its own.
    texture->name = "Loaded/" + name + "#" + std::to_string(++g_textureSerial);
    // The serial is already used up here, so bytes that fail to decode leave a gap in the
    // numbering.
    if (!texture->LoadImage(bytes, !readable)) return nullptr;
    return texture;
}

void ImageLoader::LoadPNG(const std::string& fileName, TextureCallback callback, FolderType folderType, bool readable) {
    CoroutineManager::Inst()->StartCoroutine(LoadPNGCR(fileName, std::move(callback), false, folderType, readable));
}

void ImageLoader::LoadJpeg(const std::string& fileName, TextureCallback callback, FolderType folderType) {
    CoroutineManager::Inst()->StartCoroutine(LoadJpegCR(fileName, std::move(callback), folderType));
}

// With useFileNameDirectly the name must be a complete address: it skips the folder check and gets
// no ".png".
eng::Routine ImageLoader::LoadPNGCR(std::string fileName, TextureCallback callback, bool useFileNameDirectly,
                                    FolderType folderType, bool readableTexture) {
    std::string address = useFileNameDirectly ? fileName : GetFullPath(fileName, ".png", folderType);
    eng::Routine load = LoadCR(std::move(address), fileName + " / ", std::move(callback), readableTexture);
    co_await std::move(load);
}

eng::Routine ImageLoader::LoadJpegCR(std::string fileName, TextureCallback callback, FolderType folderType) {
    eng::Routine load = LoadCR(GetFullPath(fileName, ".jpg", folderType), "", std::move(callback), true);
    co_await std::move(load);
}

eng::Routine ImageLoader::LoadCR(std::string address, std::string logName, TextureCallback callback, bool readable) {
    if (address.empty()) {
        if (callback) callback(nullptr);
        co_return;
    }
    eng::AsyncOp request = eng::Http::Get(address);
    co_await request;
    auto* get = static_cast<eng::HttpGet*>(request.get());
    if (get->failed()) {
        eng::Log::Error(logName + get->error());
        if (callback) callback(nullptr);
        co_return;
    }
    auto texture = TextureFromBytes(get->body(), std::filesystem::path(address).filename().string(), readable);
    if (texture) texture->wrapMode = eng::TextureWrapMode::Clamp;
    // The texture is null here when the fetch succeeded but the bytes did not decode.
    if (callback) callback(texture);
}
