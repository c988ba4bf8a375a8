/*
 * Builds the shared front-end pieces (bars, popups, overlays, standard buttons, the loading
 * curtain) in code and registers each builder under a template name. Small helpers create a node
 * with a rect, place it, and attach a picture or text. The Build functions combine these, store
 * the children their component needs in its public fields, and return the root. Register passes
 * the builders to PrefabRegistry through RegisterTemplate and adds the menu background as a scene.
 * The template names are the registry's keys and are separate from the names of the objects built.
 */
#include "foundation/scenes/GenericUIContent.h"

#include <functional>
#include <string>

#include "foundation/anim/Animer.h"
#include "foundation/ui/BackgroundSceneHolder.h"
#include "foundation/ui/Buttoner.h"
#include "foundation/ui/UILoader.h"
#include "foundation/ui/UI_Button_Currency.h"
#include "foundation/ui/UI_ContinuePayButton.h"
#include "foundation/ui/UI_ContinuePayButton_2Currencies.h"
#include "foundation/ui/UI_CurrencyButtonChangePopup.h"
#include "foundation/ui/UI_GenericAreYouSurePopup.h"
#include "foundation/ui/UI_GenericBackground.h"
#include "foundation/ui/UI_GenericBottomBar.h"
#include "foundation/ui/UI_GenericInfoPopup.h"
#include "foundation/ui/UI_GenericSpinner.h"
#include "foundation/ui/UI_GenericTextInputPopup.h"
#include "foundation/ui/UI_GenericTopBar.h"
#include "foundation/ui/UI_Generic_Overlay_BackButton.h"
#include "foundation/ui/UI_Generic_Screen_BackButton.h"
#include "foundation/ui/UI_Generic_Screen_Home.h"
#include "foundation/ui/UI_IngameNotification.h"
#include "foundation/ui/UI_InternetTestPanel.h"
#include "foundation/ui/UI_LogPanel.h"
#include "foundation/ui/UI_PurchaseFailedPopup.h"
#include "foundation/ui/UI_PurchaseSuccessPopup.h"
#include "foundation/ui/UI_StandardButton.h"
#include "foundation/ui/UI_StandardButtonInfoOverlay.h"
#include "foundation/ui/UI_StandardButton_TextOverlay.h"
#include "foundation/ui/UI_StandardPopupContainer.h"
#include "foundation/ui/TabButtoner.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/engine/Scene.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Selectable.h"

using namespace eng;

