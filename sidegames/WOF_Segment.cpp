/*
 * Gives a wheel segment its materials and border, and switches its highlight by the level last
 * set.
 */
#include "sidegames/WOF_Segment.h"

void WOF_Segment::InitFromController(const WOF_SegDef& def, std::shared_ptr<eng::Material> material,
                                     std::shared_ptr<eng::Material> overlay) {
    segDef = def;
    if (auto* mr = meshRenderer.Get(); mr && material) mr->SetSharedMaterial(std::move(material));
    if (auto* mr = overlayMeshRenderer.Get(); mr && overlay) mr->SetSharedMaterial(std::move(overlay));
    toLevel = 0;
}

void WOF_Segment::SetDividerActive(bool active) {
    if (auto* d = dividerGO.Get()) d->SetActive(active);
}

void WOF_Segment::Update() {
    auto* overlay = overlayMeshRenderer.Get();
    if (!overlay) return;
    // The level is a threshold, not a fade: 0.5 shows the overlay, 0.4 hides it. It takes effect
    // at the segment's next Update.
    const bool on = toLevel >= 0.5f;
    if (overlay->enabled != on) overlay->enabled = on;
}
