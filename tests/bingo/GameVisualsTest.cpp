/*
 * Checks the moving parts of the game screen: popups, flying collectibles, the card scroller, the
 * bingo counter and the animated daubers. A test creates the object, sets its fields or calls its
 * InitFromController, runs simulated frames or seconds, and compares positions, angles, materials
 * or lifetimes with values worked out beforehand. Where an exact result is needed the random draws
 * or the device clock are scripted, and elsewhere ranges are checked. Components built by hand
 * need a frame to start, so their fields are filled in before the first RunFrames.
 */
#include <cmath>

#include "bingo/BingoCardScroller.h"
#include "bingo/BingoCollectible.h"
#include "bingo/BingoNumBingos.h"
#include "bingo/BingoPopup.h"
#include "bingo/DauberClockface.h"
#include "bingo/DauberTunnel.h"
#include "bingo/SpecialDauber_Flag.h"
#include "bingo/scenes/BingoCardScrollerContent.h"
#include "economy/PowerupsDB.h"
#include "economy/ShopItemDB.h"
#include "foundation/anim/UI_Render3DPrefabBase.h"
#include "foundation/state/SaveState_GameVars.h"
#include "platform/anim/Animation.h"
#include "platform/io/DateTime.h"
#include "tests/bingo/BingoTestWorld.h"

using namespace eng;

namespace {

class GameVisualsTest : public BingoTestWorld {
protected:
    // The pickup type's number doubles as the index into the prefab list, which is why tests pass
    // the enum cast to int.
    BingoCollectible* Collectible(int kind, Vector3 at = {}) {
        GameObject* go =
            BingoLinks::GenerateMonoPrefab(links->collectiblePrefabs.at(static_cast<size_t>(kind)), at, nullptr);
        return go->GetComponent<BingoCollectible>();
    }
    static float AngleZ(const Transform* t) { return t->localEulerAngles().z; }
};

}  // namespace

TEST_F(GameVisualsTest, PopupSpeedAndLifeFollowTheSavedAnimationSpeed) {
    // Speed runs from 0.3 to 1 as 0.3 + 0.7 * animSpeed, so 0.5 gives 0.65. Life is the clip's 1.5
    // s divided by that speed: 1.5 / 0.3 = 5 s at the slowest. In the last case a length modifier
    // of 3 gives a life of 3 s instead of 1.5.
    struct Case {
        float animSpeed;
        float lenModifier;
        float speed;
        float life;
    } cases[] = {{0, 0, 0.3f, 5}, {1, 0, 1, 1.5f}, {0.5f, 0, 0.65f, 1.5f / 0.65f}, {1, 3, 1, 3}};
    for (const Case& c : cases) {
        GameVars::saveState.settings.bingoAnimSpeed = c.animSpeed;
        GameObject* go = Instantiate(PrefabRegistry::Get("BingoPopup_Classic"));  // a 1.5 s clip
        auto* popup = go->GetComponent<BingoPopup>();
        popup->multiplierText = GameObject::Create("Multiplier", go->transform())->AddComponent<Text>();
        const float life = popup->InitFromController("x2", 0, c.lenModifier);
        EXPECT_NEAR(life, c.life, 1e-4f) << c.animSpeed << " " << c.lenModifier;
        AnimationState* state = go->GetComponent<Animation>()->GetStateAt(0);
        EXPECT_TRUE(state->enabled);
        EXPECT_NEAR(state->speed, c.speed, 1e-5f);
        EXPECT_EQ(popup->multiplierText->text, "x2");
        // A Ref turns false once its object is destroyed, which a raw pointer could not show.
        Ref<GameObject> ref(go);
        // Looks 0.1 s before and 0.1 s after the returned life, so the popup must really go at the
        // time it announced.
        RunSeconds(life - 0.1f);
        EXPECT_TRUE(ref) << "gone early at speed " << c.animSpeed;
        RunSeconds(0.2f);
        EXPECT_FALSE(ref) << "still there at speed " << c.animSpeed;
    }
}

