/*
 * Registers scenes and templates under repeated names and checks that the first builder stays in
 * use while the clash is recorded as a message. Scenes and templates are tracked apart, but
 * DuplicateRegistrations reports the clashes of both, so a test reads one list whichever registry
 * it used.
 */
#include <source_location>

#include "platform/engine/Registration.h"
#include "tests/support/TestWorld.h"

using namespace eng;

namespace {
class RegistrationTest : public TestWorld {};

// The messages give the path from the repository root, so it is written out here and must change
// if the file is moved or renamed.
std::string Here(const std::source_location& where) {
    return "tests/platform/engine/RegistrationTest.cpp:" + std::to_string(where.line());
}
}  // namespace

TEST_F(RegistrationTest, ASceneNameRegisteredTwiceKeepsTheFirstBuilderAndNamesBothPlaces) {
    // The location is captured in a variable and passed in, so the expected message can quote the
    // very same line number.
    const auto first = std::source_location::current();
    SceneRegistry::Register(
        "scene_twice", [] { GameObject::Create("first"); }, first);
    const auto second = std::source_location::current();
    SceneRegistry::Register(
        "scene_twice", [] { GameObject::Create("second"); }, second);
    ASSERT_EQ(DuplicateRegistrations().size(), 1u);
    EXPECT_EQ(DuplicateRegistrations()[0],
              "The scene 'scene_twice' is registered twice: at " + Here(first) + " and at " + Here(second));
    EXPECT_TRUE(Log::Contains("registered twice"));
    ASSERT_TRUE(OpenScreen("scene_twice"));
    EXPECT_NE(Find("first"), nullptr);
    EXPECT_EQ(Find("second"), nullptr);
}

TEST_F(RegistrationTest, ATemplateNameRegisteredTwiceIsNamedAndATemplateMayShareAScenesName) {
    SceneRegistry::Register("shared_name", [] {});
    PrefabRegistry::Register({"shared_name", [] { return GameObject::Create("one"); }});
    EXPECT_TRUE(DuplicateRegistrations().empty()) << "scenes and templates are separate name spaces";
    PrefabRegistry::Register({"shared_name", [] { return GameObject::Create("two"); }});
    ASSERT_EQ(DuplicateRegistrations().size(), 1u);
    // No location is passed for templates here, so the check stops before the line number.
    EXPECT_NE(DuplicateRegistrations()[0].find("The template 'shared_name' is registered twice: at "
                                               "tests/platform/engine/RegistrationTest.cpp:"),
              std::string::npos);
    EXPECT_EQ(Instantiate(PrefabRegistry::Get("shared_name"))->name, "one");
}

TEST_F(RegistrationTest, ClearingARegistryForgetsItsNamesAndItsDuplicates) {
    PrefabRegistry::Register({"thing", [] { return GameObject::Create("thing"); }});
    PrefabRegistry::Register({"thing", [] { return GameObject::Create("thing"); }});
    SceneRegistry::Register("scene_kept", [] {});
    SceneRegistry::Register("scene_kept", [] {});
    ASSERT_EQ(DuplicateRegistrations().size(), 2u);
    // Only the template clash goes. The scene clash stays, which shows that each registry clears
    // its own entries.
    PrefabRegistry::Clear();
    ASSERT_EQ(DuplicateRegistrations().size(), 1u);
    EXPECT_NE(DuplicateRegistrations()[0].find("'scene_kept'"), std::string::npos);
    // The name was forgotten along with its clash, so this counts as a first registration and the
    // total stays at 1.
    PrefabRegistry::Register({"thing", [] { return GameObject::Create("thing"); }});
    EXPECT_EQ(DuplicateRegistrations().size(), 1u);
    SceneRegistry::Clear();
    EXPECT_TRUE(DuplicateRegistrations().empty());
    SceneRegistry::Register("scene_kept", [] {});
    EXPECT_TRUE(DuplicateRegistrations().empty());
}
