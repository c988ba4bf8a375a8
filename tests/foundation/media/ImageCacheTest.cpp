/*
 * Runs the picture cache and loader against a temporary data folder and scripted web answers. A
 * request goes through a coroutine, so the tests start it, run frames and then look at three
 * things: the texture handed back, the files under CachedDownloads and the number of requests. Two
 * naming schemes matter throughout: avatars are stored under a hash of their key, while downloads
 * and direct writes use the key itself with some characters replaced. Later tests feed in broken
 * pictures, odd names and foreign addresses, and expect that no file is kept.
 */
#include "foundation/media/ImageCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "foundation/core/CoroutineManager.h"
#include "foundation/media/ImageLoader.h"
#include "platform/io/Files.h"
#include "platform/io/Http.h"
#include "platform/render/ImageCodec.h"
#include "tests/support/TestWorld.h"

namespace {

// Encodes a real picture in one opaque colour, so that the tests pass through the actual decoder.
// The pixel count must be w x h.
std::vector<uint8_t> Png(int w = 3, int h = 2) {
    eng::DecodedImage image{w, h, true, std::vector<eng::Color32>(static_cast<size_t>(w * h), {10, 20, 30, 255})};
    return eng::ImageCodec::EncodePng(image);
}

class ImageCacheTest : public TestWorld {
protected:
    // Serves one address with a picture (counting requests); every other address is a 404.
    void Serve(const std::string& url, std::vector<uint8_t> body) {
        // The address and body are captured by value because the responder runs long after Serve
        // has returned. File addresses get no answer from here and are not counted.
        eng::Http::SetResponder([this, url, body](const std::string& asked) -> std::optional<eng::Http::Response> {
            if (asked.rfind("file://", 0) == 0) return std::nullopt;
            ++requests;
            if (asked == url) return eng::Http::Response{200, body, ""};
            return eng::Http::Response{404, {}, ""};
        });
    }
    // Loads through the disk cache and waits for the callback. A null texture is a valid answer,
    // so a separate flag tells "finished without a picture" from "not finished yet". The callback
    // writes to locals, which is why the function runs frames until it has been called.
    std::shared_ptr<eng::Texture2D> LoadAvatar(const std::string& key, const std::string& url) {
        bool done = false;
        std::shared_ptr<eng::Texture2D> got;
        CoroutineManager::Inst()->StartCoroutine(
            ImageCache::LoadPNGCR_DiskCache(key, url, "Avatars", true, [&](std::shared_ptr<eng::Texture2D> t) {
                got = std::move(t);
                done = true;
            }));
        RunUntil([&] { return done; }, 30);
        EXPECT_TRUE(done);
        return got;
    }
    // Puts bytes on disk without going through ImageCache, so a test can plant files that the
    // cache itself would not write.
    static void WriteFile(const std::filesystem::path& p, const std::vector<uint8_t>& bytes) {
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // Web requests that reached the responder; a cache hit leaves it unchanged.
    int requests = 0;
};

TEST_F(ImageCacheTest, FileNamesOfKeys) {
    // The same number that KXUtils::GetStableHashCode gives for "abc". If the hash changed, files
    // already cached under hashed names would no longer be found.
    EXPECT_EQ(ImageCache::GetUsableKey("abc", true), "1099313834");
    EXPECT_EQ(ImageCache::GetUsableKey("a-b:c/d", false), "a_b_c_d");
    EXPECT_EQ(ImageCache::GetUsableKey("x\\y@z", false), "x_y_z");
    EXPECT_EQ(ImageCache::GetUsableKey("abc", true), ImageCache::GetUsableKey("abc", true));
    EXPECT_EQ(ImageCache::GetCachedDownloadPath("Avatars"), ImageCache::GetCachedDownloadPath("Avatars/"));
    EXPECT_EQ(ImageCache::GetCachedDownloadPath(""), dataDir.string() + "/CachedDownloads/");
    // GetLocalKeyPath takes a finished file name and replaces nothing, so "a-b" keeps its dash.
    EXPECT_EQ(ImageCache::GetLocalKeyPath("a-b", "Selfies"), dataDir.string() + "/CachedDownloads/Selfies/a-b");
}

TEST_F(ImageCacheTest, WritesUseThePlainNameSoAHashedLookupMissesThem) {
    const auto bytes = Png();
    ImageCache::WriteFileNow("pic-1", "Selfies", bytes);
    EXPECT_TRUE(ImageCache::FileExists("pic-1", "Selfies", false));
    EXPECT_FALSE(ImageCache::FileExists("pic-1", "Selfies", true));
    EXPECT_TRUE(std::filesystem::exists(dataDir / "CachedDownloads/Selfies/pic_1"));
    // DeleteKey wants the name on disk, "pic_1", and not the key "pic-1" it was made from.
    ImageCache::DeleteKey("pic_1", "Selfies");
    EXPECT_FALSE(ImageCache::FileExists("pic-1", "Selfies", false));
}

TEST_F(ImageCacheTest, KeysThatWouldLeaveTheFolderAreRefused) {
    WriteFile(dataDir / "CachedDownloads/keep", Png());
    // From the Avatars folder this name leads to CachedDownloads/keep, which is why that file is
    // planted first.
    ImageCache::DeleteKey("../keep", "Avatars");
    EXPECT_TRUE(std::filesystem::exists(dataDir / "CachedDownloads/keep"));
    ImageCache::WriteFileNow("..", "Avatars", Png());
    // ".." would name the CachedDownloads folder itself, so the check is that no regular file has
    // taken its place.
    EXPECT_FALSE(std::filesystem::is_regular_file(dataDir / "CachedDownloads"));
}

TEST_F(ImageCacheTest, AvatarIsDownloadedOnceThenReadFromTheCache) {
    const std::string url = "https://pictures.example/p.png";
    Serve(url, Png(4, 4));
    auto first = LoadAvatar("Avatar_1_" + url, url);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->width(), 4);
    EXPECT_EQ(first->wrapMode, eng::TextureWrapMode::Clamp);
    // Avatars are looked up with the hash flag on, since the key contains an address that is no
    // usable file name.
    EXPECT_TRUE(ImageCache::FileExists("Avatar_1_" + url, "Avatars", true));
    auto second = LoadAvatar("Avatar_1_" + url, url);
    ASSERT_TRUE(second);
    // Still one request, so the second texture came from disk. It is a texture of its own with its
    // own name, not the first one shared.
    EXPECT_EQ(requests, 1);
    EXPECT_NE(first->name, second->name);
}

TEST_F(ImageCacheTest, FailedOrBrokenDownloadsGiveNoneAndKeepNothing) {
    const std::string url = "https://pictures.example/p.png";
    // Answers with status 200 but a body that is no picture, so the status alone must not be
    // enough to keep it.
    Serve(url, {'n', 'o', 't'});
    EXPECT_FALSE(LoadAvatar("a", url));
    EXPECT_FALSE(LoadAvatar("b", "https://pictures.example/missing.png"));
    // A valid picture is planted, so the refusal can only be due to the address and not to the
    // content.
    WriteFile(dataDir / "secret.png", Png());
    EXPECT_FALSE(LoadAvatar("c", "file://" + (dataDir / "secret.png").string()));
    EXPECT_FALSE(ImageCache::FileExists("c", "Avatars", true));
    EXPECT_FALSE(ImageCache::FileExists("a", "Avatars", true));
    EXPECT_FALSE(ImageCache::FileExists("b", "Avatars", true));
}

TEST_F(ImageCacheTest, DownloadAndSaveFileKeepsWhatIsThereUnlessOverwriting) {
    const std::string url = "https://pictures.example/e.jpg";
    Serve(url, Png());
    // Each run asks for the same name and address; only the overwrite flag differs. The second run
    // finds the file and sends nothing, the third fetches it again in spite of it.
    auto run = [&](bool overwrite) {
        CoroutineManager::Inst()->StartCoroutine(
            ImageCache::DownloadAndSaveFile("ev_gameevent_won.jpg", url, "GameEvents", overwrite, false));
        RunFrames(5);
    };
    run(false);
    EXPECT_TRUE(ImageCache::FileExists("ev_gameevent_won.jpg", "GameEvents", false));
    run(false);
    EXPECT_EQ(requests, 1);
    run(true);
    EXPECT_EQ(requests, 2);
    EXPECT_TRUE(eng::Log::Contains("DownloadAndSaveFile SAVING DONE  " + url));
}

// ---- what servers and other players can send ----

// The standard CRC-32 of PNG chunks, so a test can forge a header that reads as well formed.
uint32_t Crc32(const uint8_t* p, size_t n) {
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) {
        c ^= p[i];
        // 0u - (c & 1u) is all ones when the low bit is set and zero otherwise, so the polynomial
        // is mixed in without a branch.
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

// A PNG whose header claims 100000 x 100000 pixels, its checksum made right.
std::vector<uint8_t> HugePng() {
    auto png = Png();
    // Index 12 is where the chunk type "IHDR" starts. The width follows at 16 and the height at
    // 20, four bytes each with the highest first; 00 01 86 A0 is 100000.
    const size_t ihdr = 8 + 4;  // signature, then the first chunk's length
    for (size_t at : {ihdr + 4, ihdr + 8}) {
        png[at] = 0x00, png[at + 1] = 0x01, png[at + 2] = 0x86, png[at + 3] = 0xA0;
    }
    // The checksum covers the type (4 bytes) and the data (13 bytes) but not the length, and is
    // stored right after them at index 29. Left stale, it could get the picture rejected for its
    // checksum instead of its size.
    const uint32_t crc = Crc32(&png[ihdr], 4 + 13);
    for (int i = 0; i < 4; ++i) png[ihdr + 17 + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
    return png;
}

// Each entry is broken in a different way, and its text labels the failure output. The pictures
// are made from valid ones, so that a check of the first bytes alone would let several of them
// through.
std::vector<std::pair<std::string, std::vector<uint8_t>>> BrokenPictures() {
    const auto png = Png(8, 8);
    const auto jpeg = eng::ImageCodec::EncodeJpeg({8, 8, false, std::vector<eng::Color32>(64)}, 80);
    const std::string html = "<html><body>Sign in to continue</body></html>";
    auto jpegLabelledPng = jpeg;
    // Overwrites the first eight bytes, the length of the PNG signature, and leaves JPEG data
    // behind them.
    std::copy(png.begin(), png.begin() + 8, jpegLabelledPng.begin());
    return {
        {"empty", {}},
        {"html page", std::vector<uint8_t>(html.begin(), html.end())},
        {"truncated png", std::vector<uint8_t>(png.begin(), png.begin() + static_cast<long>(png.size() / 2))},
        {"truncated jpeg", std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + static_cast<long>(jpeg.size() / 2))},
        {"jpeg under a png signature", jpegLabelledPng},
        {"png claiming a huge size", HugePng()},
    };
}

// Counts recent log lines above the plain level. Callers clear the log first, so that the number
// belongs to one operation.
int WarningsAndErrors() {
    int n = 0;
    for (const auto& line : eng::Log::Recent()) n += line.type != eng::LogType::Log;
    return n;
}

TEST_F(ImageCacheTest, ControlCharactersAndPathsMakeNoFileName) {
    struct Case {
        std::string name;
        bool safe;
    };
    // The length 3 keeps the NUL inside the text; without it the string would end after "a" and be
    // an acceptable name.
    const Case cases[] = {{"pic_1", true},      {"1099313834", true}, {"a\nb", false}, {std::string("a\0b", 3), false},
                          {"tab\there", false}, {"del\x7f", false},   {"../x", false}, {"..", false},
                          {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ImageCache::IsSafeFileName(c.name), c.safe);
        // An empty path is how GetLocalKeyPath reports a refused name, so callers have to test for
        // it before using the result.
        EXPECT_EQ(ImageCache::GetLocalKeyPath(c.name, "Selfies").empty(), !c.safe);
    }
    EXPECT_EQ(ImageCache::GetLocalKeyPath("../x", "Avatars"), "");
}

TEST_F(ImageCacheTest, AKeyWithALineFeedIsNeitherWrittenNorDownloaded) {
    const std::string url = "https://pictures.example/e.png";
    Serve(url, Png());
    ImageCache::WriteFileNow("photo\n1", "Selfies", Png());
    CoroutineManager::Inst()->StartCoroutine(ImageCache::DownloadAndSaveFile("ev\nx", url, "GameEvents", false, false));
    RunFrames(5);
    // The name is refused before anything is sent, not only when the file would be written.
    EXPECT_EQ(requests, 0);
    EXPECT_TRUE(eng::Files::ListFolder(dataDir / "CachedDownloads/Selfies").empty());
    EXPECT_TRUE(eng::Files::ListFolder(dataDir / "CachedDownloads/GameEvents").empty());
}

TEST_F(ImageCacheTest, DownloadAndSaveFileFetchesOnlyWebAddresses) {
    WriteFile(dataDir / "secret.png", Png());
    // Counts every address, file addresses included, whereas Serve passes over those. A refused
    // address must not get as far as the responder.
    eng::Http::SetResponder([this](const std::string&) -> std::optional<eng::Http::Response> {
        ++requests;
        return std::nullopt;
    });
    for (std::string url : {"file://" + (dataDir / "secret.png").string(), std::string("ftp://host/p.png"),
                            std::string("/etc/hostname")}) {
        SCOPED_TRACE(url);
        eng::Log::ClearRecent();
        CoroutineManager::Inst()->StartCoroutine(
            ImageCache::DownloadAndSaveFile("ev.png", url, "GameEvents", true, false));
        RunFrames(5);
        // Exactly one message per refusal, and it must not repeat the address: the word "secret"
        // from the path may not appear in the log.
        EXPECT_EQ(WarningsAndErrors(), 1);
        EXPECT_TRUE(eng::Log::Contains("not a web address"));
        EXPECT_FALSE(eng::Log::Contains("secret"));
        EXPECT_FALSE(ImageCache::FileExists("ev.png", "GameEvents", false));
    }
    EXPECT_EQ(requests, 0);
}

// The local backend's content store is a folder: its files, and only its files, are fetched by
// file address.
TEST_F(ImageCacheTest, FileAddressesAreFetchedOnlyFromTheLocalContentFolder) {
    const auto store = dataDir / "store";
    WriteFile(store / "GameEvents" / "ev" / "gameevent_icon.png", Png());
    WriteFile(dataDir / "secret.png", Png());
    const std::string inside = "file://" + (store / "GameEvents" / "ev" / "gameevent_icon.png").string();
    // The same address is refused while the folder is unset and accepted once it is set, so the
    // setting alone opens it.
    EXPECT_FALSE(ImageCache::IsFetchable(inside)) << "no content folder is set";
    ImageCache::localContentFolder = store.string();
    EXPECT_TRUE(ImageCache::IsFetchable(inside));
    // In order: a file beside the folder, a climb out through "..", a sibling whose name merely
    // begins with "store", the folder itself, and an address whose first part is a host. Comparing
    // the start of the text would let the second and third through, so the path has to be resolved
    // and matched at a folder boundary.
    for (const std::string& url :
         {"file://" + (dataDir / "secret.png").string(), "file://" + (store / ".." / "secret.png").string(),
          "file://" + store.string() + "x/a.png", "file://" + store.string(), std::string("file://store/a.png")}) {
        SCOPED_TRACE(url);
        EXPECT_FALSE(ImageCache::IsFetchable(url));
        CoroutineManager::Inst()->StartCoroutine(
            ImageCache::DownloadAndSaveFile("ev.png", url, "GameEvents", true, false));
        RunFrames(5);
        EXPECT_FALSE(ImageCache::FileExists("ev.png", "GameEvents", false));
    }
    // The accepted address is also fetched for real, so IsFetchable and the download are shown to
    // agree.
    CoroutineManager::Inst()->StartCoroutine(
        ImageCache::DownloadAndSaveFile("ev_gameevent_icon.png", inside, "GameEvents", false, false));
    RunFrames(5);
    EXPECT_TRUE(ImageCache::FileExists("ev_gameevent_icon.png", "GameEvents", false));
}

TEST_F(ImageCacheTest, BrokenPicturesAreNeverKept) {
    const std::string url = "https://pictures.example/broken";
    for (auto& [what, bytes] : BrokenPictures()) {
        SCOPED_TRACE(what);
        // Replaces the responder on every turn, so both routes below get the current broken body.
        Serve(url, bytes);
        eng::Log::ClearRecent();
        CoroutineManager::Inst()->StartCoroutine(
            ImageCache::DownloadAndSaveFile("ev.png", url, "GameEvents", true, false));
        RunFrames(5);
        EXPECT_EQ(WarningsAndErrors(), 1);
        EXPECT_FALSE(ImageCache::FileExists("ev.png", "GameEvents", false));

        // Cleared again between the two routes, so each has to report the problem exactly once on
        // its own.
        eng::Log::ClearRecent();
        EXPECT_FALSE(LoadAvatar("player-1", url));
        EXPECT_EQ(WarningsAndErrors(), 1);
        EXPECT_FALSE(ImageCache::FileExists("player-1", "Avatars", true));
    }
    // Lists the whole folder, which also catches a leftover under some other name.
    EXPECT_TRUE(eng::Files::ListFolder(dataDir / "CachedDownloads/GameEvents").empty());
}

TEST_F(ImageCacheTest, AWriteLeavesNoTemporaryFileBehind) {
    const std::string url = "https://pictures.example/e.png";
    Serve(url, Png());
    CoroutineManager::Inst()->StartCoroutine(
        ImageCache::DownloadAndSaveFile("ev.png", url, "GameEvents", false, false));
    RunFrames(5);
    // Writes over the downloaded file, so both ways of writing are covered. A leftover temporary
    // file would be a second entry in the folder.
    ImageCache::WriteFileNow("ev.png", "GameEvents", Png(2, 2));
    const auto entries = eng::Files::ListFolder(dataDir / "CachedDownloads/GameEvents");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].filename(), "ev.png");
}

