#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "engine/ui/ui_graphic.h"

namespace eng {

// A short text in DejaVu Sans Bold inside its rectangle, wrapped at the rectangle's width.
// Not a raycast target unless asked: a label must not take the press meant for what is under it.
class UiText : public UiGraphic {
  public:
    enum class HAlign { Left, Centre, Right };
    enum class VAlign { Top, Middle, Bottom };

    UiText();
    explicit UiText(std::string text, float sizePx = 48.0f);

    const std::string& text() const { return text_; }
    void setText(std::string t) { text_ = std::move(t); }
    // Height of the font in canvas pixels.
    float fontSize() const { return fontSize_; }
    void setFontSize(float px) { fontSize_ = px; }
    HAlign hAlign() const { return hAlign_; }
    VAlign vAlign() const { return vAlign_; }
    void setAlignment(HAlign h, VAlign v) { hAlign_ = h, vAlign_ = v; }
    // An outline of `widthPx` canvas pixels; 0 turns it off.
    void setOutline(float widthPx, Color c) { outlineWidth_ = widthPx, outlineColor_ = c; }
    float outlineWidth() const { return outlineWidth_; }
    Color outlineColor() const { return outlineColor_; }

    void drawUi(RenderContext& ctx, const UiPlacement& at) override;

  private:
    std::string text_;
    float fontSize_ = 48.0f;
    HAlign hAlign_ = HAlign::Centre;
    VAlign vAlign_ = VAlign::Middle;
    float outlineWidth_ = 0.0f;
    Color outlineColor_{0.0f, 0.0f, 0.0f, 1.0f};
    Sprite fill_;
    Sprite outline_;
};

}  // namespace eng
