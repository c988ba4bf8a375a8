/*
 * Shows a story node in a popup through the screen's UI_GenericSetup, either unchanged or retitled
 * as an award with a rendered picture. Both coroutines end at once when the setup is missing, and
 * otherwise wait for ShowStoryline. The award path renders its picture first, into a temporary
 * texture that this object keeps until the next snapshot or its own destruction.
 */
#include "foundation/ui/HELPER_StorylinePopups.h"

#include "foundation/anim/RenderTextureObjRenderer.h"
#include "foundation/core/KXUtils.h"
#include "platform/engine/Scene.h"

eng::Routine HELPER_StorylinePopups::ShowPopupCR() {
    UI_GenericSetup* ui = genericUI.Get();
    if (!ui) co_return;
    eng::Routine show = ui->ShowStoryline(testNode, "");
    co_await std::move(show);
}

eng::Routine HELPER_StorylinePopups::WonItemPopupCR() {
    // The title is set on a clone, so testNode keeps its own.
    StorylineNode node = testNode.Clone();
    const ConsumableItemDef* consumable = wonItem.IsConsumable() ? wonItem.consumableAsset.Get() : nullptr;
    UI_GenericSetup* ui = genericUI.Get();
    if (!consumable || !ui) co_return;
    node.SetTitleText("Awarded: " + consumable->ui_Title);
    auto picture = Take3DItemSnapshot(wonItem.threeDeePrefab, 0);
    // The popup gets the picture by name, or "" if none was rendered.
    eng::Routine show = ui->ShowStoryline(node, picture ? picture->name : "");
    co_await std::move(show);
}

// The index spreads the models along x: 0 stands at 1000, 2 at 3000.
std::shared_ptr<eng::RenderTexture> HELPER_StorylinePopups::Take3DItemSnapshot(const std::string& threeDeePrefab,
                                                                               int index) {
    eng::GameObject* go = eng::Instantiate(eng::PrefabRegistry::Get(threeDeePrefab));
    if (!go) return nullptr;
    // Far from the screen and from other snapshots' models.
    go->transform()->SetPosition({1000.0f * static_cast<float>(index) + 1000.0f, 10000.0f, 0.0f});
    auto* model = go->GetComponent<RenderTextureObjRenderer>();
    if (!model) return nullptr;
    // Only one snapshot is held at a time, so taking another gives up the texture returned before.
    if (snapshot_) eng::RenderTexture::ReleaseTemporary(snapshot_);
    snapshot_ = eng::RenderTexture::GetTemporary(kSnapshotSize, kSnapshotSize, 24,
                                                 KXUtils::GetSmallestSupportedRenderTextureFormat());
    model->DisableCamera();
    model->TakeSnapshot(snapshot_);
    return snapshot_;
}

void HELPER_StorylinePopups::OnDestroy() {
    if (snapshot_) eng::RenderTexture::ReleaseTemporary(snapshot_);
    snapshot_.reset();
}
