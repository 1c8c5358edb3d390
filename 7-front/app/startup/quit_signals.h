#pragma once

// Turns SIGTERM, SIGINT and SIGHUP into a normal end of the event loop, so
// that a program ended by the session or from a terminal still records its
// clean end and writes its options. Call once, after the QApplication.
void QuitOnTerminationSignals();
