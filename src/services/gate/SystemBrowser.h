#pragma once
#include "services/gate/IUrlOpener.h"

/// The desktop's browser, through `xdg-open` (in the browser build, a new tab). The link is passed as
/// one argument of the program (never through a shell), and only http and https links are passed at
/// all, so no link can run a command, open a local file or be read as an option.
class SystemBrowser final : public IUrlOpener {
public:
    bool Open(const std::string& url) override;

    /// An http or https link without spaces or control characters.
    [[nodiscard]] static bool IsWebLink(const std::string& url);
};
