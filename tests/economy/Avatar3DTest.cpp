/*
 * Checks how Avatar3D hangs a hat on its attachment point, at start-up from the shop selection in
 * the save state and later on request by item definition or by index. Each test avatar begins with
 * a leftover child under that point, so a single child after a frame proves that the old hat went
 * as well as that the new one came.
 */
#include "economy/Avatar3D.h"

#include "economy/ShopItemDB.h"
#include "economy/ShopItemSys.h"
#include "economy/scenes/HatModelsContent.h"
#include "foundation/anim/RenderTextureObjRenderer.h"
#include "platform/engine/Scene.h"
#include "tests/support/GameRunState.h"

using namespace eng;

namespace {

// The shop's selection lives in the save state, which this fixture starts afresh.
class Avatar3DTest : public GameTestWorld {
protected:
    void SetUp() override {
        GameTestWorld::SetUp();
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
    // Owned and selected before the avatar is made, because the avatar takes its first hat from
    // the save state.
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
    // The children are counted after a frame, which gives the replaced hat time to go.
    RunFrames(1);
    ASSERT_EQ(avatar->hatParent->childCount(), 1);
    EXPECT_EQ(avatar->hatParent->GetChild(0)->gameObject()->name, "hat_none_preview");
    // Index 1 has to lead to hat_party although this test never selected that hat in the save
    // state.
    avatar->hatIndex = 1;
    avatar->SetHat();
    RunFrames(1);
    ASSERT_EQ(avatar->hatParent->childCount(), 1);
    EXPECT_EQ(avatar->hatParent->GetChild(0)->gameObject()->name, "hat_party_preview");
}

}  // namespace
