/*
 * Turns the bytes of a .DBF header into a DbfLayout and back, without touching a file itself.
 * ParseDbfHeader checks a header that was read and fills a layout; LayOutFields makes a layout
 * from the fields asked for a new table, and BuildDbfHeader writes such a layout out as bytes.
 * Both ways of making a layout count field offsets from 1, past the deleted flag, so the final
 * offset is also the record width. Failures come back as a code with a text in why, and the
 * caller's layout changes only on success.
 */
#include "1-platform/dbase/dbf_header.h"

#include <ctime>

namespace {

uint32_t Le16(const std::string& s, size_t at) {
  // The casts to unsigned char keep a byte of 0x80 or more from being sign-extended into the upper
  // bits where char is signed. Bytes 61 01 (hex) give 0x0161, which is 353.
  return uint32_t((unsigned char)s[at]) | uint32_t((unsigned char)s[at + 1]) << 8;
}

uint32_t Le32(const std::string& s, size_t at) { return Le16(s, at) | Le16(s, at + 2) << 16; }

void PutLe(std::string* s, size_t at, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) (*s)[at + i] = char((value >> (8 * i)) & 0xFF);
}

bool IsAsciiUpper(unsigned char c) { return c >= 'A' && c <= 'Z'; }
bool IsAsciiDigit(unsigned char c) { return c >= '0' && c <= '9'; }

// Version bytes of tables without memo files; the memo kinds are named so
// that their refusal can say why.
bool IsPlainVersion(unsigned char v) { return v == 0x03 || v == 0x30 || v == 0x31; }
bool IsMemoVersion(unsigned char v) {
  return v == 0x83 || v == 0x8B || v == 0x8E || v == 0xCB || v == 0xF5 || v == 0xE5 || v == 0x32;
}

// Shows the low byte only, as two digits: 3 gives 0x03.
std::string Hex(unsigned value) {
  const char digits[] = "0123456789ABCDEF";
  return std::string("0x") + digits[(value >> 4) & 0xF] + digits[value & 0xF];
}

unsigned char DriverOf(int codePage) {
  switch (codePage) {
    case 1250:
      return 0xC8;
    case 1251:
      return 0xC9;
    case 1252:
      return 0x03;
    // 0 marks a code page with no driver byte here; LayOutFields refuses the table on it.
    default:
      return 0;
  }
}

}  // namespace

uint32_t DbfHeaderLength(const std::string& prefix) {
  return prefix.size() < kDbfPrefixLen ? 0 : Le16(prefix, 8);
}

int ParseDbfHeader(const std::string& header, long long fileSize, DbfLayout* layout, std::string* why) {
  if (header.size() < kDbfPrefixLen) {
    *why = "the file is shorter than a table header";
    return e4data;
  }
  // Filled apart from the caller's layout and moved there at the very end, so a refused header
  // leaves that layout as it was.
  DbfLayout out;
  out.version = (unsigned char)header[0];
  if (IsMemoVersion(out.version)) {
    *why =
        "the table needs a memo file (version byte " + Hex(out.version) + "); memo fields are not supported";
    return e4fieldType;
  }
  if (!IsPlainVersion(out.version)) {
    *why = "unknown version byte " + Hex(out.version);
    return e4data;
  }
  out.recCount = Le32(header, 4);
  out.headerLen = Le16(header, 8);
  out.recWidth = Le16(header, 10);
  out.languageDriver = (unsigned char)header[29];
  // The least header is 32 + 32 + 1 = 65 bytes: the prefix, one field and the terminator. The
  // upper bound keeps the indexing below inside the bytes given.
  if (out.headerLen < kDbfPrefixLen + 32 + 1 || out.headerLen > header.size()) {
    *why = "bad header length " + std::to_string(out.headerLen);
    return e4data;
  }
  // One byte for the deleted flag and at least one for a field.
  if (out.recWidth < 2) {
    *why = "bad record length " + std::to_string(out.recWidth);
    return e4data;
  }
  // The records stated must lie in the file (a trailing end byte is optional).
  long long need = (long long)out.headerLen + (long long)out.recCount * out.recWidth;
  // With a 97-byte header and 10 records of 16 bytes, need is 257: a file of 257 or 258 bytes
  // passes, one of 256 is refused. The sum is made in 64 bits because count times width can exceed
  // 32.
  if (need > fileSize) {
    *why = "the header counts " + std::to_string(out.recCount) + " records past the end of the file";
    return e4data;
  }
  uint32_t offset = 1;
  size_t at = kDbfPrefixLen;
  for (; at < out.headerLen; at += 32) {
    if (header[at] == 0x0D) break;
    // A descriptor and at least the terminator must fit in the header.
    if (at + 32 >= out.headerLen) {
      *why = "the field descriptors run past the header (no terminator)";
      return e4data;
    }
    DbfField field;
    // A name ends at its first zero byte or after 11 bytes, so an unterminated one cannot run into
    // the type byte.
    for (size_t i = 0; i < 11 && header[at + i] != 0; ++i) field.name += header[at + i];
    field.type = header[at + 11];
    field.len = (unsigned char)header[at + 16];
    field.dec = (unsigned char)header[at + 17];
    // Summed from the widths so far; the offset stored in the descriptor is not read.
    field.offset = int(offset);
    std::string number = std::to_string(out.fields.size() + 1);
    if (field.name.empty()) {
      *why = "field " + number + " has no name";
      return e4data;
    }
    switch (field.type) {
      case 'C':
      case 'N':
      case 'F':
      case 'D':
      case 'L':
        break;
      case 'M':
      case 'G':
      case 'P':
      case 'B':
        *why = "field " + field.name + " is a memo field; memo fields are not supported";
        return e4fieldType;
      default:
        *why = "field " + field.name + " has the unsupported type " + Hex((unsigned char)field.type);
        return e4fieldType;
    }
    if (field.len < 1 || (field.type == 'C' && field.len > 254)) {
      *why = "field " + field.name + " has the bad width " + std::to_string(field.len);
      return e4data;
    }
    offset += uint32_t(field.len);
    out.fields.push_back(std::move(field));
  }
  if (out.fields.empty()) {
    *why = "the table has no fields";
    return e4data;
  }
  // Fields of 10 and 5 bytes end at offset 1 + 10 + 5 = 16, which must be the stated record
  // length. Otherwise the field offsets would not fit the records.
  if (offset != out.recWidth) {
    *why = "the record length " + std::to_string(out.recWidth) + " does not match the fields (" +
           std::to_string(offset) + ")";
    return e4data;
  }
  *layout = std::move(out);
  return 0;
}

