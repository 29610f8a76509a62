/*
 * Plays the game through the same controls a person has: it writes axes to the joystick and
 * presses buttons on popups. Each frame answers the screens first, then counts down to the next
 * steering decision. A decision adds up the pulls from enemies, bonuses and the level's middle,
 * mixes in some wander and sets the stick, which keeps that direction until the next decision.
 */
#include "app/Autoplay.h"

#include "base/Components.h"
#include "base/Tags.h"
#include "platform/ecs/EcsConversion.h"
#include "platform/ecs/EcsWorld.h"
#include "platform/input/Joystick.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Transform.h"
#include "services/ads/ConsentDialogView.h"
#include "services/ads/HouseAdView.h"
#include "ui/LevelUpPopup.h"
#include "ui/UpgradeOffers.h"
#include "weapons/PlayerShootingBaseSystem.h"

#include <glm/geometric.hpp>

#include <array>
#include <cmath>
#include <limits>

namespace wb::app {

namespace {

constexpr const char* BONUS_TAG = "Bonus";

// Drops the height, so the y of the result holds the world's z.
glm::vec2 Ground(const Transform& t) {
    const glm::vec3 p = t.Position();
    return {p.x, p.z};
}

/// Distance from `point` to the nearest living enemy.
float NearestEnemyDistance(LivingEnemiesFilter& enemies, const glm::vec2& point) {
    // With no enemies this stays at the largest float, so a bonus then passes the safe distance
    // check.
    float nearest = std::numeric_limits<float>::max();
    for (int i : enemies)
        if (const Transform* t = enemies.Get<MovableModelComponent>(i).Transform.Get())
            nearest = std::min(nearest, glm::distance(Ground(*t), point));
    return nearest;
}

} // namespace

void Autoplay::Start() {
    rng.Seed(static_cast<std::uint64_t>(GetEngine().Rng().Range(0, std::numeric_limits<int>::max())));
    wanderHeading = rng.Range(-3.14159f, 3.14159f);
}

glm::vec2 Autoplay::Steer(const glm::vec2& hero) const {
    EcsWorld* world = GetEngine().Module<EcsConversion>().World();
    if (!world)
        return glm::vec2(0.0f);
    LivingEnemiesFilter& enemies = world->GetFilter<LivingEnemiesFilter>();

    glm::vec2 away(0.0f);
    float nearestEnemy = std::numeric_limits<float>::max();
    for (int i : enemies) {
        const Transform* t = enemies.Get<MovableModelComponent>(i).Transform.Get();
        if (!t)
            continue;
        const glm::vec2 offset = hero - Ground(*t);
        const float d = glm::length(offset);
        // Taken before the skip below, so an enemy right on top of the hero still rules out
        // bonuses.
        nearestEnemy = std::min(nearestEnemy, d);
        // The lower bound avoids dividing by zero, as there is no direction away from an enemy at
        // the hero's own spot.
        if (d >= DANGER_RADIUS || d < 1e-4f)
            continue;
        // The push grows with the square of closeness: nothing at 9 units, 0.75 at 4.5 units (0.5
        // * 0.5 * 3), nearly 3 at contact.
        const float closeness = (DANGER_RADIUS - d) / DANGER_RADIUS;
        away += offset / d * (closeness * closeness * 3.0f);
    }

    glm::vec2 toBonus(0.0f);
    if (nearestEnemy > SAFE_DISTANCE) {
        float best = BONUS_SEARCH_RADIUS;
        for (const GameObject* bonus : GetEngine().FindAllWithTag(BONUS_TAG)) {
            const glm::vec2 at = Ground(bonus->GetTransform());
            const float d = glm::distance(at, hero);
            // The cheap distance test comes first, so enemies are scanned again just for a bonus
            // nearer than the best so far.
            if (d < best && NearestEnemyDistance(enemies, at) > SAFE_DISTANCE) {
                best = d;
                toBonus = (at - hero) / std::max(d, 1e-4f);
            }
        }
    }

    // The middle of the level is the world origin. At 15 units out the pull home is 0.5; at 22
    // units it reaches 1.2, the weight of a bonus.
    const float fromHome = glm::length(hero);
    const glm::vec2 home = fromHome > HOME_RADIUS
                               ? -hero / fromHome * ((fromHome - HOME_RADIUS) / HOME_RADIUS)
                               : glm::vec2(0.0f);
    return away + toBonus * 1.2f + home;
}

int Autoplay::ChooseUpgrade(::LevelUpType kind, const IPlayerData& data) {
    using upgrade_offers::CARD_COUNT;
    if (kind == ::LevelUpType::Player) {
        constexpr std::array<int, CARD_COUNT> PREFERENCE{1, 2, 0}; // armour, regeneration, speed
        int best = PREFERENCE[0];
        // Strictly lower levels win, so ties keep the earlier preference. With armour 2,
        // regeneration 1 and speed 1 the result is card 2, regeneration.
        for (int i : PREFERENCE)
            if (data.GetAbilityLevel(upgrade_offers::AbilityOf(i)) <
                data.GetAbilityLevel(upgrade_offers::AbilityOf(best)))
                best = i;
        return best;
    }
    // A gun not owned counts as level 0, and guns at the top level are passed over. If no card
    // qualifies, card 0 is returned.
    int best = 0;
    int bestLevel = std::numeric_limits<int>::max();
    for (int i = 0; i < CARD_COUNT; ++i) {
        const auto gun = upgrade_offers::Gun(kind, i);
        const std::shared_ptr<const PlayerGunInfo> owned = gun ? data.GetGunData(*gun) : nullptr;
        const int level = owned ? owned->GunLevel() : 0;
        if (level < bestLevel && level < PlayerGunInfo::MAX_GUN_LEVEL) {
            best = i;
            bestLevel = level;
        }
    }
    return best;
}

void Autoplay::AnswerScreens() {
    Engine& engine = GetEngine();
    auto* ad = engine.FindComponent<HouseAdView>();
    if (ad && ad->CanClose()) {
        // A different ad restarts the wait, so one ad's time is not counted for the next.
        if (closable.Get() != ad) {
            closable = ad;
            closableSince = engine.Clock().time;
        }
        if (engine.Clock().time - closableSince >= CLOSE_SECONDS)
            ad->OnPressedClose();
    }
    if (auto* consent = engine.FindComponent<ConsentDialogView>())
        consent->OnPressedPersonalized();
    auto* popup = engine.FindComponent<LevelUpPopup>();
    // Forgetting the popup while it offers nothing makes a later offer in the same popup get its
    // own full look.
    if (!popup || !popup->OfferedKind() || !popup->playerData) {
        offer.Reset();
        return;
    }
    if (offer.Get() != popup) {
        offer = popup;
        offerSeenAt = engine.Clock().time;
    }
    if (engine.Clock().time - offerSeenAt >= LOOK_SECONDS)
        popup->OnPressedSelectUpgrade(ChooseUpgrade(*popup->OfferedKind(), *popup->playerData.Get()));
}

void Autoplay::Update() {
    AnswerScreens();
    untilDecision -= GetEngine().Clock().deltaTime;
    if (untilDecision > 0.0f)
        return;
    // Adding the period rather than assigning it carries the overshoot over, so the average
    // decision rate does not depend on frame length.
    untilDecision += DECISION_PERIOD;
    Joystick* stickControl = FindJoystick();
    EcsWorld* world = GetEngine().Module<EcsConversion>().World();
    if (!stickControl || !world)
        return;
    ArmedHeroFilter& heroes = world->GetFilter<ArmedHeroFilter>();
    const Transform* hero = heroes.IsEmpty() ? nullptr : heroes.Get<MovableModelComponent>(0).Transform.Get();
    if (!hero)
        return;

    glm::vec2 stick = Steer(Ground(*hero)) + Wander() * 0.35f;
    // Pulls can cancel out, and normalising a zero vector gives no valid direction, so the
    // unit-length wander is used alone.
    if (glm::length(stick) < 1e-3f)
        stick = Wander();
    // The stick is pushed fully whatever the strength of the pulls; their sizes decide only the
    // direction.
    stick = glm::normalize(stick);
    stickControl->Control().SetAxes(stick.x, stick.y);
}

glm::vec2 Autoplay::Wander() {
    // Each call turns the heading by at most 0.35 radians, about 20 degrees, so the path curves
    // instead of jittering.
    wanderHeading += rng.Range(-0.35f, 0.35f);
    return {std::cos(wanderHeading), std::sin(wanderHeading)};
}

Joystick* Autoplay::FindJoystick() {
    // Found once: a search walks every component of the scene.
    if (!joystick)
        joystick = GetEngine().FindComponent<Joystick>(true);
    return joystick.Get();
}

} // namespace wb::app
