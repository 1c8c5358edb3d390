/*
 * Builds message texts from printf-style formats and shows them through the current notifier.
 * FormatMessageText walks the format once, reads each directive into a Directive and passes the
 * next argument to AppendPadded or AppendNumber. The Show functions fetch a resource text where
 * they need one, fill a MessageRequest and leave the display to the notifier.
 */
#include "2-foundation/messages.h"

#include <algorithm>
#include <cstdio>

#include "2-foundation/string_table.h"

namespace {

// Widths and precisions beyond this are cut to it.
constexpr int kMaxWidth = 1000;

// -1 means that the format gave no width or precision, which differs from a written 0. A
// conversion of 0 means that the format ended inside the directive.
struct Directive {
  std::string flags;
  int width = -1;
  int precision = -1;
  char conversion = 0;
};

// Precision cuts the text first, then width pads it: "abc" with %5.2s gives three blanks and "ab".
// Of the flags only '-' has an effect here.
void AppendPadded(std::string& out, std::string_view text, const Directive& d) {
  if (d.precision >= 0 && static_cast<std::size_t>(d.precision) < text.size())
    text = text.substr(0, d.precision);
  // The comparison is made in int because a width of -1, turned unsigned, would pass for a huge
  // one.
  const std::size_t pad = d.width > static_cast<int>(text.size()) ? d.width - text.size() : 0;
  const bool left = d.flags.find('-') != std::string::npos;
  if (!left) out.append(pad, ' ');
  out.append(text);
  if (left) out.append(pad, ' ');
}

void AppendNumber(std::string& out, long long number, const Directive& d) {
  // The format below is built here from values already checked, with the argument
  // in the type it names.
  std::string format(1, '%');
  format.append(d.flags);
  if (d.width >= 0) format.append(std::to_string(d.width));
  if (d.precision >= 0) format.append(1, '.').append(std::to_string(d.precision));
  // The number is held as long long whatever the format said, so the length letters written there
  // are dropped by the parser and "ll" is put in.
  format += "ll";
  format += d.conversion == 'i' ? 'd' : d.conversion;
  // Width and precision are at most kMaxWidth, and the 64 spare bytes take the sign or prefix and
  // the NUL.
  char buffer[kMaxWidth + 64];
  if (d.conversion == 'd' || d.conversion == 'i')
    std::snprintf(buffer, sizeof buffer, format.c_str(), number);
  else
    std::snprintf(buffer, sizeof buffer, format.c_str(), static_cast<unsigned long long>(number));
  out += buffer;
}

}  // namespace

std::string FormatMessageText(std::string_view format, std::initializer_list<MessageArg> args) {
  std::string out;
  out.reserve(format.size() + 64);
  const MessageArg* next = args.begin();
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') {
      out.push_back(format[i]);
      continue;
    }
    // start keeps the place of the '%', so that a directive that is not handled can be copied out
    // whole.
    const std::size_t start = i++;
    Directive d;
    while (i < format.size() && std::string_view("-+ #0").find(format[i]) != std::string_view::npos)
      d.flags.push_back(format[i++]);
    auto readNumber = [&](int& value) {
      value = 0;
      // Cutting at every step keeps the product small, so a long run of digits cannot overflow:
      // 99999 goes 9, 99, 999, 1000, 1000.
      while (i < format.size() && format[i] >= '0' && format[i] <= '9')
        value = std::min(kMaxWidth, value * 10 + (format[i++] - '0'));
    };
    if (i < format.size() && format[i] >= '0' && format[i] <= '9') readNumber(d.width);
    if (i < format.size() && format[i] == '.') {
      ++i;
      readNumber(d.precision);
    }
    while (i < format.size() && (format[i] == 'l' || format[i] == 'h')) ++i;
    d.conversion = i < format.size() ? format[i] : 0;
    switch (d.conversion) {
      case '%':
        out.push_back('%');
        break;
      case 's':
      case 'd':
      case 'i':
      case 'u':
      case 'x':
      case 'X':
      case 'o':
      case 'c': {
        // Leaves the switch with nothing appended, so the directive disappears from the text.
        if (next == args.end()) break;  // nothing to show
        const MessageArg& arg = *next++;
        if (!arg.IsNumber()) {
          AppendPadded(out, arg.Text(), d);
        } else if (d.conversion == 's') {
          AppendPadded(out, std::to_string(arg.Number()), d);
        } else if (d.conversion == 'c') {
          const char c = static_cast<char>(arg.Number());
          AppendPadded(out, std::string_view(&c, 1), d);
        } else {
          AppendNumber(out, arg.Number(), d);
        }
        break;
      }
      default:  // not a directive we show: keep it as written
        // For "%5f" i stands on the 'f', two past start, and three characters are copied. A lone
        // '%' at the end has no conversion to add, so only the '%' is.
        out.append(format.substr(start, i - start + (i < format.size() ? 1 : 0)));
    }
  }
  return out;
}

MessageResult ShowMessage(std::string_view format, std::initializer_list<MessageArg> args) {
  MessageRequest request;
  request.text = FormatMessageText(format, args);
  return CurrentNotifier().ShowMessageBox(request);
}

MessageResult ShowResourceMessage(int id) {
  MessageRequest request;
  // The text does not go through FormatMessageText, so a "%%" in it is shown as two signs.
  request.text = LoadResourceString(id);
  return CurrentNotifier().ShowMessageBox(request);
}

void ShowOutOfMemory() { ShowMessage(LoadResourceString(kStrOutOfMemory)); }

void ShowFileError(std::string_view path, int kind) {
  const int id = kind == 'o'   ? kStrFileOpenError
                 : kind == 'r' ? kStrFileReadError
                 : kind == 'w' ? kStrFileWriteError
                               : kStrFileError;
  // The path travels as an argument and not as part of the format, so a '%' in a file name is
  // shown as it is.
  ShowMessage(LoadResourceString(id), {path});
}
