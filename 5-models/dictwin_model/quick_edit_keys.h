#pragma once

#include <string>

// The F3-F9 quick edits of the dictionary window as a key machine: each
// key-down, with the time it came (milliseconds of any steady clock), says
// what to do with the selected entry's TYPE or CLEN. F4 and F9 wait up to
// 1.5 s for a letter or digit key, which gives the character; a modifier
// key (Shift, Ctrl, Alt) neither counts nor ends the wait, and any other
// key ends it and is a key of its own.
struct QuickKeyDown {
  int function = 0;     // 3..9 for F3..F9, else 0
  char character = 0;   // 'A'..'Z' or '0'..'9' for a letter or digit key, else 0
  bool modifier = false;
};

struct QuickEditAction {
  enum Kind {
    kNone,        // not a quick edit: the key goes on to the window
    kWait,        // F4 or F9: taken, the next key gives the character
    kSetType,     // TYPE := text (empty for F3)
    kSetClen,     // CLEN := text (F5 "A", F6 "B", F7 "C", F8 empty)
    kAppendClen,  // CLEN += text
  };
  Kind kind = kNone;
  std::string text;
  bool secondKey = false;  // the character came after F4 or F9
  // The key is taken: it must not reach the window's controls.
  bool Consumed() const { return kind != kNone; }
};

class CQuickEditKeys {
 public:
  static constexpr long long kWaitMilliseconds = 1500;

  QuickEditAction OnKeyDown(const QuickKeyDown& key, long long now);
  bool Waiting() const { return waiting_ != 0; }

 private:
  int waiting_ = 0;  // 4 or 9 while a second key is awaited
  long long since_ = 0;
};
