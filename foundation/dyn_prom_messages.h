#pragma once

#include <string>

// Where the record arrays report file and memory errors: a file that cannot
// be opened ('o'), read ('r'), written ('w') or has a wrong header ('h').
void ReportFileError(const std::string& path, int kind);
void ReportOutOfMemory();

// The receiver of those reports; null drops them. Used from the
// user-interface thread only.
struct DynPromMessageSink {
  virtual ~DynPromMessageSink() = default;
  virtual void FileError(const std::string& path, int kind) = 0;
  virtual void OutOfMemory() = 0;
};
void SetDynPromMessageSink(DynPromMessageSink* sink);
