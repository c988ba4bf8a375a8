/*
 * Builds two popup templates in code, the new-feature overlay and the storyline popup, and
 * registers each builder under a name. A builder makes the widgets, hands them to the fields of
 * the popup's component and returns the root object. Titles, info texts and pictures start blank
 * and have to be filled in before a popup has something to say.
 */
#include "progression/scenes/ProgressionPopupsContent.h"

#include <string>

#include "foundation/scenes/GenericUIContent.h"
#include "foundation/ui/Buttoner.h"
#include "platform/ui/Graphic.h"
#include "progression/UI_NewGameFeature_Overlay.h"
#include "progression/UI_StorylinePopup.h"

using namespace eng;
using namespace GenericUIContent;

namespace {

GameObject* BuildNewFeature() {
    Transform* panel = nullptr;
    auto* root = PopupRoot("NewGameFeatureOverlay", {900, 1000}, panel);
    // The dim image sits on the root itself, so it is drawn behind the panel although it is added
    // after it.
    AddImage(root, "", kDim);
    auto* overlay = root->AddComponent<UI_NewGameFeature_Overlay>();
    overlay->textTitle = MakeText("Title", panel, "", {0, 400}, {800, 120}, 52);
    overlay->image = AddImage(Centred("Picture", panel, {0, 120}, {500, 400}), "", Color::white(), false);
    overlay->textInfo = MakeText("Info", panel, "", {0, -200}, {800, 200}, 36);
    overlay->buttonOK = MakeButton("OKButton", panel, "OK", {0, -400});
    return root;
}

GameObject* BuildStorylinePopup() {
    auto* root = Stretched("StorylinePopup");
    auto* popup = root->AddComponent<UI_StorylinePopup>();
    auto* inner = Centred("Inner", root->transform(), {0, 0}, {900, 1000});
    AddImage(inner, "UI/story_panel", kPanel);
    // Everything visible hangs under this object, so it can be hidden or moved as one while the
    // component stays active on the root.
    popup->innerGO = inner;
    popup->textTitle = MakeText("Title", inner->transform(), "", {0, 400}, {800, 120}, 52);
    popup->rawImage = Centred("Picture", inner->transform(), {0, 130}, {500, 360})->AddComponent<RawImage>();
    popup->rawImage->raycastTarget = false;
    popup->textInfo = MakeText("Info", inner->transform(), "", {0, -170}, {800, 240}, 36);
    popup->buttonOK = MakeButton("OKButton", inner->transform(), "OK", {0, -400});
    return root;
}

}  // namespace

void ProgressionPopupsContent::Register() {
    RegisterTemplate("genericNewGameFeatureOverlay", BuildNewFeature);
    RegisterTemplate("storylinePopup", BuildStorylinePopup);
}
