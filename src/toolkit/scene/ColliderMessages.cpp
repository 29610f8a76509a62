/*
 * Passes physics contacts on to a chosen object as named messages, each with the name of the
 * object touched. The callbacks pick the message and Send delivers it.
 */
#include "toolkit/scene/ColliderMessages.h"

#include "platform/physics/Collider.h"
#include "toolkit/scene/ObjectMessages.h"

// Replaces the target and all four messages together; an empty text silences its event.
void ColliderMessages::SetTarget(wb::GameObject* obj, std::string msg, std::string msgTrgEnter,
                                 std::string msgTrgExit, std::string msgCollEnter) {
    targetObj = obj;
    targetMessage = std::move(msg);
    targetMessageTriggerEnter = std::move(msgTrgEnter);
    targetMessageTriggerExit = std::move(msgTrgExit);
    targetMessageCollisionEnter = std::move(msgCollEnter);
}

void ColliderMessages::OnTriggerEnter(wb::Collider& other) {
    // The general message goes first, then the one for entering; exits and collisions do not send
    // it.
    Send(targetMessage, other);
    Send(targetMessageTriggerEnter, other);
}

void ColliderMessages::OnTriggerExit(wb::Collider& other) {
    Send(targetMessageTriggerExit, other);
}

void ColliderMessages::OnCollisionEnter(const wb::Collision& collision) {
    Send(targetMessageCollisionEnter, collision.collider);
}

void ColliderMessages::Send(const std::string& message, const wb::Collider& other) const {
    // The handle is resolved at each send, so without a target nothing is sent.
    if (wb::GameObject* target = targetObj.Get(); target && !message.empty())
        SendObjectMessage(*target, message, other.Owner().Name());
}
