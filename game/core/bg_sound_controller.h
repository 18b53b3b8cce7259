#pragma once

#include "game/core/kept_singleton.h"

// A background-sound object kept across every scene load (at most one).
class BgSoundController : public KeptSingleton<BgSoundController> {};
