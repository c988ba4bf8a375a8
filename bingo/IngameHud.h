/*
 * Declares the HUD as a set of scene references plus a few calls that show panels.
 * InitFromController comes first, since it hides the notices that the Show methods reveal; run
 * after them, it would hide those notices again.
 */
#pragma once
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"

// Forward declarations are enough for the references below; the .cpp includes the full types.
class Buttoner;
class Overlayer;
struct BingoLineDef;
class UI_IngotQuestPattern;

// The game screen's HUD: the development panel, the lost-connection panel, the game-event and
// ingot-pattern notices of the level over, and the prize-upgrade button.
class IngameHud : public eng::Behaviour {
public:
    eng::Ref<Buttoner> debugButton;
    eng::Ref<Buttoner> optionsCloseButton;
    eng::Ref<Overlayer> optionsOverlay;
    eng::Ref<Buttoner> buttonDaubAll;
    eng::Ref<Buttoner> buttonFastCall;
    eng::Ref<eng::GameObject> noInternetGO;
    eng::Ref<eng::GameObject> gameEventGO;
    eng::Ref<eng::Text> gameEventTextTitle;
    eng::Ref<eng::Text> gameEventTextInfo;
    eng::Ref<eng::RawImage> gameEventRawImage;
    eng::Ref<eng::GameObject> patternsGO;
    eng::Ref<eng::Text> patternsTextTitle;
    eng::Ref<eng::Text> patternsTextInfo;
    eng::Ref<UI_IngotQuestPattern> patternsImage;
    eng::Ref<Buttoner> buttonUpgradePrize;
    eng::Ref<eng::Image> prizeUpgradeImage;
    eng::Ref<eng::Text> prizeUpgradeText;

    void InitFromController();
    void ShowGameEvent(const std::string& title, const std::string& info);
    void ShowPatternInfo(const std::string& title, const std::string& info, const BingoLineDef* pattern);
    void ShowNoInternet();
    void NoInternet_Continue();
    // Hides the debug button, which cuts off that way of opening the options overlay; an overlay
    // already open stays open.
    void StartEndSequence();
};
