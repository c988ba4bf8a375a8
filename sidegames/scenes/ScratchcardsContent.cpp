/*
 * Builds the scratch-card screen in code: a 3D world with the scratch surface, a canvas of buttons
 * and panels, and a list of card templates, all wired into one controller. The card builders start
 * from CardRoot, which supplies the face, the cameras and the common templates, then place their
 * cells with Grid and append them to the game's own list. The scene registry and the Prefab
 * entries are handed build functions rather than finished objects. References between components
 * are plain assignments made here, so a new field on a component has to be filled in by its
 * builder.
 */
#include "sidegames/scenes/ScratchcardsContent.h"

#include <string>
#include <vector>

#include "backend/SystemConsts.h"
#include "foundation/scenes/GenericUIContent.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "platform/engine/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextMesh.h"
#include "platform/render/Texture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroup.h"
#include "sidegames/ScratchCardScratcherArea.h"
#include "sidegames/ScratcherGame_BingoCard.h"
#include "sidegames/ScratcherGame_Fishing.h"
#include "sidegames/ScratcherGame_Gems.h"
#include "sidegames/ScratcherGame_LuckyDice.h"
#include "sidegames/ScratcherGame_LuckySevens.h"
#include "sidegames/ScratcherGame_MayanGold.h"
#include "sidegames/ScratcherGame_SlotMachine.h"
#include "sidegames/ScratchcardViewerController.h"

using namespace eng;
using namespace GenericUIContent;

namespace {

// In canvas units. Half the height also sets the zoom of the card cameras, and the scratch surface
// is scaled 6 by 4 to the same 3:2 shape, so a change of proportions has to be carried over to
// BuildSurface.
const Vector2 kCardSize{600, 400};

// ---- pieces shared by the cards ----

GameObject* BuildWinPopup() {
    auto* root = GameObject::Create("WinPopup");
    auto* popup = root->AddComponent<ScratcherWinPopup>();
    // Both particle systems hang under the popup's root, so they move with it and go when it is
    // destroyed.
    popup->particles = GameObject::Create("Sparkles", root->transform())->AddComponent<ParticleSystem>();
    popup->particles2 = GameObject::Create("Stars", root->transform())->AddComponent<ParticleSystem>();
    popup->startSound = "Sfx_ScratchWin";
    return root;
}

// Shared by the standard and premium templates, which differ just in object name and clear colour.
// There is no geometry: the flat colour comes from the camera clearing to it.
GameObject* BuildCardBackground(const std::string& name, Color color) {
    auto* root = GameObject::Create(name);
    auto* bg = root->AddComponent<Scratcher_CardBackground>();
    auto* camGO = GameObject::Create("BackgroundCamera", root->transform());
    camGO->transform()->localPosition = {0, 0, -10};
    auto* cam = camGO->AddComponent<Camera>();
    cam->SetEnabled(false);  // renders once, when the surface asks
    cam->orthographic = true;
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = color;
    bg->backgroundCamera = cam;
    return root;
}

// The card face (no canvas of its own, so only the card's cameras see it) with its two cameras.
template <class Game>
Game* CardRoot(const std::string& name, const std::string& face) {
    // Made without a parent, so the card is a root object of its own. The Game type must offer the
    // fields filled in below: cardCanvas, the two cameras, both background lists, winPopup and
    // pickerSprite.
    auto* root = Centred(name, nullptr, {0, 0}, kCardSize);
    AddImage(root, face, Color::white(), false);
    auto* game = root->AddComponent<Game>();
    game->cardCanvas = AsRect(root);
    // The two cameras are set up identically, at the same spot and zoom, so their pictures line
    // up. They differ in that CardCamera stays enabled while OverlayCamera starts disabled.
    for (const char* camName : {"CardCamera", "OverlayCamera"}) {
        auto* camGO = GameObject::Create(camName, root->transform());
        camGO->transform()->localPosition = {0, 0, -10};
        auto* cam = camGO->AddComponent<Camera>();
        cam->orthographic = true;
        // An orthographic size is half the visible height: 400 / 2 = 200 shows exactly the 400
        // units of the face. The visible width follows from the aspect ratio, so 600 units need a
        // 3:2 target.
        cam->orthographicSize = kCardSize.y / 2;
        // The conversion to std::string makes this compare the characters; == on two C strings
        // would compare their addresses.
        if (std::string(camName) == "CardCamera")
            game->cardCamera = cam;
        else {
            cam->SetEnabled(false);
            game->overlayCamera = cam;
        }
    }
    // A list with a single entry; further looks for the standard card can be added beside it. The
    // lambda wraps BuildCardBackground because that takes arguments, while the entry holds a
    // builder without any.
    game->backgrounds = {Prefab{"scratcher_bg_standard", [] {
                                    return BuildCardBackground("CardBackground", {0.2f, 0.5f, 0.3f, 1});
                                }}};
    game->backgroundsPremium = {Prefab{"scratcher_bg_premium", [] {
                                           return BuildCardBackground("CardBackgroundPremium", {0.5f, 0.4f, 0.1f, 1});
                                       }}};
    game->winPopup = Prefab{"scratcher_win_popup", BuildWinPopup};
    // The name given to CardRoot is also part of a sprite path: "bingo" gives
    // "UI/scratcher_picker_bingo". Renaming a card here therefore needs a picker sprite of the
    // matching name.
    game->pickerSprite = "UI/scratcher_picker_" + name;
    return game;
}

Text* CellText(const std::string& name, Transform* parent, Vector2 at, int size = 30) {
    // Starts with no text, in a fixed box of 120 by 50; callers vary the position and font size.
    return MakeText(name, parent, "", at, {120, 50}, size);
}

// Cells in a grid of columns x rows centred on centre, step apart.
std::vector<Vector2> Grid(int columns, int rows, Vector2 centre, Vector2 step) {
    // Points come out row by row from the top left, because y grows upwards and later rows are
    // subtracted. Grid(3, 2, {0, -20}, {190, 150}) gives x of -190, 0 and 190, with y of 55 for
    // the first row and -95 for the second. A count of zero gives an empty list.
    std::vector<Vector2> points;
    // Dividing by 2.0f keeps the half step that even counts need: two rows sit at -0.5 and +0.5
    // steps from the centre. Integer division would make that offset 0 and push the grid off
    // centre.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            points.push_back({centre.x + (static_cast<float>(c) - (columns - 1) / 2.0f) * step.x,
                              centre.y - (static_cast<float>(r) - (rows - 1) / 2.0f) * step.y});
    return points;
}

