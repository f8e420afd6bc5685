/*
 * Makes the process ignore SIGXFSZ where the platform defines that signal.
 */
#include "core/session/processsetup.h"

#include <csignal>

namespace ProcessSetup {

void ignoreFileSizeSignal() {
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

} // namespace ProcessSetup