TEST_F(GameVisualsTest, AFullHousePopupStaysForTheGame) {
    GameObject* go = Instantiate(links->fullHouseBingoPopup);
    EXPECT_FLOAT_EQ(go->GetComponent<BingoPopup>()->InitFromController("x1", 0, 9999999), 9999999);
    Ref<GameObject> ref(go);
    // Ten minutes in half-second steps, which keeps the run down to 1200 of them.
    RunSeconds(600, 0.5f);
    EXPECT_TRUE(ref);
}

TEST_F(GameVisualsTest, TicketsAndTokensShowTheirAtlasItemOthersKeepTheTemplateMaterial) {
    const MaterialPackerAsset* atlas = DefRef<MaterialPackerAsset>("Atlas_Pickups").Get();
    ASSERT_NE(atlas, nullptr);
    struct Case {
        BingoCardPickupType kind;
        int item;  // -1: the template's material
    } cases[] = {{BingoCardPickupType::Ticket, 0},
                 {BingoCardPickupType::Token, 1},
                 {BingoCardPickupType::GameEventToken, -1},
                 {BingoCardPickupType::InstantBingo, -1}};
    for (const Case& c : cases) {
        BingoCollectible* col = Collectible(static_cast<int>(c.kind));
        // Read before the init, which may replace the renderer's material.
        const auto templateMaterial = col->meshRenderer->sharedMaterial();
        col->InitFromController({1, 2, 0}, c.kind);
        EXPECT_EQ(col->transform()->localScale.x, 0.5f);
        const auto shown = col->meshRenderer->sharedMaterial();
        if (c.item < 0) {
            EXPECT_EQ(shown, templateMaterial) << static_cast<int>(c.kind);
            // No own material is made for these kinds, so there is none to look after later.
            EXPECT_FALSE(col->newMaterial1);
            continue;
        }
        ASSERT_TRUE(col->newMaterial1);
        EXPECT_EQ(shown, col->newMaterial1);
        EXPECT_NE(shown, templateMaterial);
        const MaterialPackerItem& item = atlas->GetItem(c.item);
        // The item's width serves for both axes of the texture scale, so the height of its atlas
        // area plays no part.
        const float w = item.uv1.x - item.uv0.x;
        EXPECT_EQ(shown->mainTexture(), atlas->GetPackTexture());
        EXPECT_EQ(shown->mainTextureOffset(), item.uv0);
        EXPECT_EQ(shown->mainTextureScale(), (Vector2{w, w}));
    }
}

