#pragma once
#include "platform/app/FrameServices.h"
#include "platform/routine/Routines.h"
#include "platform/scene/Engine.h"
#include "toolkit/effects/EffectsTypesRegistration.h"

#include <gtest/gtest.h>

#include <string>

/// An engine with routines and tweens whose frames last 1/16 s, a length that sums without rounding,
/// so the curves can be checked at exact moments.
class EffectsFixture : public ::testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 16.0f;

    EffectsFixture() {
        RegisterEffectsTypes();
        engine.Module<wb::Routines>();
        engine.Module<wb::TweenModule>();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.Frame(FRAME);
    }
    /// A new object carrying a new T, started by one frame.
    template <class T> T& Place(const std::string& name = "object") {
        T& c = engine.CreateObject(name).AddComponent<T>();
        return c;
    }

    wb::Engine engine{1};
};
