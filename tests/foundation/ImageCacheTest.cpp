/*
 * Exercises the on-disk picture cache and the loader that reads pictures from the data folder,
 * using real encoded images and a fake web server. `Serve` installs a responder that counts
 * requests, so a test can tell a download from a read of the cached file. Both classes deliver
 * textures through callbacks, and the helpers run frames until the callback arrives, which lets
 * tests read as plain sequential code. File names matter throughout: a key may be stored in hashed
 * or in plain form, and both sides have to use the same one.
 */
#include "foundation/media/ImageCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "foundation/core/CoroutineManager.h"
#include "foundation/media/ImageLoader.h"
#include "platform/io/Http.h"
#include "platform/render/ImageCodec.h"
#include "tests/support/TestWorld.h"

namespace {

// Encodes a picture of a single colour. The pixel list must hold exactly width times height
// entries, 6 for the default 3 by 2, and tests recognise a loaded picture by its size.
std::vector<uint8_t> Png(int w = 3, int h = 2) {
    eng::DecodedImage image{w, h, true, std::vector<eng::Color32>(static_cast<size_t>(w * h), {10, 20, 30, 255})};
    return eng::ImageCodec::EncodePng(image);
}

class ImageCacheTest : public TestWorld {
protected:
    // Serves one address with a picture (counting requests); every other address is a 404.
    void Serve(const std::string& url, std::vector<uint8_t> body) {
        // The address and body are captured by value because the responder is called after `Serve`
        // has returned.
        eng::Http::SetResponder([this, url, body](const std::string& asked) -> std::optional<eng::Http::Response> {
            // Local file addresses are passed over before the counter, so `requests` reflects web
            // traffic only. Unknown web addresses are counted as well, since the counter rises
            // before the address is compared.
            if (asked.rfind("file://", 0) == 0) return std::nullopt;
            ++requests;
            if (asked == url) return eng::Http::Response{200, body, ""};
            return eng::Http::Response{404, {}, ""};
        });
    }
    // Turns the coroutine into a blocking call. A separate `done` flag is needed because a null
    // texture is a valid answer: it means the load finished without a picture, while a missing
    // callback fails the expectation.
    std::shared_ptr<eng::Texture2D> LoadAvatar(const std::string& key, const std::string& url) {
        bool done = false;
        std::shared_ptr<eng::Texture2D> got;
        CoroutineManager::Inst()->StartCoroutine(ImageCache::LoadPNGCR_DiskCache(
            key, url, "Avatars", true, [&](std::shared_ptr<eng::Texture2D> t) {
                got = std::move(t);
                done = true;
            }));
        RunUntil([&] { return done; }, 30);
        EXPECT_TRUE(done);
        return got;
    }
    // Puts a file in place without going through the cache, creating its parent folders first
    // because opening a stream does not.
    static void WriteFile(const std::filesystem::path& p, const std::vector<uint8_t>& bytes) {
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                 static_cast<std::streamsize>(bytes.size()));
    }
    int requests = 0;
};

TEST_F(ImageCacheTest, FileNamesOfKeys) {
    // With `true` the key becomes its stable hash in decimal. With `false` it stays readable, and
    // characters such as `-`, `:`, `/`, `\` and `@` each become an underscore.
    EXPECT_EQ(ImageCache::GetUsableKey("abc", true), "1099313834");
    EXPECT_EQ(ImageCache::GetUsableKey("a-b:c/d", false), "a_b_c_d");
    EXPECT_EQ(ImageCache::GetUsableKey("x\\y@z", false), "x_y_z");
    EXPECT_EQ(ImageCache::GetUsableKey("abc", true), ImageCache::GetUsableKey("abc", true));
    EXPECT_EQ(ImageCache::GetCachedDownloadPath("Avatars"), ImageCache::GetCachedDownloadPath("Avatars/"));
    EXPECT_EQ(ImageCache::GetCachedDownloadPath(""), dataDir.string() + "/CachedDownloads/");
    // This path keeps the key as given: the dash stays, unlike in `GetUsableKey`.
    EXPECT_EQ(ImageCache::GetLocalKeyPath("a-b", "Selfies"), dataDir.string() + "/CachedDownloads/Selfies/a-b");
}

TEST_F(ImageCacheTest, WritesUseThePlainNameSoAHashedLookupMissesThem) {
    const auto bytes = Png();
    ImageCache::WriteFileNow("pic-1", "Selfies", bytes);
    EXPECT_TRUE(ImageCache::FileExists("pic-1", "Selfies", false));
    // The hashed lookup searches for a number as the file name, but the write stored `pic_1`, so
    // it finds nothing.
    EXPECT_FALSE(ImageCache::FileExists("pic-1", "Selfies", true));
    EXPECT_TRUE(std::filesystem::exists(dataDir / "CachedDownloads/Selfies/pic_1"));
    ImageCache::DeleteKey("pic_1", "Selfies");
    EXPECT_FALSE(ImageCache::FileExists("pic-1", "Selfies", false));
}

TEST_F(ImageCacheTest, KeysThatWouldLeaveTheFolderAreRefused) {
    // This file sits one level above `Avatars`, exactly where `../keep` would lead if the key were
    // followed.
    WriteFile(dataDir / "CachedDownloads/keep", Png());
    ImageCache::DeleteKey("../keep", "Avatars");
    EXPECT_TRUE(std::filesystem::exists(dataDir / "CachedDownloads/keep"));
    ImageCache::WriteFileNow("..", "Avatars", Png());
    EXPECT_FALSE(std::filesystem::is_regular_file(dataDir / "CachedDownloads"));
}