TEST_F(GameVisualsTest, ACollectibleFliesToThePotInOneSecondAndGoes) {
    // The pot stands at z = 1, yet the flight ends at z = 0.5: x and y are taken over as they are,
    // the depth is not.
    links->chestInnerPos->SetPosition({4, 4, 1});
    // Seven draws in the order the init takes them: one for the curve, then a size and a sign for
    // each axis. The pair 0.0, 0.2 gives 90; 1.0, 0.7 gives -360; 0.5, 0.3 gives 90 + 135 = 225.
    // An extra draw in the init would shift all that follow.
    Random::Script({0.0f, 0.0f, 0.2f, 1.0f, 0.7f, 0.5f, 0.3f});
    BingoCollectible* col = Collectible(1);
    col->InitFromController({-2, -2, 0}, BingoCardPickupType::Token);
    EXPECT_EQ(col->fromPos, (Vector3{-2, -2, 0}));
    EXPECT_EQ(col->toPos, (Vector3{4, 4, 0.5f}));
    EXPECT_FLOAT_EQ(col->zCurveMultiplier, 5);         // 5 + 5 x 0
    EXPECT_EQ(col->rotvel, (Vector3{90, -360, 225}));  // 90 + 270 v, negated when the next draw is 0.5 or more
    EXPECT_EQ(col->state, 0);

    Ref<GameObject> mesh = col->meshRenderer->gameObject();
    Ref<GameObject> ref = col->gameObject();
    RunSeconds(0.5f);
    // The expected place is worked out from the collectible's own timer, so it does not depend on
    // how half a second divides into frames.
    const float t = col->timer;
    EXPECT_NEAR(col->transform()->position().x, -2 + 6 * t, 1e-4f);
    EXPECT_NEAR(col->transform()->position().y, -2 + 6 * t, 1e-4f);
    // Depth moves evenly from 0 to 0.5, less the curve's value times the multiplier of 5 checked
    // above.
    EXPECT_NEAR(col->transform()->position().z, 0.5f * t - col->zCurve.Evaluate(t) * 5, 1e-4f);
    ASSERT_EQ(col->Quads().size(), 1u);
    EXPECT_EQ(col->Quads()[0].label, "$");  // the token's atlas label, where the terminal draws it

    RunSeconds(0.55f);
    EXPECT_EQ(col->state, 1);
    // After 1.05 s the timer reads exactly 1: it is held at the end of the flight, so the
    // collectible cannot overshoot the pot.
    EXPECT_FLOAT_EQ(col->timer, 1);
    EXPECT_EQ(col->transform()->position(), col->toPos);
    EXPECT_FALSE(mesh);  // the visible part goes on landing
    EXPECT_TRUE(col->Quads().empty());
    EXPECT_TRUE(ref);
    // The object outlives its visible part by about a second: it is still there at 1.05 s and gone
    // by 2.1 s.
    RunSeconds(1.05f);
    EXPECT_FALSE(ref);
}

TEST_F(GameVisualsTest, AnEndLevelFlightGoesFromThePotToThePrizeCard) {
    const MaterialPackerAsset* atlas = DefRef<MaterialPackerAsset>("Atlas_Pickups").Get();
    for (int pickupIndex : {0, 1, 2, 3}) {
        // Index 2 borrows prefab 3 and keeps that prefab's material. The other indexes use the
        // prefab and the atlas item of their own number.
        BingoCollectible* col = Collectible(pickupIndex == 2 ? 3 : pickupIndex);
        const auto templateMaterial = col->meshRenderer->sharedMaterial();
        col->InitFromController_EndLevel({4, 4, 0}, {0, -3, 0}, pickupIndex);
        EXPECT_EQ(col->fromPos, (Vector3{4, 4, 0}));
        EXPECT_EQ(col->toPos, (Vector3{0, -3, 0}));
        // The draws are not scripted here, so the test checks the bounds: 5 to 10 for the curve,
        // and 90 to 360 for the spin in either direction, hence the fabs.
        EXPECT_GE(col->zCurveMultiplier, 5);
        EXPECT_LE(col->zCurveMultiplier, 10);
        if (pickupIndex == 2) {
            EXPECT_EQ(col->meshRenderer->sharedMaterial(), templateMaterial);
            EXPECT_FALSE(col->newMaterial2);
        } else {
            ASSERT_TRUE(col->newMaterial2) << pickupIndex;
            EXPECT_EQ(col->meshRenderer->sharedMaterial(), col->newMaterial2);
            EXPECT_EQ(col->newMaterial2->mainTextureOffset(), atlas->GetItem(pickupIndex).uv0);
        }
        for (float v : {col->rotvel.x, col->rotvel.y, col->rotvel.z}) {
            EXPECT_GE(std::fabs(v), 90);
            EXPECT_LE(std::fabs(v), 360);
        }
    }
    // Just past the one-second flight, so the collectibles have landed.
    RunSeconds(1.05f);
    for (BingoCollectible* col : FindObjectsOfType<BingoCollectible>()) {
        EXPECT_EQ(col->state, 1);
        EXPECT_EQ(col->transform()->position(), (Vector3{0, -3, 0}));
    }
}

