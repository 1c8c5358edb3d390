// trntool dbf: looks into, builds and indexes dBASE tables.
//   dump FILE                     fields, then one line per record
//   create FILE [--codepage=N] FIELD:TYPE:WIDTH... < rows
//   index FILE.CDX TAG:FIELD...   writes an index descriptor
// Records are lines of tab-separated field texts; bytes below 0x20, 0x7F and
// the backslash are written \xHH (a backslash also as \\), so packed numbers
// survive the trip. A dumped record starts with its deleted mark ('*' or a
// blank) and a tab.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "1-platform/dbase/dbase.h"
#include "6-cli/command_registry.h"

namespace {

// The reverse of Unescape for one field's bytes. A tab inside a value comes out as \x09, so a real
// tab in the dump can only be a column separator. Bytes from 0x80 up pass through unchanged, in
// whatever code page the table uses.
std::string Escape(std::string_view bytes) {
  static const char digits[] = "0123456789ABCDEF";
  std::string out;
  for (char ch : bytes) {
    // Where char is signed, a byte such as 0xE1 is negative and would pass the c < 0x20 test
    // below; as unsigned it stays a plain letter, and c >> 4 stays a valid index into digits.
    unsigned char c = (unsigned char)ch;
    if (c == '\\') {
      out += "\\\\";
    } else if (c < 0x20 || c == 0x7F) {
      out += "\\x";
      out += digits[c >> 4];
      out += digits[c & 0xF];
    } else {
      out += ch;
    }
  }
  return out;
}

// Gives -1 for a character that is no hex digit; Unescape tests for that before it combines two
// digits into a byte.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

bool Unescape(std::string_view text, std::string* out) {
  out->clear();
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      *out += text[i];
    } else if (i + 1 < text.size() && text[i + 1] == '\\') {
      *out += '\\';
      ++i;
    } else if (i + 3 < text.size() && text[i + 1] == 'x' && HexDigit(text[i + 2]) >= 0 &&
               HexDigit(text[i + 3]) >= 0) {
      *out += char(HexDigit(text[i + 2]) * 16 + HexDigit(text[i + 3]));
      // The loop's own ++i steps over the last digit: for \x41 at i = 0, i becomes 3 here and 4 on
      // the next round.
      i += 3;
    } else {
      return false;
    }
  }
  return true;
}

// Keeps empty parts, so n separators give n + 1 parts: "a::b" gives "a", "" and "b", and an empty
// text gives one empty part. Create relies on this to keep columns lined up with fields.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

// Accepts digits only, with no sign or blanks. Six digits at most keep the result within 999999,
// so the int cannot overflow. On false, *value may already hold the digits read before the bad
// character.
bool ParseNumber(const std::string& text, int* value) {
  if (text.empty() || text.size() > 6) return false;
  *value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    *value = *value * 10 + (c - '0');
  }
  return true;
}

// The table library's message names the file and the cause; it is said
// once, with what was being done only when it does not already say that.
int Fail(CODE4& code, const std::string& what) {
  const std::string& why = code.errorText;
  // rfind with position 0 tests only the start: if the message already begins with "cannot open
  // X.DBF", it is printed alone, otherwise it follows `what` after a colon.
  if (!why.empty() && why.rfind(what, 0) == 0) {
    std::fprintf(stderr, "trntool dbf: %s\n", why.c_str());
  } else {
    std::fprintf(stderr, "trntool dbf: %s%s%s\n", what.c_str(), why.empty() ? "" : ": ", why.c_str());
  }
  // Exit status 1 stands for a failed operation, so callers can return this call directly;
  // malformed arguments return 2 instead.
  return 1;
}

// The first line gives the fields in the NAME:TYPE:WIDTH form that Create takes as arguments. The
// rows carry one column more than the fields, the deleted mark, which must be cut off before they
// are fed to Create, or it stops with "more columns than fields".
int Dump(const std::string& path) {
  CODE4 code;
  code.readOnly = 1;
  DATA4* data = d4open(&code, path);
  if (data == nullptr) return Fail(code, "cannot open " + path);
  std::string line;
  for (int j = 1; j <= d4numFields(data); ++j) {
    FIELD4* field = d4fieldJ(data, j);
    if (j > 1) line += ' ';
    line += std::string(f4name(field)) + ':' + char(f4type(field)) + ':' + std::to_string(f4len(field));
    if (f4decimals(field) > 0) line += ':' + std::to_string(f4decimals(field));
  }
  std::cout << line << '\n';
  for (int rc = d4top(data); rc == 0 && !d4eof(data); rc = d4skip(data, 1)) {
    line.assign(1, d4deleted(data) ? '*' : ' ');
    for (int j = 1; j <= d4numFields(data); ++j) {
      // Only blanks are trimmed, and before escaping, so a control byte at either end survives as
      // \xHH. A field of blanks alone becomes an empty column.
      std::string value = f4str(d4fieldJ(data, j));
      size_t first = value.find_first_not_of(' ');
      size_t last = value.find_last_not_of(' ');
      // Numbers stand right-aligned; both sides are trimmed for reading.
      value = first == std::string::npos ? std::string() : value.substr(first, last - first + 1);
      line += '\t' + Escape(value);
    }
    std::cout << line << '\n';
  }
  // The loop above ends alike at the end of the table and on a read error; the error code tells
  // the two apart.
  if (code.errorCode < 0) return Fail(code, "cannot read " + path);
  d4close(data);
  return 0;
}

