/*
 * Declares a tab that belongs to a group by number and is picked within it by index. The static
 * methods work on a whole group, while Select changes one tab and leaves its neighbours as they
 * are. Each tab carries its own copy of the group's callback and clickable flag.
 */
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "foundation/anim/Animer.h"
#include "foundation/audio/AudioPlayerDef.h"

// One tab of a numbered tab group. Group operations act on the tabs of that group among the
// active objects of the loaded scenes.
class TabButtoner : public Animer_Base {
public:
    // None means not yet decided: it lets the next Select take full effect in either direction.
    enum class State { Selected = 0, Deselected = 1, None = 2 };

    DefRef<Animer_Preset> anim_selected;
    // Played along with the preset animation on selection; empty references are skipped.
    std::vector<eng::Ref<KXAnim::Animer>> extraAnimers_selected;
    DefRef<Animer_Preset> anim_deselected;
    std::vector<eng::Ref<KXAnim::Animer>> extraAnimers_deselected;
    int tabGroup = 0;
    // Compared with the index given to the group calls; tabs that share an index are selected
    // together.
    int inGroupIndex = 0;
    DefRef<AudioPlayerDef> clickedAudioDef;
    bool reorderInHierarchy = false;
    // Active while the tab is selected; may be empty.
    eng::Ref<eng::GameObject> linkedPanelGO;
    eng::Ref<eng::Text> labelText;
    std::unique_ptr<Animer_Instance> animerInstance_selected;
    std::unique_ptr<Animer_Instance> animerInstance_deselected;
    // Blocks clicks only; Select and the group calls still work when it is false.
    bool isClickable = true;
    bool hasInitialized = false;
    State state = State::None;
    std::function<void(TabButtoner*)> groupClickedCallback;

    bool HandlesPointer() const override { return true; }
    bool HandlesDrag() const override { return false; }

    void Awake() override { hasInitialized = false; }
    void Start() override { DoInit(); }
    void Update() override;
    void OnPointerClick(const eng::PointerEventData&) override;

    // Once per tab: Deselected, both instances built, nothing played.
    void DoInit();
    void InitFromController() { DoInit(); }
    void Select(bool show);

    static std::vector<TabButtoner*> GroupTabs(int group);
    static void StartAllTabs(int group);
    static void InitGroupAndSetTab(int group, int initialIndex);
    static void SetSelectedTabButDontCallBack(int group, int index);
    static void SetGroupClickedCallback(int group, std::function<void(TabButtoner*)> callback);
    static void SetGroupClickable(int group, bool clickable);
};
