#pragma once

// The header of a .DBF file: 32 bytes of table facts, 32 bytes per field,
// the terminator 0x0D (FoxPro 0x30/0x31 tables then hold 263 more bytes).
// Records follow at the header length; byte 0x1A ends the file.

#include <cstdint>
#include <string>
#include <vector>

#include "1-platform/dbase/dbase.h"

struct DbfField {
  std::string name;
  char type = 'C';
  int len = 0;
  int dec = 0;
  int offset = 0;  // in the record; the deleted flag is byte 0
};

struct DbfLayout {
  unsigned char version = 0x03;
  unsigned char languageDriver = 0;
  uint32_t recCount = 0;
  uint32_t headerLen = 0;
  uint32_t recWidth = 0;
  std::vector<DbfField> fields;
};

inline constexpr unsigned kDbfPrefixLen = 32;
inline constexpr char kDbfEofByte = 0x1A;

// Header length stated by the first 32 bytes (0 when fewer are given).
uint32_t DbfHeaderLength(const std::string& prefix);
// Checks a whole header against the file's size and fills the layout.
// Answers 0, or e4data / e4fieldType with the reason in why.
int ParseDbfHeader(const std::string& header, long long fileSize, DbfLayout* layout, std::string* why);
// Checks the fields asked for a new table and lays them out. 0 or
// e4data with the reason in why.
int LayOutFields(const std::vector<FIELD4INFO>& requested, int codePage, DbfLayout* layout, std::string* why);
// The bytes of a header for the layout (dBASE III form).
std::string BuildDbfHeader(const DbfLayout& layout);
// Bytes 1 to 7 of the header: the date of the last update and the count.
std::string HeaderDateAndCount(uint32_t recCount);
