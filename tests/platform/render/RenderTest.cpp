/*
 * Pins down how the rendering classes behave by their counters and recorded state: pooled render
 * textures, format support, mesh uploads, cameras, layers, materials and particles. The tests
 * build objects in the test world, drive them by direct calls or by running frames, then read the
 * numbers back. The texture pool and the list of supported formats are static state shared beyond
 * one object, and the tests for them check that Engine::Reset restores both.
 */
#include "platform/render/Camera.h"
#include "platform/render/LayerMask.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"
#include "platform/render/SystemInfo.h"
#include "tests/support/TestWorld.h"

using namespace eng;

namespace {

class RenderTest : public TestWorld {};

TEST_F(RenderTest, TemporaryTexturesAreReusedOnlyAfterRelease) {
    auto a = RenderTexture::GetTemporary(256, 256, 24, RenderTextureFormat::ARGB4444);
    auto b = RenderTexture::GetTemporary(256, 256, 24, RenderTextureFormat::ARGB4444);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_TRUE(a->IsCreated());
    EXPECT_EQ(RenderTexture::temporaryInUseCount(), 2);
    EXPECT_EQ(RenderTexture::temporaryPooledCount(), 0);

    RenderTexture::ReleaseTemporary(a);
    EXPECT_EQ(RenderTexture::temporaryInUseCount(), 1);
    EXPECT_EQ(RenderTexture::temporaryPooledCount(), 1);
    // Another size or format doesn't take the pooled one.
    auto c = RenderTexture::GetTemporary(256, 256, 24, RenderTextureFormat::ARGB32);
    EXPECT_NE(c, a);
    // Size, depth and format match, so the pool hands back a, although the test still holds a
    // pointer to it. The result is dropped at once, yet the texture counts as in use until it is
    // released: a, b and c make three.
    EXPECT_EQ(RenderTexture::GetTemporary(256, 256, 24, RenderTextureFormat::ARGB4444), a);
    EXPECT_EQ(RenderTexture::temporaryInUseCount(), 3);
    EXPECT_EQ(RenderTexture::temporaryPooledCount(), 0);

    // Releasing twice, or releasing a texture that isn't from the pool, changes nothing.
    RenderTexture::ReleaseTemporary(b);
    RenderTexture::ReleaseTemporary(b);
    RenderTexture::ReleaseTemporary(std::make_shared<RenderTexture>(8, 8, 0));
    // Three were in use and only the first release of b counts, which leaves two in use and one
    // pooled.
    EXPECT_EQ(RenderTexture::temporaryInUseCount(), 2);
    EXPECT_EQ(RenderTexture::temporaryPooledCount(), 1);
    // A zero side yields null instead of a texture.
    EXPECT_EQ(RenderTexture::GetTemporary(0, 256), nullptr);

    // Reset clears both counts even though a, b and c still hold their textures.
    Engine::Reset();
    EXPECT_EQ(RenderTexture::temporaryInUseCount(), 0);
    EXPECT_EQ(RenderTexture::temporaryPooledCount(), 0);
}

TEST_F(RenderTest, FormatSupportFollowsTheDeviceUntilTheEngineResets) {
    const RenderTextureFormat order[] = {RenderTextureFormat::ARGB4444, RenderTextureFormat::ARGB1555,
                                         RenderTextureFormat::ARGB32};
    // Walks the wish list in order and returns the first format the device supports, or Default
    // when none fits.
    auto firstSupported = [&] {
        for (auto f : order)
            if (SystemInfo::SupportsRenderTextureFormat(f)) return f;
        return RenderTextureFormat::Default;
    };
    EXPECT_EQ(firstSupported(), RenderTextureFormat::ARGB4444);
    SystemInfo::SetSupportedRenderTextureFormats({RenderTextureFormat::ARGB32, RenderTextureFormat::ARGB1555});
    EXPECT_FALSE(SystemInfo::SupportsRenderTextureFormat(RenderTextureFormat::ARGB4444));
    // The wish list decides, not the order of the supported list, where ARGB32 stands first.
    EXPECT_EQ(firstSupported(), RenderTextureFormat::ARGB1555);
    SystemInfo::SetSupportedRenderTextureFormats({});
    EXPECT_EQ(firstSupported(), RenderTextureFormat::Default);
    Engine::Reset();
    EXPECT_EQ(firstSupported(), RenderTextureFormat::ARGB4444);
}

// Two quads as one mesh, the way a tile layer builds it.
std::shared_ptr<Mesh> TwoQuads() {
    auto m = std::make_shared<Mesh>();
    m->MarkDynamic();
    // Vertices 0 to 3 are the left quad and 4 to 7 the right one. The shared edge at x = 1 is
    // stored twice, so each quad can have its own colours.
    m->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {1, 0, 0}, {1, 1, 0}, {2, 1, 0}, {2, 0, 0}});
    m->SetUVs(0, std::vector<Vector2>(8, Vector2{0, 0}));
    m->SetColors(std::vector<Color>(8, Color::white()));
    m->SetIndices({0, 1, 2, 3, 4, 5, 6, 7}, MeshTopology::Quads);
    return m;
}

