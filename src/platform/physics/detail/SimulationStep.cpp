#include "platform/core/MathUtil.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/Simulation.h"
#include "platform/scene/GameObject.h"

#include <cmath>

namespace wb::physics {

namespace {

/// Moves smaller than this (m) are rounding from a transform's parents, not moves by code.
constexpr float POSITION_TOLERANCE = 1e-5f;
constexpr float ANGLE_TOLERANCE = 1e-5f;

float WrapAngle(float radians) {
    return std::remainder(radians, 2.0f * b2_pi);
}

} // namespace

float Yaw(const glm::quat& rotation) {
    const glm::vec3 forward = rotation * math::FORWARD;
    if (forward.x * forward.x + forward.z * forward.z > 1e-8f)
        return std::atan2(forward.x, forward.z);
    // Facing straight up or down: the right axis still tells the turn.
    const glm::vec3 right = rotation * math::RIGHT;
    return std::atan2(-right.z, right.x);
}

void Simulation::Step(float dt) {
    SyncFromTransforms(dt);
    SyncCrowd(dt);
    world.Step(dt, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    // After Box2D, so the crowd meets its bodies where they are now and has the last word.
    StepCrowd(dt);
    WriteBack(dt);
    WriteBackCrowd();
    contacts.EndSuspended();
    contacts.Deliver();
}

void Simulation::SyncFromTransforms(float dt) {
    for (BodySlot& slot : bodies) {
        if (!slot.object)
            continue;
        const std::uint64_t version = HierarchyVersion(slot.object->GetTransform());
        if (version != slot.syncedVersion) {
            FollowTransform(slot, dt);
            slot.syncedVersion = version;
        } else if (slot.sweeping) {
            // The transform stood still since the last step: so does the kinematic body.
            slot.body->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
            slot.body->SetAngularVelocity(0.0f);
            slot.vy = 0.0f;
            slot.sweeping = false;
        }
    }
}

void Simulation::FollowTransform(BodySlot& slot, float dt) {
    const Transform& transform = slot.object->GetTransform();
    const glm::vec3 scale = transform.LossyScale();
    if (scale != slot.syncedScale) {
        slot.syncedScale = scale;
        UpdateShapes(slot);
    }
    const glm::vec3 position = transform.Position();
    b2Body& body = *slot.body;
    const b2Vec2 target(position.x, position.z);
    const b2Vec2 shift = target - body.GetPosition();
    const float turn = slot.angleMatters ? WrapAngle(-Yaw(transform.Rotation()) - body.GetAngle()) : 0.0f;
    const bool moved = shift.LengthSquared() > POSITION_TOLERANCE * POSITION_TOLERANCE;
    const bool turned = std::abs(turn) > ANGLE_TOLERANCE;
    const float height = position.y;

    if (body.GetType() == b2_kinematicBody) {
        // Swept over the step by velocity, so it pushes what is in its way; a jump further than
        // Box2D lets a body travel in one step is a teleport.
        const bool jump = shift.LengthSquared() > b2_maxTranslationSquared || std::abs(turn) > b2_maxRotation;
        if (jump) {
            body.SetTransform(target, body.GetAngle() + turn);
            body.SetLinearVelocity(b2Vec2(0.0f, 0.0f));
            body.SetAngularVelocity(0.0f);
        } else {
            body.SetLinearVelocity(moved ? (1.0f / dt) * shift : b2Vec2(0.0f, 0.0f));
            body.SetAngularVelocity(turned ? turn / dt : 0.0f);
        }
        slot.vy = jump ? 0.0f : (height - slot.y) / dt;
        slot.sweeping = !jump;
    } else if (moved || turned) {
        body.SetTransform(moved ? target : body.GetPosition(), body.GetAngle() + turn);
        body.SetAwake(true);
    }
    if (height != slot.y) {
        slot.y = height;
        Refilter(slot);
    }
    slot.stepStart = body.GetPosition();
    slot.stepStartAngle = body.GetAngle();
}

void Simulation::WriteBack(float dt) {
    for (BodySlot& slot : bodies) {
        if (!slot.dynamic)
            continue;
        // The vertical channel, integrated like Box2D integrates the plane: velocity, drag, position.
        const float accel = slot.forceY / slot.mass - slot.gravity;
        slot.vy = (slot.vy + accel * dt) / (1.0f + dt * slot.drag);
        slot.forceY = 0.0f;
        float y = slot.y + slot.vy * dt;
        if (y < 0.0f) {
            y = 0.0f; // on the ground
            slot.vy = std::max(slot.vy, 0.0f);
        }

        const b2Vec2 position = slot.body->GetPosition();
        const float angle = slot.body->GetAngle();
        const bool heightChanged = y != slot.y;
        if (position == slot.stepStart && angle == slot.stepStartAngle && !heightChanged)
            continue;
        slot.y = y;
        if (heightChanged)
            Refilter(slot);
        Transform& transform = slot.object->GetTransform();
        // Only this transform changes here, so its own version tells the new sum.
        const std::uint32_t before = transform.Version();
        transform.SetPosition({position.x, y, position.y});
        if (angle != slot.stepStartAngle)
            transform.SetRotation(glm::angleAxis(slot.stepStartAngle - angle, math::UP) *
                                  transform.Rotation());
        slot.syncedVersion += transform.Version() - before;
        slot.stepStart = position;
        slot.stepStartAngle = angle;
    }
}

} // namespace wb::physics
