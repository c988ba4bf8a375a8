/*
 * Switches a dot between its looks, plays a start animation on demand, then an end animation and
 * its own removal on a timer.
 */
#include "progression/UI_QuestNodeDot3D.h"

void UI_QuestNodeDot3D::ShowLooks(bool normal, bool finished, bool toDo) {
    if (auto* go = normalGO.Get()) go->SetActive(normal);
    if (auto* go = finishedGO.Get()) go->SetActive(finished);
    if (auto* go = toDoGO.Get()) go->SetActive(toDo);
}

void UI_QuestNodeDot3D::InitFromController() { ShowLooks(false, false, false); }

void UI_QuestNodeDot3D::InitFromTester() { ShowLooks(true, false, false); }

void UI_QuestNodeDot3D::StartPathFromController(int command) {
    // ShowLooks takes finished before to-do, unlike the numbering of Look; a command outside 0 to
    // 2 hides all three.
    ShowLooks(command == Normal, command == Finished, command == ToDo);
    if (auto* a = animerStart.Get()) a->PlayAnimer();
    StartCoroutine(EndCR(eng::Ref<UI_QuestNodeDot3D>(this)));
}

// The routine holds a Ref and tests it after each wait, because the dot may be destroyed
// meanwhile, for instance with its map.
eng::Routine UI_QuestNodeDot3D::EndCR(eng::Ref<UI_QuestNodeDot3D> dot) {
    co_await eng::WaitForSeconds(initialWait);
    if (!dot) co_return;
    if (auto* a = dot->animerEnd.Get()) a->PlayAnimer();
    co_await eng::WaitForSeconds(secondWait);
    if (dot) eng::Destroy(dot->gameObject());
}
