#pragma once

// Windows metafiles written record by record for the tests.
#include <cstdint>
#include <initializer_list>
#include <string>

class MetaFileBuilder {
 public:
  // A record: its function and parameter words.
  MetaFileBuilder& Record(uint16_t function, std::initializer_list<int> words) {
    AddDoubleWord(records_, static_cast<uint32_t>(3 + words.size()));
    AddWord(records_, function);
    for (const int word : words) AddWord(records_, static_cast<uint16_t>(word));
    return *this;
  }
  // The metafile: header, records and the end record; with a box, after a
  // placeable header with that box and units per inch.
  std::string Build() const {
    std::string body = records_;
    AddDoubleWord(body, 3);
    AddWord(body, 0);
    std::string out;
    AddWord(out, 1);  // in memory
    AddWord(out, 9);  // header words
    AddWord(out, 0x300);
    AddDoubleWord(out, static_cast<uint32_t>((18 + body.size()) / 2));
    AddWord(out, 8);  // objects
    AddDoubleWord(out, 16);
    AddWord(out, 0);
    return placeable_ + out + body;
  }
  MetaFileBuilder& Placeable(int left, int top, int right, int bottom, int unitsPerInch) {
    placeable_.clear();
    AddDoubleWord(placeable_, 0x9AC6CDD7);
    AddWord(placeable_, 0);
    for (const int v : {left, top, right, bottom, unitsPerInch}) AddWord(placeable_, static_cast<uint16_t>(v));
    AddDoubleWord(placeable_, 0);
    AddWord(placeable_, 0);
    return *this;
  }

  static void AddWord(std::string& out, uint16_t value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>(value >> 8);
  }
  static void AddDoubleWord(std::string& out, uint32_t value) {
    AddWord(out, static_cast<uint16_t>(value & 0xFFFF));
    AddWord(out, static_cast<uint16_t>(value >> 16));
  }

 private:
  std::string placeable_;
  std::string records_;
};
