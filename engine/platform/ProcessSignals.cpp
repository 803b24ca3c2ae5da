/*
 * Ignores SIGXFSZ process-wide; programs started later inherit that.
 */
#include "engine/platform/ProcessSignals.h"

#include <csignal>

namespace engine {

void ProcessSignals::IgnoreFileSizeLimit() {
    std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace engine