namespace GenericUIContent {

// The RectTransform is added at once because the placing helpers below hand the node straight to
// AsRect.
GameObject* Node(const std::string& name, Transform* parent) {
    auto* go = GameObject::Create(name, parent);
    go->AddComponent<RectTransform>();
    return go;
}
GameObject* Stretched(const std::string& name, Transform* parent) {
    auto* go = Node(name, parent);
    AsRect(go)->Stretch();
    return go;
}
// Anchors and pivot all sit at the middle, so position is the distance from the parent's centre to
// the node's centre, with y upwards. On a 900 by 600 panel, {-200, -170} lies 200 left of the
// middle and 170 below it, 130 above the lower edge.
GameObject* Centred(const std::string& name, Transform* parent, Vector2 position, Vector2 size) {
    auto* go = Node(name, parent);
    AsRect(go)->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    return go;
}
// Pass false for raycast on pictures that are only decoration; otherwise they take the touches
// meant for what lies under them.
Image* AddImage(GameObject* go, const std::string& sprite, Color color, bool raycast) {
    auto* img = go->AddComponent<Image>();
    img->sprite = sprite;
    img->color = color;
    img->raycastTarget = raycast;
    return img;
}
// Text never takes touches, so a label drawn over a button leaves the press to the button's
// picture. The colour is not set here; a caller that needs a certain one sets it afterwards, as
// BuildTextInput does.
Text* AddText(GameObject* go, const std::string& text, int fontSize) {
    auto* t = go->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->alignment = TextAnchor::MiddleCenter;
    t->raycastTarget = false;
    return t;
}
Text* MakeText(const std::string& name, Transform* parent, const std::string& text, Vector2 position, Vector2 size,
               int fontSize) {
    return AddText(Centred(name, parent, position, size), text, fontSize);
}
// A popup root that fills its container, with its content panel in the middle.
GameObject* PopupRoot(const std::string& name, Vector2 panelSize, Transform*& panel) {
    auto* root = Stretched(name);
    auto* p = Centred("Panel", root->transform(), {0, 0}, panelSize);
    AddImage(p, "UI/popup_panel", kPanel);
    // The panel goes back through the reference, overwriting what the caller passed in. Callers
    // must therefore make this call before they add children to the panel.
    panel = p->transform();
    return root;
}

// An animated button with a label.
Buttoner* MakeButton(const std::string& name, Transform* parent, const std::string& label, Vector2 position,
                     Vector2 size) {
    auto* go = Centred(name, parent, position, size);
    AddImage(go, "UI/button");
    auto* b = go->AddComponent<Buttoner>();
    b->buttonDef = "ButtonDef_Standard";
    // Runs once the picture and the buttonDef are in place, the same order as in
    // BuildStandardButton.
    b->SetBGSkinImageItem();
    // An empty label makes no Label child at all, rather than one with empty text.
    if (!label.empty()) AsRect(AddText(Node("Label", go->transform()), label)->gameObject())->Stretch();
    return b;
}

void TabRow(Transform* parent, int group, const std::vector<std::string>& labels, float y, Vector2 size, float step,
            int fontSize) {
    // Centres the row on x = 0. Three labels with a step of 200 give first = -0.5 * 200 * 2 =
    // -200, so the tabs stand at -200, 0 and 200; a single label stands at 0. With no labels the
    // unsigned subtraction wraps to a huge number, but the loop then does not run and the value is
    // not used.
    const float first = -0.5f * step * static_cast<float>(labels.size() - 1);
    for (size_t i = 0; i < labels.size(); ++i) {
        auto* tabGO = Centred("Tab" + std::to_string(i), parent, {first + step * static_cast<float>(i), y}, size);
        AddImage(tabGO, "UI/tab", Color(0.3f, 0.4f, 0.6f, 1));
        auto* tab = tabGO->AddComponent<TabButtoner>();
        // The tabs of a row share the group number and differ by index, counted from 0 in label
        // order. Two rows on one screen need different group numbers to stay apart.
        tab->tabGroup = group;
        tab->inGroupIndex = static_cast<int>(i);
        tab->anim_selected = "Anim_TabSelected";
        tab->anim_deselected = "Anim_TabDeselected";
        tab->labelText = AddText(Stretched("Label", tabGO->transform()), labels[i], fontSize);
    }
}

// Returns the scroll view with an empty content node. Rows belong under scroll->content, where the
// layout group stacks them, and not under the view itself.
ScrollRect* VerticalList(Transform* parent, Vector2 position, Vector2 size, float spacing) {
    auto* view = Centred("List", parent, position, size);
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    auto* content = Node("Content", view->transform());
    // The content is anchored along the view's top edge with its pivot at the top middle: its
    // width follows the view, and added height extends downwards from the top.
    AsRect(content)->Place({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    auto* layout = content->AddComponent<VerticalLayoutGroup>();
    layout->spacing = spacing;
    layout->childAlignment = TextAnchor::UpperCenter;
    // The content starts with no height, so the fitter has to give it the height its rows ask for.
    // Three rows of 100 with a spacing of 10 need 320; without the fitter there would be nothing
    // to scroll over.
    content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = AsRect(content);
    return scroll;
}

}  // namespace GenericUIContent

namespace {

using namespace GenericUIContent;

// Not registered as a template of its own; BuildUILoader passes it to the loader as a prefab.
GameObject* BuildEventSystem() {
    auto* go = GameObject::Create("EventSystem");
    go->AddComponent<EventSystem>();
    return go;
}

GameObject* BuildUILoader() {
    // The loader component sits on the root and the curtain is a child, so switching the curtain's
    // object off does not switch off the loader.
    auto* root = Stretched("UILoader");
    auto* curtain = Stretched("Curtain", root->transform());
    auto* canvas = curtain->AddComponent<Canvas>();
    curtain->AddComponent<CanvasScaler>();
    auto* group = curtain->AddComponent<CanvasGroup>();
    AddImage(curtain, "UI/loading_curtain", Color(0.05f, 0.05f, 0.1f, 1));
    MakeText("LoadingText", curtain->transform(), "Loading...", {0, 0}, {600, 120}, 56);
    auto* fade = curtain->AddComponent<KXAnim::Animer>();
    // Started on awake, the fade would take the curtain away as soon as it is created. It waits to
    // be started through overlayDisappearAnimer.
    fade->startOnAwake = false;
    fade->streamType = KXAnim::Animer::StreamType::Preset;
    fade->presetAsset = "Anim_PanelDisappear";
    // The fade works on the group, so the curtain picture and the loading text fade together.
    fade->canvasGroup = group;
    auto* loader = root->AddComponent<UILoader>();
    loader->canvas = canvas;
    loader->overlayDisappearAnimer = fade;
    loader->appearDisappearTime = 0.2f;
    // Handed over as a name and a builder function, so no event system is created while the loader
    // is being built.
    loader->eventSystemPrefab = Prefab{"EventSystem", BuildEventSystem};
    return root;
}

GameObject* BuildBackground() {
    auto* root = Stretched("GenericBackground");
    // The backdrop takes no touches, unlike the popup background below.
    AddImage(root, "UI/background", Color(0.1f, 0.25f, 0.45f, 1), false);
    root->AddComponent<UI_GenericBackground>();
    return root;
}

GameObject* BuildPopupBackground() {
    auto* root = Stretched("PopupBackground");
    AddImage(root, "", kDim);  // takes the touches meant for what lies behind the popup
    return root;
}

// A bar along the top or the bottom edge, with its two end markers on its middle line.
template <class Bar>
GameObject* BuildBar(const std::string& name, bool top) {
    // Bar can be any component type that has innerGO, innerGO_VIP and endMarkers; both bars share
    // this layout and differ in edge, sprites and type.
    const float h = 220;
    auto* root = Node(name);
    // Anchors run the full width of one edge and the pivot lies on that same edge. For the top bar
    // the y values are all 1, so it hangs down 220 from the top; for the bottom bar they are all
    // 0, so it rises 220 from the bottom. The width of 0 adds nothing to the anchored width.
    AsRect(root)->Place({0, top ? 1.0f : 0.0f}, {1, top ? 1.0f : 0.0f}, {0.5f, top ? 1.0f : 0.0f}, {0, 0}, {0, h});
    auto* bar = root->AddComponent<Bar>();
    auto* frame = Stretched("Frame", root->transform());
    AddImage(frame, top ? "UI/bar_top" : "UI/bar_bottom", kPanel, false);
    auto* vip = Stretched("FrameVIP", root->transform());
    AddImage(vip, top ? "UI/bar_top_vip" : "UI/bar_bottom_vip", Color(0.4f, 0.3f, 0.05f, 1), false);
    // Both frames fill the same area, so the VIP one starts hidden; the bar holds a reference to
    // each.
    vip->SetActive(false);
    bar->innerGO = frame;
    bar->innerGO_VIP = vip;
    // The left marker at -430 is added first and the right one at 430 second, so index 0 in
    // endMarkers is the left end.
    for (int i = 0; i < 2; ++i)
        bar->endMarkers.emplace_back(
            AsRect(Centred("Marker" + std::to_string(i), root->transform(), {i == 0 ? -430.0f : 430.0f, 0}, {20, 20})));
    return root;
}

GameObject* BuildTopBar() {
    auto* root = BuildBar<UI_GenericTopBar>("GenericTopBar", true);
    // BuildBar returns only the root, so the bar component it added is fetched again to receive
    // the title.
    root->GetComponent<UI_GenericTopBar>()->titleText =
        MakeText("Title", root->transform(), "", {0, 0}, {500, 120}, 56);
    return root;
}

GameObject* BuildBottomBar() { return BuildBar<UI_GenericBottomBar>("GenericBottomBar", false); }

GameObject* BuildPopupContainer() {
    auto* root = Stretched("PopupContainer");
    root->AddComponent<UI_StandardPopupContainer>();
    return root;
}

GameObject* BuildLogPanel() {
    auto* root = Stretched("LogPanel");
    auto* panel = root->AddComponent<UI_LogPanel>();
    auto* inner = Centred("Inner", root->transform(), {0, -600}, {1000, 500});
    // The log lies over the lower part of the screen without taking touches, so what is under it
    // can still be pressed.
    AddImage(inner, "", kDim, false);
    panel->innerGO = inner;
    panel->textInfo = AddText(Stretched("LogText", inner->transform()), "", 24);
    // Replaces the centring set by AddText. Text anchored at the lower left keeps its last lines
    // at the panel's bottom edge when there are more lines than fit.
    panel->textInfo->alignment = TextAnchor::LowerLeft;
    return root;
}

GameObject* BuildInternetTestPanel() {
    auto* root = Stretched("InternetTestPanel");
    auto* panel = root->AddComponent<UI_InternetTestPanel>();
    auto* inner = Stretched("Inner", root->transform());
    // This picture fills the screen and takes touches, so the screen behind cannot be used while
    // the panel shows. It belongs to inner, so hiding inner also lets the touches through again.
    AddImage(inner, "", kDim);
    Transform* box = Centred("Panel", inner->transform(), {0, 0}, {900, 800})->transform();
    AddImage(box->gameObject(), "UI/popup_panel", kPanel);
    MakeText("Title", box, "Connection problem", {0, 300}, {800, 100}, 52);
    panel->textInfo = MakeText("ErrorText", box, "", {0, 150}, {800, 160}, 28);
    // The three buttons stand 150 apart, at -20, -170 and -320, inside a box whose lower edge is
    // at -400. A fourth one would need a taller box.
    panel->buttonerRetry = MakeButton("RetryButton", box, "Retry", {0, -20});
    panel->buttonerShowInfo = MakeButton("InfoButton", box, "Show info", {0, -170});
    panel->buttonerQuit = MakeButton("QuitButton", box, "Quit", {0, -320});
    panel->innerGO = inner;
    return root;
}

GameObject* BuildSpinner() {
    auto* root = Stretched("Spinner");
    // Dims the whole screen and takes its touches for as long as the spinner is up.
    AddImage(root, "UI/spinner", kDim);
    root->AddComponent<UI_GenericSpinner>();
    MakeText("WaitText", root->transform(), "Please wait...", {0, 0}, {600, 120}, 48);
    return root;
}

// Has the same build as the spinner but carries no component of its own, so it is only a picture
// and a text.
GameObject* BuildLoadingOverlay() {
    auto* root = Stretched("LoadingOverlay");
    AddImage(root, "UI/loading", kDim);
    MakeText("LoadingText", root->transform(), "Loading...", {0, 0}, {600, 120}, 48);
    return root;
}

GameObject* BuildAreYouSure() {
    Transform* panel = nullptr;
    // Fills panel, which the title and both buttons need as their parent.
    auto* root = PopupRoot("AreYouSurePopup", {900, 600}, panel);
    auto* popup = root->AddComponent<UI_GenericAreYouSurePopup>();
    popup->textTitle = MakeText("Title", panel, "", {0, 150}, {800, 200}, 48);
    popup->buttonYes = MakeButton("YesButton", panel, "Yes", {-200, -170});
    popup->buttonNo = MakeButton("NoButton", panel, "No", {200, -170});
    return root;
}

GameObject* BuildTextInput() {
    Transform* panel = nullptr;
    auto* root = PopupRoot("TextInputPopup", {900, 700}, panel);
    auto* popup = root->AddComponent<UI_GenericTextInputPopup>();
    popup->textTitle = MakeText("Title", panel, "", {0, 220}, {800, 150}, 48);
    auto* field = Centred("Input", panel, {0, 30}, {760, 120});
    AddImage(field, "UI/input_field", Color::white());
    auto* input = field->AddComponent<InputField>();
    auto* label = AddText(Stretched("Text", field->transform()), "", 40);
    // AddText sets no colour, and the field behind this text is white.
    label->color = Color::black();
    // The input field shows what is typed through this label, so the label has to exist before it
    // is assigned here.
    input->textComponent = label;
    popup->inputField = input;
    popup->buttonYes = MakeButton("OKButton", panel, "OK", {-200, -220});
    popup->buttonNo = MakeButton("CancelButton", panel, "Cancel", {200, -220});
    return root;
}

GameObject* BuildInfoPopup() {
    auto* root = Stretched("InfoPopup");
    auto* popup = root->AddComponent<UI_GenericInfoPopup>();
    // The order matters: entry i of infoPanels, textTitles and textTexts belongs to the same
    // panel, with 0 for info, 1 for warning and 2 for error. A new kind needs an entry in both
    // arrays and a higher loop limit.
    const char* names[] = {"InfoPanel", "WarningPanel", "ErrorPanel"};
    const char* sprites[] = {"UI/info_panel", "UI/warning_panel", "UI/error_panel"};
    for (int i = 0; i < 3; ++i) {
        // All the panels lie on the same spot and are still active when this builder returns.
        auto* p = Centred(names[i], root->transform(), {0, 0}, {900, 500});
        AddImage(p, sprites[i], kPanel);
        popup->infoPanels.emplace_back(p);
        popup->textTitles.emplace_back(MakeText("Title", p->transform(), "", {0, 140}, {800, 120}, 48));
        popup->textTexts.emplace_back(MakeText("Text", p->transform(), "", {0, -60}, {800, 240}, 36));
    }
    return root;
}

GameObject* BuildToast() {
    auto* root = Stretched("IngameNotification");
    auto* toast = root->AddComponent<UI_IngameNotification>();
    // The root has no picture, so touches outside this 1000 by 360 panel pass through to the
    // screen. The panel's centre lies 600 above the middle.
    auto* panel = Centred("Panel", root->transform(), {0, 600}, {1000, 360});
    AddImage(panel, "UI/toast", kPanel);
    auto* group = panel->AddComponent<CanvasGroup>();
    toast->textTitle = MakeText("Title", panel->transform(), "", {0, 110}, {900, 90}, 44);
    toast->textBody = MakeText("Body", panel->transform(), "", {0, 0}, {900, 120}, 32);
    toast->buttonClose = MakeButton("CloseButton", panel->transform(), "Close", {0, -120}, {260, 90});
    auto* bringOn = panel->AddComponent<KXAnim::Animer>();
    // The appearing animation does not run by itself on creation; the toast reaches it through
    // bringOnAnimer.
    bringOn->startOnAwake = false;
    bringOn->streamType = KXAnim::Animer::StreamType::Preset;
    bringOn->presetAsset = "Anim_PanelAppear";
    // The group covers the panel with its texts and the close button, so they appear as one.
    bringOn->canvasGroup = group;
    toast->bringOnAnimer = bringOn;
    return root;
}

GameObject* BuildHighlight() {
    auto* root = Stretched("HighlightOverlay");
    // Drawn over a button without taking touches, so the highlighted button can still be pressed.
    AddImage(root, "UI/button_highlight", Color(1, 1, 0, 0.5f), false);
    return root;
}

GameObject* BuildInfoOverlay() {
    auto* root = Centred("InfoOverlay", nullptr, {0, 0}, {60, 60});
    auto* badge = root->AddComponent<UI_StandardButtonInfoOverlay>();
    badge->standardButtonOffset = {60, 60, 0};
    // The badge picture and the count both hang under this child. Hiding innerGO therefore hides
    // the two together while the component on the root stays active.
    auto* inner = Stretched("Badge", root->transform());
    AddImage(inner, "UI/badge", Color(0.9f, 0.1f, 0.1f, 1), false);
    badge->infoText = AddText(Stretched("Count", inner->transform()), "", 32);
    badge->innerGO = inner;
    return root;
}

GameObject* BuildTextOverlay() {
    auto* root = Node("TextOverlay");
    // On a standard button, which is 160 high, the text spans from -65 to -15 around the middle,
    // so it stays in the lower half and 15 above the edge.
    AsRect(root)->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -40}, {150, 50});
    root->AddComponent<UI_StandardButton_TextOverlay>()->titleText = AddText(root, "", 30);
    return root;
}

GameObject* BuildCurrencyChange() {
    auto* root = Stretched("CurrencyChangePopup");
    auto* popup = root->AddComponent<UI_CurrencyButtonChangePopup>();
    popup->imagesToReplace.emplace_back(
        AddImage(Centred("Icon", root->transform(), {0, 0}, {80, 80}), "", Color::white(), false));
    auto* anim = root->AddComponent<Animation>();
    // Both clips are only loaded into the component; neither plays when the popup is created.
    anim->playAutomatically = false;
    for (const char* clip : {"currency_increase", "currency_decrease"}) {
        // The clips carry a name and a length but no movement. Each is a separate object, so
        // setting the name of the second does not rename the first.
        auto c = std::make_shared<AnimationClip>();
        c->name = clip;
        c->length = 1;
        anim->AddClip(c);
    }
    popup->anim = anim;
    return root;
}

GameObject* BuildPurchaseSuccess() {
    Transform* panel = nullptr;
    auto* root = PopupRoot("PurchaseSuccessPopup", {800, 400}, panel);
    // The title is fixed text, so the component gets no reference to it.
    root->AddComponent<UI_PurchaseSuccessPopup>();
    MakeText("Title", panel, "Purchase successful", {0, 0}, {700, 120}, 48);
    return root;
}

GameObject* BuildPurchaseFailed() {
    Transform* panel = nullptr;
    auto* root = PopupRoot("PurchaseFailedPopup", {800, 500}, panel);
    auto* popup = root->AddComponent<UI_PurchaseFailedPopup>();
    MakeText("Title", panel, "Purchase failed", {0, 120}, {700, 120}, 48);
    // Only the error text changes from one failure to another, so it is the one text the component
    // gets.
    popup->textError = MakeText("ErrorText", panel, "", {0, -80}, {700, 200}, 28);
    return root;
}

// Which balance a currency button of the bars shows.
CurrencyType CurrencyOfButton(StandardButtonType type) {
    using T = StandardButtonType;
    // The _NoPopup variants show the same balance as their plain forms. Other types answer None,
    // which BuildStandardButton reads as "no counter", so a new currency button shows no amount
    // until it has a case here.
    switch (type) {
        case T::Currency_Coins:
        case T::Currency_Coins_NoPopup: return CurrencyType::Coins;
        case T::Currency_BTokens:
        case T::Currency_BTokens_NoPopup: return CurrencyType::BingoTokens;
        case T::Currency_Powerups:
        case T::Currency_Powerups_NoPopup: return CurrencyType::Powerups;
        case T::Currency_IslandQuest: return CurrencyType::IslandQuestTokens;
        case T::Currency_ForestQuest: return CurrencyType::ForestQuestTokens;
        case T::Currency_CandyQuest: return CurrencyType::CandyQuestTokens;
        case T::Currency_FunFair: return CurrencyType::FunFairTokens;
        case T::Currency_HighRoller: return CurrencyType::HighRoller;
        default: return CurrencyType::None;
    }
}

GameObject* BuildStandardButton(StandardButtonType type) {
    // The type's name is used for both the object and its picture: a type named Back becomes
    // "Button_Back" with the sprite "UI/button_Back". Renaming the enum value changes both.
    const std::string name = ToString(type);
    auto* root = Centred("Button_" + name, nullptr, {0, 0}, {160, 160});
    AddImage(root, "UI/button_" + name);
    auto* b = root->AddComponent<Buttoner>();
    b->buttonDef = "ButtonDef_Standard";
    b->SetBGSkinImageItem();
    root->AddComponent<UI_StandardButton>();
    // Only these three types get a navigation component here; the others leave with just the
    // Buttoner and UI_StandardButton.
    switch (type) {
        case StandardButtonType::Back: root->AddComponent<UI_Generic_Screen_BackButton>(); break;
        case StandardButtonType::CloseOverlay: root->AddComponent<UI_Generic_Overlay_BackButton>(); break;
        case StandardButtonType::Home: root->AddComponent<UI_Generic_Screen_Home>(); break;
        default: break;
    }
    // The price on a paying continue button, above its name.
    if (type == StandardButtonType::Continue_Pay) {
        auto* pay = root->AddComponent<UI_ContinuePayButton>();
        pay->currencyText = MakeText("Price", root->transform(), "", {-20, 30}, {220, 50}, 30);
        pay->currencyImage =
            AddImage(Centred("PriceIcon", root->transform(), {60, 30}, {40, 40}), "", Color::white(), false);
    } else if (type == StandardButtonType::Continue_Pay_2Currencies) {
        // The two prices form rows 40 apart: the first text spans y 30 to 70 and the second -10 to
        // 30, so they meet without overlapping. Each icon shares the y of its price.
        auto* pay = root->AddComponent<UI_ContinuePayButton_2Currencies>();
        pay->currencyText1 = MakeText("Price1", root->transform(), "", {-20, 50}, {150, 40}, 28);
        pay->currencyImage1 =
            AddImage(Centred("PriceIcon1", root->transform(), {60, 50}, {36, 36}), "", Color::white(), false);
        pay->currencyText2 = MakeText("Price2", root->transform(), "", {-20, 10}, {150, 40}, 28);
        pay->currencyImage2 =
            AddImage(Centred("PriceIcon2", root->transform(), {60, 10}, {36, 36}), "", Color::white(), false);
    }
    // Both paying continue types map to None, so a price and a balance counter never land on the
    // same button.
    if (CurrencyType currency = CurrencyOfButton(type); currency != CurrencyType::None) {
        auto* counter = root->AddComponent<UI_Button_Currency>();
        counter->currencyType = currency;
        // Reads "0" until the counter component writes a balance.
        counter->currencyText = MakeText("Amount", root->transform(), "0", {0, 30}, {150, 50}, 32);
    }
    return root;
}

}  // namespace