TEST_F(GameVisualsTest, TheScrollerEasesTowardThePlaceOfTheCardPressed) {
    auto* go = GameObject::Create("Scroller");
    auto* scroller = go->AddComponent<BingoCardScroller>();
    scroller->innerT = GameObject::Create("Inner", go->transform())->transform();
    scroller->positions4 = {10, 5, 0, -5};
    scroller->positions2 = {3, -3};
    scroller->speed = 5;
    RunFrames(1);  // started: fixed steps reach it from now on
    // Places are stored last card first: card c reads entry count - 1 - c. With four cards, card 0
    // reads entry 3, which is -5, and card 3 reads entry 0, which is 10; with two cards, card 0
    // reads entry 1, which is -3.
    struct Case {
        int layout, card;
        float to;
    } cases[] = {{2, 0, -5}, {2, 3, 10}, {2, 1, 0}, {1, 0, -3}, {1, 1, 3}};
    for (const Case& c : cases) {
        scroller->InitFromController(c.layout);
        // A new layout drops the old target, so the previous case cannot influence this one.
        EXPECT_EQ(scroller->toPos, 0);
        scroller->CardClicked(c.card);
        EXPECT_EQ(scroller->toPos, c.to) << "layout " << c.layout << " card " << c.card;
    }
    scroller->InitFromController(2);
    scroller->CardClicked(9);  // no such place: the row stays where it was heading
    EXPECT_EQ(scroller->toPos, 0);

    scroller->CardClicked(0);
    const float x0 = scroller->innerT->position().x;
    RunFrames(1, kStep);  // one fixed step: a tenth of the way at speed 5
    EXPECT_NEAR(scroller->innerT->position().x, x0 + (-5 - x0) * kStep * 5, 1e-5f);
    // Each step covers a tenth of what is left, so the row closes in on -5 without a fixed arrival
    // time; the check therefore allows a small tolerance.
    RunSeconds(5);
    EXPECT_NEAR(scroller->innerT->position().x, -5, 1e-3f);
    EXPECT_EQ(scroller->innerT->position().y, 0);
}

TEST_F(GameVisualsTest, TheBuiltRowBringsEachCardToTheMiddleAndLightsItsButton) {
    auto* parent = GameObject::Create("Row");
    // Moved off the origin so that "the middle" means the parent's x of 1. A row that centred its
    // cards on world x 0 would fail below.
    parent->transform()->localPosition = {1, -1, 0};
    BingoGameplayContent::CardScrollerObjects row = BingoGameplayContent::BuildCardScroller(parent->transform());
    BingoCardScroller* scroller = row.scroller;
    ASSERT_EQ(row.places2.size(), 2u);
    ASSERT_EQ(row.places4.size(), 4u);
    scroller->gameObject()->SetActive(true);

    scroller->InitFromController(2);
    EXPECT_FALSE(scroller->buttons2GO->activeSelf());
    EXPECT_TRUE(scroller->buttons4GO->activeSelf());
    for (auto* list : {&scroller->buttons2, &scroller->buttons4})
        for (size_t i = 0; i < list->size(); ++i) {
            EXPECT_EQ((*list)[i]->index, static_cast<int>(i));
            EXPECT_FALSE((*list)[i]->onGO->activeSelf());  // none lit before the first choice
            EXPECT_TRUE((*list)[i]->offGO->activeSelf());
        }
    // The order mixes long and short moves in both directions, so a card's resting place must not
    // depend on where the row came from.
    for (int card : {3, 0, 2, 1}) {
        scroller->CardClicked(card);
        RunSeconds(4);
        EXPECT_NEAR(row.places4[static_cast<size_t>(card)]->position().x, 1, 1e-3f) << card;
        // Both button sets follow the chosen card, including the hidden one. For card 2 or 3 the
        // two-card set therefore has nothing lit.
        for (auto* list : {&scroller->buttons2, &scroller->buttons4})
            for (auto& button : *list) EXPECT_EQ(button->onGO->activeSelf(), button->index == card);
    }

    // A player's tap on a button asks for its own card.
    EXPECT_EQ(ClickWorldPoint(scroller->buttons4[2]->transform()->position()), scroller->buttons4[2]->gameObject());
    // Button 2 of four leads to entry 4 - 1 - 2 = 1, by the same reversed order as a direct
    // CardClicked.
    EXPECT_EQ(scroller->toPos, scroller->positions4[1]);
    EXPECT_TRUE(scroller->buttons4[2]->onGO->activeSelf());
    EXPECT_TRUE(scroller->buttons2[0]->offGO->activeSelf());

    scroller->InitFromController(1);
    EXPECT_TRUE(scroller->buttons2GO->activeSelf());
    EXPECT_FALSE(scroller->buttons4GO->activeSelf());
    scroller->CardClicked(1);
    RunSeconds(4);
    EXPECT_NEAR(row.places2[1]->position().x, 1, 1e-3f);
}

