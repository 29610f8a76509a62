/*
 * Checks how a model that has no animator shows its animations through a clip player. The fixture
 * puts the player on a child of the enemy object and hands it to the model component; tests then
 * set the clip names, request an animation and read which clip is current. A clip's place in the
 * name list decides its use.
 */
#include "EnemyFixture.h"

#include "enemies/AnimatorModel.h"
#include "platform/anim/ClipPlayer.h"

namespace {

/// A model without an animator, playing named clips of the zombie controller's file.
class ClipModel : public EnemyFixture {
protected:
    ClipModel() {
        wb::GameObject& root = engine.CreateObject("Enemy");
        clips = &engine.CreateObject("Model", &root.GetTransform()).AddComponent<wb::ClipPlayer>();
        clips->SetClips("controllers/Zombie");
        model.animation = clips;
    }
    const std::string& Shown() { return clips->CurrentClip(); }

    wb::ClipPlayer* clips = nullptr;
    AnimatorModelComponent model;
};

TEST_F(ClipModel, RunsAttacksAndDiesByClipNumber) {
    // Index 0 is the run, and attacks come before deaths. Index 3 repeats attack1, so either
    // attack name is accepted.
    model.animationNames = {"move", "attack1", "attack2", "attack1", "die", "die2"};
    AnimatorModel::SetAnimation(model, EnemyAnimation::Run, 0, engine.Rng());
    EXPECT_EQ(Shown(), "move");
    AnimatorModel::SetAnimation(model, EnemyAnimation::Idle, 0, engine.Rng());
    EXPECT_EQ(Shown(), "move") << "idle plays nothing";
    // The clip is picked at random, so one round would prove little.
    for (int i = 0; i < 20; ++i) {
        AnimatorModel::SetAnimation(model, EnemyAnimation::Attack, 0, engine.Rng());
        EXPECT_TRUE(Shown() == "attack1" || Shown() == "attack2") << Shown();
        AnimatorModel::SetAnimation(model, EnemyAnimation::Die, 0, engine.Rng());
        EXPECT_TRUE(Shown() == "die" || Shown() == "die2") << Shown();
    }
}

TEST_F(ClipModel, WithThreeClipNamesADeathPlaysNothing) {
    // The list ends before the death clips, so the run clip must stay.
    model.animationNames = {"move", "attack1", "attack2"};
    AnimatorModel::SetAnimation(model, EnemyAnimation::Run, 0, engine.Rng());
    for (int i = 0; i < 10; ++i)
        AnimatorModel::SetAnimation(model, EnemyAnimation::Die, 0, engine.Rng());
    EXPECT_EQ(Shown(), "move");
}

TEST_F(ClipModel, SetLocalPositionMovesTheModelUnderItsRoot) {
    AnimatorModel::SetLocalPosition(model, {0.0f, 0.5f, 0.0f});
    EXPECT_EQ(clips->GetTransform().LocalPosition(), glm::vec3(0.0f, 0.5f, 0.0f));
    AnimatorModel::SetLocalPosition(AnimatorModelComponent{}, {1.0f, 1.0f, 1.0f}); // no model: nothing
}

} // namespace