// Makes a background with a single camera. Further cameras must be added to the cameras list,
// which currentCameraIndex counts through.
GameObject* GenericUIContent::BuildCameraBackground(const std::string& name) {
    auto* root = GameObject::Create(name);
    auto* background = root->AddComponent<BackgroundScene>();
    auto* cam = GameObject::Create("Camera", root->transform())->AddComponent<Camera>();
    background->cameras.emplace_back(cam);
    background->currentCameraIndex = -1;  // the first ShowNextCamera shows camera 0
    return root;
}

void GenericUIContent::RegisterTemplate(const std::string& name, std::function<eng::GameObject*()> build,
                                        std::source_location where) {
    // The location is passed on, so the registry gets the place the caller supplied rather than
    // this line.
    PrefabRegistry::Register({name, std::move(build)}, where);
}

// The template names must match what is asked of the registry letter for letter; nothing here
// checks them. Register only hands over functions, so it builds no objects itself.
void GenericUIContent::Register() {
    RegisterTemplate("uiLoader", BuildUILoader);
    RegisterTemplate("genericBackground", BuildBackground);
    RegisterTemplate("genericPopupBackground", BuildPopupBackground);
    RegisterTemplate("genericTopBar", BuildTopBar);
    RegisterTemplate("genericBottomBar", BuildBottomBar);
    RegisterTemplate("genericPopupContainer", BuildPopupContainer);
    RegisterTemplate("logPanel", BuildLogPanel);
    RegisterTemplate("internetTestPanel", BuildInternetTestPanel);
    RegisterTemplate("genericSpinnerPopup", BuildSpinner);
    RegisterTemplate("loadingOverlay", BuildLoadingOverlay);
    RegisterTemplate("genericAreYouSurePopup", BuildAreYouSure);
    RegisterTemplate("genericTextInputPopup", BuildTextInput);
    RegisterTemplate("genericInfoPopup", BuildInfoPopup);
    RegisterTemplate("genericIngameNotificationPopup", BuildToast);
    RegisterTemplate("genericButtonHighlightedOverlay", BuildHighlight);
    RegisterTemplate("standardButtonInfoOverlay", BuildInfoOverlay);
    RegisterTemplate("standardButtonTextOverlay", BuildTextOverlay);
    RegisterTemplate("currencyChangeButtonPopup", BuildCurrencyChange);
    RegisterTemplate("purchasing_purchasedPopup", BuildPurchaseSuccess);
    RegisterTemplate("purchasing_purchaseFailedPopup", BuildPurchaseFailed);
    // Goes through the enum's own name list, so a new button type gets a template without a change
    // here. None stands for no button and is skipped.
    for (const auto& entry : KXEnumNames(StandardButtonType{})) {
        if (entry.value == StandardButtonType::None) continue;
        // Copied into a local and captured by value, because the builder outlives this pass of the
        // loop and a reference to entry would no longer be valid when it runs.
        StandardButtonType type = entry.value;
        // The key joins the prefix and the enum name, so Back is found as "standardButton_Back".
        RegisterTemplate(std::string("standardButton_") + entry.name, [type] { return BuildStandardButton(type); });
    }
    // This one is a scene and not a template, so the builder's returned root is dropped; the
    // objects it created are what the scene consists of.
    SceneRegistry::Register(BackgroundSceneHolder::menuBackgroundName, [] { BuildCameraBackground("MenuBackground"); });
}
