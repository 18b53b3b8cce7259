#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/core/engine_system.h"
#include "engine/tween/sequence_state.h"
#include "engine/tween/tween_state.h"

namespace eng {

class GameObject;

// Runs every tween. Add it to the engine once; scripts reach it through the Tween handle's factories.
//
// Tweens advance in afterUpdate, in creation order, by the scaled frame time (real time for those that
// ask). A tween created during that pass (from a completion callback) makes its first step next frame.
// Completion callbacks run on the main thread inside afterUpdate and may create or kill tweens, this one
// included. Killing never runs a callback.
//
// Storage: a pool of states that are reused, so a running frame allocates nothing; creating a tween may.
// A tween's state keeps a fixed address for its whole life (callbacks run in place safely).
class TweenSystem : public EngineSystem {
  public:
    TweenSystem();
    ~TweenSystem() override;
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    // The system of the running engine, or nullptr.
    static TweenSystem* instance() { return instance_; }
    // The same, for starting tweens and sequences: without one the program stops, naming what asked.
    static TweenSystem& require(const char* what);

    // A fresh running tween of `kind` on `target` (may be nullptr for a value tween). Returns its slot;
    // the caller fills the state in before the next afterUpdate.
    std::uint32_t create(TweenKind kind, GameObject* target, float duration);
    // The state behind a handle, or nullptr when that tween has died (finished and removed, or killed).
    TweenState* find(std::uint32_t slot, std::uint32_t generation);
    std::uint32_t generationOf(std::uint32_t slot) const { return slots_[slot].generation; }

    // Also ends the tween, silently, when `go` is destroyed.
    void setLink(std::uint32_t slot, GameObject& go);
    void kill(std::uint32_t slot);
    void killAll();
    // Kills every tween that changes `target`; returns how many.
    int killTweensOf(const GameObject& target);
    bool isTweening(const GameObject& target) const;
    // Back to the start value, from the beginning (delay included), running.
    void restart(std::uint32_t slot);
    // Tweens running, paused, or finished but kept.
    int liveCount() const;

    // Sequences (see Sequence): a new one owned by `owner`, waiting for the next pass to start.
    std::uint32_t createSequence(GameObject& owner);
    SequenceState* findSequence(std::uint32_t slot, std::uint32_t generation);
    std::uint32_t sequenceGenerationOf(std::uint32_t slot) const { return sequences_[slot].generation; }
    // Holds the live tween `tween` for a step of sequence `seq`: a new step, or the last one.
    void addTweenStep(std::uint32_t seq, std::uint32_t tween, bool newStep);
    void addCallStep(std::uint32_t seq, std::function<void()> fn);
    void setSequenceRealTime(std::uint32_t seq, bool on);
    // Ends a sequence silently, its tweens with it.
    void killSequenceNow(std::uint32_t seq);

    void afterUpdate(float dt, float unscaledDt) override;
    void objectDestroyed(GameObject& go) override;
    // Tweens of objects kept across scene loads stay; every other tween ends.
    void sceneUnloaded() override;

  private:
    using Status = TweenState::Status;
    void advance(std::uint32_t slot, float dt);
    void complete(std::uint32_t slot);
    void readStart(TweenState& s);
    void apply(TweenState& s, float raw);
    void killState(TweenState& s);
    // Returns dead states to the free list; only outside the update pass.
    void compact();
    void rebuildIndex();
    void startStep(std::uint32_t seq, int index);
    void stepTweenEnded(std::uint32_t seq, std::uint32_t generation);
    void release(TweenState& t);
    void endSequence(SequenceState& q);
    // Ends a sequence without compacting (safe inside loops over the pools).
    void killSequence(std::uint32_t seq);

    struct ObjectEntry {
        const GameObject* object;
        std::uint32_t slot;
    };

    static TweenSystem* instance_;
    std::deque<TweenState> slots_;
    std::vector<std::uint32_t> live_;
    std::vector<std::uint32_t> free_;
    // Live tweens by target and linked object, sorted; rebuilt on demand (see objectDestroyed).
    std::vector<ObjectEntry> byObject_;
    std::deque<SequenceState> sequences_;
    std::vector<std::uint32_t> liveSequences_;
    std::vector<std::uint32_t> freeSequences_;
    // Sequences built since the last pass began; they start at the beginning of the next one.
    std::vector<std::uint32_t> toStart_;
    std::vector<std::uint32_t> starting_;
    std::uint64_t pass_ = 0;
    bool indexDirty_ = false;
    bool updating_ = false;
    bool anyDead_ = false;
    bool anyDeadSequence_ = false;
};

}  // namespace eng
