/*
 * Drives the script runner against a small screen built in code and checks what each step does to
 * it, and what a failing or malformed line reports. The fixture registers the builder as a scene
 * and opens it before the test body starts; Play then parses a script, runs it and hands back the
 * failure, which the tests judge by its line, message and screen text. Play makes a new runner per
 * call, but the screen and its counters last for the whole test, so a later script can check what
 * an earlier one left behind. The two parser tests skip the runner altogether.
 */
#include "platform/frontend/ScriptRunner.h"

#include <sstream>

#include "platform/engine/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Selectable.h"
#include "tests/support/TestWorld.h"

using namespace eng;
using eng::frontend::ParseScript;
using eng::frontend::ScriptFailure;
using eng::frontend::ScriptRunner;
using eng::frontend::ScriptStep;

namespace {

// Looks for Escape once per Update, which is how the script's back step reaches the screen. The
// increment is part of building the text, so the count rises only while the label exists.
struct BackCounter : Behaviour {
    Ref<Text> label;
    int backs = 0;
    void Update() override {
        if (Input::GetKeyDown(KeyCode::Escape) && label) label->text = "Backs " + std::to_string(++backs);
    }
};

// A screen with a counter, the button that raises it, two "Open" buttons, a field and a cover that
// can be laid over everything.
void BuildTestScreen() {
    auto* canvas = GameObject::Create("Screen");
    canvas->AddComponent<Canvas>();
    auto text = [&](const std::string& name, Transform* parent, const std::string& s, Vector2 p) {
        auto* go = GameObject::Create(name, parent);
        auto* t = go->AddComponent<Text>();
        t->text = s;
        t->alignment = TextAnchor::MiddleCenter;
        AsRect(go)->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, p, {800, 100});
        return t;
    };
    // The caption is a child object, so a click by label has to get from the text to the button
    // around it. Stretch replaces the 800 by 100 box that text() gave the caption.
    auto button = [&](const std::string& name, const std::string& label, Vector2 p) {
        auto* go = GameObject::Create(name, canvas->transform());
        go->AddComponent<Image>()->sprite = "button";
        AsRect(go)->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, p, {600, 150});
        AsRect(text("Label", go->transform(), label, {0, 0})->gameObject())->Stretch();
        return go->AddComponent<Button>();
    };
    Ref<Text> counter = text("Counter", canvas->transform(), "Pressed 0", {0, 700});
    auto* press = button("Press", "Press", {0, 400});
    // Both buttons show "Open", so a click by that label is ambiguous while their paths still tell
    // them apart. They are 300 apart and 150 high, so neither covers the other's centre.
    button("OpenA", "Open", {0, 100});
    button("OpenB", "Open", {0, -200});
    auto* backs = canvas->AddComponent<BackCounter>();
    backs->label = text("Backs", canvas->transform(), "Backs 0", {0, 850});
    auto* fieldGo = GameObject::Create("Field", canvas->transform());
    fieldGo->AddComponent<Image>();
    auto* field = fieldGo->AddComponent<InputField>();
    AsRect(fieldGo)->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -500}, {600, 150});
    field->textComponent = text("Text", fieldGo->transform(), "", {0, 0});
    Ref<Text> echo = text("Echo", canvas->transform(), "", {0, -700});
    // Runs when editing ends, which the submit step brings about. The field starts empty, so
    // typing "Ann" makes the echo read "Name Ann".
    field->onEndEdit.push_back([echo](const std::string& s) {
        if (echo) echo->text = "Name " + s;
    });
    // Shared ownership keeps the count alive inside the callback after this function has returned.
    // It is raised before it is shown, so the first press gives "Pressed 1".
    auto count = std::make_shared<int>(0);
    press->onClick.push_back([counter, count] {
        if (counter) counter->text = "Pressed " + std::to_string(++*count);
    });

    // A root of its own with a higher sorting order, so its stretched sheet lies above everything
    // in Screen. It starts inactive, or no other test could click a button.
    auto* cover = GameObject::Create("Cover");
    cover->AddComponent<Canvas>()->sortingOrder = 5;
    auto* sheet = GameObject::Create("Sheet", cover->transform());
    sheet->AddComponent<Image>();
    AsRect(sheet)->Stretch();
    cover->SetActive(false);
}

class ScriptRunnerTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // The name has to be registered before OpenScreen can find it. If opening fails, the fatal
        // assertion also keeps the test body from running.
        SceneRegistry::Register("scene_script_test", BuildTestScreen);
        ASSERT_TRUE(OpenScreen("scene_script_test"));
    }
    // Parses and runs a script; answers the failure (line 0 when it passed).
    ScriptFailure Play(const std::string& script) {
        std::vector<ScriptStep> steps;
        ScriptFailure f;
        // A parse error returns before a runner exists, so not even the valid steps above the bad
        // line are run.
        if (!ParseScript(script, "test.txt", steps, f)) return f;
        ScriptRunner runner(40, 20, out);
        // The parser got the same name as an argument, so parse failures and run failures both
        // start with "test.txt:" and the line.
        runner.sourceName = "test.txt";
        runner.Run(steps);
        return runner.failure();
    }
    std::ostringstream out;
};

}  // namespace

TEST_F(ScriptRunnerTest, StepsClickWaitAndExpect) {
    // Read after SetUp, so frames spent on opening the screen are not counted. The total of 35
    // leaves no room for a frame in expect, expect-scene or dump.
    uint64_t start = Time::frameCount();
    auto f = Play(R"(# a comment, then a blank line

expect "Pressed 0"
click "Press"
expect "Pressed 1"
click Screen/Press   # by path
  expect   "Pressed 2" # with a comment after it
expect-not "Pressed 0"
expect-scene scene_script_test
frames 3
wait 0.5
dump
)");
    EXPECT_EQ(f.line, 0) << f.message << "\n" << f.screen;
    // Two clicks take one frame each, then 3 frames and 30 frames of 1/60 s.
    EXPECT_EQ(Time::frameCount() - start, 35u);
    EXPECT_NE(out.str().find("Pressed 2"), std::string::npos);
    // The number in brackets is the same kind that the message about an ambiguous label uses to
    // list its candidates.
    EXPECT_NE(out.str().find("[1] Press"), std::string::npos);
}

TEST_F(ScriptRunnerTest, AFailingStepStopsTheScriptAndNamesItsLine) {
    struct Case {
        const char* script;
        int line;
        const char* says;
    } cases[] = {
        {"click \"Press\"\nexpect \"Pressed 9\"\nclick \"Press\"", 2,
         "test.txt:2: expect \"Pressed 9\": no visible text contains it"},
        {"expect-not \"Pressed\"", 1, "a visible text contains it"},
        {"click \"Nope\"", 1, "no element that takes a click shows that label"},
        {"click \"Open\"", 1, "2 elements show that label: [2] Open [3] Open; click by path"},
        {"click Screen/Missing", 1, "no active object at that path"},
        {"expect-scene scene_other", 1, "no such scene is loaded (loaded: scene_script_test)"},
        {"type \"Ann\"", 1, "no text field is being edited"},
    };
    for (auto& c : cases) {
        auto f = Play(c.script);
        EXPECT_EQ(f.line, c.line) << c.script;
        EXPECT_NE(f.message.find(c.says), std::string::npos) << f.message;
        EXPECT_NE(f.screen.find("Pressed"), std::string::npos) << "the screen at the failure";
    }
    // The step after the failing one never ran: one press only.
    EXPECT_EQ(Play("expect \"Pressed 1\"").line, 0);
}

TEST_F(ScriptRunnerTest, ClickWhileClicksAsLongAsTheLabelShowsAndNoneIsFine) {
    // This ends up holding the Screen root that has a Press child, not the button, which is looked
    // up from it below.
    GameObject* press = nullptr;
    for (auto* root : SceneManager::GetActiveScene()->roots)
        if (root->name == "Screen") press = root->transform()->Find("Press") ? root : nullptr;
    ASSERT_NE(press, nullptr);
    // The button hides itself on its third press, as a popup's OK closes it.
    auto* button = press->transform()->Find("Press")->gameObject()->GetComponent<Button>();
    Ref<GameObject> go = button->gameObject();
    auto presses = std::make_shared<int>(0);
    // Added beside the callback that updates the counter, so both run on a click and the third
    // press is still counted although it hides the button.
    button->onClick.push_back([go, presses] {
        if (++*presses == 3 && go) go->SetActive(false);
    });
    // The counter still shows "Pressed 3" when the loop ends, so click-while goes by the labels of
    // clickable elements, not by any visible text containing the word. "Nothing" matches no
    // element from the start, and the step passes without a click.
    EXPECT_EQ(Play("click-while \"Press\"\nexpect \"Pressed 3\"\nclick-while \"Nothing\"").line, 0);
    EXPECT_EQ(*presses, 3);
    EXPECT_NE(Play("click-while \"Open\"").message.find("2 elements show that label"), std::string::npos);
}

