#pragma once

// What the program sets up for its own process before anything else runs. A write past the file-size limit
// (RLIMIT_FSIZE; disk quotas and some shared folders behave alike) raises SIGXFSZ, which by default ends the
// process at once and loses every unsaved edit. Ignored, the same write fails with "File too large", and
// Save and the export report it like a full disk and keep the old file.
namespace ProcessSetup {

void ignoreFileSizeSignal();

} // namespace ProcessSetup