// ---- the eight card games, in picker order ----

GameObject* BuildBingoCard() {
    auto* game = CardRoot<ScratcherGame_BingoCard>("bingo", "UI/scratcher_face_bingo");
    // The columns run from x -220 to 220 and the rows from y 116 down to -156. With cells of 100
    // by 60 that leaves gaps of 10 and 8 and stays inside the 600 by 400 face.
    for (const Vector2 p : Grid(5, 5, {0, -20}, {110, 68})) {
        auto* cellGO = Centred("Number", game->transform(), p, {100, 60});
        auto* cell = cellGO->AddComponent<ScratcherGame_BingoCardNumber>();
        cell->numberText = CellText("NumberText", cellGO->transform(), {0, 10}, 28);
        // Icon and Amount are children of this marker, so switching winItemGO on or off takes both
        // along while the number stays.
        auto* marker = Centred("Prize", cellGO->transform(), {0, -15}, {100, 30});
        cell->winItemGO = marker;
        cell->winItemImage =
            AddImage(Centred("Icon", marker->transform(), {-30, 0}, {28, 28}), "", Color::white(), false);
        cell->winItemText = CellText("Amount", marker->transform(), {20, 0}, 22);
        // Cells are appended in Grid order, so index 0 is the top left, 4 the top right and 24 the
        // bottom right.
        game->numbers.emplace_back(cell);
    }
    return game->gameObject();
}

GameObject* BuildFishing() {
    auto* game = CardRoot<ScratcherGame_Fishing>("fishing", "UI/scratcher_face_fishing");
    for (const Vector2 p : Grid(3, 2, {0, -20}, {190, 150})) {
        auto* cellGO = Centred("Fish", game->transform(), p, {170, 130});
        auto* cell = cellGO->AddComponent<ScratcherGame_FishingItem>();
        // The losing picture is stored as a sprite name, whereas the result image below starts out
        // showing the fish. One image thus serves both outcomes by changing its sprite.
        cell->loseSprite = "UI/scratcher_fish_boot";
        cell->resultImage = AddImage(Centred("Result", cellGO->transform(), {0, 15}, {90, 90}), "UI/scratcher_fish",
                                     Color::white(), false);
        // The text sits inside the box, so hiding winBoxGO hides the amount with it.
        auto* box = Centred("WinBox", cellGO->transform(), {0, -45}, {150, 40});
        cell->winBoxGO = box;
        cell->winText = CellText("WinText", box->transform(), {0, 0}, 26);
        game->fishingItems.emplace_back(cell);
    }
    return game->gameObject();
}

