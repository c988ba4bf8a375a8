/*
 * Checks how a scroll item shows a 3D model as a picture. An item in view instantiates a template,
 * gives its camera a temporary render texture and puts that texture's name on an image; later
 * refreshes only render again. Leaving the view, dropping the instance or destroying the item must
 * give the texture back, which the tests follow through the count of temporaries in use. Further
 * tests cover finding the live renderer, snapshots, a layer for each preview and a looping
 * animation.
 */
#include "foundation/anim/RenderTextureObjRenderer.h"
#include "foundation/anim/RenderTextureObjRendererController.h"
#include "foundation/anim/StandardAnimationLooper.h"
#include "foundation/anim/UI_ScrollerBase.h"
#include "platform/anim/Animation.h"
#include "platform/render/Light.h"
#include "tests/support/TestWorld.h"

using namespace eng;

namespace {

// A preview template: the renderer at the root, its camera on a child.
Prefab PreviewTemplate(const std::string& name) {
    // The name is captured by copy because the lambda runs later, when the parameter may be gone.
    return Prefab{name, [name] {
                      auto* go = GameObject::Create(name);
                      auto* r = go->AddComponent<RenderTextureObjRenderer>();
                      r->cam = GameObject::Create("Cam", go->transform())->AddComponent<Camera>();
                      return go;
                  }};
}

class RenderTexturePreviewTest : public TestWorld {
protected:
    // The screen size is static state shared with other tests, so it is saved here and restored in
    // TearDown.
    int savedW = 0, savedH = 0;
    void SetUp() override {
        TestWorld::SetUp();
        savedW = Application::screenWidth;
        savedH = Application::screenHeight;
        // The visibility limits in the tests below depend on this size of 1000 by 2000.
        Application::screenWidth = 1000;
        Application::screenHeight = 2000;
    }
    void TearDown() override {
        Application::screenWidth = savedW;
        Application::screenHeight = savedH;
        TestWorld::TearDown();
    }
    UI_ScrollerBase* Item(Vector3 at, bool horizontal = true) {
        auto* go = GameObject::Create("Item");
        go->transform()->localPosition = at;
        auto* item = go->AddComponent<UI_ScrollerBase>();
        item->horizontalScroller = horizontal;
        return item;
    }
    RawImage* Image() { return GameObject::Create("Raw")->AddComponent<RawImage>(); }
};

}  // namespace

TEST_F(RenderTexturePreviewTest, ScrollItemsAreVisibleOnTheWidenedScreen) {
    struct Case {
        bool horizontal;
        float at;
        bool visible;
    } cases[] = {{true, -100, true},  {true, -101, false},  {true, 1200, true},  {true, 1201, false},
                 {false, -200, true}, {false, -201, false}, {false, 2200, true}, {false, 2201, false}};
    for (const Case& c : cases) {
        // The other axis is set to 5000, far outside, to show that it is ignored.
        UI_ScrollerBase* item = Item(c.horizontal ? Vector3{c.at, 5000, 0} : Vector3{5000, c.at, 0}, c.horizontal);
        EXPECT_EQ(item->IsVisible(), c.visible) << (c.horizontal ? "x = " : "y = ") << c.at;
    }
}

TEST_F(RenderTexturePreviewTest, AVisibleItemBuildsItsModelOnceAndRendersItOnEveryRefresh) {
    Prefab tmpl = PreviewTemplate("Model");
    UI_ScrollerBase* a = Item({10, 0, 0});
    UI_ScrollerBase* b = Item({20, 0, 0});
    RawImage* imageA = Image();
    // Starts disabled, so that the check further down proves the build switches the image on.
    imageA->SetEnabled(false);
    RawImage* imageB = Image();

    // The result is true when this call built the model, not merely when the item is visible.
    EXPECT_TRUE(a->UpdateGenerated3DPrefab(3, tmpl, imageA, nullptr));
    EXPECT_TRUE(b->UpdateGenerated3DPrefab(4, tmpl, imageB, nullptr));
    ASSERT_TRUE(a->prefabInstance && b->prefabInstance);
    // The first argument spaces the models 100 units apart: 3 * 100 = 300 and 4 * 100 = 400. This
    // keeps one model away from the other.
    EXPECT_FLOAT_EQ(a->prefabInstance->transform()->position().x, 300);
    EXPECT_FLOAT_EQ(b->prefabInstance->transform()->position().x, 400);

    ASSERT_TRUE(a->temporaryRT);
    EXPECT_EQ(a->temporaryRT->width(), 256);
    EXPECT_EQ(a->temporaryRT->height(), 256);
    EXPECT_EQ(a->temporaryRT->depth(), 24);
    EXPECT_NE(a->temporaryRT, b->temporaryRT);
    EXPECT_EQ(imageA->texture, a->temporaryRT->name);
    EXPECT_TRUE(imageA->enabled());
    EXPECT_FALSE(a->prefabInstance->cam->enabled());  // renders only when asked
    EXPECT_EQ(a->prefabInstance->GetRenderTexture(), a->temporaryRT);
    EXPECT_EQ(a->temporaryRT->renderCount(), 1);

    Ref<RenderTextureObjRenderer> first = a->prefabInstance;
    // The same item again: false because nothing was built, yet the render count below goes from 1
    // to 2.
    EXPECT_FALSE(a->UpdateGenerated3DPrefab(3, tmpl, imageA, nullptr));
    EXPECT_EQ(a->prefabInstance, first);
    EXPECT_EQ(a->temporaryRT->renderCount(), 2);
}

