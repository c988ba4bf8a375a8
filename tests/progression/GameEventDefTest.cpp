/*
 * Checks the picture paths built from an event's id, and the rule that decides which ids may
 * appear in a path.
 */
#include "progression/GameEventDef.h"

#include <gtest/gtest.h>

namespace {

using Path = GameEventDef::PathType;

TEST(GameEventDefTest, PicturePathsOfASafeIdAndNoneForAnUnsafeOne) {
    GameEventDef def;
    def.eventID = "E";
    // The load path has no file extension, the server path uses the id as a folder, and the key is
    // a flat file name with an extension.
    EXPECT_EQ(def.GetImagePath_Intro(Path::LoadPath), "CachedDownloads/GameEvents/E_gameevent_intro");
    EXPECT_EQ(def.GetImagePath_Icon(Path::LoadPath), "CachedDownloads/GameEvents/E_gameevent_icon");
    EXPECT_EQ(def.GetImagePath_Won(Path::ServerPath), "GameEvents/E/gameevent_won.jpg");
    EXPECT_EQ(def.GetImagePath_Lost(Path::Key), "E_gameevent_lost.jpg");
    for (const char* id : {"../x", "a-b", "", "a/b", "x@y", "c:d", "a\\b", "é"}) {
        SCOPED_TRACE(id);
        def.eventID = id;
        EXPECT_FALSE(GameEventDef::IsSafeID(id));
        // A refused id yields an empty string for each path type, through the member and the
        // static form alike.
        for (Path type : {Path::Key, Path::ServerPath, Path::LoadPath}) {
            EXPECT_EQ(def.GetImagePath_Intro(type), "");
            EXPECT_EQ(GameEventDef::GetImagePath_Icon_Static(type, id), "");
        }
    }
    // The length limit is inclusive: 64 characters pass and 65 do not.
    EXPECT_TRUE(GameEventDef::IsSafeID(std::string(64, 'a')));
    EXPECT_FALSE(GameEventDef::IsSafeID(std::string(65, 'a')));
    EXPECT_TRUE(GameEventDef::IsSafeID("summer_2026"));
}

}  // namespace
