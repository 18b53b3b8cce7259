#pragma once

#include "engine/core/color.h"

namespace eng {

// Anything with a colour that a tween may change: a sprite, an interface image or text.
class Tintable {
  public:
    virtual ~Tintable() = default;
    virtual Color color() const = 0;
    virtual void setColor(Color c) = 0;
};

}  // namespace eng
