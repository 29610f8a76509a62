/*
 * Runs a layered state machine whose parameters, set by callers, decide which transitions the rig
 * in `binding` takes. Most calls pass through Ready, which binds the controller when needed and
 * keeps `values` matching its parameters index for index. PlayFrame then tests the transitions of
 * every layer, advances the rig and applies the pose. Enabled animators stand in AnimatorModule's
 * roster, and the prefetch methods change no state.
 */
#include "platform/anim/Animator.h"

#include "platform/anim/AnimatorControllers.h"
#include "platform/anim/AnimatorModule.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Prefetch.h"
#include "platform/render/RenderModule.h"
#include "platform/scene/Engine.h"

#include <algorithm>

namespace wb {

namespace {
// CurrentState returns a reference, so its answer for "no state" must outlive the call.
const std::string NO_STATE;
} // namespace

// The parameter values stay as they are until the next Ready that finds another controller bound.
void Animator::SetController(const std::string& path) {
    controller.path = path;
    binding.UsePath();
}

void Animator::SetController(std::shared_ptr<const AnimatorController> c) {
    binding.UseObject(std::move(c));
}

const AnimatorController* Animator::Controller() const {
    return Ready() ? binding.rig.Controller() : nullptr;
}

// Besides answering, this brings `values` up to date, so code that indexes `values` must have
// called it first.
bool Animator::Ready() const {
    if (!binding.Ready(*this, controller, "Animator"))
        return false;
    const auto& bound = binding.rig.SharedController();
    if (valuesOf == bound)
        return true;
    // Values move to a new controller by name and type, not by index. An int "speed" of 3 at index
    // 2 lands at index 0 if the new controller lists it there; if "speed" is now a bool, it takes
    // its default. `valuesOf` keeps the old controller alive for this lookup.
    std::vector<int> next;
    next.reserve(bound->parameters.size());
    for (const AnimatorController::Parameter& p : bound->parameters) {
        int value = p.defaultValue;
        if (valuesOf)
            if (const int old = valuesOf->FindParameter(p.name);
                old >= 0 && valuesOf->parameters[old].type == p.type)
                value = values[old];
        next.push_back(value);
    }
    values = std::move(next);
    valuesOf = bound;
    return true;
}

// Gives the index into `values`, or -1. A parameter of the wrong type is warned about like an
// unknown name, but an animator that is not ready answers -1 without a warning from here.
int Animator::Parameter(std::string_view name, Type type, bool orTrigger) const {
    if (!Ready())
        return -1;
    const AnimatorController& c = *binding.rig.Controller();
    const int index = c.FindParameter(name);
    if (index >= 0 &&
        (c.parameters[index].type == type || (orTrigger && c.parameters[index].type == Type::Trigger)))
        return index;
    // Indexed by Type, so the order must follow that enumeration.
    static const char* const TYPE_NAMES[] = {"bool", "int", "trigger"};
    GetEngine().Module<AnimatorControllers>().WarnUnknownParameter(c, TYPE_NAMES[static_cast<int>(type)],
                                                                   name);
    return -1;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (const int i = Parameter(name, Type::Bool); i >= 0)
        values[i] = value ? 1 : 0;
}

// Accepts triggers too, so a caller can see whether one is still waiting.
bool Animator::GetBool(std::string_view name) const {
    const int i = Parameter(name, Type::Bool, true);
    return i >= 0 && values[i] != 0;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (const int i = Parameter(name, Type::Int); i >= 0)
        values[i] = value;
}

int Animator::GetInteger(std::string_view name) const {
    const int i = Parameter(name, Type::Int);
    return i >= 0 ? values[i] : 0;
}

// The trigger does not lapse at the end of the frame: it waits until a transition spends it or
// ResetTrigger clears it.
void Animator::SetTrigger(std::string_view name) {
    if (const int i = Parameter(name, Type::Trigger); i >= 0)
        values[i] = 1;
}

void Animator::ResetTrigger(std::string_view name) {
    if (const int i = Parameter(name, Type::Trigger); i >= 0)
        values[i] = 0;
}

// The first layer that has a state of this name gets it, and later layers are not searched. No
// conditions are tested, so this can also leave a final state. A negative `blend` means the
// controller's own, while 0 is passed on as 0.
bool Animator::Play(std::string_view state, float blend) {
    if (!Ready())
        return false;
    const AnimatorController& c = *binding.rig.Controller();
    for (int l = 0; l < static_cast<int>(c.layers.size()); ++l)
        if (const int s = c.FindState(l, state); s >= 0) {
            binding.rig.Enter(l, s, blend < 0.0f ? c.blend : blend);
            return true;
        }
    log::Warning("Animator on \"{0}\": no state \"{1}\" in {2}", Owner().Name(), state, c.file);
    return false;
}

bool Animator::ValidLayer(int layer) const {
    return Ready() && layer >= 0 && layer < static_cast<int>(binding.rig.Controller()->layers.size());
}

const std::string& Animator::CurrentState(int layer) const {
    if (!ValidLayer(layer))
        return NO_STATE;
    return binding.rig.Controller()->layers[layer].states[binding.rig.State(layer)].name;
}

float Animator::NormalizedTime(int layer) const {
    return ValidLayer(layer) ? binding.rig.NormalizedTime(layer) : 0.0f;
}

bool Animator::IsInTransition(int layer) const {
    return ValidLayer(layer) && binding.rig.BlendWeight(layer) < 1.0f;
}

// IsTrue and Trigger read alike here; a trigger is spent only in TakeTransition, once all
// conditions hold.
bool Animator::Holds(const AnimatorController::Condition& condition) const {
    using Op = AnimatorController::Condition::Op;
    const int v = values[condition.parameter];
    switch (condition.op) {
    case Op::IsTrue:
    case Op::Trigger:
        return v != 0;
    case Op::IsFalse:
        return v == 0;
    case Op::Equals:
        return v == condition.value;
    case Op::NotEquals:
        return v != condition.value;
    case Op::Greater:
        return v > condition.value;
    case Op::Less:
        return v < condition.value;
    }
    return false;
}

// Takes at most one transition, the first in the list that fits, so the list's order is its
// priority.
void Animator::TakeTransition(int layer) {
    const AnimatorController::Layer& data = binding.rig.Controller()->layers[layer];
    const int current = binding.rig.State(layer);
    if (data.states[current].final)
        return;
    for (const AnimatorController::Transition& t : data.transitions) {
        // An empty `from` means any state but the target itself; otherwise a condition that stays
        // true would restart the state every frame. A state that lists itself in `from` may
        // restart.
        const bool fromHere = t.from.empty()
                                  ? t.to != current
                                  : std::find(t.from.begin(), t.from.end(), current) != t.from.end();
        // A negative `exitTime` means no waiting. With 0.9, a state at 0.5 of its length is passed
        // over.
        if (!fromHere || (t.exitTime >= 0.0f && binding.rig.NormalizedTime(layer) < t.exitTime))
            continue;
        // A transition without conditions passes this test, so its exit time alone can fire it.
        if (!std::all_of(t.conditions.begin(), t.conditions.end(),
                         [this](const auto& c) { return Holds(c); }))
            continue;
        // Spent only when the transition is taken. Layers are tested in order, so a trigger used
        // by layer 0 is already 0 for layer 1.
        for (const AnimatorController::Condition& c : t.conditions)
            if (c.op == AnimatorController::Condition::Op::Trigger)
                values[c.parameter] = 0;
        binding.rig.Enter(layer, t.to, t.blend);
        return;
    }
}

void Animator::Start() {
    started = true;
    // Binds early where possible; the result can be ignored because PlayFrame asks again.
    Ready();
}

void Animator::OnEnabled() {
    GetEngine().Module<AnimatorModule>().animators.Add(*this, rosterSlot);
}

void Animator::OnDisabled() {
    // Without the module there is no roster left to leave.
    if (auto* module = GetEngine().FindModule<AnimatorModule>())
        module->animators.Remove(rosterSlot);
}

void Animator::PlayFrame(float dt, RenderModule* render) {
    // Made during this frame: it starts playing at the next, as the engine starts components.
    if (!started || !Ready())
        return;
    const int layers = static_cast<int>(binding.rig.Controller()->layers.size());
    // Transitions go before Advance, so a state entered now already gets this frame's time.
    for (int l = 0; l < layers; ++l)
        TakeTransition(l);
    binding.rig.Advance(dt);
    // Time has advanced even for a figure out of view, so it is in step when seen again. Without a
    // render module it counts as visible.
    binding.rig.Apply(!render || render->MayBeSeen(GetTransform().Position(), reach));
}

void Animator::PrefetchSelf() const {
    // The lines up to the rig's end; the controller's path after it is read only when binding.
    PrefetchLines(this, &binding.rig + 1);
}

// Finding these addresses reads the animator itself, so this pays off after PrefetchSelf has
// brought it in.
void Animator::PrefetchState() const {
    __builtin_prefetch(values.data());
    binding.rig.Prefetch();
    __builtin_prefetch(&GetTransform());
}

// Reads the transform to find its parent, so it belongs after PrefetchState.
void Animator::PrefetchPlace() const {
    if (const Transform* parent = GetTransform().Parent())
        __builtin_prefetch(parent);
}

} // namespace wb
