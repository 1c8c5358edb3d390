/*
 * Converts between the bytes 80-FF of an 8-bit code page and Unicode, and pairs Windows character
 * sets with code pages. GetCodePageTable builds a table on first request and hands out the same
 * one afterwards; the two switch functions hold no state.
 */
#include "5-models/rtf/code_page_table.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "2-foundation/code_page.h"
#include "5-models/rtf/format_flags.h"
#include "2-foundation/utf8.h"

CodePageTable::CodePageTable(int codePage) : codePage_(codePage) {
  const std::string name = "CP" + std::to_string(codePage);
  // One byte at a time, so an undefined byte cannot shift its neighbours.
  for (int b = 0x80; b <= 0xFF; ++b) {
    const std::string byte(1, static_cast<char>(b));
    const std::string utf8 = CodePageToUtf8(byte, name.c_str());
    size_t pos = 0;
    char32_t ch = utf8.empty() ? 0xFFFD : NextUtf8(utf8, pos);
    // No byte from 80 up stands for a question mark, so "?" here means the conversion found
    // nothing.
    if (utf8 == "?") ch = 0xFFFD;
    high_[b - 0x80] = ch;
    // When two bytes give the same character, emplace keeps the lower one.
    if (ch != 0xFFFD) reverse_.emplace(ch, static_cast<unsigned char>(b));
  }
}

unsigned char CodePageTable::FromUnicode(char32_t ch) const {
  if (ch < 0x80) return static_cast<unsigned char>(ch);
  auto it = reverse_.find(ch);
  // 0 is free as the "lacking" answer, because characters below 80 have returned already.
  return it == reverse_.end() ? 0 : it->second;
}

const CodePageTable& GetCodePageTable(int codePage) {
  static std::mutex mutex;
  static std::map<int, std::unique_ptr<CodePageTable>> tables;
  std::lock_guard<std::mutex> lock(mutex);
  // The map owns the tables through pointers and drops none, so returned references stay valid
  // while others are added.
  auto& slot = tables[codePage];
  if (!slot) slot = std::make_unique<CodePageTable>(codePage);
  return *slot;
}

int CharSetCodePage(int charSet, int fallback) {
  switch (charSet) {
    case ANSI_CHARSET: return 1252;
    case EASTEUROPE_CHARSET: return 1250;
    case RUSSIAN_CHARSET: return 1251;
    case 161: return 1253;  // Greek
    case 162: return 1254;  // Turkish
    case 186: return 1257;  // Baltic
    default: return fallback;
  }
}

int CodePageCharSet(int codePage) {
  switch (codePage) {
    case 1250: return EASTEUROPE_CHARSET;
    case 1251: return RUSSIAN_CHARSET;
    case 1253: return 161;
    case 1254: return 162;
    case 1257: return 186;
    default: return ANSI_CHARSET;
  }
}