TEST_F(ImageCacheTest, AvatarIsDownloadedOnceThenReadFromTheCache) {
    const std::string url = "https://pictures.example/p.png";
    Serve(url, Png(4, 4));
    auto first = LoadAvatar("Avatar_1_" + url, url);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->width(), 4);
    EXPECT_EQ(first->wrapMode, eng::TextureWrapMode::Clamp);
    // The avatar load asks for hashed names, so the lookup must also pass `true`.
    EXPECT_TRUE(ImageCache::FileExists("Avatar_1_" + url, "Avatars", true));
    auto second = LoadAvatar("Avatar_1_" + url, url);
    ASSERT_TRUE(second);
    // One request for two loads shows that the second came from disk. The differing names show
    // that a new texture is made each time: the file is cached, not the texture object.
    EXPECT_EQ(requests, 1);
    EXPECT_NE(first->name, second->name);
}

TEST_F(ImageCacheTest, FailedOrBrokenDownloadsGiveNoneAndKeepNothing) {
    const std::string url = "https://pictures.example/p.png";
    // Key `a` gets a successful response whose three bytes are not a picture, and key `b` gets a
    // 404. Neither may leave a file, or a later load would find the bad data in the cache.
    Serve(url, {'n', 'o', 't'});
    EXPECT_FALSE(LoadAvatar("a", url));
    EXPECT_FALSE(LoadAvatar("b", "https://pictures.example/missing.png"));
    EXPECT_FALSE(ImageCache::FileExists("a", "Avatars", true));
    EXPECT_FALSE(ImageCache::FileExists("b", "Avatars", true));
}

TEST_F(ImageCacheTest, DownloadAndSaveFileKeepsWhatIsThereUnlessOverwriting) {
    const std::string url = "https://pictures.example/e.jpg";
    Serve(url, Png());
    // This download reports through no callback here, so a fixed number of frames is run instead
    // of waiting for a flag.
    auto run = [&](bool overwrite) {
        CoroutineManager::Inst()->StartCoroutine(
            ImageCache::DownloadAndSaveFile("ev_gameevent_won.jpg", url, "GameEvents", overwrite, false));
        RunFrames(5);
    };
    run(false);
    EXPECT_TRUE(ImageCache::FileExists("ev_gameevent_won.jpg", "GameEvents", false));
    // The file already exists, so the count stays at 1; only the overwriting run below raises it
    // to 2.
    run(false);
    EXPECT_EQ(requests, 1);
    run(true);
    EXPECT_EQ(requests, 2);
    EXPECT_TRUE(eng::Log::Contains("DownloadAndSaveFile SAVING DONE  " + url));
}

class ImageLoaderTest : public ImageCacheTest {
protected:
    // The outer optional tells whether the callback ran at all, the inner pointer whether it
    // brought a picture. Names are passed without an extension, as the loader adds `.png` or
    // `.jpg` itself.
    std::optional<std::shared_ptr<eng::Texture2D>> Load(const std::string& name, bool png = true) {
        std::optional<std::shared_ptr<eng::Texture2D>> got;
        auto cb = [&got](std::shared_ptr<eng::Texture2D> t) { got = std::move(t); };
        if (png)
            ImageLoader::Inst()->LoadPNG(name, cb, ImageLoader::FolderType::PersistentData, false);
        else
            ImageLoader::Inst()->LoadJpeg(name, cb, ImageLoader::FolderType::PersistentData);
        RunUntil([&got] { return got.has_value(); }, 30);
        return got;
    }
};

TEST_F(ImageLoaderTest, LoadsPicturesFromTheDataFolder) {
    WriteFile(dataDir / "CachedDownloads/GameEvents/ev_gameevent_icon.png", Png(5, 3));
    auto got = Load("CachedDownloads/GameEvents/ev_gameevent_icon");
    ASSERT_TRUE(got.has_value());
    ASSERT_TRUE(*got);
    EXPECT_EQ((*got)->width(), 5);
    // The PNG texture loaded here is not readable afterwards, while the JPEG below stays readable.
    EXPECT_FALSE((*got)->isReadable);
    EXPECT_EQ((*got)->wrapMode, eng::TextureWrapMode::Clamp);

    auto jpeg = eng::ImageCodec::EncodeJpeg({4, 4, false, std::vector<eng::Color32>(16)}, 80);
    WriteFile(dataDir / "photo.jpg", jpeg);
    EXPECT_TRUE(ImageLoader::DoesJpegExist("photo", ImageLoader::FolderType::PersistentData));
    auto photo = Load("photo", false);
    ASSERT_TRUE(photo.has_value() && *photo);
    EXPECT_TRUE((*photo)->isReadable);
}

TEST_F(ImageLoaderTest, MissingOrOutsideNamesGiveNone) {
    // The first name is merely absent; the others lead out of the data folder. `a/../../b` goes
    // down one level and up two, so it ends at `../b`. The callback must still run for each.
    const char* names[] = {"missing", "../outside", "/etc/hostname", "a/../../b"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        auto got = Load(name);
        ASSERT_TRUE(got.has_value());
        EXPECT_FALSE(*got);
    }
    EXPECT_TRUE(eng::Log::Contains("missing / "));
    EXPECT_EQ(ImageLoader::GetFullPath("../x", ".png", ImageLoader::FolderType::PersistentData), "");
}

TEST_F(ImageLoaderTest, OneLoaderLivesOn) {
    ImageLoader* first = ImageLoader::Inst();
    // A second loader component gives way to the first: after one frame its whole object is gone
    // and `Inst` is unchanged.
    eng::GameObject::Create("Another")->AddComponent<ImageLoader>();
    RunFrames(1);
    EXPECT_EQ(ImageLoader::Inst(), first);
    EXPECT_EQ(eng::Find("Another"), nullptr);
}

}  // namespace