GameObject* BuildMayanGold() {
    auto* game = CardRoot<ScratcherGame_MayanGold>("mayangold", "UI/scratcher_face_mayangold");
    for (const Vector2 p : Grid(3, 3, {0, -20}, {180, 110})) {
        auto* cellGO = Centred("Idol", game->transform(), p, {160, 100});
        auto* cell = cellGO->AddComponent<ScratcherGame_MayanGoldItem>();
        // Gold and Stone fill the same rectangle over the whole cell, so they are alternatives and
        // just one should be visible at a time. This builder makes both and chooses neither.
        cell->winGO = AddImage(Centred("Gold", cellGO->transform(), {0, 0}, {160, 100}), "UI/scratcher_idol_gold",
                               Color::white(), false)
                          ->gameObject();
        cell->loseGO = AddImage(Centred("Stone", cellGO->transform(), {0, 0}, {160, 100}), "UI/scratcher_idol_stone",
                                Color::white(), false)
                           ->gameObject();
        // Result and the win box are siblings of the two idols, not children, so they can be shown
        // over either one.
        cell->resultImage =
            AddImage(Centred("Result", cellGO->transform(), {-40, 0}, {50, 50}), "", Color::white(), false);
        auto* box = Centred("WinBox", cellGO->transform(), {30, 0}, {90, 40});
        cell->winBoxGO = box;
        cell->winText = CellText("WinText", box->transform(), {0, 0}, 26);
        game->items.emplace_back(cell);
    }
    return game->gameObject();
}

// Builds both slot machines, which share a layout and differ in component types, name and symbols.
// The name feeds the face path too: "slots" gives "UI/scratcher_face_slots". Row must have
// typeSprites, loseSprite, reelImages, resultImage, winBoxGO and winText, and Game a rows list
// that accepts it.
template <class Game, class Row>
GameObject* BuildSlots(const std::string& name, const std::vector<std::string>& symbols) {
    auto* game = CardRoot<Game>(name, "UI/scratcher_face_" + name);
    // With one column the horizontal offset is zero whatever the step, so step.x can be 0. The
    // rows land at y 90, -20 and -130, and their height of 100 leaves a gap of 10.
    for (const Vector2 p : Grid(1, 3, {0, -20}, {0, 110})) {
        GameObject* rowGO = Centred("Row", game->transform(), p, {560, 100});
        auto* row = rowGO->AddComponent<Row>();
        // Each row gets its own copy of the whole symbol list, in the same order, so an index
        // means the same symbol in all three rows.
        row->typeSprites = symbols;
        row->loseSprite = "UI/scratcher_slots_lose";
        // Reels are stored left to right. At 90 wide they end at x 35, leaving room for the result
        // from 85 to 155 and the win box from 165 to 275, within the row's half width of 280.
        for (float x : {-210.0f, -110.0f, -10.0f})
            row->reelImages.emplace_back(
                AddImage(Centred("Reel", rowGO->transform(), {x, 0}, {90, 90}), "", Color::white(), false));
        row->resultImage =
            AddImage(Centred("Result", rowGO->transform(), {120, 0}, {70, 70}), "", Color::white(), false);
        auto* box = Centred("WinBox", rowGO->transform(), {220, 0}, {110, 40});
        row->winBoxGO = box;
        row->winText = CellText("WinText", box->transform(), {0, 0}, 26);
        game->rows.emplace_back(row);
    }
    return game->gameObject();
}

// Slot is deduced from the vector passed in, so each game gets its own slot component without
// naming it at the call. The type needs prizeImage and amountText.
template <class Slot>
void AddPrizeSlots(Transform* card, std::vector<Ref<Slot>>& slots) {
    // A single column at x 190, covering 100 to 280. The games that call this centre their cells
    // on x -110, so those end at 50 and stay clear of the prizes.
    for (const Vector2 p : Grid(1, 3, {190, -20}, {0, 110})) {
        auto* slotGO = Centred("PrizeSlot", card, p, {180, 100});
        auto* slot = slotGO->AddComponent<Slot>();
        slot->prizeImage =
            AddImage(Centred("Prize", slotGO->transform(), {-45, 0}, {70, 70}), "", Color::white(), false);
        slot->amountText = CellText("Amount", slotGO->transform(), {40, 0}, 30);
        slots.emplace_back(slot);
    }
}

