/*
 * Checks how lighting values reach a model's renderers through material property blocks. With
 * world lighting on, the component finds the tagged directional light and copies its direction,
 * colour and intensity together with the scene's ambient colour. With it off, its own stored
 * values are written instead and no light is looked up. Both paths are read back from the
 * renderers after one frame.
 */
#include "foundation/anim/RenderTextureObjMaterialController.h"

#include "tests/support/TestWorld.h"

using namespace eng;

namespace {

class RenderTextureObjMaterialControllerTest : public TestWorld {};

TEST_F(RenderTextureObjMaterialControllerTest, WorldLightingCopiesTheRealtimeLightIntoEveryRenderer) {
    RenderSettings::SetAmbientLight(Color{0.2f, 0.3f, 0.4f, 1});
    // A point light and an untagged directional light are passed over.
    GameObject::Create("Point")->AddComponent<Light>()->gameObject()->tag = "RealtimeLight";
    GameObject::Create("Sun?")->AddComponent<Light>()->type = LightType::Directional;
    auto* sunGO = GameObject::Create("Sun");
    sunGO->tag = "RealtimeLight";
    sunGO->transform()->SetRotation(Quaternion::Euler(90, 0, 0));  // shining straight down
    auto* sun = sunGO->AddComponent<Light>();
    sun->type = LightType::Directional;
    sun->color = Color{1, 0.9f, 0.8f, 1};
    sun->intensity = 1.25f;

    auto* model = GameObject::Create("Model");
    auto* a = model->AddComponent<MeshRenderer>();
    // This renderer sits on a child object, so the test also shows that the values reach below the
    // component's own object.
    auto* b = GameObject::Create("Part", model->transform())->AddComponent<MeshRenderer>();
    auto* lighting = model->AddComponent<RenderTextureObjMaterialController>();
    // Switched on before the first frame, so the values written in that frame already come from
    // the scene light.
    lighting->SetWorldLighting(true);
    RunFrames(1);
    EXPECT_EQ(lighting->foundLight.Get(), sun);
    for (Renderer* r : {static_cast<Renderer*>(a), static_cast<Renderer*>(b)}) {
        MaterialPropertyBlock block;
        r->GetPropertyBlock(block);
        const Vector4 d = block.GetVector("_DiffuseDirection");
        // Turning forward (0, 0, 1) by 90 degrees about x gives (0, -1, 0), and negating that
        // gives (0, 1, 0).
        EXPECT_NEAR(d.x, 0, 1e-5f);
        EXPECT_NEAR(d.y, 1, 1e-5f);  // toward the light: the negated forward direction
        EXPECT_NEAR(d.z, 0, 1e-5f);
        // A w of 0 marks the vector as a direction rather than a position.
        EXPECT_EQ(d.w, 0);
        EXPECT_FLOAT_EQ(block.GetFloat("_DiffuseIntensity"), 1.25f);
        EXPECT_EQ(block.GetColor("_DiffuseColor"), (Color{1, 0.9f, 0.8f, 1}));
        EXPECT_EQ(block.GetColor("_AmbientLightColor"), (Color{0.2f, 0.3f, 0.4f, 1}));
    }
}

TEST_F(RenderTextureObjMaterialControllerTest, WithoutWorldLightingTheAuthoredValuesAreHandedOn) {
    auto* model = GameObject::Create("Model");
    auto* r = model->AddComponent<MeshRenderer>();
    auto* lighting = model->AddComponent<RenderTextureObjMaterialController>();
    RunFrames(1);
    MaterialPropertyBlock block;
    r->GetPropertyBlock(block);
    // These are the component's defaults, as the test sets none: intensity 0.5, a direction with z
    // = -1 and white ambient light.
    EXPECT_FLOAT_EQ(block.GetFloat("_DiffuseIntensity"), 0.5f);
    EXPECT_NEAR(block.GetVector("_DiffuseDirection").z, -1, 1e-5f);
    EXPECT_EQ(block.GetColor("_AmbientLightColor"), Color::white());
    EXPECT_FALSE(lighting->foundLight);
}

}  // namespace