TEST_F(GameVisualsTest, TheBingoCounterAnimatesOnlyOnAChange) {
    int plays = 0;
    auto* go = GameObject::Create("NumBingos");
    BingoNumBingos* counter = nullptr;
    {
        ConstructionScope scope;
        counter = go->AddComponent<BingoNumBingos>();
        counter->textNumBingos = GameObject::Create("Text", go->transform())->AddComponent<Text>();
        auto* animer = go->AddComponent<KXAnim::Animer>();
        // Switched off so that a play is counted only when the counter itself starts the
        // animation.
        animer->startOnAwake = false;
        Animer_PresetStream stream;
        Animer_PresetCommand event;
        event.command = Animer_PresetCommand::Command::SceneEvent;
        event.totalTime = 0.1f;
        // The stream's one event adds to plays, which turns "was it animated" into a number the
        // test can read.
        event.sceneEvent.push_back([&plays] { ++plays; });
        stream.commandList = {event};
        animer->adHocStreams = {stream};
        counter->onChangedAnimer = animer;
    }
    // Leftovers as from an earlier game. The init must clear both the number and the text, and
    // must not count that as a change to animate.
    counter->textNumBingos->text = "7";
    counter->numBingos = 7;
    counter->InitFromController();
    EXPECT_EQ(counter->numBingos, 0);
    EXPECT_EQ(counter->textNumBingos->text, "0");
    RunFrames(2);
    EXPECT_EQ(plays, 0);

    // Setting the number already held is no change. Of the three calls from here on, 0 to 0, 0 to
    // 3 and 3 to 3, just the middle one may play.
    counter->SetNumBingos(0);
    RunFrames(2);
    EXPECT_EQ(plays, 0);
    counter->SetNumBingos(3);
    RunFrames(2);
    EXPECT_EQ(counter->textNumBingos->text, "3");
    EXPECT_EQ(plays, 1);
    counter->SetNumBingos(3);
    RunFrames(2);
    EXPECT_EQ(plays, 1);
}

TEST_F(GameVisualsTest, TheClockFaceShowsTheLocalTime) {
    DeviceClock::SetUtcOffset(TimeSpan(2, 0, 0));
    DeviceClock::SetUtcNow(DateTime(2026, 6, 1, 13, 20, 45, DateTimeKind::Utc));  // 15:20:45 local
    auto* go = GameObject::Create("Clock");
    auto* clock = go->AddComponent<DauberClockface>();
    clock->hourHand = GameObject::Create("Hour", go->transform())->transform();
    clock->minuteHand = GameObject::Create("Minute", go->transform())->transform();
    clock->secondHand = GameObject::Create("Second", go->transform())->transform();
    RunFrames(1);
    // Clockwise from twelve: 3 o'clock a quarter turn, 20 minutes a third, 45 seconds three quarters.
    EXPECT_NEAR(AngleZ(clock->hourHand.Get()), 270, 1e-3f);
    // Angles grow counter-clockwise, so a clockwise turn is taken from 360: the hour hand is at
    // 360 - 90 = 270, the minute hand at 360 - 120 = 240 and the second hand at 360 - 270 = 90.
    // The hands jump from mark to mark: at 15:20:45 the hour hand still points exactly at three
    // and the minute hand exactly at 20.
    EXPECT_NEAR(AngleZ(clock->minuteHand.Get()), 240, 1e-3f);
    EXPECT_NEAR(AngleZ(clock->secondHand.Get()), 90, 1e-3f);
    // Midnight and noon share one position on a twelve-hour face.
    EXPECT_EQ(DauberClockface::HourAngle(0), DauberClockface::HourAngle(12));
}

