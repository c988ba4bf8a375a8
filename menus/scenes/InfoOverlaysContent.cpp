/*
 * Builds the overlays that show information: a paged help and four scrolling lists. RegisterScenes
 * ties each scene name to a builder, which starts from OverlayRoot and ends by storing the setup
 * from CloseBar in the overlay's controller. The lists share BuildList and differ in their
 * controller type, title and row builder. No list rows are made here; the controller is given a
 * prefab and the parent to put them under. Help differs in that its pages are created up front
 * from a table.
 */
#include "menus/scenes/InfoOverlaysContent.h"

#include <string>

#include "backend/SystemConsts.h"
#include "foundation/ui/Buttoner.h"
#include "foundation/ui/UIAuthoring.h"
#include "menus/UI_Credits.h"
#include "menus/UI_LogViewer.h"
#include "menus/UI_Releases.h"
#include "menus/UI_Roadmap.h"
#include "menus/ui_HelpOverlayController.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Selectable.h"

using namespace UIAuthoring;

namespace {

// Shared by the rows of all four lists, so their texts line up at one width.
constexpr float kRowWidth = 1000;

// An overlay's root over the screen or overlay that opened it, with its backdrop and a Close bar.
eng::GameObject* OverlayRoot(const std::string& name) {
    auto* root = eng::GameObject::Create(name);
    root->AddComponent<eng::Canvas>()->sortingOrder = 20;
    root->AddComponent<eng::RectTransform>();
    // The RectTransform goes on first because stretching the root over its parent works on that
    // component.
    eng::AsRect(root)->Stretch();
    Filled("Backdrop", root->transform())->AddComponent<eng::Image>()->color = eng::Color(0.05f, 0.05f, 0.15f, 0.95f);
    return root;
}

UI_GenericSetup* CloseBar(eng::GameObject* root, const std::string& title) {
    auto* setup = root->AddComponent<UI_GenericSetup>();
    setup->parentTransform = root->transform();
    // OverlayRoot has already drawn a backdrop, so the setup is told to add none of its own.
    setup->backgroundMode = UI_GenericSetup::BackgroundMode::None;
    setup->topBarText = title;
    setup->topBarMode = UI_GenericSetup::TopBarMode::Visible;
    setup->topBarButtons.buttons.push_back({StandardButtonType::CloseOverlay, false});
    return setup;
}

// A row with a title and a text under it.
template <class Item>
eng::GameObject* BuildTitledRow(const std::string& name, float height) {
    // Item must have titleText and nameText fields, or the template does not compile for it.
    auto* root = eng::GameObject::Create(name);
    root->AddComponent<eng::RectTransform>()->sizeDelta = {kRowWidth, height};
    auto* item = root->AddComponent<Item>();
    // The two texts divide the height between them without overlapping. At height 110 the title is
    // centred at 30 and covers 5 to 55, while the name is 60 high, centred at -25, and covers -55
    // to 5. A height of 50 or less would leave the name no room.
    item->titleText = Label("Title", root->transform(), "", {0, height / 2 - 25}, {kRowWidth, 50}, 36);
    item->nameText = Label("Name", root->transform(), "", {0, -25}, {kRowWidth, height - 50}, 28);
    return root;
}

// Extends the common row with an icon. The picture is 90 wide and centred at -440, so it covers
// -485 to -395 and stays inside the row's left edge at -500.
eng::GameObject* BuildCreditsRow() {
    eng::GameObject* root = BuildTitledRow<UI_CreditsItem>("CreditsItem", 110);
    root->GetComponent<UI_CreditsItem>()->icon = Picture("Icon", root->transform(), "", {-440, 0}, {90, 90});
    return root;
}

// A log line has one text and no title, so it does not go through BuildTitledRow. The text is
// aligned left so that successive lines start at the same place.
eng::GameObject* BuildLogLine() {
    auto* root = eng::GameObject::Create("LogLine");
    root->AddComponent<eng::RectTransform>()->sizeDelta = {kRowWidth, 44};
    auto* item = root->AddComponent<UI_LogViewerItem>();
    item->lineText = Label("Line", root->transform(), "", {0, 0}, {kRowWidth, 44}, 24);
    item->lineText->alignment = eng::TextAnchor::MiddleLeft;
    return root;
}

// Overlay must have itemsParent, itemScenePrefab and genericUI fields. The finished controller is
// returned so that a caller can add to it, as BuildLogViewer does with its upload button.
template <class Overlay>
Overlay* BuildList(const char* name, const std::string& title, eng::Prefab entry, float top = 240) {
    auto* root = OverlayRoot(name);
    auto* overlay = root->AddComponent<Overlay>();
    eng::ScrollRect* list = VerticalScrollList("List", root->transform(), 20, 20, 20, top, 8);
    // Rows belong under the scroll list's content, not under the list itself, because the content
    // is what moves when the player scrolls.
    overlay->itemsParent = list->content->transform();
    overlay->itemScenePrefab = std::move(entry);
    overlay->genericUI = CloseBar(root, title);
    return overlay;
}

void BuildLogViewer() {
    // Passes 360 in place of the default 240 for top, 120 more, which makes room for the 100 high
    // upload button above the list.
    auto* viewer = BuildList<UI_LogViewer>("LogViewerOverlay", "Log", {"logViewerItem", BuildLogLine}, 360);
    viewer->buttonUploadToPlayfab = Button("Upload", viewer->transform(), "Upload Log", {0, 660}, {420, 100});
}

// Holds plain pointers, which is fine for string literals because they live as long as the
// program.
struct HelpPageText {
    const char* title;
    HelpPageType type;
    const char* text;
};

// The order here is the order in which the pages are added to the controller. To add a page, add a
// row; BuildHelp needs no change.
const HelpPageText kHelpPages[] = {
    {"Playing Bingo", HelpPageType::None, "Daub the called numbers on your cards. Five in a row is a bingo."},
    {"Power-ups", HelpPageType::Powerups, "Power-ups drawn before a game daub tiles and add balls for you."},
    {"Before a Game", HelpPageType::PreLevel, "Choose how many cards to play and your bet, then start."},
    {"Quests", HelpPageType::QuestHome, "Each game moves you along your quest map towards its prizes."},
    {"The Shop", HelpPageType::Shop, "Buy and choose daubers, bingo animations, avatars and hats."},
    {"High Rollers", HelpPageType::HighRollers, "Bigger cards and bigger prizes, paid with high-roller tokens."},
    {"Friends", HelpPageType::SocialHub, "Send gifts to your friends and see how they are doing."},
};

void BuildHelp() {
    auto* root = OverlayRoot("HelpOverlay");
    auto* help = root->AddComponent<ui_HelpOverlayController>();
    auto* pageImage = Node("Page", root->transform(), {0, 80}, {900, 900})->AddComponent<eng::RawImage>();
    // The picture is only for looking at, so it does not catch taps.
    pageImage->raycastTarget = false;
    help->uiPage = pageImage;
    // The words are a child of the page picture and move with it. At 820 inside 900 they keep a
    // margin of 40 on every side.
    help->pageWords = Label("Words", pageImage->transform(), "", {0, 0}, {820, 820}, 44);
    // Each page: its own camera over the page's content, switched on only to render it.
    auto* pages = eng::GameObject::Create("Pages", root->transform());
    // Turns each table row into a page object with a camera below it, for example
    // "HelpPage_Quests". The page is filled in completely before it joins originalPages.
    for (const HelpPageText& text : kHelpPages) {
        auto* pageGO = eng::GameObject::Create(std::string("HelpPage_") + text.title, pages->transform());
        auto* cam = eng::GameObject::Create("Camera", pageGO->transform())->AddComponent<eng::Camera>();
        cam->SetEnabled(false);  // on only while it renders its page
        auto* page = pageGO->AddComponent<UI_HelpPage>();
        page->pageCamera = cam;
        page->helpPageTitle = text.title;
        page->helpPageType = text.type;
        page->pageText = text.text;
        help->originalPages.emplace_back(page);
    }
    // The two buttons are 460 wide and centred at -270 and 270, so they cover -500 to -40 and 40
    // to 500, with a gap of 80 between them.
    help->buttonPrev = Button("Prev", root->transform(), "Previous", {-270, -560}, {460, 110});
    // The caption was created by Button as a child, so it is looked up here to give the controller
    // direct access to it; true includes inactive children in the search.
    help->buttonTextPrev = help->buttonPrev->GetComponentInChildren<eng::Text>(true);
    help->buttonNext = Button("Next", root->transform(), "Next", {270, -560}, {460, 110});
    help->buttonTextNext = help->buttonNext->GetComponentInChildren<eng::Text>(true);
    help->genericUI = CloseBar(root, "Help");
}

}  // namespace

void InfoOverlaysContent::RegisterScenes() {
    eng::SceneRegistry::Register(SystemConsts::scene_help_overlay, BuildHelp);
    // The lambda drops the controller that BuildList returns, since this overlay needs nothing
    // beyond the common list.
    eng::SceneRegistry::Register(SystemConsts::scene_releases_overlay, [] {
        BuildList<UI_Releases>("ReleasesOverlay", "Release History",
                               {"releaseItem", [] { return BuildTitledRow<UI_ReleaseItem>("ReleaseItem", 130); }});
    });
    eng::SceneRegistry::Register(SystemConsts::scene_roadmap_overlay, [] {
        BuildList<UI_Roadmap>("RoadmapOverlay", "Roadmap",
                              {"roadmapItem", [] { return BuildTitledRow<UI_RoadmapItem>("RoadmapItem", 110); }});
    });
    eng::SceneRegistry::Register(SystemConsts::scene_credits, [] {
        BuildList<UI_Credits>("CreditsOverlay", "Credits", {"creditsItem", BuildCreditsRow});
    });
    eng::SceneRegistry::Register(SystemConsts::scene_log_viewer, BuildLogViewer);
}
