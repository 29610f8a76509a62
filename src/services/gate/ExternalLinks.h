#pragma once
#include "platform/scene/Engine.h"
#include "services/gate/IUrlOpener.h"

#include <memory>
#include <string>

/// Where the engine's outside links go: the system browser unless another opener is set (tests).
class ExternalLinks : public wb::EngineModule {
public:
    explicit ExternalLinks(wb::Engine& engine);

    void Use(std::shared_ptr<IUrlOpener> opener);
    bool Open(const std::string& url) { return opener->Open(url); }

private:
    std::shared_ptr<IUrlOpener> opener;
};
