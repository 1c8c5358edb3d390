#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "1-platform/ui/notifier.h"

// Messages to the user. Texts come from the string resources by number
// (2-foundation/string_table.h) and are shown through the current notifier.
//
// A message text may hold printf-style directives (%s, %d, %5ld, %x, %c,
// %%...), but it is never handed to printf: each directive takes the next
// argument in its own type, a missing argument gives nothing, a directive
// of the wrong kind shows the argument as it is, and anything else (%n, %p,
// %f...) stays as written. So a resource text or a file name with stray '%'
// can never read or write memory it should not.

// One argument of a message: a number or a text.
class MessageArg {
 public:
  MessageArg(long long number) : isNumber_(true), number_(number) {}
  MessageArg(int number) : MessageArg(static_cast<long long>(number)) {}
  MessageArg(long number) : MessageArg(static_cast<long long>(number)) {}
  MessageArg(unsigned number) : MessageArg(static_cast<long long>(number)) {}
  MessageArg(const char* text) : text_(text ? text : "") {}
  MessageArg(std::string_view text) : text_(text) {}
  MessageArg(const std::string& text) : text_(text) {}

  bool IsNumber() const { return isNumber_; }
  long long Number() const { return number_; }
  std::string_view Text() const { return text_; }

 private:
  bool isNumber_ = false;
  long long number_ = 0;
  std::string_view text_;
};

// The message text with its directives replaced by the arguments.
std::string FormatMessageText(std::string_view format, std::initializer_list<MessageArg> args = {});

// Formats the message and shows it with an OK button; returns the answer.
// There is no shared buffer and no length limit.
MessageResult ShowMessage(std::string_view format, std::initializer_list<MessageArg> args = {});
// Shows string resource id as it stands, with an OK button.
MessageResult ShowResourceMessage(int id);
// Shows string 2029, the out-of-memory message.
void ShowOutOfMemory();
// Shows the file error of kind 'o' (cannot open, string 2025), 'r' (cannot
// read, 2026), 'w' (cannot write, 2027) or any other (2028) with the path.
void ShowFileError(std::string_view path, int kind);
// The same for an open file object that can tell its path
// (GetFilePath() giving a std::string or a std::filesystem::path).
template <class File>
void ShowFileObjectError(const File& file, int kind) {
  ShowFileError(std::string(file.GetFilePath()), kind);
}

// String resources of the messages above.
inline constexpr int kStrFileOpenError = 2025;
inline constexpr int kStrFileReadError = 2026;
inline constexpr int kStrFileWriteError = 2027;
inline constexpr int kStrFileError = 2028;
inline constexpr int kStrOutOfMemory = 2029;
