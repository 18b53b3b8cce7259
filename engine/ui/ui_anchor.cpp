#include "engine/ui/ui_anchor.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas.h"

namespace eng {

Vec2 UiAnchor::grownSize(Vec2 size, Vec2 growth, Vec2 scale) const {
    switch (kind_) {
        case Kind::Point:
            return size;
        case Kind::Stretch:
            return {std::fabs(scale.x) > 1e-6f ? size.x + growth.x / std::fabs(scale.x) : size.x,
                    std::fabs(scale.y) > 1e-6f ? size.y + growth.y / std::fabs(scale.y) : size.y};
        case Kind::Cover: {
            const float k = std::max((Canvas::kReferenceWidth + growth.x) / Canvas::kReferenceWidth,
                                     (Canvas::kReferenceHeight + growth.y) / Canvas::kReferenceHeight);
            return size * k;
        }
    }
    return size;
}

}  // namespace eng
