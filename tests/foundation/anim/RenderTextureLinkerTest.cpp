#include "foundation/anim/RenderTextureLinker.h"

#include "foundation/anim/Avatar3D.h"
#include "foundation/anim/ChestOpener.h"
#include "foundation/anim/RenderTextureObjMaterialController.h"
#include "foundation/anim/RenderTextureObjRenderer.h"
#include "economy/ShopItemDB.h"
#include "economy/ShopItemSys.h"
#include "economy/scenes/HatModelsContent.h"
#include "platform/engine/Scene.h"
#include "platform/render/Light.h"
#include "platform/render/SystemInfo.h"
#include "tests/support/TestWorld.h"

using namespace eng;
using C = Animer_PresetCommand::Command;

namespace {

class PreviewCompanionsTest : public TestWorld {
protected:
    RenderTextureLinker* Linker(Camera* cam, std::vector<RawImage*> images) {
        ConstructionScope scope;
        auto* linker = GameObject::Create("Linker")->AddComponent<RenderTextureLinker>();
        linker->cam = cam;
        for (auto* i : images) linker->rawImages.push_back(i);
        return linker;
    }
};

TEST_F(PreviewCompanionsTest, TheLinkerMakesOneSmallTextureForTheCameraAndEveryImage) {
    struct Case {
        std::vector<RenderTextureFormat> supported;
        RenderTextureFormat expected;
    } cases[] = {
        {{RenderTextureFormat::ARGB32, RenderTextureFormat::ARGB1555, RenderTextureFormat::ARGB4444}, RenderTextureFormat::ARGB4444},
        {{RenderTextureFormat::ARGB32, RenderTextureFormat::ARGB1555}, RenderTextureFormat::ARGB1555},
        {{RenderTextureFormat::ARGB32}, RenderTextureFormat::ARGB32},
    };
    for (const Case& c : cases) {
        SystemInfo::SetSupportedRenderTextureFormats(c.supported);
        auto* cam = GameObject::Create("Cam")->AddComponent<Camera>();
        auto* a = GameObject::Create("A")->AddComponent<RawImage>();
        auto* b = GameObject::Create("B")->AddComponent<RawImage>();
        RenderTextureLinker* linker = Linker(cam, {a, b});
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
    SystemInfo::SupportAllRenderTextureFormats();
}

TEST_F(PreviewCompanionsTest, TheLinkerWithoutACameraMakesNothing) {
    RenderTextureLinker* linker = Linker(nullptr, {GameObject::Create("A")->AddComponent<RawImage>()});
    EXPECT_FALSE(linker->rt);
}

TEST_F(PreviewCompanionsTest, WorldLightingCopiesTheRealtimeLightIntoEveryRenderer) {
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
    auto* b = GameObject::Create("Part", model->transform())->AddComponent<MeshRenderer>();
    auto* lighting = model->AddComponent<RenderTextureObjMaterialController>();
    lighting->SetWorldLighting(true);
    RunFrames(1);
    EXPECT_EQ(lighting->foundLight.Get(), sun);
    for (Renderer* r : {static_cast<Renderer*>(a), static_cast<Renderer*>(b)}) {
        MaterialPropertyBlock block;
        r->GetPropertyBlock(block);
        const Vector4 d = block.GetVector("_DiffuseDirection");
        EXPECT_NEAR(d.x, 0, 1e-5f);
        EXPECT_NEAR(d.y, 1, 1e-5f);  // toward the light: the negated forward direction
        EXPECT_NEAR(d.z, 0, 1e-5f);
        EXPECT_EQ(d.w, 0);
        EXPECT_FLOAT_EQ(block.GetFloat("_DiffuseIntensity"), 1.25f);
        EXPECT_EQ(block.GetColor("_DiffuseColor"), (Color{1, 0.9f, 0.8f, 1}));
        EXPECT_EQ(block.GetColor("_AmbientLightColor"), (Color{0.2f, 0.3f, 0.4f, 1}));
    }
}

TEST_F(PreviewCompanionsTest, WithoutWorldLightingTheAuthoredValuesAreHandedOn) {
    auto* model = GameObject::Create("Model");
    auto* r = model->AddComponent<MeshRenderer>();
    auto* lighting = model->AddComponent<RenderTextureObjMaterialController>();
    RunFrames(1);
    MaterialPropertyBlock block;
    r->GetPropertyBlock(block);
    EXPECT_FLOAT_EQ(block.GetFloat("_DiffuseIntensity"), 0.5f);
    EXPECT_NEAR(block.GetVector("_DiffuseDirection").z, -1, 1e-5f);
    EXPECT_EQ(block.GetColor("_AmbientLightColor"), Color::white());
    EXPECT_FALSE(lighting->foundLight);
}

class Avatar3DTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        HatModelsContent::RegisterTemplates();
    }
    Avatar3D* MakeAvatar() {
        ConstructionScope scope;
        auto* go = GameObject::Create("Avatar");
        auto* avatar = go->AddComponent<Avatar3D>();
        avatar->hatParent = GameObject::Create("HatPoint", go->transform())->transform();
        GameObject::Create("OldHat", avatar->hatParent.Get());
        return avatar;
    }
};