GameObject* BuildGems() {
    auto* game = CardRoot<ScratcherGame_Gems>("gems", "UI/scratcher_face_gems");
    for (const Vector2 p : Grid(3, 3, {-110, -20}, {110, 110})) {
        auto* cellGO = Centred("Gem", game->transform(), p, {100, 100});
        auto* cell = cellGO->AddComponent<ScratcherGame_Gems_Item>();
        // The three pictures are stacked in one place and stored as ruby 0, emerald 1, sapphire 2.
        // Reordering the names changes which gem an index into typesGO selects.
        for (const char* gem : {"ruby", "emerald", "sapphire"})
            cell->typesGO.emplace_back(AddImage(Centred(gem, cellGO->transform(), {0, 0}, {90, 90}),
                                                std::string("UI/scratcher_gem_") + gem, Color::white(), false)
                                           ->gameObject());
        game->gems.emplace_back(cell);
    }
    // Passes the game's own list by reference, so the slots are added straight to it, from top to
    // bottom.
    AddPrizeSlots(game->transform(), game->prizes);
    return game->gameObject();
}

GameObject* BuildLuckyDice() {
    // The card name and the face path differ here: the picker sprite becomes
    // "UI/scratcher_picker_the_dice" while the face uses plain "dice".
    auto* game = CardRoot<ScratcherGame_LuckyDice>("the_dice", "UI/scratcher_face_dice");
    for (const Vector2 p : Grid(3, 2, {-110, -20}, {110, 130})) {
        auto* dieGO = Centred("Die", game->transform(), p, {100, 100});
        auto* die = dieGO->AddComponent<ScratcherGame_LuckyDice_Item>();
        // Faces 1 to 5 are the losing ones and land at index face - 1, so a three is loseGOs[2].
        // The six is kept apart as winGO, and all six pictures share one spot on the die.
        for (int face = 1; face <= 5; ++face)
            die->loseGOs.emplace_back(
                AddImage(Centred("Face" + std::to_string(face), dieGO->transform(), {0, 0}, {90, 90}),
                         "UI/scratcher_die_" + std::to_string(face), Color::white(), false)
                    ->gameObject());
        die->winGO =
            AddImage(Centred("Six", dieGO->transform(), {0, 0}, {90, 90}), "UI/scratcher_die_6", Color::white(), false)
                ->gameObject();
        game->dice.emplace_back(die);
    }
    AddPrizeSlots(game->transform(), game->prizes);
    return game->gameObject();
}

GameObject* BuildLuckySevens() {
    auto* game = CardRoot<ScratcherGame_LuckySevens>("lucky_sevens", "UI/scratcher_face_sevens");
    for (const Vector2 p : Grid(3, 2, {-110, -20}, {110, 130})) {
        auto* cellGO = Centred("Seven", game->transform(), p, {100, 100});
        auto* cell = cellGO->AddComponent<ScratcherGame_LuckySevens_Item>();
        // Blank and Seven occupy the same place as the two outcomes of a cell; both are created
        // here without picking one.
        cell->nothingGO = AddImage(Centred("Blank", cellGO->transform(), {0, 0}, {90, 90}), "UI/scratcher_blank",
                                   Color::white(), false)
                              ->gameObject();
        cell->sevenGO = AddImage(Centred("Seven", cellGO->transform(), {0, 0}, {90, 90}), "UI/scratcher_seven",
                                 Color::white(), false)
                            ->gameObject();
        game->sevens.emplace_back(cell);
    }
    AddPrizeSlots(game->transform(), game->prizes);
    return game->gameObject();
}

// The entries pass the builders themselves, so making this list creates no cards. The slot
// machines need lambdas because BuildSlots takes a name and symbols.
std::vector<Prefab> CardGames() {
    return {
        {"scratcher_bingo", BuildBingoCard},
        {"scratcher_fishing", BuildFishing},
        {"scratcher_mayangold", BuildMayanGold},
        {"scratcher_slots",
         [] {
             return BuildSlots<ScratcherGame_SlotMachine, ScratcherGame_SlotMachineRow>(
                 "slots", {"cherry", "bell", "bar", "lemon"});
         }},
        {"scratcher_xmasslots",
         [] {
             return BuildSlots<ScratcherGame_XmasSlotMachine, ScratcherGame_XmasSlotMachineRow>(
                 "xmasslots", {"tree", "bauble", "star", "gift"});
         }},
        {"scratcher_gems", BuildGems},
        {"scratcher_the_dice", BuildLuckyDice},
        {"scratcher_lucky_sevens", BuildLuckySevens},
    };
}