TEST_F(RenderTest, MeshCountsUploadsPerAttribute) {
    auto m = TwoQuads();
    EXPECT_TRUE(m->isDynamic());
    // Building the mesh was itself a series of uploads; the counts below must start from zero.
    m->ResetUploadCounts();

    auto colors = m->colors();
    // Recolours the right quad only, in a copy that reaches the mesh through SetColors.
    colors[4] = colors[5] = colors[6] = colors[7] = Color(1, 0, 0);
    ASSERT_TRUE(m->SetColors(colors));
    // A reference, so the later checks see the counts as they change.
    const auto& up = m->uploads();
    EXPECT_EQ(up.colors.count, 1);
    // The whole array goes up, all 8 entries, though just 4 colours changed.
    EXPECT_EQ(up.colors.entries, 8u);
    EXPECT_EQ(up.vertices.count, 0);
    EXPECT_EQ(up.uvs.count, 0);
    EXPECT_EQ(up.triangles.count, 0);
    EXPECT_EQ(m->colors32()[5], Color32(255, 0, 0, 255));

    // Uploads that don't fit the mesh are refused and not counted.
    EXPECT_FALSE(m->SetUVs(0, std::vector<Vector2>(7)));
    // Index 8 is one past the last vertex, 7.
    EXPECT_FALSE(m->SetIndices({0, 1, 2, 8}, MeshTopology::Quads));
    // Four vertices would leave the indices 4 to 7 pointing at nothing.
    EXPECT_FALSE(m->SetVertices(std::vector<Vector3>(4)));
    EXPECT_EQ(up.uvs.count, 0);
    EXPECT_EQ(up.triangles.count, 0);
    EXPECT_EQ(up.vertices.count, 0);
    EXPECT_EQ(m->vertexCount(), 8);

    // Quads face the viewer looking along +z; bounds cover every vertex.
    m->RecalculateNormals();
    EXPECT_EQ(up.normals.count, 1);
    // For the first quad the edges from vertex 0 are (0, 1, 0) and (1, 1, 0); their cross product
    // is (0, 0, -1). Reversing the winding would flip the sign.
    EXPECT_EQ(m->normals()[0], Vector3(0, 0, -1));
    // Each quad splits into two triangles: 2 x 2 x 3 = 12 indices.
    EXPECT_EQ(m->triangles().size(), 12u);
    m->RecalculateBounds();
    EXPECT_EQ(m->bounds.min(), Vector3(0, 0, 0));
    EXPECT_EQ(m->bounds.max(), Vector3(2, 1, 0));
}

