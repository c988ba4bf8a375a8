#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "foundation/anim/Animer_Instance.h"
#include "foundation/ui/ButtonerDef.h"
#include "foundation/ui/GuiSkinImageItem.h"

// The animated button. A tap runs the callback, then plays the click sound and the click
// animation; taps during the click animation are ignored. Screens assign clickedCallback (or the
// int callback) and write isInteractable; greying is a separate call.
class Buttoner : public Animer_Base {
public:
    static constexpr uint32_t greyHexRGBA = 0x8E8E8EFF;

    bool isInteractable = true;
    bool isBeingClicked = false;
    std::unique_ptr<Animer_Instance> animerInstance_clicked;
    std::unique_ptr<Animer_Instance> animerInstance_highlight;
    eng::Ref<GuiSkinImageItem> backgroundSkinItem;
    eng::Ref<GuiSkinImageItem> highlightSkinItem;
    DefRef<ButtonerDef> buttonDef;
    eng::Color oldColor1 = eng::Color::white();
    eng::Color oldColor2 = eng::Color::white();
    bool isShowing = true;
    std::function<void(int)> clickedCallbackInt;
    std::function<void()> clickedCallback;
    int clickedCallbackVariableInt = 0;

    bool HandlesPointer() const override { return true; }
    bool HandlesDrag() const override { return false; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnPointerClick(const eng::PointerEventData&) override;

    void DoClickedCallback();
    void StartHighlightAnimIfYouCan();
    void SetInteractableAndNotGreyed(bool interactable);
    void SetInteractable_IgnoreGrey(bool interactable) { isInteractable = interactable; }
    void SetGrey();
    void RevertGrey();
    void AddButton(std::function<void()> callback) { clickedCallback = std::move(callback); }
    void AddButton(std::function<void(int)> callback, int value);
    static GuiSkin* Skin() { return GuiSkinImageItem::Skin(); }
    void SetDef();
    void GetColors();
    bool IsUsingHighlight() const;
    bool IsDefAssigned() const { return buttonDef.IsSet(); }
    // Authoring: the skin item on the button's own object becomes the background item.
    void ApplyTypeDef();
    void SetBGSkinImageItem();

private:
    static eng::Image* ImageOf(const eng::Ref<GuiSkinImageItem>& item);
};
