/*
 * Plays one value from its start to its end. The To overloads wrap getter, setter and end value in
 * a track that hides the value type, and Goto turns a time into an eased share for that track to
 * write. Goto sets started and finished but does not clear them, so a tween plays once.
 */
#include "platform/tween/Tween.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace wb::tween {

namespace {

// Setter is a template parameter because floats are passed by value and vectors by const
// reference; one class serves both.
template <class T, class Setter> class ValueTrack final : public detail::Track {
public:
    ValueTrack(std::function<T()> getter, Setter setter, const T& end)
        : getter(std::move(getter)), setter(std::move(setter)), end(end) {}

    void Capture() override { start = getter(); }
    // This form gives both ends exactly, so a finished tween sits on its end value.
    void Apply(float share) override { setter(start * (1.0f - share) + end * share); }

private:
    std::function<T()> getter;
    Setter setter;
    T start{};
    T end;
};

template <class T, class Setter>
std::unique_ptr<detail::Track> MakeTrack(std::function<T()> getter, Setter setter, const T& end) {
    return std::make_unique<ValueTrack<T, Setter>>(std::move(getter), std::move(setter), end);
}

} // namespace

Tween Tween::To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                TweenSettings settings) {
    return Tween(MakeTrack(std::move(getter), std::move(setter), endValue), std::move(settings));
}

Tween Tween::To(std::function<glm::vec2()> getter, std::function<void(const glm::vec2&)> setter,
                const glm::vec2& endValue, TweenSettings settings) {
    return Tween(MakeTrack(std::move(getter), std::move(setter), endValue), std::move(settings));
}

Tween Tween::To(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter,
                const glm::vec3& endValue, TweenSettings settings) {
    return Tween(MakeTrack(std::move(getter), std::move(setter), endValue), std::move(settings));
}

Tween Tween::To(std::function<glm::vec4()> getter, std::function<void(const glm::vec4&)> setter,
                const glm::vec4& endValue, TweenSettings settings) {
    return Tween(MakeTrack(std::move(getter), std::move(setter), endValue), std::move(settings));
}

Tween::Tween(std::unique_ptr<detail::Track> track, TweenSettings settings)
    : track(std::move(track)), settings(std::move(settings)) {}

Tween::Tween(Tween&&) noexcept = default;
Tween& Tween::operator=(Tween&&) noexcept = default;
Tween::~Tween() = default;

bool Tween::Goto(float time, const detail::Run& run) {
    if (finished)
        return true;
    // With delay 0.5 and duration 2, time 1.5 gives local 1.0 and a linear share of 0.5.
    const float local = time - settings.delay;
    if (local < 0.0f || run.Halted())
        return false;
    // A zero duration counts as ended as soon as local reaches 0, so the division below never sees
    // it.
    const bool atEnd = local >= settings.duration;
    if (track) {
        if (!started) {
            started = true;
            // Captured once, before the first Apply, which blends from the stored start.
            track->Capture();
        }
        track->Apply(atEnd ? 1.0f : Evaluate(settings.ease, local / settings.duration, settings.overshoot));
    }
    if (!atEnd)
        return false;
    // Set before the callback, so a Goto made from inside it returns at once.
    finished = true;
    // The setter may have halted the run; the callback is then skipped, yet the tween still counts
    // as finished.
    if (settings.onComplete && !run.Halted())
        settings.onComplete();
    return true;
}

} // namespace wb::tween
