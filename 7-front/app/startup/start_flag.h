#pragma once

// Whether the previous run ended cleanly, kept in the settings file under
// "SPUSTENO" in the section of string 32: every start writes 1, a clean
// exit 2, so a start that finds 1 knows the previous run did not end. A
// start after one that did not end writes 3 (the classic value for it) and
// the next clean exit writes 2 again.

// Records the start; true when the previous run did not end cleanly.
bool RecordProgramStart();
// Records a clean end.
void RecordCleanExit();
