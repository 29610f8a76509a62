#include "services/gate/SystemBrowser.h"

#include "platform/core/Log.h"

#include <emscripten/emscripten.h>

namespace {

// The bodies are JavaScript.
// clang-format off
// A new tab, cut off from the game's page.
EM_JS(void, wb_open_tab, (const char* url), {
    window.open(UTF8ToString(url), '_blank', 'noopener,noreferrer');
});
// clang-format on

} // namespace

bool SystemBrowser::Open(const std::string& url) {
    if (!IsWebLink(url)) {
        wb::log::Warning("The link \"{0}\" is not an http or https address; it is not opened", url);
        return false;
    }
    wb::log::Info("Opening {0} in the browser", url);
    wb_open_tab(url.c_str());
    return true;
}