// Checks every argument before the table is created, so a bad field leaves no new file behind. The
// code page option may stand anywhere among the fields, whose order sets the column order of the
// input rows.
int Create(const std::vector<std::string>& args) {
  std::string path = args[1];
  int codePage = 1250;
  std::vector<FIELD4INFO> fields;
  for (size_t i = 2; i < args.size(); ++i) {
    if (args[i].rfind("--codepage=", 0) == 0) {
      if (!ParseNumber(args[i].substr(11), &codePage)) {
        std::fprintf(stderr, "trntool dbf: bad %s\n", args[i].c_str());
        return 2;
      }
      continue;
    }
    std::vector<std::string> parts = Split(args[i], ':');
    FIELD4INFO field;
    // The size checks come first, so parts[1] and parts[2] are read only when they exist.
    // "PRICE:N:8:2" gives a type N field 8 wide with 2 decimals; the fourth part may be left out.
    if ((parts.size() != 3 && parts.size() != 4) || parts[1].size() != 1 ||
        !ParseNumber(parts[2], &field.len) || (parts.size() == 4 && !ParseNumber(parts[3], &field.dec))) {
      std::fprintf(stderr, "trntool dbf: bad field '%s' (NAME:TYPE:WIDTH)\n", args[i].c_str());
      return 2;
    }
    field.name = parts[0];
    field.type = parts[1][0];
    fields.push_back(field);
  }
  CODE4 code;
  DATA4* data = d4create(&code, path, fields, codePage);
  if (data == nullptr) return Fail(code, "cannot create " + path);
  std::string line, value;
  for (long number = 1; std::getline(std::cin, line); ++number) {
    // Input with CR LF line ends would otherwise carry the CR into the last column and count it
    // against the field's width.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> columns = Split(line, '\t');
    std::string where = "line " + std::to_string(number) + ": ";
    if (columns.size() > fields.size()) return Fail(code, where + "more columns than fields");
    d4appendStart(data);
    // A row may have fewer columns than there are fields: the fields it does not reach keep the
    // blanks set here.
    d4blank(data);
    for (size_t j = 0; j < columns.size(); ++j) {
      if (!Unescape(columns[j], &value))
        return Fail(code, where + "bad escape in column " + std::to_string(j + 1));
      // Measured after decoding, so \x09 counts as one byte. The check also keeps the subtraction
      // below from wrapping round, as both sizes are unsigned.
      if (value.size() > size_t(fields[j].len))
        return Fail(code,
                    where + "column " + std::to_string(j + 1) + " is longer than field " + fields[j].name);
      // Numbers are stored right-aligned: "42" in a field 5 wide gets three blanks in front.
      if (fields[j].type == 'N') value.insert(0, size_t(fields[j].len) - value.size(), ' ');
      f4assign(d4fieldJ(data, int(j + 1)), value);
    }
    if (d4append(data) != 0) return Fail(code, where + "cannot append");
  }
  // Buffered data may reach the disk only on closing, so the command reports success only after
  // the close and the error code have been checked.
  if (d4close(data) != 0 || code.errorCode < 0) return Fail(code, "cannot write " + path);
  return 0;
}

// Parses all TAG:FIELD arguments before i4create runs, so a malformed one writes no index.
int Index(const std::vector<std::string>& args) {
  std::vector<TAG4INFO> tags;
  for (size_t i = 2; i < args.size(); ++i) {
    std::vector<std::string> parts = Split(args[i], ':');
    if (parts.size() != 2) {
      std::fprintf(stderr, "trntool dbf: bad tag '%s' (TAG:FIELD)\n", args[i].c_str());
      return 2;
    }
    tags.push_back(TAG4INFO{parts[0], parts[1]});
  }
  CODE4 code;
  if (i4create(&code, args[1], tags) != 0) return Fail(code, "cannot write " + args[1]);
  return 0;
}

// The argument counts checked here are what lets Create and Index read args[1] without a test of
// their own; both also need at least one argument after the path.
int RunDbf(const std::vector<std::string>& args) {
  if (args.size() == 2 && args[0] == "dump") return Dump(args[1]);
  if (args.size() >= 3 && args[0] == "create") return Create(args);
  if (args.size() >= 3 && args[0] == "index") return Index(args);
  std::fprintf(stderr,
               "usage: trntool dbf dump FILE\n"
               "       trntool dbf create FILE [--codepage=1250|1251|1252] FIELD:TYPE:WIDTH... < rows\n"
               "       trntool dbf index FILE.CDX TAG:FIELD...\n");
  return 2;
}

}  // namespace

TRN_COMMAND(dbf, "dbf",
            "dump FILE | create FILE [--codepage=N] FIELD:TYPE:WIDTH... < rows | index FILE.CDX TAG:FIELD...",
            RunDbf);
