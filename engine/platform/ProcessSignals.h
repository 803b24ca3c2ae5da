#pragma once
// Signals whose default action would end the game before its own error
// handling runs.

namespace engine {

class ProcessSignals {
public:
    // A write past the file-size limit (RLIMIT_FSIZE) then fails with EFBIG
    // like any other failed write, instead of killing the process with
    // SIGXFSZ. Call once at start, before anything writes.
    static void IgnoreFileSizeLimit();
};

}  // namespace engine
