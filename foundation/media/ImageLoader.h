#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/render/Texture.h"

// Loads a named PNG or JPEG from the packaged assets or the writable data folder as a texture, on
// the process-wide routine host. One loader lives across screens once created.
class ImageLoader : public eng::Behaviour {
public:
    enum class FolderType { StreamingAssets = 0, PersistentData = 1 };
    using TextureCallback = std::function<void(std::shared_ptr<eng::Texture2D>)>;
    static constexpr const char* kCreatedName = "ImageLoader";

    static ImageLoader* Inst();

    void Awake() override;
    void OnDestroy() override;

    void LoadPNG(const std::string& fileName, TextureCallback callback, FolderType folderType, bool readable);
    void LoadJpeg(const std::string& fileName, TextureCallback callback, FolderType folderType);
    static eng::Routine LoadPNGCR(std::string fileName, TextureCallback callback, bool useFileNameDirectly,
                                  FolderType folderType, bool readableTexture);
    static eng::Routine LoadJpegCR(std::string fileName, TextureCallback callback, FolderType folderType);

    // The address of a named picture; empty when the name would leave its folder.
    static std::string GetFullPath(const std::string& fileName, const std::string& extension, FolderType folderType);
    static bool DoesJpegExist(const std::string& fileName, FolderType folderType);
    // The packaged assets' folder: <content>/StreamingAssets.
    static std::string StreamingAssetsPath();

    // A texture decoded from downloaded or read bytes; none (logged) when they are not a picture.
    static std::shared_ptr<eng::Texture2D> TextureFromBytes(std::span<const uint8_t> bytes, const std::string& name,
                                                            bool readable);

private:
    static eng::Routine LoadCR(std::string address, std::string logName, TextureCallback callback, bool readable);
    static eng::Ref<ImageLoader> instance;
};
