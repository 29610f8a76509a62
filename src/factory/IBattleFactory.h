#pragma once

/// Creation and removal of every battle object. Declared here with what the player logic needs; the
/// battle factory completes it.
class IBattleFactory {
public:
    virtual ~IBattleFactory() = default;

    /// Reads the boss spawn points; once per battle.
    virtual void Setup() = 0;
    /// One boss above each boss spawn point.
    virtual void CreateBosses() = 0;
};
