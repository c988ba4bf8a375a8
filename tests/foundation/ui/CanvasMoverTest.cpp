/*
 * Checks that CanvasMover levels a tilted canvas and takes its render mode from one flag.
 */
#include "foundation/ui/CanvasMover.h"

#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "tests/support/TestWorld.h"

using namespace eng;

namespace {

class CanvasMoverTest : public TestWorld {
protected:
    Canvas* Make(bool useCamera) {
        ConstructionScope scope;
        auto* go = GameObject::Create("Canvas");
        auto* canvas = go->AddComponent<Canvas>();
        // The tilt gives the mover something to undo, as a new canvas would pass the identity
        // check by itself.
        go->transform()->SetRotation(Quaternion::Euler(0, 0, 30));
        // Set inside the scope, before the mover wakes and reads it.
        go->AddComponent<CanvasMover>()->use_ScreenSpace_Camera = useCamera;
        return canvas;
    }
};

TEST_F(CanvasMoverTest, TheCanvasIsStraightenedAndDrawnAsAsked) {
    for (bool useCamera : {true, false}) {
        Canvas* canvas = Make(useCamera);
        EXPECT_EQ(canvas->transform()->rotation(), Quaternion::identity());
        EXPECT_EQ(canvas->renderMode,
                  useCamera ? Canvas::RenderMode::ScreenSpaceCamera : Canvas::RenderMode::ScreenSpaceOverlay);
    }
}

}  // namespace
