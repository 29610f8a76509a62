#pragma once

/// The battle's switches: pause, boss mode, the end of the battle.
class IStartup {
public:
    virtual ~IStartup() = default;

    /// Hides the joystick and stops the battle's moving, shooting, spawning and damage systems, or the
    /// reverse.
    virtual void SetPause(bool pause) = 0;
    /// Stops the wave systems and the chase and runs the move-out and boss systems, or the reverse.
    virtual void SetBossMode(bool bossMode) = 0;
    /// Stops the systems that move, shoot, spawn, regenerate and damage.
    virtual void MainPersIsDie() = 0;
    virtual void StopMoveOutSytem() = 0;
};