TEST_F(GameVisualsTest, TheTunnelIsATubeOfQuadsThatBends) {
    auto* go = GameObject::Create("Tunnel");
    auto* tunnel = go->AddComponent<DauberTunnel>();
    tunnel->mf = go->AddComponent<MeshFilter>();
    go->AddComponent<MeshRenderer>();
    tunnel->numSegsZ = 3;
    tunnel->numSegsCircle = 4;
    tunnel->radius = 2;
    tunnel->segZDist = 1.5f;
    tunnel->yoffPerZSegVel = 0.5f;
    tunnel->yoffPerZSegAcc = 0.25f;
    RunFrames(1);
    ASSERT_TRUE(tunnel->m);
    const Mesh& m = *tunnel->m;
    EXPECT_EQ(tunnel->mf->sharedMesh, tunnel->m);
    // Three rings of four vertices make 12. Quads lie between neighbouring rings, so there are (3
    // - 1) * 4 = 8 of them with four indices each.
    EXPECT_EQ(m.vertexCount(), 12);
    EXPECT_EQ(m.GetTopology(), MeshTopology::Quads);
    EXPECT_EQ(m.GetIndices().size(), 8u * 4u);
    EXPECT_EQ(m.normals().size(), 12u);
    // Ring 2, vertex 1 (a quarter turn): y = 0.5 + 0.75 + 2, z = 3.
    const Vector3 v = m.vertices()[2 * 4 + 1];
    // The ring's centre rises by 0.5 on the first step and by 0.5 + 0.25 = 0.75 on the second,
    // since the acceleration is added to the rise from step to step. A quarter turn puts the
    // radius of 2 wholly into y, which leaves x at 0.
    EXPECT_NEAR(v.x, 0, 1e-5f);
    EXPECT_NEAR(v.y, 3.25f, 1e-5f);
    EXPECT_NEAR(v.z, 3, 1e-5f);
    // The texture coordinates are ring / numSegsZ and vertex / numSegsCircle, here 2/3 and 1/4, so
    // neither of them gets to 1 on the last ring or vertex.
    EXPECT_EQ(m.uv()[2 * 4 + 1], (Vector2{2.0f / 3, 0.25f}));
    // The last quad of ring 0 closes the circle.
    const std::vector<int> last(m.GetIndices().begin() + 12, m.GetIndices().begin() + 16);
    // The fourth quad starts at index 12. Its far side wraps round to vertices 4 and 0 instead of
    // running on to 8 and 4.
    EXPECT_EQ(last, (std::vector<int>{3, 7, 4, 0}));

    // A weak pointer does not keep the mesh alive, so it shows whether the tunnel's mesh goes with
    // its object. The reference m above must not be used after the Destroy.
    std::weak_ptr<Mesh> made = tunnel->m;
    Destroy(go);
    RunFrames(1);
    EXPECT_TRUE(made.expired());
}

