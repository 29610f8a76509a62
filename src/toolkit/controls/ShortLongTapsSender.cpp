/*
 * Starts a delayed long-tap call at the press and cancels it at the release, which reports a short
 * tap if it comes soon enough. With the default hold of 0.4 s, a release at 0.1 s sends false and
 * one at 0.3 s sends nothing.
 */
#include "toolkit/controls/ShortLongTapsSender.h"

#include "platform/core/Clock.h"
#include "platform/routine/Routines.h"
#include "toolkit/controls/TargetCall.h"

namespace {
constexpr float SHORT_TAP = 0.2f; // s
} // namespace

void ShortLongTapsSender::Setup(wb::GameObject* tObj, const std::string& tFunc) {
    targetObj = tObj;
    targetFunc = tFunc;
}

void ShortLongTapsSender::OnPointerDown(const wb::PointerEvent& /*event*/) {
    timer = Clock().time;
    GetEngine().Module<wb::Routines>().Invoke(*this, WAIT_FOR_LONG_TAP, longTimeSec);
}

void ShortLongTapsSender::OnPointerUp(const wb::PointerEvent& /*event*/) {
    GetEngine().Module<wb::Routines>().CancelInvoke(*this, WAIT_FOR_LONG_TAP);
    if (Clock().time - timer < SHORT_TAP)
        Send(false);
}

void ShortLongTapsSender::WaitForLongTap() {
    Send(true);
}

void ShortLongTapsSender::Send(bool longTap) {
    controls::CallTarget(targetObj, targetFunc, longTap, "ShortLongTapsSender");
}
