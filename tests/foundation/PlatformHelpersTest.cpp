/*
 * Covers small helpers that sit between the game and the platform layer: mixer volumes,
 * rectangles, legacy animation, drag threshold, renderer visibility, scroll snapping, texture
 * formats and ground raycasts. Each test builds the few objects it needs in a fresh world, calls a
 * helper and reads the changed state back from the platform object. The expected numbers are
 * worked out by hand from the helper's formula, with extra cases at limits, rounding points and
 * invalid input.
 */
#include "foundation/core/EventSystemSetDragThreshold.h"
#include "foundation/core/ExtensionMethods.h"
#include "foundation/core/GlobalDatabase.h"
#include "foundation/core/KXUtils.h"
#include "platform/anim/Animation.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Physics.h"
#include "platform/render/Renderer.h"
#include "platform/render/SystemInfo.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Selectable.h"
#include "tests/support/TestWorld.h"

using eng::GameObject;

namespace {
// Adds nothing to the base fixture but gives these tests a suite name of their own. The last two
// tests use `TestWorld` directly.
class PlatformHelpersTest : public TestWorld {};
}  // namespace

TEST_F(PlatformHelpersTest, MixerVolumesInDecibels) {
    eng::AudioMixer* mixer = eng::AudioMixer::Find(GlobalDatabase::Get()->audioMixer);
    ASSERT_NE(mixer, nullptr);
    const struct {
        float volume, db;
    } cases[] = {{1.0f, 0.0f}, {0.5f, -6.0206f}, {0.0101f, -39.9136f}, {0.01f, -80.0f}, {0.0f, -80.0f}};
    for (const auto& c : cases) {
        KXUtils::SetMixerVolumes(c.volume, c.volume, c.volume);
        for (const char* param : {"Volume_VO", "Volume_SFX", "Volume_Music"}) {
            // Starts at a value that no case expects, so a parameter left unwritten would not
            // pass.
            float db = 1;
            ASSERT_TRUE(mixer->GetFloat(param, db)) << param;
            EXPECT_NEAR(db, c.db, 1e-3f) << param << " at " << c.volume;
        }
    }
    // Three different volumes reveal swapped arguments, which the equal ones above cannot. The
    // order is voice-over, effects, music.
    KXUtils::SetMixerVolumes(1.0f, 0.5f, 0.0f);
    float vo = 0, sfx = 0, music = 0;
    mixer->GetFloat("Volume_VO", vo);
    mixer->GetFloat("Volume_SFX", sfx);
    mixer->GetFloat("Volume_Music", music);
    EXPECT_NEAR(vo, 0.0f, 1e-4f);
    EXPECT_NEAR(sfx, -6.0206f, 1e-3f);
    EXPECT_EQ(music, -80.0f);
}

TEST_F(PlatformHelpersTest, RectangleOffsetsAndContainment) {
    auto* rect = GameObject::Create("panel")->AddComponent<eng::RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    // The arguments run left, top, right, bottom. Left and bottom form `offsetMin` (10, 40), right
    // and top form `offsetMax` (-30, -20), passed on without a change of sign.
    KXUtils::SetRectTransform(rect, 10, -20, -30, 40);
    EXPECT_EQ(rect->offsetMin(), (eng::Vector2{10, 40}));
    EXPECT_EQ(rect->offsetMax(), (eng::Vector2{-30, -20}));

    const eng::Rect area{0, 0, 100, 50};
    // Each axis is clamped separately: -5 rises to 0 and 60 drops to 50. A point inside comes back
    // unchanged.
    EXPECT_EQ(KXUtils::ContainVector2InRect({-5, 60}, area), (eng::Vector2{0, 50}));
    EXPECT_EQ(KXUtils::ContainVector2InRect({20, 30}, area), (eng::Vector2{20, 30}));
    EXPECT_EQ(KXUtils::ContainVector2InRect({120, -1}, area), (eng::Vector2{100, 0}));
}

TEST_F(PlatformHelpersTest, LegacyAnimationStatesByIndexAndName) {
    auto* anim = GameObject::Create("model")->AddComponent<eng::Animation>();
    // The order of adding sets the index: `idle` is 0 and `pop` is 1. An index outside that range,
    // negative or too large, gives null.
    anim->AddClip(std::make_shared<eng::AnimationClip>(eng::AnimationClip{"idle", 1.0f}));
    anim->AddClip(std::make_shared<eng::AnimationClip>(eng::AnimationClip{"pop", 0.5f}));
    ASSERT_NE(KXUtils::GetClipByIndex(anim, 1), nullptr);
    EXPECT_EQ(KXUtils::GetClipByIndex(anim, 1)->name, "pop");
    EXPECT_EQ(KXUtils::GetClipByIndex(anim, 2), nullptr);
    EXPECT_EQ(KXUtils::GetAnimStateByIndex(anim, -1), nullptr);
    EXPECT_EQ(KXUtils::GetAnimStateByName(anim, "idle"), KXUtils::GetAnimStateByIndex(anim, 0));

    eng::AnimationState* played = KXUtils::AnimationPlayClipByIndex(anim, 1, 2.0f);
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(played->speed, 2.0f);
    EXPECT_TRUE(anim->IsPlaying("pop"));
    // Starting a clip by name replaces the one being played, so `pop` has stopped afterwards.
    played = KXUtils::AnimationPlayClipByName(anim, "idle", 0.5f);
    ASSERT_NE(played, nullptr);
    EXPECT_TRUE(anim->IsPlaying("idle"));
    EXPECT_FALSE(anim->IsPlaying("pop"));
    // An unknown clip and a null animation both give null, so callers have to check the result
    // before using the state.
    EXPECT_EQ(KXUtils::AnimationPlayClipByName(anim, "nothing", 1.0f), nullptr);
    EXPECT_EQ(KXUtils::AnimationPlayClipByIndex(nullptr, 0, 1.0f), nullptr);
}

