#pragma once
#include <string_view>

/// Values the whole game shares.
struct Constants {
    Constants() = delete;

    /// The hero's life at battle start and the cap of regeneration.
    static constexpr float PLAYER_MAX_LIFE_VALUE = 100.0f;
    static constexpr float BULLET_MAX_TIME_LIFE_VALUE = 10.0f;
    /// Dynamite fuse (s).
    static constexpr float BOMB_TIMER = 4.0f;
    /// Rocket life (s).
    static constexpr float ROCKET_TIMER = 10.0f;
    /// Wave number (index + 1) from which a level increase brings the boss instead of an upgrade.
    static constexpr int BOSS_AFTER_WAVE = 10;

    static constexpr std::string_view SCENE_GAME = "game";
    static constexpr std::string_view TAG_ENEMY = "Enemy";
    static constexpr std::string_view TAG_PLAYER = "Player";
    static constexpr std::string_view TAG_EXPERIENCE = "Bonus";
    static constexpr std::string_view TAG_ENEMY_SPAWN_POINT = "EnemySpawnPoint";
    static constexpr std::string_view TAG_CAMERA_WORLD = "MainCamera";
    static constexpr std::string_view TAG_CAMERA_UI = "UICamera";
    static constexpr std::string_view POPUP_NAME_UPGRADE_UNITS = "UIPopups/UpgradeUnitsPopup";
};
