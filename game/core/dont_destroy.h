#pragma once

#include "game/core/kept_singleton.h"

// An object kept across every scene load (at most one).
class DontDestroy : public KeptSingleton<DontDestroy> {};
