/*
 * Builds two screens and the objects they use: a list of picture albums, and one album opened as a
 * book whose pages hide their picture under tiles. The list is plain canvas UI, while the book
 * stands in the world before its own camera, with the title, progress and buttons on the canvas
 * above it. BuildBook creates the book's first page from the page template at once, so that
 * template must be registered before the scene opens. RegisterScenes does so, and also registers
 * the album panel, the small book model, the reveal particles and the list's background scene.
 */
#include "progression/scenes/PictureAlbumsContent.h"

#include <memory>
#include <string>

#include "backend/SystemConsts.h"
#include "foundation/anim/RenderTextureObjRenderer.h"
#include "foundation/scenes/GenericUIContent.h"
#include "foundation/ui/UIAuthoring.h"
#include "platform/engine/Scene.h"
#include "platform/render/Mesh.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/LayoutGroup.h"
#include "progression/DauberAnimPictureAlbum.h"
#include "progression/PictureAlbumDB.h"
#include "progression/UI_PictureAlbumController.h"
#include "progression/UI_ViewAlbums.h"

using namespace UIAuthoring;

namespace {

constexpr float kPanelWidth = 480;
constexpr float kPanelHeight = 860;
constexpr const char* kPanelTemplate = "inventoryPictureAlbumPrefab";
constexpr const char* kPageTemplate = "pictureAlbumPage";
constexpr const char* kRevealTemplate = "pictureAlbumRevealParticles";
constexpr const char* kAlbumModel = "preview_album_first";
constexpr float kPageWidth = 2;
constexpr float kPageHeight = 2.6f;

// Holds a centred element to the top (1) or bottom (0) edge of its parent, at offset from that edge's
// middle, so that screens shorter than the authored one keep it clear of the bars.
template <class T>
T* HoldTo(T* element, float edge, eng::Vector2 offset) {
    // Works for elements whose anchors meet in one point, where sizeDelta is the real size; it is
    // read first and passed back so that only the anchoring changes. With edge 1 and offset {0,
    // -260} the element's centre sits 260 below the parent's top, whatever its height. The element
    // is returned, so the call can wrap the one that creates it.
    auto* rect = eng::AsRect(element->gameObject());
    const eng::Vector2 size = rect->sizeDelta;
    rect->Place({0.5f, edge}, {0.5f, edge}, {0.5f, 0.5f}, offset, size);
    return element;
}

// A square of side 1 around the origin, so an object's scale is also its size. Corners and texture
// coordinates are listed in the same order, which keeps the picture upright. Each call makes a new
// mesh.
std::shared_ptr<eng::Mesh> QuadMesh() {
    auto m = std::make_shared<eng::Mesh>();
    m->name = "quad";
    m->SetVertices({{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}});
    m->SetUVs(0, {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    m->SetIndices({0, 1, 2, 3}, eng::MeshTopology::Quads);
    return m;
}

// Makes a flat textured rectangle of the given scale. Each surface has its own material, so a
// texture set on one doesn't appear on the others.
eng::MeshRenderer* Surface(const std::string& name, eng::Transform* parent, eng::Vector3 at, eng::Vector3 scale,
                           const std::string& material) {
    auto* go = eng::GameObject::Create(name, parent);
    go->transform()->localPosition = at;
    go->transform()->localScale = scale;
    go->AddComponent<eng::MeshFilter>()->sharedMesh = QuadMesh();
    auto m = std::make_shared<eng::Material>("Unlit/Texture");
    m->name = material;
    auto* mr = go->AddComponent<eng::MeshRenderer>();
    mr->SetSharedMaterial(m);
    return mr;
}

// The album's book model shown in the list: a cover with the album's picture and title.
eng::GameObject* BuildAlbumModel() {
    auto* root = eng::GameObject::Create(kAlbumModel);
    auto* renderer = root->AddComponent<RenderTextureObjRenderer>();
    auto* camGO = eng::GameObject::Create("Camera", root->transform());
    camGO->transform()->localPosition = {0, 0, -5};
    auto* cam = camGO->AddComponent<eng::Camera>();
    cam->orthographic = true;
    // The orthographic size is half the visible height, so the camera sees 3.2 units. The cover is
    // 2.6 high and keeps a margin of 0.3 above and below.
    cam->orthographicSize = 1.6f;
    cam->clearFlags = eng::CameraClearFlags::SolidColor;
    // Clears to fully transparent, so only the book itself shows when the rendered picture is laid
    // over a panel.
    cam->backgroundColor = eng::Color{0, 0, 0, 0};
    renderer->cam = cam;
    auto* cover = Surface("Cover", root->transform(), {0, 0, 0}, {2, 2.6f, 1}, "mat_album_cover");
    renderer->baseMeshRenderer = cover;
    renderer->baseMeshFilter = cover->gameObject()->GetComponent<eng::MeshFilter>();
    auto* album = root->AddComponent<DauberAnimPictureAlbum>();
    album->meshRenderer = cover;
    // This is the very material the cover draws with, so a texture the album component sets on it
    // shows on the model.
    album->albumMaterial = cover->sharedMaterial();
    auto* title = eng::GameObject::Create("Title", root->transform());
    // Slightly nearer the camera than the cover at z 0; at the same depth the title and the cover
    // could flicker through each other.
    title->transform()->localPosition = {0, 1.0f, -0.01f};
    album->titleText = title->AddComponent<eng::TextMesh>();
    return root;
}

// One album's panel in the list. The finished banner and the lock start hidden, so a new panel
// looks open and incomplete until Inventory_PictureAlbum changes them.
eng::GameObject* BuildPanel() {
    auto* root = eng::GameObject::Create("PictureAlbum");
    root->AddComponent<eng::RectTransform>()->sizeDelta = {kPanelWidth, kPanelHeight};
    auto* frame = root->AddComponent<eng::Image>();
    frame->sprite = "UI/card";
    frame->color = eng::Color(0.3f, 0.2f, 0.35f, 0.95f);
    auto* panel = root->AddComponent<Inventory_PictureAlbum>();
    panel->horizontalScroller = true;
    eng::Transform* t = root->transform();
    auto* picture = Node("Book", t, {0, 110}, {400, 480})->AddComponent<eng::RawImage>();
    picture->raycastTarget = false;
    picture->label = "Album book";
    panel->rawImage = picture;
    panel->infoText = Label("Info", t, "", {0, -190}, {kPanelWidth - 20, 50}, 30);
    auto* bar = Picture("Progress", t, "UI/fill_bar", {0, -245}, {kPanelWidth - 60, 20});
    // The fill amount only has an effect on an image of type Filled. It starts at 0, so no
    // progress is shown before the album's data arrives.
    bar->type = eng::Image::Type::Filled;
    bar->color = eng::Color(0.9f, 0.6f, 0.9f, 1);
    bar->SetFillAmount(0);
    panel->fillBar = bar;
    auto* view = Button("View", t, "PLAY", {0, -350}, {260, 100});
    panel->buttonerView = view;
    // Button returns the Buttoner and not its caption, so the text is looked up among its children
    // to let the panel change the wording.
    panel->buttonText = view->gameObject()->GetComponentInChildren<eng::Text>();
    auto* finished = Node("Finished", t, {0, 390}, {kPanelWidth - 40, 60});
    Label("Text", finished->transform(), "Album complete!", {0, 0}, {kPanelWidth - 40, 60}, 30);
    finished->SetActive(false);
    panel->finishedGO = finished;
    // Made last and stretched over the whole panel, so when shown it darkens the book, the
    // progress and the button together.
    auto* lock = Filled("Lock", t);
    lock->AddComponent<eng::Image>()->color = eng::Color(0.05f, 0.05f, 0.05f, 0.85f);
    Label("Text", lock->transform(), "Locked", {0, 0}, {kPanelWidth - 20, 80}, 30);
    lock->SetActive(false);
    panel->lockGO = lock;
    return root;
}

void BuildAlbumList() {
    auto* root = ScreenRoot("Albums");
    Background(root->transform(), "UI/background_albums", eng::Color(0.25f, 0.15f, 0.3f, 1));
    auto* screen = root->AddComponent<UI_ViewAlbums>();
    auto* background = root->AddComponent<BackgroundSceneHolder>();
    background->autoLoad = false;
    screen->backgroundScene = background;
    // Held to the top edge, under the bar, whatever the screen's height.
    HoldTo(Label("Caption", root->transform(), "Albums complete", {0, 0}, {600, 50}, 32), 1, {0, -260});
    // The caption's box ends 260 + 25 = 285 below the top and this one begins there, so the two
    // lines meet without overlapping.
    screen->progressText = HoldTo(Label("Progress", root->transform(), "", {0, 0}, {600, 50}, 36), 1, {0, -310});

    auto* scroll = HorizontalScrollList("List", root->transform(), 20, 260, 20, 340, 20);
    screen->scrollRect = scroll;
    screen->itemsParentTransform = scroll->content->transform();

    screen->genericUI =
        Furniture(root->transform(), "Picture Albums", {StandardButtonType::Back, StandardButtonType::Currency_Coins},
                  {StandardButtonType::Home});
}

// A page of the book: the picture, the cover over it and the cover tiles, its name and count.
eng::GameObject* BuildPage() {
    auto* root = eng::GameObject::Create("Page");
    auto* page = root->AddComponent<PictureAlbumPage>();
    auto* inner = eng::GameObject::Create("Inner", root->transform());
    // The page is 2 wide and centred on this object, so moving it by 1 puts the page's left edge
    // on the root's origin. Turning the root then swings the page around that edge, as around a
    // book's spine. A different kPageWidth needs half its value here.
    inner->transform()->localPosition = {1, 0, 0};
    page->innerGO = inner;
    eng::Transform* in = inner->transform();
    page->frontMR = Surface("Front", in, {0, 0, 0}, {kPageWidth, kPageHeight, 1}, "mat_album_page");
    page->normalPageMaterial = std::make_shared<eng::Material>("Unlit/Texture");
    page->normalPageMaterial->name = "mat_album_page";
    page->revealPageMaterial = std::make_shared<eng::Material>("Unlit/Texture");
    page->revealPageMaterial->name = "mat_album_cover_tiles";
    page->overwriteCoverTextureWithImage = false;

    auto* tiles = eng::GameObject::Create("Tiles", in);
    // The camera looks from negative z, so a smaller z is nearer to it. The picture is at 0, the
    // tiles at -0.002 and the text at -0.003, which fixes what covers what.
    tiles->transform()->localPosition = {0, 0.1f, -0.002f};
    page->overlayLayer.id = "albumPageCover";
    page->overlayLayer.meshFilter = tiles->AddComponent<eng::MeshFilter>();
    page->overlayLayer.meshRenderer = tiles->AddComponent<eng::MeshRenderer>();
    page->frontCoverMR = page->overlayLayer.meshRenderer;  // the tiles draw with the cover's material
    // The corners are relative to the tiles object, which is itself raised by 0.1. They run from y
    // -1.05 to 1.15, so on the page the tiles cover -0.95 to 1.25 of its -1.3 to 1.3. The strip of
    // 0.35 left at the bottom holds the count and the fill bar.
    page->overlayLayer.bottomLeft = {-kPageWidth / 2 + 0.05f, -kPageHeight / 2 + 0.25f, 0};
    page->overlayLayer.topRight = {kPageWidth / 2 - 0.05f, kPageHeight / 2 - 0.15f, 0};
    page->overlayLayer.tileShrink = {0.02f, 0.02f};
    page->overlayLayer.tileLabel = "#";
    page->overlayLayer.tileLegend = "a piece of the picture still hidden";

    auto* info = eng::GameObject::Create("Info", in);
    info->transform()->localPosition = {0, -kPageHeight / 2 + 0.12f, -0.003f};
    page->infoText2 = info->AddComponent<eng::TextMesh>();
    auto* bar = eng::GameObject::Create("Fill", in);
    bar->transform()->localPosition = {0, -kPageHeight / 2 + 0.02f, -0.003f};
    page->fillBar = bar->transform();
    auto* camGO = eng::GameObject::Create("PageCamera", root->transform());
    // The inner object is also at x 1, so this camera faces the middle of the page and not its
    // spine.
    camGO->transform()->localPosition = {1, 0, -3};
    page->cam = camGO->AddComponent<eng::Camera>();
    return root;
}

eng::GameObject* BuildRevealParticles() {
    auto* root = eng::GameObject::Create("AlbumReveal");
    auto* system = root->AddComponent<eng::ParticleSystem>();
    // One burst of 15 particles at the start. Without this line the system would repeat the burst
    // every 0.8 seconds.
    system->main.loop = false;
    system->main.duration = 0.8f;
    system->emission.bursts = {{0, 15}};
    return root;
}

// Builds the open album in two parts: canvas elements under the screen's root and the book in the
// world. The canvas elements are held to the top or bottom edge, except the swipe area, which
// stays around the middle.
void BuildBook() {
    // No picture behind the screen: the book is drawn by the world camera beneath the canvas, whose
    // clear colour is the backdrop.
    auto* root = ScreenRoot("PictureAlbum");
    auto* screen = root->AddComponent<UI_PictureAlbumController>();
    eng::Transform* t = root->transform();
    screen->albumTitleText = HoldTo(Label("Title", t, "", {0, 0}, {900, 70}, 44), 1, {0, -265});
    screen->albumInfoText = HoldTo(Label("Revealed", t, "", {0, 0}, {900, 60}, 32), 1, {0, -330});
    auto* bar = HoldTo(Picture("Progress", t, "UI/fill_bar", {0, 0}, {700, 24}), 1, {0, -375});
    bar->type = eng::Image::Type::Filled;
    bar->color = eng::Color(0.9f, 0.6f, 0.9f, 1);
    bar->SetFillAmount(0);
    screen->fillbarProgress = bar;
    // Made before the buttons, so where the swipe area reaches under them a press goes to the
    // button.
    auto* swipe = Node("SwipeBox", t, {0, 100}, {1000, 1000});
    screen->swipeBox = swipe->AddComponent<UI_SwipeBox>();
    screen->buttonPrev = HoldTo(Button("Prev", t, "Previous", {0, 0}, {240, 100}), 0, {-400, 540});
    screen->buttonNext = HoldTo(Button("Next", t, "Next", {0, 0}, {240, 100}), 0, {400, 540});

    // This panel and FindPanel share one place, and neither is hidden here; the screen gets both
    // so that it can show the one that applies. They cover 400 to 480 above the bottom edge,
    // between the lower buttons, which end at 380, and the page buttons, which begin at 490.
    auto* use = HoldTo(Node("UsePanel", t, {0, 0}, {900, 80})->transform(), 0, {0, 440});
    Label("Caption", use, "Pieces waiting:", {-100, 0}, {500, 70}, 32);
    screen->usePiecesText = Label("Amount", use, "0", {220, 0}, {200, 70}, 36);
    screen->usePiecesPanel = use->gameObject();
    auto* find = HoldTo(Node("FindPanel", t, {0, 0}, {900, 80})->transform(), 0, {0, 440});
    Label("Caption", find, "Win pieces in album games", {0, 0}, {900, 70}, 32);
    screen->findPiecesPanel = find->gameObject();
    screen->buttonUsePieces = HoldTo(Button("UsePieces", t, "Use pieces", {0, 0}, {320, 100}), 0, {-220, 330});
    screen->buttonFindPieces = HoldTo(Button("FindPieces", t, "Find pieces", {0, 0}, {320, 100}), 0, {220, 330});

    // Passed by name, unlike the page template below, which is fetched from the registry during
    // the build.
    screen->revealParticlePrefab = kRevealTemplate;
    screen->timeBetweenPieces = 0.3f;
    screen->timeBetweenPages = 0.6f;
    screen->test_startPageIndex = 0;
    screen->test_amtToAdd = 10;
    // GetAlbum(0) is dereferenced at once, so the database and its count are checked first. With
    // no albums the field keeps its default.
    if (const PictureAlbumDB* db = PictureAlbumDB::Get(); db && db->GetNumAlbums() > 0)
        screen->test_albumItemDef = db->GetAlbum(0)->uniqueID;
    screen->storylineCompletedPage.popupPrefab = "storylinePopup";
    screen->storylineCompletedPage.titleText = "Picture revealed!";
    screen->storylineCompletedPage.text = {"The whole picture is yours, with a small chest for finding it.",
                                           "Open the chest from your inventory."};
    screen->storylineCompletedAlbum.popupPrefab = "storylinePopup";
    screen->storylineCompletedAlbum.titleText = "Album complete!";
    screen->storylineCompletedAlbum.text = {"Every picture of this album is revealed.", "Try another album next."};

    // The book in the world, in front of a camera of its own drawn over the background.
    auto* world = eng::GameObject::Create("BookWorld");
    auto* camGO = eng::GameObject::Create("BookCamera", world->transform());
    camGO->transform()->localPosition = {0, 0, -10};
    auto* cam = camGO->AddComponent<eng::Camera>();
    cam->orthographic = true;
    // Half the visible height, so the camera sees 5.2 units and a page of 2.6 takes half of the
    // screen's height.
    cam->orthographicSize = 2.6f;
    // Draws after cameras of lower depth, and its solid clear replaces whatever they drew with the
    // backdrop colour.
    cam->depth = 10;
    cam->clearFlags = eng::CameraClearFlags::SolidColor;
    cam->backgroundColor = eng::Color(0.25f, 0.15f, 0.3f, 1);
    auto* bookGO = eng::GameObject::Create("Book", world->transform());
    // A page's middle lies 1 to the right of its root, so starting the book at -1 brings the page
    // to x 0, the centre of the camera's view.
    bookGO->transform()->localPosition = {-1, 0.1f, 0};
    auto* book = bookGO->AddComponent<PictureAlbumBook>();
    book->pageTemplate = eng::PrefabRegistry::Get(kPageTemplate);
    // The gap between neighbouring pages must stay larger than the 0.003 that a page's own layers
    // take up, or the tiles and text of one page could show through the next.
    book->pageZOffset = 0.01f;
    // With false the copy keeps its local position and lands on the book's origin. The check
    // covers a template that can't be instantiated, in which case page1 stays unset. The first
    // page is left inactive until the book needs it.
    if (eng::GameObject* page1 = eng::Instantiate(book->pageTemplate, bookGO->transform(), false)) {
        book->page1 = page1->GetComponent<PictureAlbumPage>();
        page1->SetActive(false);
    }
    screen->book = book;

    screen->genericUI =
        Furniture(t, "", {StandardButtonType::Back, StandardButtonType::Currency_Coins}, {StandardButtonType::Home});
}

}  // namespace

void PictureAlbumsContent::RegisterScenes() {
    eng::PrefabRegistry::Register({kPanelTemplate, BuildPanel});
    eng::PrefabRegistry::Register({kAlbumModel, BuildAlbumModel});
    eng::PrefabRegistry::Register({kPageTemplate, BuildPage});
    eng::PrefabRegistry::Register({kRevealTemplate, BuildRevealParticles});
    eng::SceneRegistry::Register(SystemConsts::scene_album_quest, BuildAlbumList);
    eng::SceneRegistry::Register(SystemConsts::scene_picture_album, BuildBook);
    // BuildCameraBackground needs a name, while the registry calls builders without arguments, so
    // a lambda supplies it.
    eng::SceneRegistry::Register(SystemConsts::scene_albumquest_background_base,
                                 [] { GenericUIContent::BuildCameraBackground("AlbumsBackground"); });
}