TEST_F(PlatformHelpersTest, DragThresholdFollowsTheScreenDensity) {
    eng::EventSystem* events = nullptr;
    EventSystemSetDragThreshold* setter = nullptr;
    {
        eng::ConstructionScope scope;  // fields are set before Awake, as authored
        auto* go = GameObject::Create("EventSystem");
        events = go->AddComponent<eng::EventSystem>();
        setter = go->AddComponent<EventSystemSetDragThreshold>();
        setter->eventSystem = events;
    }
    // The defaults are 8 pixels at a reference of 100 dpi, scaled in proportion to the actual
    // density.
    EXPECT_EQ(events->pixelDragThreshold, eng::Mathf::RoundToInt(8 * eng::Application::dpi / 100));

    setter->referencePixelDrag = 1;
    // With one pixel at 100 dpi the raw results are 2.5, 3.5, 1 and 1.6. Halves round to the even
    // neighbour, so 2.5 gives 2 but 3.5 gives 4.
    const std::pair<float, int> halves[] = {{250, 2}, {350, 4}, {100, 1}, {160, 2}};
    for (const auto& [dpi, expected] : halves) {
        setter->UpdatePixelDrag(dpi);
        EXPECT_EQ(events->pixelDragThreshold, expected) << dpi;
    }
    // A reference of zero cannot be divided by, so the update is skipped and the 2 from the 160
    // dpi case remains.
    setter->referenceDPI = 0;
    setter->UpdatePixelDrag(300);
    EXPECT_EQ(events->pixelDragThreshold, 2);  // unchanged

    eng::Log::ClearRecent();
    // No event system is assigned to this component, so it logs one message instead of setting a
    // threshold.
    GameObject::Create("lonely")->AddComponent<EventSystemSetDragThreshold>();
    EXPECT_EQ(eng::Log::Count("Trying to set pixel drag for adapting to screen dpi, but there is no event system "
                              "assigned to the script"),
              1);
}

TEST_F(PlatformHelpersTest, RenderersShownAndHiddenInTheWholeSubtree) {
    auto* root = GameObject::Create("model");
    auto* mesh = root->AddComponent<eng::MeshRenderer>();
    // The sprite sits on a child and the mesh on the root, so hiding both proves that the helper
    // descends the hierarchy and covers both renderer types. The sprite version then leaves the
    // mesh hidden.
    auto* sprite = GameObject::Create("badge", root->transform())->AddComponent<eng::SpriteRenderer>();
    ExtensionMethods::SetVisibleRenderers(root, false);
    EXPECT_FALSE(mesh->enabled);
    EXPECT_FALSE(sprite->enabled);
    ExtensionMethods::SetVisibleSpriteRenderers(root, true);
    EXPECT_FALSE(mesh->enabled);
    EXPECT_TRUE(sprite->enabled);
}

TEST_F(PlatformHelpersTest, SnapPositionBringsAChildIntoView) {
    auto* scrollGo = GameObject::Create("scroll");
    auto* scroll = scrollGo->AddComponent<eng::ScrollRect>();
    auto* viewport = GameObject::Create("viewport", scrollGo->transform())->AddComponent<eng::RectTransform>();
    auto* child = GameObject::Create("row", viewport->transform())->AddComponent<eng::RectTransform>();
    scroll->viewport = viewport;
    viewport->localPosition = {5, 6, 0};
    child->localPosition = {10, -100, 0};
    // The result is the negated sum of the viewport and child positions: -(5 + 10) = -15 and -(6 -
    // 100) = 94.
    EXPECT_EQ(ExtensionMethods::GetSnapToPositionToBringChildIntoView(scroll, child), (eng::Vector2{-15, 94}));
}

TEST_F(TestWorld, SmallestRenderTextureFormatInPreferenceOrder) {
    using F = eng::RenderTextureFormat;
    struct Case {
        std::vector<F> supported;
        F expected;
    };
    // `ARGB32` comes first in the lists yet wins only when neither 16-bit format is there, so the
    // helper's own preference decides, not the list order. An empty list also falls back to
    // `ARGB32`.
    for (const auto& c : std::vector<Case>{{{F::ARGB32, F::ARGB4444, F::ARGB1555}, F::ARGB4444},
                                           {{F::ARGB32, F::ARGB1555}, F::ARGB1555},
                                           {{F::ARGB32}, F::ARGB32},
                                           {{}, F::ARGB32}}) {
        eng::SystemInfo::SetSupportedRenderTextureFormats(c.supported);
        EXPECT_EQ(KXUtils::GetSmallestSupportedRenderTextureFormat(), c.expected);
    }
}

TEST_F(TestWorld, RaycastDownFindsTheGroundOrKeepsThePoint) {
    auto* ground = eng::GameObject::Create("Ground");
    ground->transform()->localPosition = {0, -2, 0};
    ground->AddComponent<eng::BoxCollider>()->size = {10, 1, 10};
    RunFrames(2);
    eng::Vector3 hit = KXUtils::RaycastDown({1, 5, 1});
    // The box is 1 high and centred at -2, so its top face lies at -2 + 0.5 = -1.5.
    EXPECT_NEAR(hit.y, -1.5f, 1e-3);
    // The box reaches from -5 to 5 along x, so a ray at 50 hits nothing and the starting point
    // comes back. Callers cannot tell a miss from the result alone.
    eng::Vector3 miss = KXUtils::RaycastDown({50, 5, 0});
    EXPECT_EQ(miss, (eng::Vector3{50, 5, 0}));
}
