/*
 * Plays a controller's layers on a transform hierarchy. Bind captures the rest poses; after that
 * Advance moves the clocks, Enter changes a layer's state, and Apply fetches each layer's sample,
 * mixes running blends and writes the bones. What a layer shows is either its own mixed buffer or,
 * outside a blend, a pointer straight into the shared table. Each write starts from the stored
 * rest pose, so poses do not accumulate over frames.
 */
#include "platform/anim/Rig.h"

#include <algorithm>

namespace wb::anim {

// Offsets add up, while rotations multiply in layer order, so the order of the layers matters
// wherever several of them turn the same bone.
BonePose Rig::Composed(std::size_t bone) const {
    BonePose pose;
    for (const LayerPlay& layer : layers) {
        const BonePose& shown = layer.Shown()[bone];
        pose.offset += shown.offset;
        pose.rotation = pose.rotation * shown.rotation;
    }
    return pose;
}

// Results are keyed by transform, not by bone index, because the next controller may list its
// bones in another order. Bones that are gone are left out.
std::vector<std::pair<const Transform*, BonePose>> Rig::Release() {
    std::vector<std::pair<const Transform*, BonePose>> shown;
    for (std::size_t b = 0; b < bones.size(); ++b) {
        Transform* t = bones[b].transform.Get();
        if (!t)
            continue;
        shown.emplace_back(t, Composed(b));
        t->SetLocalPosition(bones[b].restPosition);
        t->SetLocalRotation(bones[b].restRotation);
    }
    return shown;
}

void Rig::Bind(Transform& root, std::shared_ptr<const AnimatorController> next,
               std::shared_ptr<PoseTable> poses) {
    // Must come first: it reads the old layers, and it restores the transforms whose local values
    // are captured as the new rest pose below. Without it an animated pose would become the rest.
    const auto previous = Release();
    std::vector<std::string> previousStates;
    if (controller)
        for (std::size_t l = 0; l < layers.size(); ++l)
            previousStates.push_back(controller->layers[l].states[layers[l].state].name);

    controller = std::move(next);
    table = std::move(poses);
    bones.clear();
    layers.clear();
    if (!controller)
        return;
    // A path that is not found still gets an empty entry, so indices here keep matching the
    // controller's bone indices.
    for (const std::string& path : controller->bones) {
        Transform* t = path == "." ? &root : root.Find(path);
        bones.push_back(t ? Bone{t, t->LocalPosition(), t->LocalRotation()} : Bone{});
    }
    const std::size_t n = bones.size();
    for (std::size_t l = 0; l < controller->layers.size(); ++l) {
        LayerPlay play;
        play.state = controller->layers[l].defaultState;
        if (l < previousStates.size())
            if (const int same = controller->FindState(static_cast<int>(l), previousStates[l]); same >= 0)
                play.state = same;
        play.from.assign(n, BonePose{});
        play.mixed.assign(n, BonePose{});
        layers.push_back(std::move(play));
    }
    // On a first binding nothing was shown, so the blend length stays 0 and the first Apply shows
    // the state at full weight.
    if (previous.empty() || layers.empty())
        return;
    // The whole old pose goes to the first layer; the others start from rest.
    LayerPlay& first = layers.front();
    // Bones are matched by transform; one that the old controller did not drive blends from rest.
    for (std::size_t b = 0; b < n; ++b) {
        const Transform* t = bones[b].transform.Get();
        auto it = std::find_if(previous.begin(), previous.end(), [t](const auto& p) { return p.first == t; });
        if (t && it != previous.end())
            first.from[b] = first.mixed[b] = it->second;
    }
    first.blendTime = 0.0f;
    first.blendLength = controller->blend;
}

// Copies the shown pose, so a state entered in the middle of a blend carries on from the mixture
// without a jump. Until the next Apply the layer still shows the old pose, so entering twice
// before it starts from the same pose.
void Rig::Enter(int layer, int state, float blend) {
    LayerPlay& play = layers[layer];
    const BonePose* shown = play.Shown();
    play.from.assign(shown, shown + bones.size());
    play.state = state;
    play.time = 0.0f;
    play.blendTime = 0.0f;
    play.blendLength = blend;
}

void Rig::Advance(float dt) {
    for (LayerPlay& play : layers) {
        play.time += dt;
        play.blendTime += dt;
    }
}

float Rig::NormalizedTime(int layer) const {
    const LayerPlay& play = layers[layer];
    return play.time / controller->layers[layer].states[play.state].length;
}

float Rig::BlendWeight(int layer) const {
    const LayerPlay& play = layers[layer];
    // A blend length of 0 meets the first test at once, which keeps it from being a divisor. A
    // blend 0.1 s into 0.4 s gives 0.25.
    return play.blendTime >= play.blendLength ? 1.0f : play.blendTime / play.blendLength;
}

void Rig::Apply(bool write) {
    if (!controller)
        return;
    for (std::size_t l = 0; l < layers.size(); ++l) {
        LayerPlay& play = layers[l];
        play.sample = table->At(static_cast<int>(l), play.state, play.time);
        const float w = BlendWeight(static_cast<int>(l));
        // Once the weight reaches 1 the layer shows the table's sample directly and nothing is
        // mixed or copied.
        play.blending = w < 1.0f;
        if (play.blending)
            for (std::size_t b = 0; b < bones.size(); ++b)
                play.mixed[b] = Mix(play.from[b], play.sample[b], w);
    }
    if (!write)
        return;
    // Each bone's liveness flag and transform sit apart on the heap: looking them all up in one tight
    // loop lets the loads overlap.
    thread_local std::vector<Transform*> live;
    // Kept between calls only for its capacity; each call looks the pointers up again, as a bone
    // may have gone since the last one.
    live.resize(bones.size());
    for (std::size_t b = 0; b < bones.size(); ++b) {
        live[b] = bones[b].transform.Get();
        if (live[b])
            __builtin_prefetch(&live[b]->LocalPosition(), 1);
    }
    for (std::size_t b = 0; b < bones.size(); ++b) {
        Transform* t = live[b];
        if (!t)
            continue;
        // With one layer there is nothing to combine, so its pose is used as it is.
        const BonePose pose = layers.size() == 1 ? layers.front().Shown()[b] : Composed(b);
        const glm::vec3 position = bones[b].restPosition + pose.offset;
        // Most tracks only turn their bone: an offset that did not change is not written again.
        if (t->LocalPosition() != position)
            t->SetLocalPosition(position);
        t->SetLocalRotation(bones[b].restRotation * pose.rotation);
    }
}

} // namespace wb::anim
