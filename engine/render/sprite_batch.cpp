#include "engine/render/sprite_batch.h"

#include <algorithm>
#include <cmath>

#include "engine/core/angles.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/render/texture_store.h"

namespace eng {

namespace {
Uint8 channel(float v) {
    v = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
    return static_cast<Uint8>(v * 255.0f + 0.5f);
}
SDL_Color toSdl(Color c) {
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

// Splits [0, 1] of a quad side so that texture coordinate `offset + t` wraps at 1: returns the number
// of pieces (1 or 2), each as (t0, t1, tex0, tex1) in 0..1.
int wrapPieces(float offset, float out[2][4]) {
    // Taking off the floor brings negative offsets into range too: -0.25 becomes 0.75.
    float o = offset - std::floor(offset);
    if (o <= 1e-6f || o >= 1.0f - 1e-6f) {
        out[0][0] = 0.0f, out[0][1] = 1.0f, out[0][2] = 0.0f, out[0][3] = 1.0f;
        return 1;
    }
    // With o = 0.25 the first piece covers 0..0.75 of the side with texture 0.25..1, and the
    // second covers 0.75..1 with texture 0..0.25.
    out[0][0] = 0.0f, out[0][1] = 1.0f - o, out[0][2] = o, out[0][3] = 1.0f;
    out[1][0] = 1.0f - o, out[1][1] = 1.0f, out[1][2] = 0.0f, out[1][3] = o;
    return 2;
}
}  // namespace

SpriteBatch::SpriteBatch(SDL_Renderer* renderer, bool allowBlits) : renderer_(renderer) {
    vertices_.reserve(4096);
    indices_.reserve(6144);
    SDL_RendererInfo info{};
    // SDL's software triangle filler is about three times slower than its rotating blitter for the
    // same quads, so there sprites go one SDL_RenderCopyExF each; GPUs get the batched geometry.
    if (allowBlits && SDL_GetRendererInfo(renderer, &info) == 0)
        blitSprites_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Draws one piece at once. It takes the centre and the unsigned size in window pixels, with
// mirroring left to the flags and the angle in degrees, clockwise as SDL counts it.
void SpriteBatch::blit(const Texture& texture, Vec2 centre, float w, float h, const SDL_Rect& src,
                       float angle, bool flipH, bool flipV, SDL_Color c) {
    flush();
    if (clipEmpty_) return;
    SDL_Texture* tex = texture.handle;
    // Tint, alpha and blend mode are state of the SDL texture, so each blit sets all three;
    // otherwise the previous sprite's values would carry over.
    SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(tex, c.a);
    // An opaque picture at full alpha is copied: blending reads every pixel under it for nothing.
    const bool blend = !(texture.opaque && c.a == 255);
    SDL_SetTextureBlendMode(tex, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_FRect dst{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
    int flip = (flipH ? SDL_FLIP_HORIZONTAL : 0) | (flipV ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(renderer_, tex, &src, &dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
    ++drawCalls_;
    if (recorder_) {
        DrawRecorder::Call k{DrawRecorder::Call::Kind::Blit};
        k.texture = tex, k.src = src, k.dst = dst, k.angle = angle;
        k.flip = static_cast<SDL_RendererFlip>(flip);
        k.color = c, k.blend = blend;
        recorder_->calls.push_back(k);
    }
}

void SpriteBatch::setTransform(float scaleX, float scaleY, float offsetX, float offsetY) {
    flush();
    sx_ = scaleX, sy_ = scaleY, tx_ = offsetX, ty_ = offsetY;
}

// Flushes first, while the old clip still applies to what is queued. The edges are rounded rather
// than the size, so clips sharing an edge meet exactly: x 10.4 with width 5.2 covers 10 to 16.
void SpriteBatch::setClip(const Rect& r) {
    flush();
    int x0 = static_cast<int>(std::lround(r.x));
    int y0 = static_cast<int>(std::lround(r.y));
    int x1 = static_cast<int>(std::lround(r.x + r.w));
    int y1 = static_cast<int>(std::lround(r.y + r.h));
    // An empty clip is kept as a flag and SDL's own clip stays as it was; drawing is dropped until
    // a rectangle with some area is set.
    clipEmpty_ = x1 <= x0 || y1 <= y0;
    if (clipEmpty_) return;
    SDL_Rect c{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderSetClipRect(renderer_, &c);
    if (recorder_) {
        DrawRecorder::Call k{DrawRecorder::Call::Kind::Clip};
        k.src = c;
        recorder_->calls.push_back(k);
    }
}

void SpriteBatch::flush() {
    if (!indices_.empty() && !clipEmpty_) {
        SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
        ++drawCalls_;
        if (recorder_) {
            DrawRecorder::Call k{DrawRecorder::Call::Kind::Geometry};
            k.texture = texture_;
            // The recorder's vectors hold many batches, so the call notes where this one starts.
            // The copied indices still count from the batch's own first vertex, not from the start
            // of the shared vector.
            k.first = static_cast<int>(recorder_->vertices.size());
            k.count = static_cast<int>(vertices_.size());
            k.firstIndex = static_cast<int>(recorder_->indices.size());
            k.indexCount = static_cast<int>(indices_.size());
            recorder_->vertices.insert(recorder_->vertices.end(), vertices_.begin(), vertices_.end());
            recorder_->indices.insert(recorder_->indices.end(), indices_.begin(), indices_.end());
            recorder_->calls.push_back(k);
        }
    }
    // Emptied even under an empty clip, so hidden triangles cannot appear with a later one.
    vertices_.clear();
    indices_.clear();
}

// Call this before reading the base index, because either flush restarts the vertices at 0. It
// makes room for four vertices only.
void SpriteBatch::use(SDL_Texture* t) {
    if (t != texture_) {
        flush();
        texture_ = t;
    }
    // Bounded batches keep the vectors at their reserved size: no growth once warm.
    if (vertices_.size() + 4 > vertices_.capacity()) flush();
}

void SpriteBatch::quad(SDL_Texture* tex, const Vec2 corners[4], const float u[4], const float v[4],
                       SDL_Color c) {
    use(tex);
    int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i) {
        Vec2 s = map(corners[i]);
        vertices_.push_back(SDL_Vertex{{s.x, s.y}, c, {u[i], v[i]}});
    }
    // Two triangles share the diagonal from corner 0 to corner 2, so the corners must come in
    // order around the quad.
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    for (int i : idx) indices_.push_back(base + i);
}

void SpriteBatch::drawSprite(const SpriteDraw& d) {
    const Sprite* sp = d.sprite;
    if (!sp || !sp->texture) return;
    // Wholly transparent (a panel faded out, a dimmer at rest): blending it changes no pixel and costs
    // a read and a write of every one it covers.
    if (channel(d.color.a) == 0) return;
    // A picture its scene released but something kept (an object carried over) comes back.
    if (!sp->texture->handle && !(sp->texture->store && sp->texture->store->restore(*sp->texture))) return;
    const Texture& tex = *sp->texture;
    if (tex.width <= 0 || tex.height <= 0) return;
    Vec2 size = (d.size.x != 0.0f || d.size.y != 0.0f) ? d.size : sp->worldSize();
    float w = size.x * d.scale.x;
    float h = size.y * d.scale.y;
    if (w == 0.0f || h == 0.0f) return;
    Vec2 pivot = d.pivot.x >= 0.0f ? d.pivot : sp->pivot;
    float x0 = -pivot.x * w;
    float y0 = -pivot.y * h;
    float rad = d.rotation * kDegToRad;
    float cs = std::cos(rad), sn = std::sin(rad);
    // Texture-space rectangle of the sprite: v grows downwards in the picture.
    float tw = static_cast<float>(tex.width), th = static_cast<float>(tex.height);
    float su0 = sp->srcW > 0 ? sp->srcX / tw : 0.0f;
    float su1 = sp->srcW > 0 ? (sp->srcX + sp->srcW) / tw : 1.0f;
    float sv0 = sp->srcW > 0 ? sp->srcY / th : 0.0f;
    float sv1 = sp->srcW > 0 ? (sp->srcY + sp->srcH) / th : 1.0f;
    SDL_Color col = toSdl(d.color);
    // How large it is drawn, for the store's list of drawn sizes (pictures are decoded at that size).
    const float drawn = std::max(std::fabs(w * sx_) / static_cast<float>(std::max(1, sp->pixelWidth())),
                                 std::fabs(h * sy_) / static_cast<float>(std::max(1, sp->pixelHeight())));
    if (drawn > tex.drawnScale) {
        tex.drawnScale = drawn;
        const float held = static_cast<float>(tex.heldW()) / static_cast<float>(tex.width);
        if (tex.heldWidth > 0 && drawn > held * 1.02f && tex.store) tex.store->drawnLarger(tex, drawn);
    }
    // Source rectangles in the pixels held, which may be fewer than the picture's own.
    const float hw = static_cast<float>(tex.heldW()), hh = static_cast<float>(tex.heldH());

    float px[2][4], py[2][4];
    int nx = wrapPieces(d.uvOffset.x, px);
    int ny = wrapPieces(d.uvOffset.y, py);
    for (int iy = 0; iy < ny; ++iy) {
        for (int ix = 0; ix < nx; ++ix) {
            // Piece bounds in 0..1 of the quad (from its bottom left), cut by the crop.
            float qx0 = std::max(px[ix][0], d.cropMin.x), qx1 = std::min(px[ix][1], d.cropMax.x);
            float qy0 = std::max(py[iy][0], d.cropMin.y), qy1 = std::min(py[iy][1], d.cropMax.y);
            if (qx1 <= qx0 || qy1 <= qy0) continue;
            // Texture coordinate of a quad fraction inside this piece.
            auto texU = [&](float q) {
                float f = px[ix][2] + (q - px[ix][0]);
                if (d.flipX) f = 1.0f - f;
                return su0 + (su1 - su0) * f;
            };
            auto texV = [&](float q) {
                float f = py[iy][2] + (q - py[iy][0]);
                if (d.flipY) f = 1.0f - f;
                return sv1 - (sv1 - sv0) * f;
            };
            if (blitSprites_) {
                float lx = x0 + (qx0 + qx1) * 0.5f * w;
                float ly = y0 + (qy0 + qy1) * 0.5f * h;
                Vec2 c = map({d.position.x + lx * cs - ly * sn, d.position.y + lx * sn + ly * cs});
                float ua = texU(qx0), ub = texU(qx1), va = texV(qy0), vb = texV(qy1);
                SDL_Rect src{static_cast<int>(std::lround(std::min(ua, ub) * hw)),
                             static_cast<int>(std::lround(std::min(va, vb) * hh)),
                             static_cast<int>(std::lround(std::fabs(ub - ua) * hw)),
                             static_cast<int>(std::lround(std::fabs(vb - va) * hh))};
                if (src.w <= 0 || src.h <= 0) continue;
                // Mirrored where screen direction and texture direction disagree.
                bool flipH = ((qx1 - qx0) * w * sx_ > 0.0f) != (ub > ua);
                bool flipV = ((qy1 - qy0) * h * sy_ > 0.0f) != (vb > va);
                blit(tex, c, std::fabs((qx1 - qx0) * w * sx_), std::fabs((qy1 - qy0) * h * sy_), src,
                     -d.rotation, flipH, flipV, col);
                continue;
            }
            const float fx[4] = {qx0, qx1, qx1, qx0};
            const float fy[4] = {qy0, qy0, qy1, qy1};
            Vec2 corners[4];
            float u[4], v[4];
            for (int i = 0; i < 4; ++i) {
                float lx = x0 + fx[i] * w;
                float ly = y0 + fy[i] * h;
                corners[i] = {d.position.x + lx * cs - ly * sn, d.position.y + lx * sn + ly * cs};
                u[i] = texU(fx[i]);
                v[i] = texV(fy[i]);
            }
            quad(tex.handle, corners, u, v, col);
        }
    }
}

// Builds a fan from the first point, so the outline should be convex: five points give triangles
// 0-1-2, 0-2-3 and 0-3-4.
void SpriteBatch::drawPolygon(std::span<const Vec2> points, Color color) {
    if (points.size() < 3 || channel(color.a) == 0) return;
    use(nullptr);
    // A polygon may need more than the four places use() ensures. This must also come before base
    // is read.
    if (vertices_.size() + points.size() > vertices_.capacity()) flush();
    SDL_Color c = toSdl(color);
    int base = static_cast<int>(vertices_.size());
    for (Vec2 p : points) {
        Vec2 s = map(p);
        vertices_.push_back(SDL_Vertex{{s.x, s.y}, c, {0.0f, 0.0f}});
    }
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        indices_.push_back(base);
        indices_.push_back(base + static_cast<int>(i));
        indices_.push_back(base + static_cast<int>(i) + 1);
    }
}

// Each segment becomes its own quad, lengthened by half the width at both ends to cover the
// joints: (0, 0) to (10, 0) at width 2 fills x -1..11 and y -1..1.
void SpriteBatch::drawLine(std::span<const Vec2> points, float width, Color color) {
    float hw = width * 0.5f;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        Vec2 a = points[i], b = points[i + 1];
        Vec2 d = (b - a).normalized();
        // A segment without length has no direction to build a normal from.
        if (d == Vec2{}) continue;
        Vec2 n{-d.y * hw, d.x * hw};
        a -= d * hw;
        b += d * hw;
        const Vec2 q[4] = {a + n, a - n, b - n, b + n};
        drawPolygon(q, color);
    }
}

// The rectangle is in window pixels and bypasses the transform; top is the colour at r.y.
void SpriteBatch::fillScreenRect(const Rect& r, Color top, Color bottom) {
    // Software triangles are slow on big areas: plain fills, and a gradient as thin bands, are not.
    if (top == bottom || blitSprites_) {
        flush();
        if (clipEmpty_) return;
        // A height of 720 gives 180 bands of 4 pixels; below 8 pixels a single band takes the
        // middle colour.
        const int bands = top == bottom ? 1 : std::max(1, static_cast<int>(r.h / 4.0f));
        // Opaque bands replace what is under them: blending them costs a read of every pixel for nothing.
        const bool opaque = top.a >= 1.0f && bottom.a >= 1.0f;
        if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        for (int i = 0; i < bands; ++i) {
            SDL_Color c = toSdl(Color::lerp(top, bottom, (i + 0.5f) / static_cast<float>(bands)));
            // The lower edge uses the same formula as the next band's upper edge, so bands meet
            // without gaps.
            float y0 = r.y + r.h * static_cast<float>(i) / static_cast<float>(bands);
            float y1 = r.y + r.h * static_cast<float>(i + 1) / static_cast<float>(bands);
            SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
            SDL_FRect f{r.x, y0, r.w, y1 - y0};
            SDL_RenderFillRectF(renderer_, &f);
            if (recorder_) {
                DrawRecorder::Call k{DrawRecorder::Call::Kind::Fill};
                k.dst = f, k.color = c, k.blend = !opaque;
                recorder_->calls.push_back(k);
            }
        }
        // Translucent fills do not set a mode themselves and rely on finding blending on.
        if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        // All bands count as one draw call, though the recorder gets an entry for each.
        ++drawCalls_;
        return;
    }
    use(nullptr);
    SDL_Color ct = toSdl(top), cb = toSdl(bottom);
    int base = static_cast<int>(vertices_.size());
    vertices_.push_back(SDL_Vertex{{r.x, r.y}, ct, {0, 0}});
    vertices_.push_back(SDL_Vertex{{r.x + r.w, r.y}, ct, {0, 0}});
    vertices_.push_back(SDL_Vertex{{r.x + r.w, r.y + r.h}, cb, {0, 0}});
    vertices_.push_back(SDL_Vertex{{r.x, r.y + r.h}, cb, {0, 0}});
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    for (int i : idx) indices_.push_back(base + i);
}

}  // namespace eng
