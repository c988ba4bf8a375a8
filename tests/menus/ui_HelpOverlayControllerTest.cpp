/*
 * Builds a help overlay from hand-made pages and checks which page it opens on, what it renders
 * and how the previous and next buttons move it. The caller's wish travels through the static
 * fields of ScreenTransfer, so a test must set them before MakeHelp runs the frames in which the
 * overlay starts. The last test takes the whole route instead, from the shop's help button to the
 * finished overlay.
 */
#include "menus/ui_HelpOverlayController.h"

#include <gtest/gtest.h>

#include "foundation/core/ScreenTransfer.h"
#include "foundation/ui/Buttoner.h"
#include "tests/support/StandInScreen.h"
#include "platform/engine/Log.h"
#include "tests/menus/ShopTestWorld.h"

namespace {

// Gives the tests the shop world plus a builder for an overlay whose pages they choose. The
// overlay hangs on a root object, so destroying that object takes its pages, cameras and buttons
// with it.
class HelpOverlayTest : public ShopTestWorld {
protected:
    // An overlay with pages of these types, titled "Page 0", "Page 1", ..., started.
    ui_HelpOverlayController* MakeHelp(const std::vector<HelpPageType>& types) {
        // The component is added first and its fields are filled afterwards. That works because no
        // frame runs until the end of this method, so the overlay starts with everything in place.
        auto* root = eng::GameObject::Create("Help");
        auto* help = root->AddComponent<ui_HelpOverlayController>();
        help->uiPage = eng::GameObject::Create("Page", root->transform())->AddComponent<eng::RawImage>();
        // The index goes into the title, so a button text such as "Page 4" tells which page it
        // leads to.
        for (size_t i = 0; i < types.size(); ++i) {
            auto* go = eng::GameObject::Create("HelpPage" + std::to_string(i), root->transform());
            auto* page = go->AddComponent<UI_HelpPage>();
            page->pageCamera = eng::GameObject::Create("Camera", go->transform())->AddComponent<eng::Camera>();
            page->helpPageTitle = "Page " + std::to_string(i);
            page->helpPageType = types[i];
            help->originalPages.emplace_back(page);
        }
        // Loops over the addresses of the two fields, so that the new button is stored in the
        // overlay itself and not in a copy.
        for (auto* button : {&help->buttonPrev, &help->buttonNext}) {
            auto* go = eng::GameObject::Create("Button", root->transform());
            *button = go->AddComponent<Buttoner>();
        }
        // Each text sits on its button's own object, so it is hidden along with the button.
        help->buttonTextPrev = help->buttonPrev->gameObject()->AddComponent<eng::Text>();
        help->buttonTextNext = help->buttonNext->gameObject()->AddComponent<eng::Text>();
        // Lets the overlay start and finish its first page render before a test looks at it.
        RunFrames(2);
        return help;
    }
    // Shop stands at 2 and 5 and Powerups at 1 and 4, so a test can tell the first match from the
    // last. CandyQuest is left out on purpose for the case without a match.
    const std::vector<HelpPageType> kTypes = {HelpPageType::None,   HelpPageType::Powerups, HelpPageType::Shop,
                                              HelpPageType::Stamps, HelpPageType::Powerups, HelpPageType::Shop,
                                              HelpPageType::Badges};
};

TEST_F(HelpOverlayTest, OpensOnTheLastPageOfTheCallersTypeAndRendersItOnce) {
    ScreenTransfer::hasComeFromUI = true;
    ScreenTransfer::helpPage = HelpPageType::Shop;
    eng::Log::ClearRecent();
    ui_HelpOverlayController* help = MakeHelp(kTypes);
    // Both Shop pages are logged as start pages, 2 and then 5, and the later one wins.
    EXPECT_EQ(help->currentPage, 5);
    EXPECT_TRUE(eng::Log::Contains("start page 2"));
    EXPECT_TRUE(eng::Log::Contains("start page 5"));
    ASSERT_TRUE(help->renderTexture);
    EXPECT_EQ(help->renderTexture->width(), help->renderSize);
    EXPECT_EQ(help->renderTexture->renderCount(), 1) << "rendered on demand";
    EXPECT_EQ(help->uiPage->texture, help->renderTexture->name);
    EXPECT_FALSE(help->originalPages[5]->pageCamera->enabled()) << "switched off after its render";
    EXPECT_EQ(help->buttonTextPrev->text, "Page 4");
    EXPECT_EQ(help->buttonTextNext->text, "Page 6");
    // From page 5 this reaches page 6, the last of seven, and renders a second time. The next
    // press finds no further page, so the page number stays at 6 and the render count at 2.
    help->NextPressed();
    EXPECT_EQ(help->currentPage, 6);
    EXPECT_FALSE(help->buttonNext->gameObject()->activeSelf()) << "the last page";
    help->NextPressed();
    EXPECT_EQ(help->currentPage, 6);
    EXPECT_EQ(help->renderTexture->renderCount(), 2);
}

TEST_F(HelpOverlayTest, WithoutAMatchItOpensOnTheFirstPageAndWithoutNavigationOnTheSecond) {
    struct Case {
        bool fromUI;
        HelpPageType type;
        int page;
    };
    // CandyQuest matches no page, so the overlay falls back to page 0. In the second case the type
    // is Shop, yet the overlay opens on page 1 and not on 5, because the type counts only when
    // hasComeFromUI is set.
    for (const Case& c : {Case{true, HelpPageType::CandyQuest, 0}, Case{false, HelpPageType::Shop, 1}}) {
        ScreenTransfer::hasComeFromUI = c.fromUI;
        ScreenTransfer::helpPage = c.type;
        ui_HelpOverlayController* help = MakeHelp(kTypes);
        EXPECT_EQ(help->currentPage, c.page);
        EXPECT_EQ(help->buttonPrev->gameObject()->activeSelf(), c.page > 0);
        EXPECT_TRUE(help->buttonNext->gameObject()->activeSelf());
        // Two presses cover both starts: from page 1 the first goes to 0 and the second stays
        // there, while from page 0 neither moves.
        help->PrevPressed();
        EXPECT_EQ(help->currentPage, 0);
        help->PrevPressed();
        EXPECT_EQ(help->currentPage, 0);
        // Destruction takes effect at the end of a frame, so one frame must run before the next
        // case builds its own overlay.
        eng::Destroy(help->gameObject());
        RunFrames(1);
    }
}

TEST_F(HelpOverlayTest, TheShopsHelpButtonOpensTheShopPage) {
    OpenShop();
    ASSERT_TRUE(ClickButton("Button_Help"));
    // The overlay does not exist right after the click, so frames run until it can be found. The
    // three frames that follow give it time to start and render.
    ASSERT_TRUE(RunUntil([] { return eng::FindObjectOfType<ui_HelpOverlayController>() != nullptr; }, 120));
    RunFrames(3);
    auto* help = eng::FindObjectOfType<ui_HelpOverlayController>();
    EXPECT_EQ(help->uiPage->label, "The Shop");
    EXPECT_EQ(help->pageWords->text, "The Shop\n\nBuy and choose daubers, bingo animations, avatars and hats.");
    EXPECT_EQ(help->buttonTextPrev->text, "Quests");
    EXPECT_EQ(help->buttonTextNext->text, "High Rollers");
    EXPECT_EQ(eng::FindObjectOfType<StandInScene>(), nullptr);
    // No page camera may stay on, neither the one that was rendered nor those of pages never
    // shown.
    for (auto& page : help->originalPages) EXPECT_FALSE(page->pageCamera->enabled()) << page->helpPageTitle;
}

}  // namespace
