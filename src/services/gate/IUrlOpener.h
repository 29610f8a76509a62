#pragma once
#include <string>

/// Opens a link outside the game.
class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    /// False (logged) when the link was refused or could not be handed over.
    virtual bool Open(const std::string& url) = 0;
};
