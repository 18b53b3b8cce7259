/*
 * start lays the points out straight down, each fixed step moves them by their own motion and
 * gravity and then repairs the link lengths, and update copies the result to the line. Motion is
 * not stored as a velocity: it is the difference between posNow and posOld, so a length repair
 * also changes the speed.
 */
#include "game/core/rope_bridge.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/line_renderer.h"

namespace {
constexpr int kConstraintRounds = 50;
const eng::Vec2 kGravity{0.0f, -1.0f};
}  // namespace

void RopeBridge::start() {
    lineRenderer = gameObject().getComponent<eng::LineRenderer>();
    // A negative count would turn into a huge size in the reserve below.
    if (segmentLength < 0) segmentLength = 0;
    eng::Vec3 p = StartPoint ? StartPoint->transform().position() : transform().position();
    ropeSegments.clear();
    ropeSegments.reserve(static_cast<size_t>(segmentLength));
    for (int i = 0; i < segmentLength; ++i) {
        eng::Vec2 at{p.x, p.y - static_cast<float>(i) * ropeSegLen};
        // Equal old and new positions mean the rope starts at rest.
        ropeSegments.push_back({at, at});
    }
}

void RopeBridge::fixedUpdate() {
    const float dt = eng::Time::fixedDeltaTime();
    // Point 0 is skipped: it is the anchor, moved only by StartPoint.
    for (size_t i = 1; i < ropeSegments.size(); ++i) {
        RopeSegment& s = ropeSegments[i];
        eng::Vec2 v = s.posNow - s.posOld;
        // posOld must take the current position before posNow moves, or the next step's motion is
        // lost.
        s.posOld = s.posNow;
        s.posNow = s.posNow + v + kGravity * dt;
    }
    // Repairing one link disturbs its neighbour, so the pass is repeated to bring all of them near
    // the rest length.
    for (int round = 0; round < kConstraintRounds; ++round) applyConstraint();
}

void RopeBridge::applyConstraint() {
    if (ropeSegments.empty()) return;
    if (StartPoint) {
        eng::Vec3 a = StartPoint->transform().position();
        ropeSegments.front().posNow = {a.x, a.y};
    }
    if (EndPoint) {
        eng::Vec3 b = EndPoint->transform().position();
        // The last link may pull this end away again within the pass; the next pass puts it back.
        ropeSegments.back().posNow = {b.x, b.y};
    }
    for (size_t i = 0; i + 1 < ropeSegments.size(); ++i) {
        RopeSegment& first = ropeSegments[i];
        RopeSegment& second = ropeSegments[i + 1];
        const float dist = (first.posNow - second.posNow).length();
        const float error = std::fabs(dist - ropeSegLen);
        eng::Vec2 dir{0.0f, 0.0f};
        if (dist > ropeSegLen) {
            dir = (first.posNow - second.posNow).normalized();
        } else if (dist < ropeSegLen) {
            dir = (second.posNow - first.posNow).normalized();
        }
        // At rest length 0.25 and distance 0.35 the error is 0.10: each end moves 0.05 towards the
        // other. For the first link the second point takes the full 0.10.
        const eng::Vec2 change = dir * error;
        if (i != 0) {
            first.posNow -= change * 0.5f;
            second.posNow += change * 0.5f;
        } else {
            second.posNow += change;
        }
    }
}

void RopeBridge::update() {
    if (!lineRenderer) return;
    lineRenderer->setStartWidth(lineWidth);
    lineRenderer->setEndWidth(lineWidth);
    lineRenderer->setPositionCount(static_cast<int>(ropeSegments.size()));
    for (size_t i = 0; i < ropeSegments.size(); ++i) {
        lineRenderer->setPosition(static_cast<int>(i), {ropeSegments[i].posNow, 0.0f});
    }
}
