/*
 * Checks a component that creates a render texture, hands it to a camera as its target and shows
 * it in a list of images. The helper wires up a linker, and the tests then read the texture, the
 * camera and the images. Destroying the linker must release the texture and clear the camera's
 * target.
 */
#include "foundation/anim/RenderTextureLinker.h"

#include "platform/engine/Scene.h"
#include "platform/render/SystemInfo.h"
#include "tests/support/TestWorld.h"

using namespace eng;

namespace {

class RenderTextureLinkerTest : public TestWorld {
protected:
    RenderTextureLinker* Linker(Camera* cam, std::vector<RawImage*> images) {
        // The camera and images are assigned after AddComponent, yet the tests expect the texture
        // as soon as this helper returns, so the assignments belong inside the scope.
        ConstructionScope scope;
        auto* linker = GameObject::Create("Linker")->AddComponent<RenderTextureLinker>();
        linker->cam = cam;
        for (auto* i : images) linker->rawImages.push_back(i);
        return linker;
    }
};

TEST_F(RenderTextureLinkerTest, TheLinkerMakesOneSmallTextureForTheCameraAndEveryImage) {
    struct Case {
        std::vector<RenderTextureFormat> supported;
        RenderTextureFormat expected;
    } cases[] = {
        {{RenderTextureFormat::ARGB32, RenderTextureFormat::ARGB1555, RenderTextureFormat::ARGB4444},
         RenderTextureFormat::ARGB4444},
        {{RenderTextureFormat::ARGB32, RenderTextureFormat::ARGB1555}, RenderTextureFormat::ARGB1555},
        {{RenderTextureFormat::ARGB32}, RenderTextureFormat::ARGB32},
    };
    // With several formats supported, ARGB4444 is taken before ARGB1555, and ARGB32 is the last
    // choice.
    for (const Case& c : cases) {
        SystemInfo::SetSupportedRenderTextureFormats(c.supported);
        auto* cam = GameObject::Create("Cam")->AddComponent<Camera>();
        auto* a = GameObject::Create("A")->AddComponent<RawImage>();
        auto* b = GameObject::Create("B")->AddComponent<RawImage>();
        RenderTextureLinker* linker = Linker(cam, {a, b});
        // This shared pointer keeps the texture object readable after the linker is gone.
        std::shared_ptr<RenderTexture> rt = linker->rt;
        ASSERT_TRUE(rt);
        EXPECT_EQ(rt->width(), 256);
        EXPECT_EQ(rt->height(), 256);
        EXPECT_EQ(rt->depth(), 16);
        EXPECT_EQ(rt->format(), c.expected);
        EXPECT_EQ(cam->targetTexture, rt);
        EXPECT_EQ(a->texture, rt->name);
        EXPECT_EQ(b->texture, rt->name);
        EXPECT_TRUE(rt->IsCreated());
        Destroy(linker->gameObject());
        RunFrames(1);
        EXPECT_FALSE(rt->IsCreated());  // given back with the linker
        EXPECT_EQ(cam->targetTexture, nullptr);
    }
    // The format list is shared by the whole process, so it is put back for later tests.
    SystemInfo::SupportAllRenderTextureFormats();
}

TEST_F(RenderTextureLinkerTest, TheLinkerWithoutACameraMakesNothing) {
    // An image is supplied, so the missing camera is the reason no texture is made.
    RenderTextureLinker* linker = Linker(nullptr, {GameObject::Create("A")->AddComponent<RawImage>()});
    EXPECT_FALSE(linker->rt);
}

}  // namespace
