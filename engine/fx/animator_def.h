#pragma once

#include <string>
#include <vector>

#include "engine/core/vec2.h"

namespace eng {

struct Sprite;

// One procedural motion inside a state. Offsets are relative to the rest pose the object had when the
// state started, in the object's local space; several tracks of a state add up (a combination), and
// tracks with different start times make a sequence.
struct AnimTrack {
    enum class Kind {
        Spin,    // turns by degreesPerSecond (counter-clockwise positive); the turn is kept
        Bob,     // moves along `axis` by amplitude * sin(2 pi t / period)
        Squash,  // scales by 1 + scaleAmount * sin(2 pi t / period), per axis
        Walk,  // wobbles by wobbleDegrees * sin(2 pi t / period), hops by amplitude * |sin(2 pi t / period)|
        Frames,  // shows `frames` in turn at `fps` on the object's SpriteRenderer
        Slide,   // moves by `axis` at an even pace over `period` seconds, then holds there
    };

    Kind kind = Kind::Spin;
    // Seconds into the state when the track begins, and how long it lasts (0: to the end of the state,
    // or for as long as the state plays when the state has no length). A finished track holds its last pose.
    float start = 0.0f;
    float duration = 0.0f;

    float degreesPerSecond = 0.0f;
    float amplitude = 0.0f;
    float period = 1.0f;
    Vec2 axis{0.0f, 1.0f};
    Vec2 scaleAmount{0.0f, 0.0f};
    float wobbleDegrees = 0.0f;
    std::vector<const Sprite*> frames;
    float fps = 10.0f;

    static AnimTrack spin(float degreesPerSecond);
    // On the local y axis (`alongX` false) or x axis.
    static AnimTrack bob(float amplitude, float period, bool alongX = false);
    static AnimTrack squash(Vec2 amount, float period);
    static AnimTrack walk(float wobbleDegrees, float hop, float period);
    static AnimTrack frameSwap(std::vector<const Sprite*> frames, float fps);
    static AnimTrack slide(Vec2 by, float seconds);
    // Places the track in the state's timeline.
    AnimTrack& at(float startSeconds, float durationSeconds = 0.0f) {
        start = startSeconds;
        duration = durationSeconds;
        return *this;
    }
};

// A named call at a time of a state, heard by the animator's event listener; `argument` is free text
// for the listener (a scene name, say).
struct AnimEvent {
    float time = 0.0f;
    std::string name;
    std::string argument{};
};

// A named state: its tracks played together, once or looping.
struct AnimState {
    std::string name;
    std::vector<AnimTrack> tracks;
    bool loop = true;
    // Seconds of one pass; 0 takes the latest end of a track with a duration, and a state whose tracks
    // all run open-ended has no length (it plays until something else is played).
    float length = 0.0f;
    // Fired in time order as the state plays over them, once a pass; an event at or past the end of a
    // state that does not loop fires when it finishes.
    std::vector<AnimEvent> events{};
};

// A switch from one state to another when a condition holds; checked in the order listed.
struct AnimTransition {
    enum class When { Trigger, Bool, End };

    std::string from;  // empty: from any state
    std::string to;
    When when = When::Trigger;
    std::string parameter;  // the trigger or bool
    bool value = true;      // Bool: the value that switches

    static AnimTransition onTrigger(std::string from, std::string trigger, std::string to);
    static AnimTransition onBool(std::string from, std::string name, bool value, std::string to);
    // When a state that does not loop has played to its end.
    static AnimTransition onEnd(std::string from, std::string to);
};

// An animator's states and transitions, written in the scene; shareable by many animators (all the
// tyres of a vehicle).
struct AnimatorDef {
    std::vector<AnimState> states{};
    std::vector<AnimTransition> transitions{};
    // The state played when the animator is enabled; empty: the first state.
    std::string defaultState{};
};

}  // namespace eng
