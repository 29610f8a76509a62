#pragma once
#include "platform/scene/Component.h"

#include <glm/glm.hpp>

#include <string>

/// Makes an experience gem read from afar and look drawn in: it bobs and pulses while it waits, and
/// once the hero comes near it leans towards him, the more the closer he is, so that it meets him as
/// he takes it. Only its look moves: the pickup stays where it fell and is taken on the same contact
/// as before.
class ExpGemLook : public wb::Component {
public:
    /// The part that moves (the gem, its halo and its sparkle); its pose at the start is the rest pose.
    wb::Handle<wb::Transform> look;
    std::string heroTag = "Player";
    /// From this distance (units, on the ground) the gem starts to lean towards the hero.
    float pullRadius = 3.0f;
    /// Distance at which the hero takes it; the lean is full there.
    float reach = 1.0f;
    float bobHeight = 0.12f;
    /// Bobs per second.
    float bobRate = 0.6f;
    /// Scale swing of the pulse, as a fraction.
    float pulse = 0.12f;

    /// Where the look sits for a hero at `heroOffset` (hero minus gem, on the ground), before the bob.
    [[nodiscard]] glm::vec3 Lean(const glm::vec3& heroOffset) const;

protected:
    void Start() override;
    void Update() override;

private:
    wb::Handle<wb::Transform> hero;
    glm::vec3 restPosition{0.0f};
    glm::vec3 restScale{1.0f};
    float phase = 0.0f;
};
