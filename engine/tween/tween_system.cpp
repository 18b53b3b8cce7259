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

}  // namespace eng
