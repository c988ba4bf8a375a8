/*
 * Builds the progress widget by hand from bare objects, gives it a one-scene quest database and
 * checks the name, picture and bar it shows. The database must be provided before
 * InitFromController, which looks the scene up by index.
 */
#include <gtest/gtest.h>

#include "platform/ui/Graphic.h"
#include "progression/StandardQuestDB.h"
#include "progression/UI_IngameProgress.h"
#include "tests/support/GameRunState.h"

using eng::GameObject;

namespace {
class ProgressWidgetTest : public GameTestWorld {
protected:
    UI_IngameProgress* Widget() {
        auto* go = GameObject::Create("Progress");
        auto* w = go->AddComponent<UI_IngameProgress>();
        w->textName = GameObject::Create("Name", go->transform())->AddComponent<eng::Text>();
        auto* frame = GameObject::Create("Frame", go->transform());
        w->maskContainerGO = frame;
        w->islandRawImage = GameObject::Create("Picture", frame->transform())->AddComponent<eng::RawImage>();
        w->fillBar = GameObject::Create("Fill", go->transform())->AddComponent<eng::Image>();
        w->gameMode = GameplayMode::IslandQuest;
        return w;
    }
};
}  // namespace

TEST_F(ProgressWidgetTest, ShowsTheScenesNameAndPictureAndABarOfNodesPassed) {
    StandardQuestDB db;
    StandardQuestDef scene;
    scene.displayName = "Sandy Cove";
    // Five nodes at balances 100 to 500 leave four steps between the first and the last.
    for (int v : {100, 200, 300, 400, 500}) scene.nodes.push_back({v});
    db.questDefs = {scene};
    StandardQuestDB::islandAsset.Provide(db);
    UI_IngameProgress* w = Widget();
    w->Awake();
    EXPECT_FALSE(w->maskContainerGO->activeSelf()) << "the frame waits for the picture";
    w->InitFromController(0, true);
    EXPECT_EQ(w->textName->text, "Sandy Cove");
    ASSERT_TRUE(RunUntil([&] { return w->maskContainerGO->activeSelf(); }, 60));
    EXPECT_NE(w->islandRawImage->texture.find("island_graphic1.jpg"), std::string::npos) << w->islandRawImage->texture;
    struct Case {
        int balance;
        float fill;
    };
    // The fill is the nodes reached divided by four: 250 passes two nodes and gives 0.5, and 450
    // passes four and gives 1. At 500 all five are passed, giving 1.25, which the image holds at
    // 1.
    for (const Case& c : {Case{0, 0}, Case{250, 0.5f}, Case{450, 1}, Case{500, 1.25f}}) {
        w->UpdateBar(c.balance);
        EXPECT_FLOAT_EQ(w->fillBar->fillAmount(), std::min(c.fill, 1.0f)) << c.balance;
    }
    // Index 1 is past the single scene, so the completed text appears while the frame already
    // shown stays up.
    w->InitFromController(1, false);
    EXPECT_EQ(w->textName->text, "Quest Complete");
    EXPECT_TRUE(w->maskContainerGO->activeSelf());
}