TEST_F(Avatar3DTest, TheAvatarWearsThePlayersHatWithItsCameraOff) {
    ShopItemSys::SetShopItemOwned("hat_party");
    ShopItemSys::SetShopItemSelected("hat_party", true, true);
    Avatar3D* avatar = MakeAvatar();
    RunFrames(1);
    Transform* point = avatar->hatParent.Get();
    ASSERT_EQ(point->childCount(), 1);
    GameObject* hat = point->GetChild(0)->gameObject();
    EXPECT_EQ(hat->name, "hat_party_preview");
    EXPECT_TRUE(hat->GetComponent<AvatarHat3D>());
    EXPECT_FALSE(hat->GetComponent<RenderTextureObjRenderer>()->cam->enabled());
    EXPECT_EQ(hat->transform()->localPosition, (Vector3{0, 0, 0}));
}

TEST_F(Avatar3DTest, SetHatShopItemReplacesTheHat) {
    Avatar3D* avatar = MakeAvatar();
    RunFrames(1);
    const ShopItemDef* none = nullptr;
    for (const ShopItemDef* def : ShopItemDB::Get()->GetItemList(ShopItemType::Hat))
        if (def->uniqueIDString == "hat_none") none = def;
    ASSERT_TRUE(none);
    avatar->SetHatShopItem(*none);
    RunFrames(1);
    ASSERT_EQ(avatar->hatParent->childCount(), 1);
    EXPECT_EQ(avatar->hatParent->GetChild(0)->gameObject()->name, "hat_none_preview");
    avatar->hatIndex = 1;
    avatar->SetHat();
    RunFrames(1);
    ASSERT_EQ(avatar->hatParent->childCount(), 1);
    EXPECT_EQ(avatar->hatParent->GetChild(0)->gameObject()->name, "hat_party_preview");
}

TEST_F(PreviewCompanionsTest, StartOpeningPlaysTheChestAnimation) {
    int events = 0;
    ChestOpener* chest = nullptr;
    {
        ConstructionScope scope;
        auto* go = GameObject::Create("Chest");
        auto* animer = go->AddComponent<KXAnim::Animer>();
        animer->startOnAwake = false;
        Animer_PresetCommand event;
        event.command = C::SceneEvent;
        event.totalTime = 0.1f;
        event.sceneEvent.push_back([&events] { ++events; });
        animer->adHocStreams.push_back({"open", {event}});
        chest = go->AddComponent<ChestOpener>();
        chest->openChestAnimer = animer;
    }
    RunFrames(30);
    EXPECT_EQ(events, 0);
    chest->StartOpening();
    RunFrames(30);
    EXPECT_EQ(events, 1);
}

}  // namespace
