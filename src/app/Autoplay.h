#pragma once
#include "base/IPlayerData.h"
#include "platform/core/Random.h"
#include "platform/scene/Component.h"

#include <glm/vec2.hpp>

namespace wb {
class Joystick;
}

namespace wb::app {

/// The `--autoplay` bot: holds the battle's stick like a careful player. Every tenth of a second it
/// steers away from the zombies near the hero (the nearer, the stronger), toward the nearest
/// experience bonus when no zombie is close to the hero or to the bonus, back toward the middle of
/// the level when it strays, and wanders when nothing pulls, so it never stands still for long.
/// Its draws come from its own generator, seeded from the run's, so a seeded run replays exactly.
/// It answers the screens over the battle as a player would: the level-up offer after a short look,
/// the consent dialog (yes), and each ad a moment after its close button shows.
class Autoplay final : public Component {
public:
    /// Seconds the bot looks at an offer before it picks a card.
    static constexpr float LOOK_SECONDS = 0.6f;
    /// Seconds between an ad's close button showing and the bot pressing it.
    static constexpr float CLOSE_SECONDS = 0.4f;

    /// Seconds between two decisions; the stick is held in between.
    static constexpr float DECISION_PERIOD = 0.1f;
    /// Zombies within this distance push the hero away (world units).
    static constexpr float DANGER_RADIUS = 9.0f;
    /// No zombie this close to the hero, nor to a bonus, and the bot goes for the bonus.
    static constexpr float SAFE_DISTANCE = 4.5f;
    /// Bonuses farther than this are left alone.
    static constexpr float BONUS_SEARCH_RADIUS = 22.0f;
    /// Past this distance from the middle of the level the bot is pulled back.
    static constexpr float HOME_RADIUS = 10.0f;

    /// The stick direction for the hero at `hero` (ground x, z), before the wander is mixed in.
    /// Exposed for tests; reads the battle's living enemies and bonuses.
    [[nodiscard]] glm::vec2 Steer(const glm::vec2& hero) const;
    /// The card the bot picks from an offer of `kind`: a gun it lacks first, then the gun of the lowest
    /// level below the top, or the ability of the lowest level (armour, then regeneration, then speed
    /// on a tie).
    [[nodiscard]] static int ChooseUpgrade(::LevelUpType kind, const IPlayerData& data);

protected:
    void Start() override;
    void Update() override;

private:
    void AnswerScreens();
    [[nodiscard]] Joystick* FindJoystick();
    [[nodiscard]] glm::vec2 Wander();

    Handle<Joystick> joystick;
    Random rng;
    float untilDecision = 0.0f;
    /// Heading of the wander (radians), drifting a little at each decision.
    float wanderHeading = 0.0f;
    /// The offer being looked at, and since when (game time).
    Handle<Component> offer;
    float offerSeenAt = 0.0f;
    /// The ad whose close button shows, and since when.
    Handle<Component> closable;
    float closableSince = 0.0f;
};

} // namespace wb::app