TEST_F(RenderTexturePreviewTest, AnItemThatScrollsOutReleasesItsTextureAndModel) {
    Prefab tmpl = PreviewTemplate("Model");
    UI_ScrollerBase* item = Item({10, 0, 0});
    RawImage* image = Image();
    auto* parent = GameObject::Create("List");
    ASSERT_TRUE(item->UpdateGenerated3DPrefab(0, tmpl, image, parent->transform()));
    EXPECT_EQ(item->prefabInstance->transform()->parent(), parent->transform());
    // Counted while the item holds its texture, so giving it back must lower the number by exactly
    // one.
    const int inUse = RenderTexture::temporaryInUseCount();
    Ref<GameObject> model = item->prefabInstance->gameObject();

    // -500 lies beyond the left limit of -100, so the next refresh takes the item down instead of
    // rendering it.
    item->transform()->localPosition = {-500, 0, 0};
    EXPECT_FALSE(item->UpdateGenerated3DPrefab(0, tmpl, image, parent->transform()));
    EXPECT_FALSE(item->temporaryRT);
    EXPECT_EQ(RenderTexture::temporaryInUseCount(), inUse - 1);
    EXPECT_TRUE(image->texture.empty());
    EXPECT_FALSE(image->enabled());
    // The texture is back at once, but the model is checked after a frame, as destruction waits
    // for the frame's end.
    RunFrames(1);
    EXPECT_FALSE(model);

    item->transform()->localPosition = {10, 0, 0};  // back in view: built again
    EXPECT_TRUE(item->UpdateGenerated3DPrefab(0, tmpl, image, parent->transform()));
    EXPECT_TRUE(image->enabled());
}

TEST_F(RenderTexturePreviewTest, DestroyingTheInstanceLetsTheNextRefreshUseAnotherTemplate) {
    UI_ScrollerBase* item = Item({10, 0, 0});
    RawImage* image = Image();
    auto* controller = GameObject::Create("Previews")->AddComponent<RenderTextureObjRendererController>();
    ASSERT_TRUE(item->UpdateGenerated3DPrefab(0, PreviewTemplate("QuestionMark"), image, nullptr));
    controller->Add(item->prefabInstance.Get());
    ASSERT_EQ(controller->itemList.size(), 1u);

    // No frame runs before the next checks, so the controller's list, the texture and the instance
    // must be cleared within this call. The item can then build from another template straight
    // away.
    item->DestroyPrefabInstance();
    EXPECT_TRUE(controller->itemList.empty());
    EXPECT_FALSE(item->temporaryRT);
    EXPECT_FALSE(item->prefabInstance);
    ASSERT_TRUE(item->UpdateGenerated3DPrefab(0, PreviewTemplate("ExtraBalls"), image, nullptr));
    EXPECT_EQ(item->prefabInstance->gameObject()->name, "ExtraBalls");

    const int inUse = RenderTexture::temporaryInUseCount();
    // Called for an item that was not added to the controller since its rebuild; it must still
    // release the texture and drop the instance.
    item->RemoveFromController();
    EXPECT_EQ(RenderTexture::temporaryInUseCount(), inUse - 1);
    EXPECT_FALSE(item->prefabInstance);
    item->RemoveFromController();  // an empty item: nothing to do
    EXPECT_EQ(RenderTexture::temporaryInUseCount(), inUse - 1);
}

TEST_F(RenderTexturePreviewTest, ADestroyedItemGivesItsTextureBack) {
    UI_ScrollerBase* item = Item({10, 0, 0});
    ASSERT_TRUE(item->UpdateGenerated3DPrefab(0, PreviewTemplate("Model"), Image(), nullptr));
    const int inUse = RenderTexture::temporaryInUseCount();
    // The item is destroyed without any cleanup call, so its own destruction has to return the
    // texture.
    Destroy(item->gameObject());
    RunFrames(1);
    EXPECT_EQ(RenderTexture::temporaryInUseCount(), inUse - 1);
}

