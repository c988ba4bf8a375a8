#pragma once
#include <memory>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/render/RenderTexture.h"

class RenderTextureObjRenderer;

// Renders the player's dauber into the texture that every card's daubs layer shows; rendered again
// each fixed step so that an animated dauber moves on every card.
class DauberAnimatorController : public eng::Behaviour {
public:
    std::string dauberUniqueID;
    std::shared_ptr<eng::RenderTexture> rt;
    eng::Ref<RenderTextureObjRenderer> dauberRenderer;

    // 256 x 256 for a dauber that covers the whole card, else 128 x 128.
    void InitFromController(const std::string& dauberID);
    void ShowDauber();
    void UpdateFromController();
    void OnDestroy() override;
};
