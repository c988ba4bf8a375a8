/*
 * Checks the start-up step that registers the game's screens and prefabs by name. One test
 * registers everything and looks names up in both registries; the other takes a name beforehand
 * and expects registration to fail with a message that points at both places.
 */
#include "app/GameContent.h"

#include <string>

#include "backend/SystemConsts.h"
#include "platform/engine/Registration.h"
#include "tests/support/TestWorld.h"

namespace {
class GameContentTest : public TestWorld {};
}  // namespace

TEST_F(GameContentTest, TheOneListRegistersEveryScreenOnce) {
    ASSERT_TRUE(tollymere::RegisterGameContent());
    EXPECT_TRUE(eng::DuplicateRegistrations().empty());
    // A sample of names, some written out and some from SystemConsts; a screen dropped from the
    // registration list shows up here by name.
    for (const char* scene :
         {"scene_splash", SystemConsts::scene_title, SystemConsts::scene_mainhub_first_time,
          SystemConsts::scene_mainhub, SystemConsts::scene_bingo_gameplay, SystemConsts::scene_prelevel_and_powerups,
          SystemConsts::scene_purchasing_overlay, SystemConsts::scene_island_quest, "scene_settings_overlay",
          "menu_background", SystemConsts::scene_city_quest, SystemConsts::scene_ingot_quest,
          SystemConsts::scene_album_quest, SystemConsts::scene_picture_album, SystemConsts::scene_view_photos,
          SystemConsts::scene_view_stamps, SystemConsts::scene_view_badges, SystemConsts::scene_view_gameevent})
        EXPECT_TRUE(eng::SceneRegistry::Has(scene)) << scene;
    for (const char* name :
         {"uiLoader", "permissionPopup", "purchaseItem_Offers_Multi6", "storylinePopup", "BingoCard"})
        EXPECT_TRUE(eng::PrefabRegistry::Has(name)) << name;
}

TEST_F(GameContentTest, ANameRegisteredTwiceStopsStartUpNamingBothRegistrations) {
    // The message is expected to give the line of the Register call, which must therefore stay
    // directly below this one. Anything put between them, even a comment, makes the expected
    // number wrong.
    const int line = __LINE__ + 1;
    eng::SceneRegistry::Register(SystemConsts::scene_title, [] {});
    EXPECT_FALSE(tollymere::RegisterGameContent());
    // Asserted before element 0 is read, as an empty list has none.
    ASSERT_EQ(eng::DuplicateRegistrations().size(), 1u);
    const std::string message = eng::DuplicateRegistrations()[0];
    EXPECT_NE(message.find("'scene_titleScreen' is registered twice"), std::string::npos) << message;
    EXPECT_NE(message.find("tests/app/GameContentTest.cpp:" + std::to_string(line)), std::string::npos) << message;
    EXPECT_NE(message.find("backend/scenes/TitleScreenContent.cpp:"), std::string::npos) << message;
}
