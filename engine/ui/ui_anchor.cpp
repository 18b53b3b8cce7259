/*
 * Works out the size of an anchored item's rectangle once the canvas outgrows its reference.
 */
#include "engine/ui/ui_anchor.h"

#include <algorithm>

#include "engine/ui/canvas.h"

namespace eng {

Vec2 UiAnchor::grownSize(Vec2 size, Vec2 growth) const {
    switch (kind_) {
        case Kind::Point:
            return size;
        case Kind::Stretch:
            return size + growth;
        case Kind::Cover: {
            // The larger ratio wins, so neither side falls short: growth {640, 0} gives k = 1.333,
            // turning 1920 x 1080 into 2560 x 1440.
            const float k = std::max((Canvas::kReferenceWidth + growth.x) / Canvas::kReferenceWidth,
                                     (Canvas::kReferenceHeight + growth.y) / Canvas::kReferenceHeight);
            return size * k;
        }
    }
    return size;
}

}  // namespace eng