TEST_F(ImageCacheTest, ACachedFileTurnedToJunkIsRemovedAndFetchedAgain) {
    const std::string url = "https://pictures.example/p.png";
    Serve(url, Png(4, 4));
    ASSERT_TRUE(LoadAvatar("player-1", url));
    // Avatars lie under the hashed key, so the path to damage has to be built the same way.
    const auto path = dataDir / "CachedDownloads/Avatars" / ImageCache::GetUsableKey("player-1", true);
    ASSERT_TRUE(std::filesystem::exists(path));
    auto bytes = Png(4, 4);
    bytes.resize(bytes.size() / 2);  // cut off, as a crash of an older build could leave it
    WriteFile(path, bytes);

    // Recovery takes two loads. The first finds the broken file, removes it and answers none
    // without a request; the next finds nothing on disk and downloads again, which brings the
    // count to 2.
    EXPECT_FALSE(LoadAvatar("player-1", url));
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(requests, 1);
    auto again = LoadAvatar("player-1", url);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->width(), 4);
    EXPECT_EQ(requests, 2);
    EXPECT_TRUE(std::filesystem::exists(path));
}

class ImageLoaderTest : public ImageCacheTest {
protected:
    // The outer optional says whether the callback came, the inner pointer whether it brought a
    // picture. An empty optional therefore means that the wait ran out, which the tests keep apart
    // from a load that failed.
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
    // Names are given without an extension; the loader adds it according to the format.
    auto got = Load("CachedDownloads/GameEvents/ev_gameevent_icon");
    ASSERT_TRUE(got.has_value());
    ASSERT_TRUE(*got);
    EXPECT_EQ((*got)->width(), 5);
    // A PNG loaded with false as its last argument gives up access to its pixels, while the JPEG
    // further down stays readable.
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
    // The last name goes down one folder and then up two, so looking only at the start of a name
    // would not notice that it leaves the data folder.
    const char* names[] = {"missing", "../outside", "/etc/hostname", "a/../../b"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        auto got = Load(name);
        // The callback has to come for a refused name as well, or a caller would wait for ever.
        ASSERT_TRUE(got.has_value());
        EXPECT_FALSE(*got);
    }
    EXPECT_TRUE(eng::Log::Contains("missing / "));
    EXPECT_EQ(ImageLoader::GetFullPath("../x", ".png", ImageLoader::FolderType::PersistentData), "");
}

TEST_F(ImageLoaderTest, OneLoaderLivesOn) {
    ImageLoader* first = ImageLoader::Inst();
    eng::GameObject::Create("Another")->AddComponent<ImageLoader>();
    // The lookup by name comes after one frame. The second loader must take its whole object away,
    // not only the component, and the first stays the instance.
    RunFrames(1);
    EXPECT_EQ(ImageLoader::Inst(), first);
    EXPECT_EQ(eng::Find("Another"), nullptr);
}

}  // namespace
