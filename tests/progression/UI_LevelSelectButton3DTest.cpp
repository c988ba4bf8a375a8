/*
 * Creates a level node from its registered template and checks the token texts, the fill bar and
 * which of its objects are active. MakeNode registers the templates before it instantiates one,
 * since the lookup by name depends on that.
 */
#include <gtest/gtest.h>

#include "platform/engine/Scene.h"
#include "progression/UI_LevelSelectButton3D.h"
#include "progression/scenes/QuestMapContent.h"
#include "tests/support/TestWorld.h"

namespace {
class LevelNodeTest : public TestWorld {
protected:
    UI_LevelSelectButton3D* MakeNode() {
        QuestMapContent::RegisterTemplates();
        return eng::Instantiate(eng::PrefabRegistry::Get(QuestMapContent::kNodeTemplate))
            ->GetComponent<UI_LevelSelectButton3D>();
    }
};
}  // namespace

TEST_F(LevelNodeTest, ShowsTheCountedCurrencyAgainstWhatTheNodeNeeds) {
    UI_LevelSelectButton3D* node = MakeNode();
    struct Case {
        int current, required;
        const char* currentText;
        float fill;
    };
    // The fill is current over required, so 30 of 120 is 0.25. A node that needs 0 must give an
    // empty bar rather than a division by zero.
    for (const Case& c : {Case{30, 120, "30", 0.25f}, Case{0, 0, "0", 0}, Case{120, 120, "120", 1}}) {
        node->SetCurrentTokensLocal(c.current, c.required);
        EXPECT_EQ(node->currentTokensText->text(), c.currentText);
        EXPECT_EQ(node->requiredTokensText->text(), std::to_string(c.required));
        EXPECT_FLOAT_EQ(node->fillBar->fillAmount(), c.fill) << c.current << "/" << c.required;
    }
}

TEST_F(LevelNodeTest, ANodeThatIsNotCurrentIsNotShown) {
    UI_LevelSelectButton3D* node = MakeNode();
    // Switches off the whole node and its large frame together; the completed mark is controlled
    // separately through ShowLevelCompleted.
    node->SetAsCurrentNode(false);
    EXPECT_FALSE(node->gameObject()->activeSelf());
    EXPECT_FALSE(node->largeFrameGO->activeSelf());
    node->SetAsCurrentNode(true);
    EXPECT_TRUE(node->gameObject()->activeSelf());
    EXPECT_TRUE(node->largeFrameGO->activeSelf());
    node->ShowLevelCompleted(true);
    EXPECT_TRUE(node->levelCompletedGO->activeSelf());
    node->ShowLevelCompleted(false);
    EXPECT_FALSE(node->levelCompletedGO->activeSelf());
}