TEST_F(ScriptRunnerTest, ACoverOverTheButtonTakesTheClick) {
    GameObject* cover = nullptr;
    for (auto* root : SceneManager::GetActiveScene()->roots)
        if (root->name == "Cover") cover = root;
    ASSERT_NE(cover, nullptr);
    cover->SetActive(true);
    // The path still leads to an active button, so this fails only once the click is tried and the
    // sheet turns out to be on top.
    auto byPath = Play("click Screen/Press");
    EXPECT_NE(byPath.message.find("the click at its centre reached 'Sheet' instead"), std::string::npos)
        << byPath.message;
    EXPECT_EQ(Play("click \"Press\"").line, 1);
    EXPECT_EQ(Play("expect \"Pressed\"").line, 1);  // nothing under the cover can be seen
    cover->SetActive(false);
    // Besides showing that the text is visible again, the 0 proves that neither refused click got
    // through to the button.
    EXPECT_EQ(Play("expect \"Pressed 0\"").line, 0);
}

TEST_F(ScriptRunnerTest, BackKeyAndTyping) {
    // The order matters in the second half: type fails unless a field is being edited, so the
    // click on the field comes first, and the echo stays empty until submit.
    auto f = Play(R"(back
expect "Backs 1"
back
expect "Backs 2"
click Screen/Field
type "Ann"
submit
expect "Name Ann"
)");
    EXPECT_EQ(f.line, 0) << f.message;
}

TEST_F(ScriptRunnerTest, MalformedLinesAreFoundBeforeAnythingRuns) {
    struct Case {
        const char* script;
        int line;
        const char* says;
    } cases[] = {
        {"expect \"Pressed 0\"\njump 3", 2, "test.txt:2: jump 3: unknown step 'jump'"},
        {"click", 1, "click needs an object path or a \"label\""},
        {"click \"Press", 1, "the label needs a closing quote"},
        {"expect Pressed", 1, "expect needs a \"quoted text\""},
        {"expect \"\"", 1, "expect needs a \"quoted text\""},
        {"wait soon", 1, "wait needs seconds >= 0"},
        {"wait -1", 1, "wait needs seconds >= 0"},
        {"frames 1.5", 1, "frames needs a whole number >= 0"},
        {"frames", 1, "frames needs a whole number >= 0"},
        {"back now", 1, "back takes nothing after it"},
        {"expect-scene", 1, "expect-scene needs a scene name"},
        {"back # and a comment\nwait 1 #\nexpect \"a\" b", 3, "expect needs a \"quoted text\""},
    };
    // Taken once for all cases: parsing alone must not let a single frame pass.
    uint64_t start = Time::frameCount();
    for (auto& c : cases) {
        std::vector<ScriptStep> steps;
        ScriptFailure f;
        EXPECT_FALSE(ParseScript(c.script, "test.txt", steps, f)) << c.script;
        EXPECT_EQ(f.line, c.line) << c.script;
        EXPECT_NE(f.message.find(c.says), std::string::npos) << f.message;
    }
    EXPECT_EQ(Time::frameCount(), start);
}

TEST(ScriptParse, QuotedTextsMayHoldQuotesAndHashes) {
    std::vector<ScriptStep> steps;
    ScriptFailure f;
    // Inner quotes belong to the text: it ends at the quote that has only a comment or nothing
    // after it, and quotes inside that comment don't count. A hash starts a comment after a space
    // but not within a word, so A/B#2 stays whole.
    ASSERT_TRUE(
        ParseScript("expect \"say \"hi\" now\"\nexpect \"#1 \"a\"\" # it's \"b\"\nclick A/B#2 # c\n", "t", steps, f))
        << f.message;
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].text, "say \"hi\" now");
    EXPECT_EQ(steps[1].text, "#1 \"a\"");
    EXPECT_EQ(steps[2].text, "A/B#2");
}
