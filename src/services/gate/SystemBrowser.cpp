/*
 * Starts the desktop's `xdg-open` as a child process for a link that IsWebLink accepts. True means
 * only that the program was started, not that a page was shown.
 */
#include "services/gate/SystemBrowser.h"

#include "platform/core/Log.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>

extern char** environ;

bool SystemBrowser::Open(const std::string& url) {
    if (!IsWebLink(url)) {
        wb::log::Warning("The link \"{0}\" is not an http or https address; it is not opened", url);
        return false;
    }
    std::string program = "xdg-open";
    std::string link = url;
    // The argument list takes writable strings, hence the local copies, and must end with a null
    // pointer.
    char* argv[] = {program.data(), link.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp returns the error number itself, so errno is not read.
    if (const int error = posix_spawnp(&child, argv[0], nullptr, nullptr, argv, environ); error != 0) {
        wb::log::Warning("The browser cannot be started (xdg-open: {0})", std::strerror(error));
        return false;
    }
    // Reaped aside so the game never waits for the browser and leaves no zombie behind.
    std::thread([child] {
        int status = 0;
        waitpid(child, &status, 0);
    }).detach();
    wb::log::Info("Opening {0} in the browser", url);
    return true;
}
