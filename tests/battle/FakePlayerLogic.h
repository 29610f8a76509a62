#pragma once
#include "support/NullPlayerLogic.h"

/// Counts the regeneration ticks; the other rules do nothing.
class FakePlayerLogic final : public wb::test::NullPlayerLogic {
public:
    int restores = 0;

    void RestoreLifePerSecond() override { ++restores; }
};
