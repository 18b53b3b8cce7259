/*
 * Keeps tweens and sequences in reusable slots and moves them forward once per afterUpdate() call.
 * A pass first starts waiting sequences, then advances the running tweens: the delay runs down,
 * the start value is read, and the eased value is written out. A completed tween runs its callback
 * and then reports to its sequence, which starts the next step when no tween is pending. Killing
 * only marks a slot dead and raises its generation, so old handles fail at once; compact() frees
 * the slot later, never while tweens are being advanced.
 */
#include "engine/tween/tween_system.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/tintable.h"
#include "engine/core/transform.h"

namespace eng {

TweenSystem* TweenSystem::instance_ = nullptr;

namespace {

// A t outside [0, 1] goes past the ends, which the overshooting eases rely on.
float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// The signed turn from `from` to `to` in (-180, 180].
float shortestTurn(float from, float to) {
    // The remainder keeps its sign and is less than a full turn, so one correction is enough: 350
    // to 10 gives -340, then 20; 10 to 350 gives 340, then -20.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}

void store(float (&dst)[4], Vec3 v) {
    dst[0] = v.x;
    dst[1] = v.y;
    dst[2] = v.z;
}

// Returns a reference so that blend() can overwrite one axis in place; an index other than 0 or 1
// means z.
float& axisOf(Vec3& v, int axis) {
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

// All axes, or only `axis` of `current`, interpolated.
Vec3 blend(const TweenState& s, Vec3 current, float p) {
    if (s.axis == TweenState::kAllAxes) {
        return {lerp(s.from[0], s.to[0], p), lerp(s.from[1], s.to[1], p), lerp(s.from[2], s.to[2], p)};
    }
    // The other axes keep their current values, so something else can move them at the same time.
    axisOf(current, s.axis) = lerp(s.from[s.axis], s.to[s.axis], p);
    return current;
}

Vec3 jumpAt(const TweenState& s, float p) {
    Vec3 v{lerp(s.from[0], s.to[0], p), lerp(s.from[1], s.to[1], p), lerp(s.from[2], s.to[2], p)};
    // Arcs follow the eased progress, so the ease shapes the whole jump; an overshooting ease does not
    // start an extra arc.
    const float q = std::clamp(p, 0.0f, 1.0f) * static_cast<float>(s.numJumps);
    // The position within the current arc; 4f(1 - f) peaks at 1 in its middle. With two jumps, p =
    // 0.25 gives q = 0.5 and the full jumpPower, while p = 1 gives f = 0 and adds no height.
    const float f = q - std::floor(q);
    v.y += s.jumpPower * 4.0f * f * (1.0f - f);
    return v;
}

}  // namespace

// Ends the process when there is no system, so callers can use the reference without a test.
TweenSystem& TweenSystem::require(const char* what) {
    if (!instance_) {
        std::fprintf(stderr, "rescue-squad: %s is started but the engine has no tween system\n", what);
        std::abort();
    }
    return *instance_;
}

TweenSystem::TweenSystem() {
    instance_ = this;
}

TweenSystem::~TweenSystem() {
    // A newer system may have taken over instance_, and destroying the older one must leave that
    // in place.
    if (instance_ == this) instance_ = nullptr;
}

std::uint32_t TweenSystem::create(TweenKind kind, GameObject* target, float duration) {
    std::uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
        // Compaction pushes here during the frame; it must never grow then.
        free_.reserve(slots_.size());
    }
    live_.push_back(slot);
    indexDirty_ = true;
    TweenState& s = slots_[slot];
    // The reset wipes what the slot's former tween left, but the generation must survive it, or an
    // old handle could match the new tween.
    const std::uint32_t generation = s.generation;
    s = TweenState{};
    s.generation = generation;
    s.status = Status::Running;
    s.kind = kind;
    s.target = target;
    // A negative length becomes 0, which advance() treats as a run that is over at once.
    s.duration = duration > 0.0f ? duration : 0.0f;
    return slot;
}

// Null for a reused slot, whose generation has moved on, and for a dead one that still awaits
// compaction.
TweenState* TweenSystem::find(std::uint32_t slot, std::uint32_t generation) {
    if (slot >= slots_.size()) return nullptr;
    TweenState& s = slots_[slot];
    if (s.generation != generation || s.status == Status::Free || s.status == Status::Dead) return nullptr;
    return &s;
}

// Leaves live_ untouched, so loops over that list may call it. Neither the end value nor the
// callback is applied.
void TweenSystem::killState(TweenState& s) {
    if (s.status == Status::Free || s.status == Status::Dead) return;
    // A step killed before it ended takes its sequence with it: a story never goes on with a step missing.
    const bool unfinished = s.status != Status::Finished;
    // Copied before the fields are cleared. By the time the sequence is killed below, this tween
    // is dead with a new generation, so endSequence() no longer finds it and the two do not call
    // each other endlessly.
    const std::uint32_t seq = s.sequence;
    const std::uint32_t seqGeneration = s.sequenceGeneration;
    s.sequence = TweenState::kNoSequence;
    s.status = Status::Dead;
    ++s.generation;
    // The functions may be running right now (a callback killing its own tween): they are released in
    // compact(). The pointers go at once so nothing reads a destroyed object.
    s.target = nullptr;
    s.link = nullptr;
    s.tint = nullptr;
    anyDead_ = true;
    if (unfinished && seq != TweenState::kNoSequence && findSequence(seq, seqGeneration)) killSequence(seq);
}

// Takes a bare slot, so the caller must have checked its handle first.
void TweenSystem::kill(std::uint32_t slot) {
    if (slot < slots_.size()) killState(slots_[slot]);
    if (!updating_) compact();
}

void TweenSystem::killAll() {
    // Sequences go first and take their tweens along; the second loop gets those that remain.
    for (std::uint32_t q : liveSequences_) killSequence(q);
    for (std::uint32_t i : live_) killState(slots_[i]);
    if (!updating_) compact();
}

int TweenSystem::killTweensOf(const GameObject& target) {
    int n = 0;
    for (std::uint32_t i : live_) {
        TweenState& s = slots_[i];
        // Killing an unfinished step also kills its sequence. Tweens that die that way before the
        // loop reaches them are skipped here and not counted.
        if (s.status != Status::Dead && s.target == &target) {
            killState(s);
            ++n;
        }
    }
    if (!updating_) compact();
    return n;
}

bool TweenSystem::isTweening(const GameObject& target) const {
    for (std::uint32_t i : live_) {
        const TweenState& s = slots_[i];
        // Held and finished tweens do not count, although killTweensOf() would kill them.
        if ((s.status == Status::Running || s.status == Status::Paused) && s.target == &target) return true;
    }
    return false;
}

int TweenSystem::liveCount() const {
    int n = 0;
    for (std::uint32_t i : live_) n += slots_[i].status != Status::Dead ? 1 : 0;
    return n;
}

void TweenSystem::restart(std::uint32_t slot) {
    TweenState& s = slots_[slot];
    if (s.status == Status::Free || s.status == Status::Dead) return;
    // The started flag stays set: readStart() has already made the target absolute, and a second
    // call would add a relative offset again. A tween still in its first delay has no start value
    // to go back to.
    if (s.started) apply(s, 0.0f);
    s.status = Status::Running;
    s.time = 0.0f;
    s.loopIndex = 0;
    s.delayLeft = s.delay;
}

// Records the start value and rewrites to[] as an absolute end value, so it must run only once per
// tween. The transform kinds need a target; a value tween may do without one.
void TweenSystem::readStart(TweenState& s) {
    Transform* tr = s.target ? &s.target->transform() : nullptr;
    switch (s.kind) {
        case TweenKind::Position:
        case TweenKind::Jump:
            store(s.from, tr->position());
            break;
        case TweenKind::LocalPosition:
        case TweenKind::LocalJump:
            store(s.from, tr->localPosition());
            break;
        case TweenKind::Scale:
            store(s.from, tr->localScale());
            break;
        case TweenKind::Rotation:
        case TweenKind::LocalRotation:
            s.from[0] = s.kind == TweenKind::Rotation ? tr->rotation() : tr->localRotation();
            // The end is stored as start plus turn, so a plain lerp goes the short way: 350 to 10
            // is run as 350 to 370. A relative offset is added as given and may exceed half a
            // turn.
            s.to[0] = s.relative ? s.from[0] + s.to[0] : s.from[0] + shortestTurn(s.from[0], s.to[0]);
            return;
        case TweenKind::RotationBy:
            s.from[0] = tr->localRotation();
            // Full turns survive: 360 from a start of 30 ends at 390. Returning here keeps the
            // relative option from adding the start twice.
            s.to[0] = s.from[0] + s.to[0];
            return;
        case TweenKind::Color: {
            const Color c = s.tint->color();
            s.from[0] = c.r;
            s.from[1] = c.g;
            s.from[2] = c.b;
            s.from[3] = c.a;
            break;
        }
        case TweenKind::Alpha:
            s.from[0] = s.tint->color().a;
            break;
        case TweenKind::Value:
            // A wait step of a sequence has no getter and starts from 0.
            s.from[0] = s.getter ? s.getter() : 0.0f;
            break;
    }
    // Axes a single-axis tween leaves alone keep to == from, which a relative tween must not double.
    if (s.relative) {
        for (int i = 0; i < 4; ++i) s.to[i] += s.from[i];
    } else if (s.axis != TweenState::kAllAxes) {
        for (int i = 0; i < 3; ++i) {
            if (i != s.axis) s.to[i] = s.from[i];
        }
    }
}

// Takes the time fraction before easing; on a backward Yoyo run the caller passes it mirrored, so
// the curve itself is retraced. The start value must have been read.
void TweenSystem::apply(TweenState& s, float raw) {
    const float p = evaluateEase(s.ease, raw, s.flashes);
    Transform* tr = s.target ? &s.target->transform() : nullptr;
    switch (s.kind) {
        case TweenKind::Position:
            // A single axis needs the current position for the other two; with all axes tweened it
            // is not read.
            tr->setPosition(s.axis == TweenState::kAllAxes ? blend(s, {}, p) : blend(s, tr->position(), p));
            break;
        case TweenKind::LocalPosition:
            tr->setLocalPosition(blend(s, tr->localPosition(), p));
            break;
        case TweenKind::Scale:
            tr->setLocalScale(blend(s, tr->localScale(), p));
            break;
        case TweenKind::Rotation:
            tr->setRotation(lerp(s.from[0], s.to[0], p));
            break;
        case TweenKind::LocalRotation:
        case TweenKind::RotationBy:
            tr->setLocalRotation(lerp(s.from[0], s.to[0], p));
            break;
        case TweenKind::Jump:
            tr->setPosition(jumpAt(s, p));
            break;
        case TweenKind::LocalJump:
            tr->setLocalPosition(jumpAt(s, p));
            break;
        case TweenKind::Color:
            s.tint->setColor(Color{lerp(s.from[0], s.to[0], p), lerp(s.from[1], s.to[1], p),
                                   lerp(s.from[2], s.to[2], p), lerp(s.from[3], s.to[3], p)});
            break;
        case TweenKind::Alpha: {
            // Read afresh each time, so colour changes made elsewhere keep their red, green and
            // blue.
            Color c = s.tint->color();
            c.a = lerp(s.from[0], s.to[0], p);
            s.tint->setColor(c);
            break;
        }
        case TweenKind::Value:
            if (s.setter) s.setter(lerp(s.from[0], s.to[0], p));
            break;
    }
}

void TweenSystem::advance(std::uint32_t slot, float dt) {
    TweenState& s = slots_[slot];
    if (s.status != Status::Running || s.firstPass > pass_) return;
    if (s.delayLeft > 0.0f) {
        if (s.delayLeft > dt) {
            s.delayLeft -= dt;
            return;
        }
        // What is left of the frame after the delay goes to the tween: with 0.25 of delay left and
        // a dt of 0.75, it advances by 0.5.
        dt -= s.delayLeft;
        s.delayLeft = 0.0f;
    }
    if (!s.started) {
        readStart(s);
        s.started = true;
    }
    s.time += dt;
    if (s.time >= s.duration) {
        // Whole runs completed by this step (several when a run is shorter than the frame).
        const float runs = s.duration > 0.0f ? std::floor(s.time / s.duration) : 1.0f;
        // With 3 loops, index 1 and 2 runs completed, 1 + 2 reaches 3 and the tween is over.
        const bool last =
            s.loops >= 0 && static_cast<float>(s.loopIndex) + runs >= static_cast<float>(s.loops);
        if (last || s.duration <= 0.0f) {
            if (s.loops < 0) {
                // An endless tween of no length rests on its end value.
                s.time = 0.0f;
                apply(s, 1.0f);
                return;
            }
            // A long frame can skip several runs, and complete() needs the last index to choose
            // the end on which a Yoyo tween rests.
            s.loopIndex = s.loops - 1;
            complete(slot);
            return;
        }
        // A duration of 0.5 and a time of 1.25 make 2 whole runs: the index grows by 2 and 0.25
        // remains, half way through the next run.
        const int whole = static_cast<int>(runs);
        // Endless tweens only need the parity of the run, for Yoyo.
        s.loopIndex = s.loops < 0 ? (s.loopIndex + (whole & 1)) & 1 : s.loopIndex + whole;
        // The clamp keeps rounding in the subtraction from leaving a time below 0.
        s.time = std::max(0.0f, s.time - runs * s.duration);
    }
    const float f = s.time / s.duration;
    const bool forward = s.loopType == LoopType::Restart || (s.loopIndex & 1) == 0;
    apply(s, forward ? f : 1.0f - f);
}

void TweenSystem::complete(std::uint32_t slot) {
    TweenState& s = slots_[slot];
    const bool forward = s.loopType == LoopType::Restart || (s.loopIndex & 1) == 0;
    // Under Yoyo an odd last index ran backwards, so two loops end on the start value and three on
    // the end value.
    apply(s, forward ? 1.0f : 0.0f);
    s.time = s.duration;
    // Saved now because killState() and the callback can both change these fields.
    const std::uint32_t generation = s.generation;
    const std::uint32_t seq = s.sequence;
    const std::uint32_t seqGeneration = s.sequenceGeneration;
    // Held in a local because the callback may kill this tween or replace onComplete while it
    // runs. Since s is read again afterwards, slots_ must not move its elements when the callback
    // creates tweens.
    std::function<void()> callback = std::move(s.onComplete);
    s.onComplete = nullptr;
    if (s.autoKill) {
        killState(s);
    } else {
        s.status = Status::Finished;
    }
    if (callback) {
        callback();
        // A kept tween keeps its callback for a restart, unless the callback killed it or set another.
        if (s.generation == generation && !s.onComplete) {
            s.onComplete = std::move(callback);
        }
    }
    // Comes after the callback, so that runs before the next step starts. If it ended the
    // sequence, the generation no longer matches and nothing follows.
    if (seq != TweenState::kNoSequence) stepTweenEnded(seq, seqGeneration);
}

void TweenSystem::afterUpdate(float dt, float unscaledDt) {
    compact();
    // Raised before any step starts, because release() stamps tweens with pass_ and advance()
    // holds back those stamped for a later pass.
    ++pass_;
    // Sequences built since the last pass start now, so their first tweens advance in this pass, as a
    // tween started at the same moment would.
    starting_.clear();
    // A call run by startStep() may build new sequences; they go into toStart_ and wait for the
    // next pass, while the list being walked stays fixed.
    starting_.swap(toStart_);
    for (std::uint32_t q : starting_) {
        // A sequence killed before its first pass can still be listed, but it is no longer
        // waiting.
        if (sequences_[q].status == SequenceState::Status::Waiting) startStep(q, 0);
    }
    compact();
    // While this is set compact() does nothing, so kills leave the positions in live_ unchanged.
    updating_ = true;
    // Tweens created from callbacks during this pass are appended and wait for the next frame.
    const size_t n = live_.size();
    // Indexed because callbacks may append to live_, which can invalidate iterators.
    for (size_t i = 0; i < n; ++i) {
        const std::uint32_t slot = live_[i];
        advance(slot, slots_[slot].realTime ? unscaledDt : dt);
    }
    updating_ = false;
    compact();
}

void TweenSystem::objectDestroyed(GameObject& go) {
    for (std::uint32_t q : liveSequences_) {
        if (sequences_[q].owner == &go) killSequence(q);
    }
    if (live_.empty()) return;
    // A scene teardown reports every object in turn: look them up in a sorted index instead of scanning
    // every tween per object. Kills leave stale entries, checked below; only new tweens and links
    // invalidate it. No compaction here either; the next pass compacts once.
    if (indexDirty_) rebuildIndex();
    const GameObject* key = &go;
    auto it = std::lower_bound(byObject_.begin(), byObject_.end(), key,
                               [](const ObjectEntry& e, const GameObject* k) { return e.object < k; });
    for (; it != byObject_.end() && it->object == key; ++it) {
        TweenState& s = slots_[it->slot];
        // A stale entry may point to a dead slot, or to a freed one whose cleared pointers cannot
        // equal key.
        if (s.status != Status::Dead && (s.target == key || s.link == key)) killState(s);
    }
}

void TweenSystem::rebuildIndex() {
    byObject_.clear();
    for (std::uint32_t i : live_) {
        const TweenState& s = slots_[i];
        if (s.status == Status::Dead) continue;
        if (s.target) byObject_.push_back({s.target, i});
        // A tween with a separate link gets two entries, so destroying either object finds it.
        if (s.link && s.link != s.target) byObject_.push_back({s.link, i});
    }
    std::sort(byObject_.begin(), byObject_.end(),
              [](const ObjectEntry& a, const ObjectEntry& b) { return a.object < b.object; });
    indexDirty_ = false;
}

void TweenSystem::setLink(std::uint32_t slot, GameObject& go) {
    slots_[slot].link = &go;
    indexDirty_ = true;
}

void TweenSystem::sceneUnloaded() {
    // Without an engine no scene counts as kept, so everything ends.
    Scene* kept = Engine::exists() ? &Engine::current().scenes().persistent() : nullptr;
    for (std::uint32_t q : liveSequences_) {
        const SequenceState& seq = sequences_[q];
        // Must come before the scene test, because a dead sequence has no owner to ask.
        if (seq.status == SequenceState::Status::Dead) continue;
        if (!kept || &seq.owner->scene() != kept) killSequence(q);
    }
    for (std::uint32_t i : live_) {
        TweenState& s = slots_[i];
        if (s.status == Status::Dead) continue;
        // Target and link must both be in the persistent scene; one of them elsewhere is enough to
        // end the tween.
        const bool keep =
            kept && s.target && &s.target->scene() == kept && (!s.link || &s.link->scene() == kept);
        if (!keep) killState(s);
    }
    if (!updating_) compact();
}

// Turns dead slots into free ones and releases their functions. Until then a dead slot stays out
// of the free list, so it cannot be handed out again during a pass.
void TweenSystem::compact() {
    if (anyDeadSequence_ && !updating_) {
        anyDeadSequence_ = false;
        std::erase_if(liveSequences_, [this](std::uint32_t i) {
            SequenceState& q = sequences_[i];
            if (q.status != SequenceState::Status::Dead) return false;
            q.status = SequenceState::Status::Free;
            q.steps.clear();
            q.owner = nullptr;
            freeSequences_.push_back(i);
            return true;
        });
    }
    if (!anyDead_ || updating_) return;
    anyDead_ = false;
    std::erase_if(live_, [this](std::uint32_t i) {
        TweenState& s = slots_[i];
        if (s.status != Status::Dead) return false;
        s.status = Status::Free;
        s.onComplete = nullptr;
        s.getter = nullptr;
        s.setter = nullptr;
        free_.push_back(i);
        return true;
    });
}

std::uint32_t TweenSystem::createSequence(GameObject& owner) {
    std::uint32_t slot;
    if (!freeSequences_.empty()) {
        slot = freeSequences_.back();
        freeSequences_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(sequences_.size());
        sequences_.emplace_back();
        freeSequences_.reserve(sequences_.size());
    }
    SequenceState& q = sequences_[slot];
    const std::uint32_t generation = q.generation;
    q = SequenceState{};
    q.generation = generation;
    q.status = SequenceState::Status::Waiting;
    q.owner = &owner;
    liveSequences_.push_back(slot);
    // Playing waits for the next pass, so the calls chained after on() can add their steps first.
    toStart_.push_back(slot);
    return slot;
}

SequenceState* TweenSystem::findSequence(std::uint32_t slot, std::uint32_t generation) {
    if (slot >= sequences_.size()) return nullptr;
    SequenceState& q = sequences_[slot];
    if (q.generation != generation || q.status == SequenceState::Status::Free ||
        q.status == SequenceState::Status::Dead)
        return nullptr;
    return &q;
}

void TweenSystem::addTweenStep(std::uint32_t seq, std::uint32_t tween, bool newStep) {
    SequenceState& q = sequences_[seq];
    TweenState& t = slots_[tween];
    // A call has its step to itself, so with() directly after call() opens a new step.
    const bool lastIsCall = !q.steps.empty() && !q.steps.back().items.empty() && q.steps.back().items[0].call;
    if (newStep || q.steps.empty() || lastIsCall) q.steps.emplace_back();
    q.steps.back().items.push_back({tween, t.generation, {}});
    // Otherwise complete() would kill the tween while it still counts as unfinished and so end the
    // sequence; later rounds need it as well.
    t.autoKill = false;
    t.sequence = seq;
    t.sequenceGeneration = q.generation;
    // Only ever switches real time on here, so a tween that asked for it keeps it in a sequence on
    // scaled time.
    if (q.realTime) t.realTime = true;
    if (!t.link) setLink(tween, *q.owner);
    // A tween joining the step that is playing has to be released now, since that step will not be
    // started again in this round. Any other tween is held until its turn.
    const bool joinsPlayingStep = q.status == SequenceState::Status::Playing &&
                                  q.current == static_cast<int>(q.steps.size()) - 1 && !newStep && !lastIsCall;
    if (joinsPlayingStep) {
        release(t);
        ++q.pending;
    } else {
        t.status = Status::Held;
    }
}

void TweenSystem::addCallStep(std::uint32_t seq, std::function<void()> fn) {
    SequenceState& q = sequences_[seq];
    q.steps.emplace_back();
    q.steps.back().items.push_back({0, 0, std::move(fn)});
}

void TweenSystem::setSequenceRealTime(std::uint32_t seq, bool on) {
    SequenceState& q = sequences_[seq];
    // Stored as well, because tweens added later take the setting from here.
    q.realTime = on;
    for (auto& step : q.steps) {
        for (auto& item : step.items) {
            if (item.call) continue;
            if (TweenState* t = find(item.slot, item.generation)) t->realTime = on;
        }
    }
}

// Does not compact, so loops over liveSequences_ may call it.
void TweenSystem::killSequence(std::uint32_t seq) {
    if (seq < sequences_.size()) {
        SequenceState& q = sequences_[seq];
        if (q.status != SequenceState::Status::Free && q.status != SequenceState::Status::Dead) endSequence(q);
    }
}

void TweenSystem::killSequenceNow(std::uint32_t seq) {
    killSequence(seq);
    if (!updating_) compact();
}

void TweenSystem::endSequence(SequenceState& q) {
    // Marked dead before its tweens are killed, so killState() no longer finds the sequence and
    // does not come back here. Finished tweens kept for another round go too.
    q.status = SequenceState::Status::Dead;
    ++q.generation;
    q.current = -1;
    // The owner may be on its way out (this may be its destruction): nothing reads it from here on.
    q.owner = nullptr;
    anyDeadSequence_ = true;
    for (auto& step : q.steps) {
        for (auto& item : step.items) {
            if (item.call) continue;
            if (TweenState* t = find(item.slot, item.generation)) killState(*t);
        }
    }
}

// Starts the step at `index` and carries on until a step has tweens to wait for or the sequence
// ends. stepTweenEnded() calls it again once those tweens are done.
void TweenSystem::startStep(std::uint32_t seq, int index) {
    SequenceState& q = sequences_[seq];
    const std::uint32_t generation = q.generation;
    // Steps that take no time run on at once; a whole round of them (a loop of calls only) ends the
    // sequence rather than spin.
    int instantSteps = 0;
    while (true) {
        if (q.generation != generation) return;
        const int count = static_cast<int>(q.steps.size());
        if (index >= count) {
            ++q.round;
            // With loops = 2 the first round leaves round at 1, which is below 2, and play goes
            // on; the second makes it 2 and stops.
            const bool again = q.loops < 0 || q.round < q.loops;
            if (!again || count == 0 || instantSteps > count) {
                endSequence(q);
                return;
            }
            // Back to the start values, last step first, so a property that several steps change ends
            // on the first step's start.
            for (int i = count - 1; i >= 0; --i) {
                for (auto& item : q.steps[static_cast<size_t>(i)].items) {
                    if (item.call) continue;
                    if (TweenState* t = find(item.slot, item.generation)) {
                        restart(item.slot);
                        // restart() sets the tween running, so this must follow it, or the tweens
                        // of all steps would advance together.
                        t->status = Status::Held;
                    }
                }
            }
            index = 0;
        }
        q.status = SequenceState::Status::Playing;
        q.current = index;
        q.pending = 0;
        const size_t items = q.steps[static_cast<size_t>(index)].items.size();
        for (size_t i = 0; i < items; ++i) {
            SequenceState::Item& item = q.steps[static_cast<size_t>(index)].items[i];
            if (item.call) {
                // The call may add steps to this very sequence: run it from a local.
                std::function<void()> fn = std::move(item.call);
                fn();
                // The call may have ended this sequence and its slot may already be in use again,
                // so only the generation tells whether to go on.
                if (q.generation != generation) return;
                // Put back for the next round. The item is looked up again because steps added by
                // the call can move the storage.
                q.steps[static_cast<size_t>(index)].items[i].call = std::move(fn);
                continue;
            }
            TweenState* t = find(item.slot, item.generation);
            // Killing a finished tween does not end its sequence at that moment; a later round
            // finds the tween gone and stops here.
            if (!t) {
                endSequence(q);
                return;
            }
            release(*t);
            ++q.pending;
        }
        if (q.pending > 0) return;
        ++instantSteps;
        ++index;
    }
}

// A step's tween starts running; released during a pass, it makes its first step in the next, as a
// tween created from a completion callback does.
void TweenSystem::release(TweenState& t) {
    t.status = Status::Running;
    t.firstPass = updating_ ? pass_ + 1 : pass_;
}

void TweenSystem::stepTweenEnded(std::uint32_t seq, std::uint32_t generation) {
    SequenceState* q = findSequence(seq, generation);
    if (!q || q->status != SequenceState::Status::Playing) return;
    // Tweens of one step may end in different passes; the last one to end starts the next step.
    if (--q->pending > 0) return;
    startStep(seq, q->current + 1);
}

}  // namespace eng
