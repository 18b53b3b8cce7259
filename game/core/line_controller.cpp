/*
 * start opens the `set` gate and takes the first list; update then copies the objects' positions
 * into the line each frame.
 */
#include "game/core/line_controller.h"

#include "engine/core/game_object.h"
#include "engine/render/line_renderer.h"

void LineController::start() {
    // Must come before SetUpLines, which returns while this is false.
    set = true;
    SetUpLines(points2);
}

void LineController::SetUpLines(const std::vector<eng::GameObject*>& point) {
    if (!set) return;
    if (lr) lr->setPositionCount(static_cast<int>(point.size()));
    if (&point != &points) points = point;
}

void LineController::update() {
    if (!set || !lr) return;
    // The smaller count keeps both the vertex and the list index in range.
    const int n = lr->positionCount() < static_cast<int>(points.size()) ? lr->positionCount()
                                                                        : static_cast<int>(points.size());
    for (int i = 0; i < n; ++i) {
        // A null entry leaves its vertex as it was.
        if (points[static_cast<size_t>(i)])
            lr->setPosition(i, points[static_cast<size_t>(i)]->transform().position());
    }
}
