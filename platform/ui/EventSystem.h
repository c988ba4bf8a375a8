#pragma once
#include <string>
#include <vector>

#include "platform/ui/Graphic.h"

namespace eng {

// The scene's input settings and selection.
class EventSystem : public Behaviour {
public:
    int pixelDragThreshold = 10;
    static EventSystem* current();
    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(GameObject* go) { selected_ = go; }

private:
    Ref<GameObject> selected_;
};

namespace ui {

// Every drawn graphic (active, enabled, under an enabled canvas) in draw order: by the sorting order
// of its drawing layer, then in hierarchy order (a parent before its children, later siblings on top).
std::vector<Graphic*> GraphicsInDrawOrder();

// The one hit test: the topmost active raycast target under a screen point whose canvas groups let
// touches through; none when nothing is hit.
Graphic* RaycastGraphic(Vector2 screenPoint);
GameObject* Raycast(Vector2 screenPoint);

// What a press at a screen point lands on: the UI hit test's target, else the first collider that
// the main camera's ray through the point meets on the camera's layers (3D objects take taps that
// no UI element covers). None when nothing is hit.
GameObject* PointerTarget(Vector2 screenPoint);
// The collider part alone: the object of the first collider on the main camera's ray, or none
// (also without a main camera).
GameObject* RaycastWorld(Vector2 screenPoint);
// Where a world point shows on the screen through the main camera; its x and y without one.
Vector2 WorldToScreenPoint(Vector3 world);

// The object that receives pointer events for a hit: the hit object or its nearest ancestor with an
// enabled behaviour that handles pointers (HandlesDrag for drags).
GameObject* FindPointerHandler(GameObject* hit);
GameObject* FindDragHandler(GameObject* hit);

// The screen centre of an object's rectangle; for an object without one, where its position shows
// through the main camera.
Vector2 ScreenCenter(const GameObject* go);

// Pointer input, dispatched at once (tests and scripted runs call these between frames).
// Each answers the target that was hit (PointerTarget), or none.
GameObject* PointerDown(Vector2 screenPoint);
GameObject* PointerMove(Vector2 screenPoint);  // drags while pressed
GameObject* PointerUp(Vector2 screenPoint);
GameObject* ClickAt(Vector2 screenPoint);  // down then up at one point
// Presses so far in the run, wherever they landed (a touch that begins, hit or not).
size_t PointerDownCount();
// Clicks the centre of the object's rectangle through the hit test, so whatever covers the object
// takes the click instead. Answers what was hit.
GameObject* Click(const GameObject* go);
// Clicks where a world point shows through the main camera (a tile of a 3D card).
GameObject* ClickWorldPoint(Vector3 world);
// True when a click at the object's centre would reach the object or one of its descendants.
bool IsClickable(const GameObject* go);
// Presses at from, moves in steps to to, releases there.
void DragAt(Vector2 from, Vector2 to, int steps = 4);

// Typed text goes to the focused input field; Submit ends its edit.
void TypeText(const std::string& utf8);
void Submit();

// Queued input, dispatched at the frame's input step (the interactive front end uses these).
enum class PointerAction { Down, Move, Up, Click };
void Queue(PointerAction action, Vector2 screenPoint);
size_t QueuedInput();
void ClearQueuedInput();
// Forgets the pointer state (tests start from a released pointer).
void ResetPointer();

}  // namespace ui
}  // namespace eng
