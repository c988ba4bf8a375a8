#pragma once
#include <string>
#include <vector>

#include "foundation/anim/Animer.h"
#include "platform/ui/Graphic.h"

class TabButtoner;

// The cards tabs of the standard pre-level screen: one, two or four cards.
class UI_PreLevel_CardsPlayed : public eng::Behaviour {
public:
    static constexpr int kTabGroup = 1;

    std::vector<eng::Ref<eng::GameObject>> cardsGraphicGOs;
    std::vector<eng::Ref<KXAnim::Animer>> cardGraphicAppearAnimers;
    eng::Ref<eng::Text> titleText;

    // Binds the tab group and selects the saved tab, which runs TabClicked.
    void InitFromController();
    void TabClicked(TabButtoner* tab);

protected:
    static bool IsTitledTab(int tab) { return tab >= 0 && tab <= 2; }
    virtual int SavedTab() const;
    // Writes the choice of tab index into the save state.
    virtual void SaveTab(int tab);
    // The title of tabs 0..2.
    virtual const char* Title(int tab) const;
};
