/*
 * Checks the life of particle effects: when they emit, how long their particles stay, and what the
 * owner's transform and state do to them. An effect is set up through its public fields, then the
 * engine is stepped at 60 frames a second and the counts or single particles are read. Effects
 * share one particle pool in the render module, so a test can compare an effect's own count with
 * the pool's total.
 */
#include "RenderSceneFixture.h"

namespace wb {
namespace {

class ParticleEffectTest : public test::RenderSceneFixture {
protected:
    /// A burst of `count` particles that each live exactly `life` seconds.
    ParticleEffect& Burst(int count, float life) {
        ParticleEffect& e = Effect({0, 1, 0});
        e.burstCount = count;
        // The same lower and upper bound takes the randomness out of the lifetime, which lets the
        // tests count frames.
        e.lifetime = {life, life};
        return e;
    }
};

TEST_F(ParticleEffectTest, ABurstLivesItsLifetimeThenTheEffectStopsPlaying) {
    ParticleEffect& hit = Burst(20, 0.5f);
    hit.duration = 0.25f;
    EXPECT_TRUE(hit.IsPlaying()) << "plays as soon as it appears";
    Step();
    EXPECT_EQ(hit.AliveCount(), 20);
    Step(28); // 29 frames: just under 0.5 s
    EXPECT_EQ(hit.AliveCount(), 20);
    EXPECT_FALSE(hit.IsEmitting()) << "its 0.25 s of emission are over";
    EXPECT_TRUE(hit.IsPlaying()) << "its particles are still out";
    // 32 frames are 0.53 s, past the lifetime of 0.5 s.
    Step(3);
    EXPECT_EQ(hit.AliveCount(), 0);
    EXPECT_FALSE(hit.IsPlaying());

    hit.Play();
    Step();
    EXPECT_EQ(hit.AliveCount(), 20) << "played again: a new burst";
}

TEST_F(ParticleEffectTest, ContinuousEmissionFollowsTheRateUntilStoppedAndTheRestLivesOn) {
    ParticleEffect& smoke = Burst(0, 10.0f);
    smoke.rate = 30.0f;
    smoke.looping = true;
    Step(60);
    EXPECT_NEAR(smoke.AliveCount(), 30, 1);
    smoke.Stop();
    EXPECT_FALSE(smoke.IsEmitting());
    // Had emission gone on, this second would bring the count to about 60; with a life of 10 s
    // none die either.
    Step(60);
    EXPECT_NEAR(smoke.AliveCount(), 30, 1) << "stopping keeps what is already out";
    EXPECT_TRUE(smoke.IsPlaying());
    // Emission is already off, so with the particles gone nothing is left that counts as playing.
    smoke.Clear();
    EXPECT_FALSE(smoke.IsPlaying());
}

TEST_F(ParticleEffectTest, ALoopingEffectBurstsAtEveryCycle) {
    ParticleEffect& flare = Burst(5, 10.0f);
    flare.looping = true;
    flare.duration = 0.5f;
    // The 61st frame steps past 1.0 s. Three bursts of 5 are then out, and their 10 s life keeps
    // the first ones among the 15.
    Step(61); // cycles start at 0, 0.5 and 1.0 s
    EXPECT_EQ(flare.AliveCount(), 15);
}

TEST_F(ParticleEffectTest, TheTransformScaleAndTheMultiplierGrowSizeAndSpeed) {
    ParticleEffect& blast = Burst(1, 1.0f);
    blast.size = {0.5f, 0.5f};
    blast.speed = {2.0f, 2.0f};
    blast.Owner().GetTransform().SetLocalScale(glm::vec3(3.0f));
    blast.scale = 2.0f;
    // Both factors multiply at birth: size 0.5 * 3 * 2 = 3 and speed 2 * 3 * 2 = 12.
    Step();
    ASSERT_EQ(Module().Particles().Count(), 1);
    const render::Particle& p = Module().Particles().Particles()[0];
    EXPECT_FLOAT_EQ(p.Size(), 3.0f);
    EXPECT_FLOAT_EQ(glm::length(p.velocity), 12.0f);
}

TEST_F(ParticleEffectTest, ParticlesFadeTowardsTheEndColourAndFallUnderGravity) {
    ParticleEffect& dust = Burst(1, 1.0f);
    dust.speed = {0.0f, 0.0f};
    dust.gravity = -10.0f;
    dust.colorStart = {1, 1, 1, 1};
    dust.colorEnd = {1, 1, 1, 0};
    // About half of the 1 s life: alpha is half way from 1 to 0, and gravity has brought the speed
    // to about -10 * 0.5 = -5.
    Step(31);
    const render::Particle& p = Module().Particles().Particles()[0];
    EXPECT_NEAR(p.CurrentColor().a, 0.5f, 0.02f);
    EXPECT_LT(p.position.y, 1.0f);
    EXPECT_LT(p.velocity.y, -4.0f);
}

TEST_F(ParticleEffectTest, TheGlobalCapDropsWhatDoesNotFit) {
    Module().Particles().SetCapacity(50);
    ParticleEffect& a = Burst(40, 5.0f);
    ParticleEffect& b = Burst(40, 5.0f);
    // 80 particles are asked for and 50 fit, so 30 are counted as dropped, whichever effect loses
    // them.
    Step();
    EXPECT_EQ(Module().Particles().Count(), 50);
    EXPECT_EQ(a.AliveCount() + b.AliveCount(), 50);
    EXPECT_EQ(Module().Particles().Dropped(), 30);
}

TEST_F(ParticleEffectTest, HidingAnEffectClearsItAndShowingItPlaysItAgain) {
    ParticleEffect& e = Burst(10, 5.0f);
    Step();
    e.Owner().SetActive(false);
    EXPECT_FALSE(e.IsPlaying());
    EXPECT_EQ(Module().Particles().Count(), 0);
    e.Play();
    EXPECT_FALSE(e.IsPlaying()) << "a hidden effect cannot play";
    e.Owner().SetActive(true);
    Step();
    EXPECT_EQ(e.AliveCount(), 10);

    // Without playOnAwake, showing the object again must not start a burst.
    e.playOnAwake = false;
    e.Owner().SetActive(false);
    e.Owner().SetActive(true);
    Step();
    EXPECT_EQ(e.AliveCount(), 0);
}

TEST_F(ParticleEffectTest, ADestroyedEffectTakesItsParticlesAndFreesItsSlot) {
    ParticleEffect& e = Burst(10, 5.0f);
    Step();
    engine.Destroy(e.Owner());
    Step();
    EXPECT_EQ(Module().Particles().Count(), 0);
    ParticleEffect& next = Burst(3, 5.0f);
    Step();
    // The new effect counts its own 3 particles and none of the 10 of the destroyed one.
    EXPECT_EQ(next.AliveCount(), 3);
}

TEST_F(ParticleEffectTest, AnOffsetBearsParticlesAtThatPointOfTheTurnedObject) {
    ParticleEffect& blood = Burst(5, 1.0f);
    blood.speed = {0.0f, 0.0f};
    blood.offset = {0.0f, 1.0f, 2.0f};
    Transform& t = blood.GetTransform();
    t.SetPosition({3.0f, 0.0f, 0.0f});
    t.SetRotation(math::Euler(0.0f, 90.0f, 0.0f)); // +z turns to +x
    // Played once the transform is set. The turned offset (2, 1, 0) plus the position (3, 0, 0)
    // gives (5, 1, 0), and zero speed keeps the particles there.
    blood.Play();
    Step();
    ASSERT_EQ(blood.AliveCount(), 5);
    for (const render::Particle& p : Module().Particles().Particles())
        EXPECT_LT(glm::distance(p.position, glm::vec3(5.0f, 1.0f, 0.0f)), 1e-4f);
}

} // namespace
} // namespace wb