TEST_F(GameVisualsTest, TheFlagWandersTowardNewTargetsEveryFewFrames) {
    auto* go = GameObject::Create("Flag");
    auto original = std::make_shared<Mesh>();
    original->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    original->SetTriangles({0, 1, 2});
    auto* flag = go->AddComponent<SpecialDauber_Flag>();
    flag->originalMF = GameObject::Create("Original", go->transform())->AddComponent<MeshFilter>();
    flag->originalMF->sharedMesh = original;
    flag->copyMF = GameObject::Create("Copy", go->transform())->AddComponent<MeshFilter>();
    flag->dx = {0.5f, 1};
    flag->dy = {-1, -0.5f};
    // Equal ends leave no room for chance, so z must move by exactly 0.25, while x and y may fall
    // anywhere in their ranges.
    flag->dz = {0.25f, 0.25f};
    flag->moveSpeed = 0.6f;
    flag->changeCount = 2;
    RunFrames(1);  // starts and takes its first targets
    ASSERT_TRUE(flag->copyMesh);
    EXPECT_NE(flag->copyMesh, original);
    EXPECT_EQ(flag->copyMF->sharedMesh, flag->copyMesh);
    EXPECT_EQ(flag->counter, 2);
    for (size_t i = 0; i < 3; ++i) {
        const Vector3 d = flag->toVertices[i] - flag->initialVertices[i];
        EXPECT_TRUE(d.x >= 0.5f && d.x <= 1 && d.y >= -1 && d.y <= -0.5f && d.z == 0.25f) << i;
        // In one frame a vertex moves moveSpeed times the frame time toward its target. The
        // nearest possible target is 0.75 away, so this first step cannot be cut short by
        // arriving.
        EXPECT_NEAR(Vector3::Distance(flag->vertices[i], flag->initialVertices[i]), 0.6f * kFrame, 1e-5f);
    }
    EXPECT_EQ(flag->copyMesh->vertices(), flag->vertices);
    EXPECT_EQ(original->vertices()[1], (Vector3{1, 0, 0}));  // the authored mesh is left alone

    const std::vector<Vector3> targets = flag->toVertices;
    // With changeCount at 2 the targets must hold through both of these frames and change on the
    // next.
    RunFrames(2);
    EXPECT_EQ(flag->toVertices, targets);
    RunFrames(1);  // changeCount + 1 frames after the first targets
    EXPECT_NE(flag->toVertices, targets);
    RunSeconds(5);
    // However often the targets have changed, the mesh on show must still match the working
    // vertices.
    EXPECT_EQ(flag->copyMesh->vertices(), flag->vertices);
}

TEST_F(GameVisualsTest, EveryDauberAndPowerupHasAPreviewModelWithItsOwnCamera) {
    std::vector<std::string> names;
    for (const ShopItemDef* def : ShopItemDB::Get()->GetItemList(ShopItemType::Dauber))
        names.push_back(def->threeDeePrefab);
    for (const PowerupDef& def : PowerupsDB::Get()->powerupDefs) names.push_back(def.uiPrefab);
    // At least three daubers and eight power-ups, so an empty database cannot let the loop below
    // pass without checking anything.
    ASSERT_GE(names.size(), 3u + 8u);
    int index = 0;
    for (const std::string& name : names) {
        ASSERT_TRUE(PrefabRegistry::Has(name)) << name;
        auto* slot = GameObject::Create("Slot")->AddComponent<UI_Render3DPrefabBase>();
        auto* image = GameObject::Create("Image")->AddComponent<RawImage>();
        ASSERT_TRUE(slot->UpdateGenerated3DPrefab(index++, PrefabRegistry::Get(name), image, nullptr)) << name;
        ASSERT_TRUE(slot->prefabInstance && slot->prefabInstance->cam) << name;
        // The preview has been drawn once although no frame has run yet, so the picture is ready
        // as soon as the call returns.
        EXPECT_EQ(slot->temporaryRT->renderCount(), 1) << name;
    }
    RunFrames(2);
    // RunFrames gives no result to check here, so a failing component is looked for in the log.
    EXPECT_FALSE(Log::Contains("threw"));
    // The full-card dauber's tube and the star's flag come alive once their screen runs.
    auto* tunnel = FindObjectOfType<DauberTunnel>();
    ASSERT_NE(tunnel, nullptr);
    EXPECT_GT(tunnel->m->vertexCount(), 0);
    auto* flag = FindObjectOfType<SpecialDauber_Flag>();
    ASSERT_NE(flag, nullptr);
    // Vertices away from their starting places show that the flag's own update has run, not just
    // its set-up.
    EXPECT_NE(flag->vertices, flag->initialVertices);
}
