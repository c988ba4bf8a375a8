/*
 * Builds the photo screen, the camera rig that takes the pictures and the buttons used to pick a
 * spot, a filter or a border. RegisterScene registers the four templates and then the scene; when
 * Build runs it fetches those templates from the registry and hands them to UI_View_Photos. The
 * screen has three full-size layers, the list of spots, the single photo with its controls and a
 * progress cover, and the component gets each of them to switch. Presets, their preview pictures
 * and the border pictures are also set in Build.
 */
#include "progression/scenes/PhotosContent.h"

#include <string>

#include "backend/SystemConsts.h"
#include "foundation/ui/Buttoner.h"
#include "foundation/ui/UIAuthoring.h"
#include "platform/engine/Scene.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Selectable.h"
#include "progression/UI_View_Photos.h"

using namespace UIAuthoring;

namespace {

constexpr const char* kRigTemplate = "selfieCam";
constexpr const char* kPhotoButtonTemplate = "photoImageSelectButton";
constexpr const char* kFilterButtonTemplate = "photoImageFilterButton";
constexpr const char* kBorderButtonTemplate = "photoImageBorderButton";
constexpr const char* kPictures = "GameAssets/Photos/";

eng::GameObject* Child(const std::string& name, eng::Transform* parent) {
    return eng::GameObject::Create(name, parent);
}

eng::GameObject* BuildRig() {
    auto* root = eng::GameObject::Create("SelfieCam");
    auto* rig = root->AddComponent<SelfieCam>();
    // Both cameras hang under this transform, so moving or turning it keeps the border and title
    // in line with the picture. The avatar's transform hangs on the root instead and doesn't
    // follow the cameras.
    auto* camTransform = Child("CamTransform", root->transform());
    rig->camTransform = camTransform->transform();
    auto* camGO = Child("Cam", camTransform->transform());
    auto* cam = camGO->AddComponent<eng::Camera>();
    cam->fieldOfView = 50;
    cam->clearFlags = eng::CameraClearFlags::SolidColor;
    cam->backgroundColor = eng::Color(0.55f, 0.75f, 0.95f, 1);
    rig->cam = cam;
    rig->postProcess = camGO->AddComponent<eng::PostProcessEffect>();
    // The second camera draws only what lies over the picture: the border and the title.
    auto* canvasCamGO = Child("CanvasCam", camTransform->transform());
    auto* canvasCam = canvasCamGO->AddComponent<eng::Camera>();
    // The higher depth makes this camera draw after the first one. Clearing only the depth buffer
    // keeps the picture already drawn; a solid colour clear here would wipe it and leave just the
    // border and title.
    canvasCam->depth = 1;
    canvasCam->clearFlags = eng::CameraClearFlags::Depth;
    rig->canvasCam = canvasCam;
    auto* border = Child("Border", canvasCamGO->transform());
    // One unit in front of the camera and parented to it, so the border stays fixed in the frame
    // however the rig moves. The title below is placed the same way, a little lower.
    border->transform()->localPosition = {0, 0, 1};
    auto* borderImage = border->AddComponent<eng::SpriteRenderer>();
    // Stays off until a border is wanted, so the rig starts with a bare picture.
    borderImage->enabled = false;
    rig->borderImage = borderImage;
    auto* title = Child("Title", canvasCamGO->transform());
    title->transform()->localPosition = {0, -0.35f, 1};
    rig->titleText = title->AddComponent<eng::TextMesh>();
    rig->avatarTransform = Child("AvatarTransform", root->transform())->transform();
    return root;
}

// The mark is returned hidden; the button that receives it shows it when it is the chosen one.
eng::GameObject* SelectedMark(eng::Transform* parent, eng::Vector2 at, eng::Vector2 size) {
    auto* mark = Label("Selected", parent, "Selected", at, size, 22)->gameObject();
    mark->SetActive(false);
    return mark;
}

eng::GameObject* BuildPhotoButton() {
    auto* root = eng::GameObject::Create("PhotoSpot");
    root->AddComponent<eng::RectTransform>()->sizeDelta = {900, 220};
    root->AddComponent<eng::LayoutElement>()->preferredHeight = 220;
    auto* button = root->AddComponent<UI_PhotoImageSelectButton>();
    // The button spans the whole row, and the pictures laid on it ignore touches, so a press on
    // the thumbnail counts as a press on the row.
    Buttoner* select = Button("Select", root->transform(), "", {0, 0}, {900, 220});
    button->buttonSelect = select;
    auto* picture = Node("Thumbnail", select->transform(), {-330, 0}, {200, 200})->AddComponent<eng::RawImage>();
    picture->raycastTarget = false;
    button->rawImage = picture;
    button->titleText = Label("Title", select->transform(), "", {60, 0}, {520, 80}, 36);
    // Has the thumbnail's place and size and is made after it, so it hides the picture but leaves
    // the title readable. Its cover lets touches through, so a locked spot still receives the
    // press and the component decides what to do with it. It isn't hidden here.
    auto* lock = Node("Locked", select->transform(), {-330, 0}, {200, 200});
    auto* cover = lock->AddComponent<eng::Image>();
    cover->color = eng::Color(0.05f, 0.05f, 0.05f, 0.85f);
    cover->raycastTarget = false;
    Label("Text", lock->transform(), "Locked", {0, 0}, {200, 60}, 28);
    button->lockedGO = lock;
    return root;
}

// A square pick of the single-photo panel: a picture over a name, "Selected" above while chosen.
template <class T>
eng::GameObject* BuildPickButton(const std::string& name, eng::Ref<eng::Image> T::*picture,
                                 eng::Ref<eng::Text> T::*title) {
    // The filter and border components name their picture and title fields differently, so the
    // caller passes pointers to those members and T is deduced from them. buttonSelect and
    // selectedGO are reached by name, so a further type used as T must have both.
    constexpr float kSize = 150;
    auto* root = eng::GameObject::Create(name);
    root->AddComponent<eng::RectTransform>()->sizeDelta = {kSize, kSize};
    // The row's layout group reads the wanted size from here; it repeats the rectangle's size to
    // keep the button square.
    auto* element = root->AddComponent<eng::LayoutElement>();
    element->preferredWidth = kSize;
    element->preferredHeight = kSize;
    auto* button = root->AddComponent<T>();
    Buttoner* select = Button("Select", root->transform(), "", {0, 0}, {kSize, kSize});
    button->buttonSelect = select;
    button->*picture = Picture("Picture", select->transform(), "", {0, 12}, {125, 95});
    button->*title = Label("Name", select->transform(), "", {0, -52}, {kSize, 40}, 22);
    button->selectedGO = SelectedMark(select->transform(), {0, 62}, {kSize, 28});
    return root;
}

// A centred row for pick buttons, which are 150 wide with 8 between them. Five filters take 5 *
// 150 + 4 * 8 = 782 of the 1040 available. Six would take 940 and still fit, but seven would need
// 1098.
eng::Transform* ButtonRow(const std::string& name, eng::Transform* parent, float y) {
    auto* row = Node(name, parent, {0, y}, {1040, 160});
    auto* layout = row->AddComponent<eng::HorizontalLayoutGroup>();
    layout->spacing = 8;
    layout->childAlignment = eng::TextAnchor::MiddleCenter;
    return row->transform();
}

// The values are passed on by position, so their order here must stay that of PostProcessPreset's
// fields.
eng::PostProcessPreset Preset(const std::string& name, float exposure, float contrast, float saturation,
                              eng::Color tint, float vignette) {
    return {name, exposure, contrast, saturation, tint, vignette};
}

void Build() {
    auto* root = ScreenRoot("Photos");
    Background(root->transform(), "UI/background_photos", eng::Color(0.2f, 0.2f, 0.3f, 1));
    auto* screen = root->AddComponent<UI_View_Photos>();
    // The templates are fetched while the screen is being built, so they must be registered before
    // the scene is first opened.
    screen->selfieCamPrefab = eng::PrefabRegistry::Get(kRigTemplate);
    screen->photoButtonPrefab = eng::PrefabRegistry::Get(kPhotoButtonTemplate);
    screen->filterButtonPrefab = eng::PrefabRegistry::Get(kFilterButtonTemplate);
    screen->borderButtonPrefab = eng::PrefabRegistry::Get(kBorderButtonTemplate);
    const std::string pictures = kPictures;
    // Zero adjustments and a white tint leave the picture as it is. It has to be set before the
    // list below, which takes it as its first entry.
    screen->cleanPostProcessFilter = Preset("Filter_Clean", 0, 0, 0, eng::Color::white(), 0);
    screen->postProcessPresets = {
        screen->cleanPostProcessFilter,
        Preset("Filter_Sunny", 0.3f, 10, 20, eng::Color(1, 0.95f, 0.8f, 1), 0.1f),
        Preset("Filter_Mono", 0, 15, -100, eng::Color::white(), 0.2f),
        Preset("Filter_Vintage", -0.1f, -10, -40, eng::Color(1, 0.85f, 0.65f, 1), 0.4f),
        Preset("Filter_Cool", 0, 5, -10, eng::Color(0.8f, 0.9f, 1, 1), 0.1f),
    };
    // Runs parallel to postProcessPresets: the picture at place i previews the preset at place i,
    // such as 2 for the mono filter. A preset added, removed or moved above needs the same change
    // here.
    screen->postProcessPresetImages = {pictures + "filter_clean", pictures + "filter_sunny", pictures + "filter_mono",
                                       pictures + "filter_vintage", pictures + "filter_cool"};
    screen->borderImages = {"", pictures + "border_polaroid", pictures + "border_shells", pictures + "border_stars"};

    // The list of spots.
    auto* all = Filled("AllPhotos", root->transform());
    auto* list = VerticalScrollList("List", all->transform(), 40, 260, 40, 260, 16);
    screen->photosParent = list->content.Get()->transform();
    screen->allPhotosPanel = all;

    // One photo, live, with its filters and borders.
    auto* single = Filled("SinglePhoto", root->transform());
    // The parts of this panel are stacked almost without gaps. The photo covers y 810 to 110, the
    // filter title 110 to 60, the filter row 60 to -100 and the border title -100 to -150, with
    // the border row and the two buttons below. Making one taller means moving those under it.
    auto* photo = Node("Photo", single->transform(), {0, 460}, {700, 700});
    auto* raw = photo->AddComponent<eng::RawImage>();
    raw->raycastTarget = false;
    raw->label = "Photo";
    screen->uiRawImage = raw;
    auto* area = photo->AddComponent<UI_PhotoPanZoom>();
    area->minDragDist = 4;
    area->maxAngleOffset = 30;
    area->maxZoomOffset = 20;
    area->panMultiplier = 0.1f;
    area->zoomMultiplier = 0.05f;
    screen->panZoomController = area;
    Label("FiltersTitle", single->transform(), "Filters", {0, 85}, {600, 50}, 32);
    screen->filterParent = ButtonRow("Filters", single->transform(), -20);
    Label("BordersTitle", single->transform(), "Borders", {0, -125}, {600, 50}, 32);
    screen->bordersParent = ButtonRow("Borders", single->transform(), -225);
    screen->buttonSavePhoto = Button("Save", single->transform(), "Save", {-180, -385}, {280, 110});
    screen->buttonExitSinglePhoto = Button("Close", single->transform(), "Close", {180, -385}, {280, 110});
    screen->singlePhotoPanel = single;

    // While the missing thumbnails are taken.
    auto* pre = Filled("PreRendering", root->transform());
    pre->AddComponent<eng::Image>()->color = eng::Color(0, 0, 0, 0.8f);
    Label("Title", pre->transform(), "Getting your photos ready", {0, 100}, {900, 80}, 40);
    screen->preRenderingText = Label("Progress", pre->transform(), "", {0, 0}, {900, 80}, 32);
    screen->preRenderingPanel = pre;

    screen->genericUI =
        Furniture(root->transform(), "Photos", {StandardButtonType::Back, StandardButtonType::Currency_Coins},
                  {StandardButtonType::Home});
}

}  // namespace

void PhotosContent::RegisterScene() {
    eng::PrefabRegistry::Register({kRigTemplate, BuildRig});
    eng::PrefabRegistry::Register({kPhotoButtonTemplate, BuildPhotoButton});
    // The registry calls a builder without arguments, so a lambda supplies the name and the
    // members that BuildPickButton needs.
    eng::PrefabRegistry::Register({kFilterButtonTemplate, [] {
                                       return BuildPickButton("Filter", &UI_PhotoImageFilterButton::backgroundImage,
                                                              &UI_PhotoImageFilterButton::titleText);
                                   }});
    eng::PrefabRegistry::Register({kBorderButtonTemplate, [] {
                                       return BuildPickButton("Border", &UI_PhotoImageBorderButton::borderImage,
                                                              &UI_PhotoImageBorderButton::nameText);
                                   }});
    eng::SceneRegistry::Register(SystemConsts::scene_view_photos, Build);
}
