/*
 * Builds sequences of tweens, waits and calls, drives them with fixed frames of 0.125 s and checks
 * positions, step numbers and the calls made. A sequence only moves on while frames run, so each
 * test builds it first, then advances time, then looks. Callbacks write to locals captured by
 * reference, so a sequence must have ended or been killed before those locals go away. The tests
 * cover timing, clocks, early ends, loops and changes made from inside a call.
 */
#include "engine/tween/sequence.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "tween_fixture.h"

namespace eng::testing {
namespace {

using SequenceSteps = TweenFixture;

// The x of "a" and "b" after every frame.
struct Trace {
    // One entry per frame, so equal indexes in two traces mean the same moment.
    std::vector<float> a, b;
    std::vector<std::string> calls;
};

// One story twice: as completion callbacks started from one another, and as a sequence. Both must give
// the same positions frame by frame and the same calls at the same frames.
TEST_F(SequenceSteps, PlaysFrameForFrameAsChainedCompletionCallbacks) {
    GameObject& a = obj("a");
    GameObject& b = obj("b");
    auto record = [&](Trace& t, int frames) {
        for (int i = 0; i < frames; ++i) {
            engine_->frame(kDt);
            t.a.push_back(a.transform().position().x);
            t.b.push_back(b.transform().position().x);
        }
    };
    auto reset = [&] {
        // Kill first, so no leftover tween moves the objects after they are put back; both stories
        // must start from x = 0.
        Tween::killAll();
        a.transform().setPosition({0, 0, 0});
        b.transform().setPosition({0, 0, 0});
    };

    Trace chained;
    int frame = 0;
    // Reads the outer frame counter, which is why the loops below assign that variable instead of
    // declaring their own, and record one frame at a time.
    auto mark = [&](Trace& t, const char* what) {
        t.calls.push_back(std::string(what) + "@" + std::to_string(frame));
    };
    Tween::moveX(a, 4.0f, 0.5f).delay(0.25f).onComplete([&] {
        mark(chained, "first");
        Tween::moveX(a, 1.0f, 0.375f).ease(Ease::Linear);
        Tween::moveX(b, 2.0f, 0.75f).onComplete([&] {
            mark(chained, "second");
            Tween::moveX(b, -3.0f, 0.25f).ease(Ease::InBack);
        });
    });
    // The story lasts 0.75 + 0.75 + 0.25 = 1.75 s, or 14 frames; 20 leave room to see that nothing
    // moves afterwards.
    for (frame = 0; frame < 20; ++frame) record(chained, 1);

    reset();
    Trace sequenced;
    // The handle is not kept, yet the sequence plays on. The with() puts b's 0.75 s move beside
    // a's 0.375 s one, so "second" waits for b, as in the chained version.
    Sequence::on(a)
        .then(Tween::moveX(a, 4.0f, 0.5f).delay(0.25f))
        .call([&] { mark(sequenced, "first"); })
        .then(Tween::moveX(a, 1.0f, 0.375f).ease(Ease::Linear))
        .with(Tween::moveX(b, 2.0f, 0.75f))
        .call([&] { mark(sequenced, "second"); })
        .then(Tween::moveX(b, -3.0f, 0.25f).ease(Ease::InBack));
    for (frame = 0; frame < 20; ++frame) record(sequenced, 1);

    // Compared without a tolerance: a step starting one frame late would show up here.
    EXPECT_EQ(sequenced.a, chained.a);
    EXPECT_EQ(sequenced.b, chained.b);
    EXPECT_EQ(sequenced.calls, chained.calls);
    // Makes sure the story really played, since two idle traces would also be equal.
    EXPECT_EQ(b.transform().position().x, -3.0f);
}

TEST_F(SequenceSteps, AStepEndsWithItsLongestTweenAndHoldsTheNextUntilThen) {
    GameObject& a = obj("a");
    GameObject& b = obj("b");
    Sequence s = Sequence::on(a)
                     .then(Tween::moveX(a, 2.0f, 0.25f))
                     .with(Tween::moveX(b, 2.0f, 0.75f))
                     .then(Tween::moveY(a, 5.0f, 0.25f).ease(Ease::Linear));
    EXPECT_EQ(s.step(), -1);  // not started before the first pass
    // After 4 frames a's 0.25 s move is over, but b still needs another 0.25 s.
    run(0.5f);
    EXPECT_EQ(s.step(), 0);
    EXPECT_EQ(a.transform().position().x, 2.0f);
    EXPECT_EQ(a.transform().position().y, 0.0f);  // the second step waits for b
    run(0.25f);
    EXPECT_EQ(b.transform().position().x, 2.0f);
    EXPECT_EQ(s.step(), 1);
    run(0.5f);
    EXPECT_EQ(a.transform().position().y, 5.0f);
    EXPECT_FALSE(s.active());
    EXPECT_EQ(s.step(), -1);
}

TEST_F(SequenceSteps, WaitsFollowTheSequenceClock) {
    struct Case {
        const char* what;
        bool realTime;
        bool expectCalled;
    };
    const Case cases[] = {
        {"a real-time wait runs on", true, true},
        {"a scaled wait holds while time stands still", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool called = false;
        // realTime comes last in the chain and still governs the wait added before it: it belongs
        // to the whole sequence.
        Sequence::on(obj("a")).wait(0.5f).call([&] { called = true; }).realTime(c.realTime);
        Time::setTimeScale(0.0f);
        run(1.0f);
        Time::setTimeScale(1.0f);
        EXPECT_EQ(called, c.expectCalled);
        // The scaled case is still waiting here, and its call refers to this pass's local
        // variable, so it must not live on into the next pass.
        Tween::killAll();
    }
}

TEST_F(SequenceSteps, EndsSilentlyWithItsOwnerItsStepsOrTheScene) {
    enum class End {
        Handle,
        KillAll,
        OwnerDestroyed,
        StepObjectDestroyed,
        StepTweenKilled,
        SceneLeft,
        GivenAnEndedTween
    };
    const struct {
        const char* what;
        End end;
    } cases[] = {
        {"kill through the handle", End::Handle},
        {"kill all tweens", End::KillAll},
        {"the owner destroyed", End::OwnerDestroyed},
        {"a step's object destroyed", End::StepObjectDestroyed},
        {"a step's tween killed", End::StepTweenKilled},
        {"the scene left", End::SceneLeft},
        {"a step given a tween that has ended", End::GivenAnEndedTween},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // An earlier case may have destroyed an object or left the scene, so each one starts from
        // a freshly loaded scene 0.
        engine_->scenes().loadScene(0);
        engine_->scenes().applyPending();
        int calls = 0;
        Sequence s = Sequence::on(obj("a"))
                         .then(Tween::moveX(obj("b"), 3.0f, 0.5f))
                         .call([&] { ++calls; })
                         .wait(0.25f)
                         .call([&] { ++calls; });
        // Stops halfway through the 0.5 s move, before either call is due.
        run(0.25f);
        switch (c.end) {
            case End::Handle:
                s.kill();
                break;
            case End::KillAll:
                Tween::killAll();
                break;
            case End::OwnerDestroyed:
                obj("a").destroy();
                break;
            case End::StepObjectDestroyed:
                obj("b").destroy();
                break;
            case End::StepTweenKilled:
                Tween::kill(obj("b"));
                break;
            case End::SceneLeft:
                engine_->scenes().loadScene(1);
                break;
            case End::GivenAnEndedTween: {
                // The tween is already dead when handed over; the whole sequence must end, not
                // just skip that step.
                Tween ended = Tween::moveY(obj("a"), 1.0f, 0.1f);
                ended.kill();
                s.then(ended);
                break;
            }
        }
        // What remained was 0.25 s of movement and a 0.25 s wait, so a sequence still playing
        // would have made both calls by now.
        run(1.0f);
        EXPECT_EQ(calls, 0);
        EXPECT_FALSE(s.active());
        EXPECT_EQ(tweens_->liveCount(), 0);
    }
}

TEST_F(SequenceSteps, LoopsReplayEveryStepFromItsStartValue) {
    GameObject& a = obj("a");
    std::vector<float> seen;
    Sequence s = Sequence::on(a)
                     .then(Tween::moveX(a, 2.0f, 0.25f).ease(Ease::Linear))
                     .call([&] { seen.push_back(a.transform().position().x); })
                     .then(Tween::moveY(a, 1.0f, 0.25f))
                     .loops(3);
    run(0.125f);
    EXPECT_FLOAT_EQ(a.transform().position().x, 1.0f);
    // Three rounds of 0.5 s need 1.5 s in total; 2.125 s have passed after this.
    run(2.0f);
    EXPECT_EQ(seen, (std::vector<float>{2.0f, 2.0f, 2.0f}));
    EXPECT_FALSE(s.active());

    // Endless rounds of steps that take no time would never let the frame end: such a sequence ends.
    int spins = 0;
    Sequence idle = Sequence::on(a).call([&] { ++spins; }).loops(-1);
    run(0.25f);
    EXPECT_FALSE(idle.active());
    // An upper limit only: the exact number of calls before the sequence is ended is left open.
    EXPECT_LE(spins, 2);
}

TEST_F(SequenceSteps, CallsMayKillOrExtendTheirOwnSequence) {
    GameObject& a = obj("a");
    int after = 0;
    // Declared before it is assigned so that the call can capture the handle; the call first runs
    // in a later frame, when the handle is set.
    Sequence s;
    s = Sequence::on(a).call([&] { s.kill(); }).call([&] { ++after; });
    run(0.25f);
    EXPECT_EQ(after, 0);

    Sequence grown;
    // The only step adds more steps while it runs, so the sequence must notice them before it
    // counts itself finished.
    grown = Sequence::on(a).call([&] { grown.then(Tween::moveX(a, 6.0f, 0.25f)).call([&] { ++after; }); });
    run(0.5f);
    EXPECT_EQ(a.transform().position().x, 6.0f);
    EXPECT_EQ(after, 1);
}

}  // namespace
}  // namespace eng::testing
