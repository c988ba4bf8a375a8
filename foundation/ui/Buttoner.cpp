/*
 * Runs an animated button's tap and its idle highlight. OnPointerClick invokes the callback, plays
 * the sound and starts the click animation; Update advances that animation to its end and then
 * restarts the highlight. isBeingClicked is the state they share: it blocks further taps and picks
 * which of the two animations Update advances. Awake records the image colours that RevertGrey
 * restores, and Start builds the animation instances.
 */
#include "foundation/ui/Buttoner.h"

#include "foundation/audio/AudioSys.h"
#include "foundation/core/KXUtils.h"
#include "foundation/core/PrefabDB.h"
#include "platform/engine/Time.h"

namespace {
std::vector<Animer_PresetStream>* StreamsOf(const DefRef<Animer_Preset>& preset) {
    auto* p = preset.Get();
    return p ? &p->animStreams : nullptr;
}
}  // namespace

// Prefers the item's own image reference and falls back to an Image component beside the item;
// null when the item itself is gone.
eng::Image* Buttoner::ImageOf(const eng::Ref<GuiSkinImageItem>& item) {
    auto* i = item.Get();
    if (!i) return nullptr;
    if (auto* img = i->image.Get()) return img;
    return i->GetComponent<eng::Image>();
}

void Buttoner::Awake() {
    isShowing = true;
    isBeingClicked = false;
    GetColors();
    SetDef();
}

void Buttoner::Start() {
    ButtonerDef* def = buttonDef.Get();
    animerInstance_clicked = std::make_unique<Animer_Instance>();
    animerInstance_clicked->InitFromController(this, def ? StreamsOf(def->anim_clicked) : nullptr, 1, 1);
    if (IsUsingHighlight()) {
        animerInstance_highlight = std::make_unique<Animer_Instance>();
        // def cannot be null here, because IsUsingHighlight is true only when the definition
        // resolves and its highlight preset is set.
        animerInstance_highlight->InitFromController(this, StreamsOf(def->anim_highlight), 1, 1);
    }
    // A press that came before this first frame (a button made the frame before) had no animation
    // to play yet; play it now, or the press would never end and the button take no further taps.
    if (isBeingClicked)
        animerInstance_clicked->PlayAnimer();
    else
        StartHighlightAnimIfYouCan();
}

void Buttoner::Update() {
    float dt = eng::Time::deltaTime();
    if (isBeingClicked) {
        if (animerInstance_clicked) animerInstance_clicked->UpdateFromController(dt);
        // A missing instance counts as finished, so a press without an animation still ends.
        if (!animerInstance_clicked || animerInstance_clicked->HaveAllFinished()) {
            isBeingClicked = false;
            StartHighlightAnimIfYouCan();
        }
    } else if (animerInstance_highlight) {
        animerInstance_highlight->UpdateFromController(dt);
    }
}

void Buttoner::OnPointerClick(const eng::PointerEventData&) {
    if (!isShowing || !isInteractable || isBeingClicked) return;
    // The callback may destroy this button, so a reference is taken first and tested afterwards,
    // before any member is read again.
    eng::Ref<Buttoner> self(this);
    DoClickedCallback();
    if (!self) return;
    ButtonerDef* def = buttonDef.Get();
    if (def && def->playClickedSound) {
        AudioPlayerDef* sound = def->clickedAudioDef.Get();
        // The definition's own sound wins, then the generic one named in PrefabDB; if neither is
        // found the tap is silent.
        if (!sound)
            if (auto* db = PrefabDB::Get()) sound = DefLibrary<AudioPlayerDef>::Find(db->genericButtonSound);
        if (sound) sound->Play();
    }
    isBeingClicked = true;
    if (animerInstance_clicked) animerInstance_clicked->PlayAnimer();
}

void Buttoner::DoClickedCallback() {
    // The int callback takes precedence when both are set. Each is copied before the call, because
    // it may replace itself or destroy the button while it runs.
    if (clickedCallbackInt) {
        auto cb = clickedCallbackInt;
        cb(clickedCallbackVariableInt);
    } else if (clickedCallback) {
        auto cb = clickedCallback;
        cb();
    }
}

void Buttoner::StartHighlightAnimIfYouCan() {
    if (!isBeingClicked && animerInstance_highlight) animerInstance_highlight->PlayAnimer();
}

bool Buttoner::IsUsingHighlight() const {
    ButtonerDef* def = buttonDef.Get();
    return def && def->anim_highlight.IsSet();
}

void Buttoner::SetInteractableAndNotGreyed(bool interactable) {
    isInteractable = interactable;
    if (interactable)
        RevertGrey();
    else
        SetGrey();
}

void Buttoner::SetGrey() {
    // Both images get the same opaque grey: 0x8E is 142 of 255 in each colour channel.
    eng::Color grey = KXUtils::UintHexRGBAToColor(greyHexRGBA);
    if (auto* img = ImageOf(backgroundSkinItem)) img->color = grey;
    if (auto* img = ImageOf(highlightSkinItem)) img->color = grey;
}

void Buttoner::RevertGrey() {
    if (auto* img = ImageOf(backgroundSkinItem)) img->color = oldColor1;
    if (auto* img = ImageOf(highlightSkinItem)) img->color = oldColor2;
}

void Buttoner::AddButton(std::function<void(int)> callback, int value) {
    clickedCallbackInt = std::move(callback);
    clickedCallbackVariableInt = value;
}

void Buttoner::GetColors() {
    if (auto* img = ImageOf(backgroundSkinItem)) oldColor1 = img->color;
    if (auto* img = ImageOf(highlightSkinItem)) oldColor2 = img->color;
}

void Buttoner::SetDef() {
    if (!Skin()) return;
    ButtonerDef* def = buttonDef.Get();
    if (!def) return;
    // An unset skin type in the definition leaves the item's own type alone.
    if (def->skinType_BG.IsSet())
        if (auto* item = backgroundSkinItem.Get()) {
            item->SetSkinType(def->skinType_BG);
            item->ApplySkinToThis();
        }
    if (def->skinType_Highlight.IsSet())
        if (auto* item = highlightSkinItem.Get()) item->SetSkinType(def->skinType_Highlight);
}

void Buttoner::SetBGSkinImageItem() {
    auto* item = GetComponent<GuiSkinImageItem>();
    // An item already on this object is reused, so repeated calls do not add a second one.
    if (!item) item = gameObject()->AddComponent<GuiSkinImageItem>();
    backgroundSkinItem = item;
}

void Buttoner::ApplyTypeDef() {
    SetBGSkinImageItem();
    SetDef();
}
