#pragma once
#include "foundation/anim/Animer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"

// A dot on a quest map's path: one of three looks, shown when the path plays and gone again
// about twenty seconds later.
class UI_QuestNodeDot3D : public eng::Behaviour {
public:
    static constexpr float initialWait = 5;
    static constexpr float secondWait = 15;
    enum Look { Normal = 0, ToDo = 1, Finished = 2 };

    eng::Ref<KXAnim::Animer> animerStart;
    eng::Ref<KXAnim::Animer> animerEnd;
    eng::Ref<eng::GameObject> normalGO;
    eng::Ref<eng::GameObject> finishedGO;
    eng::Ref<eng::GameObject> toDoGO;

    void InitFromController();
    void InitFromTester();
    // 2 the finished look, 1 the to-do look, 0 the normal look.
    void StartPathFromController(int command);

private:
    void ShowLooks(bool normal, bool finished, bool toDo);
    static eng::Routine EndCR(eng::Ref<UI_QuestNodeDot3D> dot);
};