// ---- the screen ----

GameObject* BuildSelectionButton() {
    auto* root = Centred("CardGameButton", nullptr, {0, 0}, {300, 110});
    auto* button = root->AddComponent<ScratchCardSelectionButton>();
    // The button covers the whole root and has no caption of its own. Picture and name are its
    // children, so they move with it; the picture ends at x -60, exactly where the name's box
    // begins.
    button->buttonOK = MakeButton("Pick", root->transform(), "", {0, 0}, {300, 110});
    button->image =
        AddImage(Centred("Picture", button->buttonOK->transform(), {-100, 0}, {80, 80}), "", Color::white(), false);
    button->nameText = MakeText("Name", button->buttonOK->transform(), "", {40, 0}, {200, 60}, 28);
    return root;
}

GameObject* BuildScratchParticles() {
    auto* root = GameObject::Create("ScratchBurst");
    // Without this the burst would keep repeating instead of playing once and ending.
    root->AddComponent<ParticleSystem>()->main.loop = false;
    return root;
}

GameObject* BuildJackpotAnim() {
    // Has the same 900 by 300 size as the JackpotHolder on the screen, so the two should be
    // resized together.
    auto* root = Centred("JackpotAnim", nullptr, {0, 0}, {900, 300});
    AddText(root, "JACKPOT!", 90);
    return root;
}

// The surface, its texts and the holder whose animations bring a card on and off.
ScratchCardScratcherArea* BuildSurface(Transform* world, ScratchCardHolder*& holderOut) {
    // Surface, backdrop, texts and animers all hang under this holder, so moving it carries the
    // whole card display. The function returns the surface and hands the holder back through
    // holderOut.
    auto* holderGO = GameObject::Create("ScratcherHolder", world);
    holderGO->transform()->localPosition = {0, 1.6f, 0};
    auto* holder = holderGO->AddComponent<ScratchCardHolder>();
    const char* anims[] = {"Anim_PanelAppear", "Anim_ButtonClick", "Anim_PanelDisappear"};
    // Runs parallel to anims: entry i plays anims[i], so "Anim_ButtonClick" goes to
    // animerComplete. The pointers let the loop write into the holder's own fields, and both
    // arrays must keep the same length and order.
    Ref<KXAnim::Animer>* slots[] = {&holder->animerOn, &holder->animerComplete, &holder->animerOff};
    for (int i = 0; i < 3; ++i) {
        auto* a = GameObject::Create(std::string("Animer") + std::to_string(i), holderGO->transform())
                      ->AddComponent<KXAnim::Animer>();
        // Otherwise all three animations, appearing and disappearing included, would start
        // together as soon as the holder wakes.
        a->startOnAwake = false;
        a->streamType = KXAnim::Animer::StreamType::Preset;
        a->presetAsset = anims[i];
        *slots[i] = a;
    }
    holderOut = holder;

    auto* surfaceGO = GameObject::Create("ScratchSurface", holderGO->transform());
    surfaceGO->transform()->localScale = {6, 4, 1};
    auto* surface = surfaceGO->AddComponent<ScratchCardScratcherArea>();
    surfaceGO->AddComponent<MeshFilter>();
    auto* renderer = surfaceGO->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(std::make_shared<Material>("Scratcher/Surface"));
    surface->meshRenderer = renderer;
    auto* collider = surfaceGO->AddComponent<BoxCollider>();
    // Measured in local units, before the scale of 6 by 4: a size of 1 by 1 covers the whole
    // surface, and the depth stays a thin 0.02.
    collider->size = {1, 1, 0.02f};
    surface->boxCollider = collider;
    auto brush =
        std::make_shared<Texture2D>(ScratchCardScratcherArea::kBrushSize, ScratchCardScratcherArea::kBrushSize);
    brush->name = "scratcher_brush";
    surface->brushTexture = brush;
    surface->coverAreaWH = 10;
    surface->sound_Scratch = "Sfx_Scratch";
    surface->scratchPitch = 1;
    surface->scratchParticles = Prefab{"scratcher_burst", BuildScratchParticles};

    auto* backdropGO = GameObject::Create("CardBackdrop", holderGO->transform());
    // The cameras sit at z -10, so a larger z is further away: the backdrop lies behind the
    // surface, and the texts at -0.1 lie in front of it. Its scale of 6.6 by 4.6 leaves a rim of
    // 0.3 on each side.
    backdropGO->transform()->localPosition = {0, 0, 0.5f};
    backdropGO->transform()->localScale = {6.6f, 4.6f, 1};
    backdropGO->AddComponent<MeshFilter>();
    surface->cardBackgroundMeshRenderer = backdropGO->AddComponent<MeshRenderer>();
    surface->cardBackgroundMaterial = std::make_shared<Material>("Unlit/Texture");

    // The texts are parented to the holder rather than the surface, whose uneven scale would
    // stretch the letters.
    auto text = [&](const char* name, Vector3 at, float size) {
        auto* go = GameObject::Create(name, holderGO->transform());
        go->transform()->localPosition = at;
        auto* t = go->AddComponent<TextMesh>();
        t->fontSize = size;
        return t;
    };
    surface->titleText = text("Title", {0, 1.85f, -0.1f}, 48);
    surface->jackpotText = text("Jackpot", {0, -1.7f, -0.1f}, 32);
    surface->infoText = text("Serial", {0, -1.95f, -0.1f}, 24);
    return surface;
}

