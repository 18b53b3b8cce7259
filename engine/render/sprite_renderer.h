#pragma once

#include "engine/core/color.h"
#include "engine/core/tintable.h"
#include "engine/core/vec2.h"
#include "engine/render/drawable.h"

namespace eng {

struct Sprite;

// Draws one sprite at its object's transform.
class SpriteRenderer : public Drawable, public Tintable {
  public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(const Sprite* s) : sprite_(s) {}

    const Sprite* sprite() const { return sprite_; }
    void setSprite(const Sprite* s) { sprite_ = s; }
    Color color() const override { return color_; }
    void setColor(Color c) override { color_ = c; }
    bool flipX() const { return flipX_; }
    void setFlipX(bool f) { flipX_ = f; }
    bool flipY() const { return flipY_; }
    void setFlipY(bool f) { flipY_ = f; }
    // Draw size in world units before the transform's scale; (0, 0) uses the sprite's own size.
    Vec2 size() const { return size_; }
    void setSize(Vec2 s) { size_ = s; }
    // Texture offset for scrolling backgrounds, in texture sizes; the picture wraps.
    Vec2 textureOffset() const { return uvOffset_; }
    void setTextureOffset(Vec2 o) { uvOffset_ = o; }

    void draw(RenderContext& ctx) override;
    bool worldBounds(float& minX, float& minY, float& maxX, float& maxY) const override;

  private:
    const Sprite* sprite_ = nullptr;
    Color color_;
    bool flipX_ = false;
    bool flipY_ = false;
    Vec2 size_{0.0f, 0.0f};
    Vec2 uvOffset_{0.0f, 0.0f};
};

}  // namespace eng
