// Linked into every test program as an object of its own, so it runs however the program is started
// (ctest, a test binary by hand, a debugger): the player's folders are pointed into the build tree
// before any test runs, and the shipped assets are found without a working directory.
#include <cstdlib>

namespace {

const bool redirected = [] {
    ::setenv("HOME", WB_TEST_HOME "/home", 1);
    ::setenv("XDG_STATE_HOME", WB_TEST_HOME "/state", 1);
    ::setenv("XDG_CONFIG_HOME", WB_TEST_HOME "/config", 1);
    ::setenv("XDG_DATA_HOME", WB_TEST_HOME "/data", 1);
    ::setenv("XDG_CACHE_HOME", WB_TEST_HOME "/cache", 1);
    ::setenv("WB_ASSETS", WB_TEST_ASSETS, 0);
    return true;
}();

} // namespace