int LayOutFields(const std::vector<FIELD4INFO>& requested, int codePage, DbfLayout* layout,
                 std::string* why) {
  // Version and record count keep their defaults: 0x03 and no records.
  DbfLayout out;
  out.languageDriver = DriverOf(codePage);
  if (out.languageDriver == 0) {
    *why = "unknown code page " + std::to_string(codePage) + " (1250, 1251 or 1252)";
    return e4data;
  }
  if (requested.empty() || requested.size() > 1000) {
    *why = "a table needs 1 to 1000 fields";
    return e4data;
  }
  uint32_t offset = 1;
  for (const FIELD4INFO& asked : requested) {
    // The empty test comes first, so asked.name[0] is read only when there is a first character.
    bool nameOk =
        !asked.name.empty() && asked.name.size() <= 10 && IsAsciiUpper((unsigned char)asked.name[0]);
    for (unsigned char c : asked.name) nameOk = nameOk && (IsAsciiUpper(c) || IsAsciiDigit(c) || c == '_');
    if (!nameOk) {
      *why = "bad field name '" + asked.name + "'";
      return e4data;
    }
    // Decimals of an N field leave room for the point and one digit before it: width 5 allows up
    // to 3, as in 9.999.
    bool widthOk = asked.type == 'C'   ? asked.len >= 1 && asked.len <= 254 && asked.dec == 0
                   : asked.type == 'N' ? asked.len >= 1 && asked.len <= 20 && asked.dec >= 0 &&
                                             (asked.dec == 0 || asked.dec <= asked.len - 2)
                                       : false;
    if (!widthOk) {
      *why = "bad type or width for field " + asked.name + " (C 1..254, N 1..20)";
      return e4data;
    }
    out.fields.push_back(DbfField{asked.name, asked.type, asked.len, asked.dec, int(offset)});
    offset += uint32_t(asked.len);
  }
  // The header stores the record length in two bytes, so a larger one would be cut. With at most
  // 1000 fields the header length, up to 32033, fits its two bytes as well.
  if (offset > 0xFFFF) {
    *why = "the record is longer than 65535 bytes";
    return e4data;
  }
  out.recWidth = offset;
  out.headerLen = uint32_t(kDbfPrefixLen + 32 * out.fields.size() + 1);
  *layout = std::move(out);
  return 0;
}

std::string HeaderDateAndCount(uint32_t recCount) {
  std::time_t now = std::time(nullptr);
  std::tm parts{};
  localtime_r(&now, &parts);
  std::string bytes(7, '\0');
  // tm_year counts from 1900, so 2024 is 124 and is stored as 24.
  bytes[0] = char(parts.tm_year % 100);
  bytes[1] = char(parts.tm_mon + 1);
  bytes[2] = char(parts.tm_mday);
  // Index 3 here is byte 4 of the header, where ParseDbfHeader reads the count.
  PutLe(&bytes, 3, recCount, 4);
  return bytes;
}

std::string BuildDbfHeader(const DbfLayout& layout) {
  std::string header(layout.headerLen, '\0');
  header[0] = char(layout.version);
  header.replace(1, 7, HeaderDateAndCount(layout.recCount));
  PutLe(&header, 8, layout.headerLen, 2);
  PutLe(&header, 10, layout.recWidth, 2);
  header[29] = char(layout.languageDriver);
  size_t at = kDbfPrefixLen;
  for (const DbfField& field : layout.fields) {
    // Names from LayOutFields have at most 10 characters, so a zero byte still ends the name
    // before the type at byte 11.
    header.replace(at, field.name.size(), field.name);
    header[at + 11] = field.type;
    PutLe(&header, at + 12, uint32_t(field.offset), 4);
    header[at + 16] = char(field.len);
    header[at + 17] = char(field.dec);
    at += 32;
  }
  // For a layout from LayOutFields this is the last header byte: two fields give length 97 and the
  // terminator at 96.
  header[at] = 0x0D;
  return header;
}
