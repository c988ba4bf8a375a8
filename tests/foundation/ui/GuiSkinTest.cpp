/*
 * Checks how skin entries are written onto an Image, how a skin component on an object picks up
 * the global skin held by the database, and whether authored skins and animation presets can be
 * read from content. The first test builds its skins in memory, so its results depend only on the
 * flags and the order of the entries. The other two read the global skin through the database. One
 * of them clears that skin and the next expects it to be set, so this state must not carry over
 * between tests.
 */
#include "foundation/anim/Animer_Preset.h"
#include "foundation/ui/GuiSkinDB.h"
#include "foundation/ui/GuiSkinImageItem.h"
#include "tests/support/TestWorld.h"

using namespace eng;

namespace {
using F = GuiSkinImageDef::UseFlags;

// Uses values that differ from what a fresh Image holds, so a field copied without its flag shows
// up in the checks. The material is derived from the sprite: "x" gives "mat_x". The sprite must
// not be null, since a std::string is built from it.
GuiSkinEntry Entry(const char* type, int flags, const char* sprite, Color color) {
    GuiSkinEntry e;
    e.skinType = type;
    e.imageDef.useFlags = flags;
    e.imageDef.sprite = sprite;
    e.imageDef.color = color;
    e.imageDef.imageType = Image::Type::Sliced;
    e.imageDef.raycastTarget = false;
    e.imageDef.fillCenter = false;
    e.imageDef.material = "mat_" + std::string(sprite);
    return e;
}

class GuiSkinTest : public TestWorld {};
}  // namespace

TEST_F(GuiSkinTest, FlagsChooseWhatAppliesAndTheLaterEntryWins) {
    // Both types are registered, so the "other type" case fails to match because the types differ,
    // not because a name is unknown.
    DefLibrary<GuiSkinType>::Add("GuiSkinType_TestA");
    DefLibrary<GuiSkinType>::Add("GuiSkinType_TestB");
    Color red(1, 0, 0), green(0, 1, 0);
    struct Case {
        const char* what;
        std::vector<GuiSkinEntry> entries;
        std::string sprite;
        Color color;
        Image::Type type;
        bool raycast;
        std::string material;
    } cases[] = {
        {"no flags", {Entry("GuiSkinType_TestA", 0, "x", red)}, "orig", Color::white(), Image::Type::Simple, true, ""},
        {"colour only", {Entry("GuiSkinType_TestA", F::Color, "x", red)}, "orig", red, Image::Type::Simple, true, ""},
        {"everything", {Entry("GuiSkinType_TestA", 63, "x", red)}, "x", red, Image::Type::Sliced, false, "mat_x"},
        {"later wins",
         {Entry("GuiSkinType_TestA", F::Sprite | F::Color, "x", red), Entry("GuiSkinType_TestA", F::Color, "y", green)},
         "x",
         green,
         Image::Type::Simple,
         true,
         ""},
        {"other type",
         {Entry("GuiSkinType_TestB", 63, "x", red)},
         "orig",
         Color::white(),
         Image::Type::Simple,
         true,
         ""},
    };
    // In "later wins" the first entry writes sprite "x" and red, then the second writes only
    // green, because its flags hold Color alone; its sprite "y" is never used. The value 63 has
    // the six lowest bits set, and with it all five checked fields change.
    for (auto& c : cases) {
        GuiSkin skin;
        skin.entries = c.entries;
        auto* img = GameObject::Create("Img")->AddComponent<Image>();
        // A marker value makes an untouched sprite recognisable. The other fields keep the
        // defaults of a new Image: white, Simple, raycast on and no material.
        img->sprite = "orig";
        skin.ApplyToImage(img, "GuiSkinType_TestA");
        EXPECT_EQ(img->sprite, c.sprite) << c.what;
        EXPECT_EQ(img->color, c.color) << c.what;
        EXPECT_EQ(img->type, c.type) << c.what;
        EXPECT_EQ(img->raycastTarget, c.raycast) << c.what;
        EXPECT_EQ(img->material, c.material) << c.what;
    }
    GuiSkin skin;
    // An entry without flags changes nothing on an image but still counts as containing its type.
    // A name that was never registered gives false, not a failure.
    skin.entries = {Entry("GuiSkinType_TestA", 0, "x", red)};
    EXPECT_TRUE(skin.DoesContainTypeDef("GuiSkinType_TestA"));
    EXPECT_FALSE(skin.DoesContainTypeDef("GuiSkinType_TestB"));
    EXPECT_FALSE(skin.DoesContainTypeDef("GuiSkinType_NoSuchType"));
}

TEST_F(GuiSkinTest, ItemsApplyTheGlobalSkinAndSayWhenThereIsNoImage) {
    auto* go = GameObject::Create("Background");
    auto* item = go->AddComponent<GuiSkinImageItem>();
    item->SetSkinType("GuiSkinType_ButtonBG");
    item->ApplySkinToThis();
    EXPECT_EQ(Log::Count("No Image on Background. Not applying. This is fine."), 1);

    auto* img = go->AddComponent<Image>();
    item->ApplySkinToThis();
    // The sprite comes from the authored global skin, as this test sets none itself. The label
    // below drops the "GuiSkinType_" part of the name.
    EXPECT_EQ(img->sprite, "button_bg");
    EXPECT_EQ(img->type, Image::Type::Sliced);
    EXPECT_EQ(item->InspectorLabel(), "Skin Type  -  [ ButtonBG ]");

    // Without a global skin nothing happens and nothing is logged.
    GuiSkinDB::Get()->globalSkin = DefRef<GuiSkin>();
    // The first apply already logged a "No Image" message, which would make the check below fail.
    Log::ClearRecent();
    auto* bare = GameObject::Create("Bare")->AddComponent<GuiSkinImageItem>();
    bare->ApplySkinToThis();
    EXPECT_FALSE(Log::Contains("No Image"));
    EXPECT_EQ(bare->InspectorLabel(), "Skin Type [empty]");

    // The offset switches between 10 and 0 from call to call. Braced initialisers are evaluated
    // left to right, so the array holds the results in call order.
    int offsets[] = {GuiSkinSys::GetGizmoTextYOffset(), GuiSkinSys::GetGizmoTextYOffset(),
                     GuiSkinSys::GetGizmoTextYOffset()};
    EXPECT_EQ(offsets[0], 10);
    EXPECT_EQ(offsets[1], 0);
    EXPECT_EQ(offsets[2], 10);
}

TEST_F(GuiSkinTest, AuthoredSkinsAndPresetsReadFromContent) {
    auto* db = GuiSkinDB::Get();
    ASSERT_NE(db, nullptr);
    ASSERT_NE(db->globalSkin.Get(), nullptr);
    EXPECT_EQ(db->globalSkin->entries.size(), 2u);
    auto* click = DefLibrary<Animer_Preset>::Find("Anim_ButtonClick");
    ASSERT_NE(click, nullptr);
    // at() throws on an empty list, so a preset that loaded without streams or commands fails the
    // test instead of reading out of range.
    EXPECT_EQ(click->animStreams.at(0).commandList.at(0).command, Animer_PresetCommand::Command::ScaleXY);
    // A failed lookup returns null and leaves the requested name in the log.
    EXPECT_EQ(DefLibrary<Animer_Preset>::Find("Anim_NoSuchPreset"), nullptr);
    EXPECT_TRUE(Log::Contains("Anim_NoSuchPreset"));
}