void BuildScratchcardsScreen() {
    // The 3D part and the canvas are two separate roots. The controller sits on the canvas and
    // reaches the world through the references set below.
    auto* world = GameObject::Create("ScratchcardsWorld");
    auto* camGO = GameObject::Create("Main Camera", world->transform());
    // Tells this camera apart from the ones that the cards and backgrounds bring along.
    camGO->tag = "MainCamera";
    camGO->transform()->localPosition = {0, 0, -10};
    camGO->AddComponent<Camera>();

    auto* root = Stretched("Scratchcards");
    root->AddComponent<Canvas>();
    auto* screen = root->AddComponent<ScratchcardViewerController>();
    Transform* r = root->transform();
    ScratchCardHolder* holder = nullptr;
    // Has to run before the next line, since it is what fills in holder, which is null until then.
    screen->scratcher = BuildSurface(world->transform(), holder);
    screen->scratcherHolder = holder;
    screen->scratcherCardPrefabs = CardGames();
    screen->lootBoxVariants = {"LootBox_scratch_standard", "LootBox_scratch_standard_lucky"};
    screen->lootBoxVariants_premium = {"LootBox_scratch_premium", "LootBox_scratch_premium_treasure"};
    screen->standardSurfaceGradientColors = {
        {0.3f, 0.6f, 0.9f, 1}, {0.4f, 0.8f, 0.6f, 1}, {0.2f, 0.4f, 0.8f, 1}, {0.3f, 0.7f, 0.5f, 1}};
    screen->premiumSurfaceGradientColors = {
        {1, 0.85f, 0.3f, 1}, {0.9f, 0.6f, 0.2f, 1}, {0.8f, 0.5f, 0.1f, 1}, {1, 0.75f, 0.2f, 1}};
    screen->sound_jackpot = "Sfx_Jackpot";
    screen->jackpotAnimPrefab = Prefab{"scratcher_jackpot", BuildJackpotAnim};
    screen->jackpotHolder = Centred("JackpotHolder", r, {0, 300}, {900, 300})->transform();

    // Text and button share this parent, so the card type can be shown or hidden as one group.
    auto* picker = Centred("CardTypePicker", r, {0, 700}, {1000, 100});
    screen->cardTypePickerGO = picker;
    screen->cardTypeText = MakeText("CardType", picker->transform(), "", {-150, 0}, {650, 90}, 40);
    screen->buttonSwitchCardType = MakeButton("SwitchCardType", picker->transform(), "Change", {350, 0}, {240, 90});
    screen->textInfo = MakeText("Remaining", r, "", {0, 600}, {900, 70}, 40);

    // Sits at the same place and size as NextOrExit below, so the two groups are meant to take
    // turns; with both visible their buttons would overlap.
    auto* claimOrSwap = Centred("ClaimOrSwap", r, {0, -160}, {1000, 130});
    screen->claimOrSwapGO = claimOrSwap;
    screen->claimButton = MakeButton("Claim", claimOrSwap->transform(), "Claim", {-200, 0}, {340, 120});
    // The ad offer has a wrapper of its own, so it can be hidden while Claim stays in place.
    auto* swap = Centred("AnotherTry", claimOrSwap->transform(), {220, 0}, {420, 120});
    screen->watchAdForAnotherTryGO = swap;
    screen->watchAdForAnotherTryButton =
        MakeButton("WatchAd", swap->transform(), "Watch ad: new card", {0, 0}, {420, 120});

    auto* nextOrExit = Centred("NextOrExit", r, {0, -160}, {1000, 130});
    screen->nextOrExitGO = nextOrExit;
    screen->nextButton = MakeButton("Next", nextOrExit->transform(), "Next", {200, 0}, {300, 120});
    screen->buttonExit = MakeButton("Back", nextOrExit->transform(), "Back", {-200, 0}, {300, 120});

    auto* none = Centred("NoneAvailable", r, {0, 250}, {900, 260});
    AddImage(none, "UI/panel", kPanel, false);
    MakeText("Text", none->transform(), "No scratch cards of this kind left. Buy a pack below.", {0, 0}, {860, 220},
             40);
    screen->noneAvailableGO = none;

    // Left empty here; it just reserves a 1000 by 640 area in the lower part of the screen.
    screen->panelHolder = Centred("PanelHolder", r, {0, -600}, {1000, 640})->transform();

    auto* selection = Centred("CardSelection", r, {0, 0}, {1000, 1500});
    AddImage(selection, "UI/panel", kPanel);
    MakeText("Title", selection->transform(), "Choose a card game", {0, 680}, {900, 80}, 48);
    auto* list = Centred("Buttons", selection->transform(), {0, 0}, {900, 1200});
    // Places the buttons from the top down, so the button template needs no position. Eight
    // buttons of height 110 with seven gaps of 20 take 880 + 140 = 1020, which fits the list's
    // 1200.
    auto* layout = list->AddComponent<VerticalLayoutGroup>();
    layout->spacing = 20;
    layout->childAlignment = TextAnchor::UpperCenter;
    screen->cardSelectionGO = selection;
    screen->selectionButtonHolder = list->transform();
    screen->selectionButtonPrefab = Prefab{"scratcher_selection_button", BuildSelectionButton};

    auto* holderFurniture = Stretched("Furniture", r);
    auto* setup = holderFurniture->AddComponent<UI_GenericSetup>();
    setup->parentTransform = holderFurniture->transform();
    setup->usePopupContainer = true;
    setup->backgroundMode = UI_GenericSetup::BackgroundMode::None;
    setup->topBarText = "Scratch Cards";
    setup->topBarMode = UI_GenericSetup::TopBarMode::Visible;
    // With this layout the order of the pushes below is the order on screen: coins first, then
    // tokens to their right.
    setup->topBarButtons.layout = UI_PrefabButtonListLayout::LeftToRight;
    setup->topBarButtons.buttons.push_back({StandardButtonType::Currency_Coins_NoPopup, false});
    setup->topBarButtons.buttons.push_back({StandardButtonType::Currency_BTokens_NoPopup, false});
    screen->genericUI = setup;
}

// A backdrop scene: the light the card kind is shown under.
void BuildBackground(const std::string& name, Color color) {
    // The scene holds nothing but a light, so the colour is the whole difference between the two
    // backdrops.
    auto* root = GameObject::Create(name);
    auto* lightGO = GameObject::Create("Light", root->transform());
    lightGO->AddComponent<Light>()->color = color;
}

}  // namespace

void ScratchcardsContent::RegisterScene() {
    // Hands over the function without calling it, so registering does not build the screen.
    eng::SceneRegistry::Register(SystemConsts::scene_scratchcards, BuildScratchcardsScreen);
}

void ScratchcardsContent::RegisterBackgroundScenes() {
    // The lambda fixes the name and colour, as a registered builder takes no arguments. Standard
    // cards get a light blue light, premium ones a warm golden one.
    eng::SceneRegistry::Register(SystemConsts::scene_scratcher_background_standard, [] {
        BuildBackground("ScratcherBackgroundStandard", {0.5f, 0.8f, 1, 1});
    });
    eng::SceneRegistry::Register(SystemConsts::scene_scratcher_background_premium, [] {
        BuildBackground("ScratcherBackgroundPremium", {1, 0.8f, 0.4f, 1});
    });
}