TEST_F(RenderTexturePreviewTest, InstSkipsARendererBeingDestroyed) {
    auto* oldModel = Instantiate(PreviewTemplate("Old"));
    EXPECT_EQ(RenderTextureObjRenderer::Inst(), oldModel->GetComponent<RenderTextureObjRenderer>());
    // The dauber swap: the old model goes at the end of the frame, the new one is asked for at once.
    Destroy(oldModel);
    auto* newModel = Instantiate(PreviewTemplate("New"));
    // The old renderer still exists at this point, so the lookup must pass over objects already
    // marked for destruction.
    EXPECT_EQ(RenderTextureObjRenderer::Inst(), newModel->GetComponent<RenderTextureObjRenderer>());
    RunFrames(1);
    EXPECT_EQ(RenderTextureObjRenderer::Inst(), newModel->GetComponent<RenderTextureObjRenderer>());
    Destroy(newModel);
    RunFrames(1);
    EXPECT_EQ(RenderTextureObjRenderer::Inst(), nullptr);
}

TEST_F(RenderTexturePreviewTest, ASnapshotRendersTheCameraIntoTheGivenTexture) {
    auto* r = Instantiate(PreviewTemplate("Dauber"))->GetComponent<RenderTextureObjRenderer>();
    auto rt = std::make_shared<RenderTexture>(128, 128, 24);
    // A solid red background gives the texture known contents: 1 becomes 255, so (255, 0, 0, 255)
    // is expected.
    r->cam->backgroundColor = Color{1, 0, 0, 1};
    r->cam->clearFlags = CameraClearFlags::SolidColor;
    r->TakeSnapshot(rt);
    EXPECT_EQ(r->GetRenderTexture(), rt);
    EXPECT_EQ(r->cam->targetTexture, rt);
    EXPECT_EQ(rt->renderCount(), 1);
    EXPECT_EQ(rt->contents, (Color32{255, 0, 0, 255}));
    // Without a camera the second snapshot must return quietly, leaving the render count at 1.
    r->cam.Reset();
    r->TakeSnapshot(rt);  // a model without a camera is skipped
    EXPECT_EQ(rt->renderCount(), 1);
}

TEST_F(RenderTexturePreviewTest, EachPreviewGetsALayerOfItsOwn) {
    // Naming layer 8 gives the controller its first preview layer; later previews take the numbers
    // after it.
    LayerMask::SetLayerName(8, "DauberAnimator0");
    auto* controller = GameObject::Create("Previews")->AddComponent<RenderTextureObjRendererController>();
    EXPECT_EQ(RenderTextureObjRendererController::instance.Get(), controller);
    auto* a = Instantiate(PreviewTemplate("A"))->GetComponent<RenderTextureObjRenderer>();
    auto* gone = Instantiate(PreviewTemplate("Gone"))->GetComponent<RenderTextureObjRenderer>();
    auto* b = Instantiate(PreviewTemplate("B"))->GetComponent<RenderTextureObjRenderer>();
    // The light is attached before its model is added to the controller, so that its culling mask
    // is set along with the camera's.
    auto* light = GameObject::Create("Light", b->transform())->AddComponent<Light>();
    controller->Add(a);
    controller->Add(gone);
    // Destroyed immediately while still listed, so the controller meets a dead entry when the next
    // preview is added.
    DestroyImmediate(gone->gameObject());
    controller->Add(b);
    EXPECT_EQ(a->gameObject()->layer, 8);
    EXPECT_EQ(a->cam->gameObject()->layer, 8);
    // A mask with one bit set lets the camera draw its own layer alone: 1 << 8 is 256.
    EXPECT_EQ(a->cam->cullingMask, 1 << 8);
    EXPECT_EQ(b->gameObject()->layer, 9);  // the gone one takes no layer
    EXPECT_EQ(b->cam->cullingMask, 1 << 9);
    EXPECT_EQ(light->cullingMask, 1 << 9);
    // Layer names are shared state, so the name is taken off again.
    LayerMask::SetLayerName(8, "");
}

TEST_F(RenderTexturePreviewTest, TheLooperPlaysTheFirstClipInALoop) {
    auto* go = GameObject::Create("Popup");
    auto* anim = go->AddComponent<Animation>();
    // With automatic play off, a playing clip can only be the looper's doing.
    anim->playAutomatically = false;
    anim->AddClip(std::make_shared<AnimationClip>(AnimationClip{"show", 1.5f}));
    anim->AddClip(std::make_shared<AnimationClip>(AnimationClip{"other", 1}));
    go->AddComponent<StandardAnimationLooper>();
    RunFrames(1);
    EXPECT_TRUE(anim->IsPlaying("show"));
    // Four seconds run well past the 1.5 second clip, so it still plays only if it loops.
    RunSeconds(4);
    EXPECT_TRUE(anim->IsPlaying("show"));
    EXPECT_EQ(anim->GetStateAt(0)->wrapMode, WrapMode::Loop);
}
