/*
 * Checks the dots of the quest map's path: which one of three looks a command turns on, and how
 * long a dot lives. Each test builds a dot from its registered template, starts it and runs time
 * forward, watching it through a Ref that turns false once the object is destroyed.
 */
#include <gtest/gtest.h>

#include "platform/engine/Scene.h"
#include "progression/UI_QuestNodeDot3D.h"
#include "progression/scenes/QuestMapContent.h"
#include "tests/support/TestWorld.h"

namespace {
class PathDotTest : public TestWorld {
protected:
    eng::Ref<UI_QuestNodeDot3D> MakeDot() {
        QuestMapContent::RegisterTemplates();
        return eng::Instantiate(eng::PrefabRegistry::Get(QuestMapContent::kDotTemplate))
            ->GetComponent<UI_QuestNodeDot3D>();
    }
};
}  // namespace

TEST_F(PathDotTest, EachCommandShowsOneLookAndTheDotIsGoneTwentySecondsLater) {
    struct Case {
        int command;
        bool normal, toDo, finished;
    };
    for (const Case& c : {Case{0, true, false, false}, Case{1, false, true, false}, Case{2, false, false, true}}) {
        eng::Ref<UI_QuestNodeDot3D> dot = MakeDot();
        dot->InitFromController();
        EXPECT_FALSE(dot->normalGO->activeSelf());
        dot->StartPathFromController(c.command);
        EXPECT_EQ(dot->normalGO->activeSelf(), c.normal);
        EXPECT_EQ(dot->toDoGO->activeSelf(), c.toDo);
        EXPECT_EQ(dot->finishedGO->activeSelf(), c.finished);
        // The two runs bracket the limit: still there at 19.9 s, gone by 20.1 s.
        RunSeconds(19.9f);
        EXPECT_TRUE(dot) << c.command;
        RunSeconds(0.2f);
        EXPECT_FALSE(dot) << c.command;
    }
}

TEST_F(PathDotTest, ADotDestroyedDuringItsFirstWaitIsNotTouchedAgain) {
    eng::Ref<UI_QuestNodeDot3D> dot = MakeDot();
    dot->StartPathFromController(0);
    RunSeconds(1);
    eng::Destroy(dot->gameObject());
    // Running on to 26 s passes the dot's twenty-second end, so a routine still using the
    // destroyed object would show up here.
    RunSeconds(25);
    EXPECT_FALSE(dot);
}