TEST_F(RenderTest, SwitchedOffCameraRendersOnlyWhenAsked) {
    auto* go = GameObject::Create("PreviewCam");
    auto* cam = go->AddComponent<Camera>();
    // Switching the camera off keeps the frame loop from rendering it; a direct Render still
    // works.
    cam->SetEnabled(false);
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = Color(0, 0, 1, 1);
    cam->targetTexture = RenderTexture::GetTemporary(256, 256, 24);
    auto* live = GameObject::Create("LiveCam")->AddComponent<Camera>();

    cam->Render();
    RunFrames(3);
    cam->Render();
    // The two direct calls count and the three frames between them don't, while the live camera
    // gets one render for each of those frames.
    EXPECT_EQ(cam->renderCount(), 2);
    EXPECT_EQ(cam->targetTexture->renderCount(), 2);
    EXPECT_EQ(cam->targetTexture->contents, Color32(0, 0, 255, 255));
    EXPECT_EQ(live->renderCount(), 3);
    // The width comes from the target texture, not from the screen.
    EXPECT_EQ(cam->pixelWidth(), 256);
    // The list holds enabled cameras only.
    EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{live});
}

TEST_F(RenderTest, CameraProjectionRoundTrips) {
    struct Case {
        const char* what;
        bool ortho;
        Vector3 world;
    };
    const Case cases[] = {{"perspective", false, {1.5f, -2, 10}}, {"orthographic", true, {-3, 4, 7}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* go = GameObject::Create("Cam");
        // Moving and turning the camera makes the round trip pass through a real view transform
        // instead of the identity.
        go->transform()->localPosition = {1, 2, -5};
        go->transform()->SetLocalEulerAngles({10, 30, 0});
        auto* cam = go->AddComponent<Camera>();
        cam->orthographic = c.ortho;
        // A 400 x 200 target puts the centre of the view at (200, 100), the point used below.
        cam->targetTexture = std::make_shared<RenderTexture>(400, 200, 0);
        // The z of a screen point is its depth along the view, which the way back needs to find
        // the same world point.
        Vector3 s = cam->WorldToScreenPoint(c.world);
        Vector3 back = cam->ScreenToWorldPoint(s);
        EXPECT_NEAR(back.x, c.world.x, 1e-3f);
        EXPECT_NEAR(back.y, c.world.y, 1e-3f);
        EXPECT_NEAR(back.z, c.world.z, 1e-3f);
        // The centre of the view lies straight ahead; a ray through it runs along forward.
        Vector3 ahead = go->transform()->position() + go->transform()->forward() * 4;
        Vector3 centre = cam->WorldToScreenPoint(ahead);
        EXPECT_NEAR(centre.x, 200, 1e-2f);
        EXPECT_NEAR(centre.y, 100, 1e-2f);
        // The point was placed 4 units along forward, and both projections must report that
        // distance unchanged.
        EXPECT_NEAR(centre.z, 4, 1e-4f);
        Ray r = cam->ScreenPointToRay({200, 100, 0});
        // For two unit vectors a dot product of 1 means the same direction.
        EXPECT_NEAR(Vector3::Dot(r.direction, go->transform()->forward()), 1, 1e-5f);
    }
}

TEST_F(RenderTest, CullingMaskIsolatesLayers) {
    LayerMask::SetLayerName(20, "DauberAnimator0");
    LayerMask::SetLayerName(21, "DauberAnimator1");
    EXPECT_EQ(LayerMask::NameToLayer("DauberAnimator1"), 21);
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    // Default gives bit 0 and DauberAnimator0 bit 20; the unknown name adds no bit, although
    // NameToLayer answers -1 for it.
    EXPECT_EQ(LayerMask::GetMask({"Default", "DauberAnimator0", "Nope"}), 1 | (1 << 20));

    auto* a = GameObject::Create("A");
    a->layer = 20;
    auto* ra = a->AddComponent<MeshRenderer>();
    auto* b = GameObject::Create("B");
    b->layer = 21;
    b->AddComponent<MeshRenderer>();
    auto* cam = GameObject::Create("Cam")->AddComponent<Camera>();
    cam->cullingMask = 1 << 20;
    // Bit 20 lets ra through, while the renderer on layer 21 is left out.
    EXPECT_EQ(cam->VisibleRenderers(), std::vector<Renderer*>{ra});
    // A matching layer isn't enough: the renderer must be enabled too.
    ra->enabled = false;
    EXPECT_TRUE(cam->VisibleRenderers().empty());
}

TEST_F(RenderTest, RendererMaterialIsItsOwnCopyAndBlocksDontCopy) {
    auto shared = std::make_shared<Material>("Unlit/Texture");
    shared->name = "Card";
    auto* r1 = GameObject::Create("R1")->AddComponent<MeshRenderer>();
    auto* r2 = GameObject::Create("R2")->AddComponent<MeshRenderer>();
    r1->SetSharedMaterial(shared);
    r2->SetSharedMaterial(shared);

    // The first call makes a copy for r1 and later calls return that same copy, so changes to it
    // reach neither the shared material nor r2.
    Material* own = r1->material();
    EXPECT_EQ(r1->material(), own);  // made once
    own->SetColor(Color(1, 0, 0));
    own->SetMainTextureOffset({0.25f, 0.5f});
    EXPECT_EQ(shared->color(), Color::white());
    EXPECT_EQ(r2->sharedMaterial(), shared);
    EXPECT_EQ(own->name, "Card (Instance)");
    EXPECT_EQ(own->mainTextureOffset(), Vector2(0.25f, 0.5f));
    EXPECT_EQ(own->mainTextureScale(), Vector2(1, 1));

    MaterialPropertyBlock block;
    r2->GetPropertyBlock(block);
    block.SetFloat("_DiffuseIntensity", 0.5f);
    block.SetVector(Shader::PropertyToID("_DiffuseDirection"), {0, 0, -1, 0});
    // Changes to the block reach the renderer through this call, which counts as one write however
    // many values it carries.
    r2->SetPropertyBlock(block);
    MaterialPropertyBlock read;
    r2->GetPropertyBlock(read);
    EXPECT_EQ(read.GetFloat("_DiffuseIntensity"), 0.5f);
    // Written by id and read by name: both lead to the same property.
    EXPECT_EQ(read.GetVector("_DiffuseDirection"), Vector4(0, 0, -1, 0));
    EXPECT_EQ(r2->propertyBlockWrites(), 1);
    EXPECT_EQ(r2->sharedMaterial(), shared);
    EXPECT_FALSE(shared->HasProperty("_DiffuseIntensity"));
}

TEST_F(RenderTest, ParticleSystemPlaysEmitsAndRunsOut) {
    auto* ps = GameObject::Create("Burst")->AddComponent<ParticleSystem>();
    EXPECT_TRUE(ps->isPlaying());  // plays on awake
    ps->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(ps->isStopped());

    ps->main.loop = false;
    ps->main.duration = 1.0f;
    ps->main.startLifetime = 0.5f;
    ps->main.startColor = MinMaxGradient(Color(1, 0, 0), Color(0, 0, 1));
    // With no steady rate, the burst of 30 at time 0 is the only automatic emission, which keeps
    // the counts exact.
    ps->emission.rateOverTime = 0;
    ps->emission.bursts = {{0, 30}};
    ps->Play();
    // Playing on awake was the first play, this is the second.
    EXPECT_EQ(ps->playCount(), 2);
    ps->Simulate(0.1f);
    EXPECT_EQ(ps->particleCount(), 30);
    ps->Emit(5);
    // Counts what was ever emitted, 30 + 5, and not what is alive.
    EXPECT_EQ(ps->emittedCount(), 35);
    ps->Simulate(0.45f);
    // After 0.55 s in total the burst is still alive despite its 0.5 s lifetime, because the step
    // that emitted it doesn't count in full towards its age. The five extra particles are 0.45 s
    // old.
    EXPECT_EQ(ps->particleCount(), 35);
    ps->Simulate(0.1f);  // every particle has lived its half second
    EXPECT_EQ(ps->particleCount(), 0);
    // Only 0.65 s of the 1 s duration have passed, so the system still plays with nothing alive.
    EXPECT_TRUE(ps->isPlaying());
    // Brings the total to 1.15 s.
    ps->Simulate(0.5f);  // past its duration with nothing alive
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(ps->main.startColor.mode, MinMaxGradient::Mode::TwoColors);
}

}  // namespace
