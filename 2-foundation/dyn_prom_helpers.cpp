// Value accessors and record-field readers and writers of the record
// arrays.
#include <cstring>
#include <vector>

#include "2-foundation/dyn_prom.h"
#include "2-foundation/messages.h"

// The value lies after the code bytes, so with a 4-byte code it takes bytes 4 to 7 and the record
// needs at least 8 bytes. A missing or too short record also gives 0, so the result alone can't
// tell it from a stored 0. RecordAddress does not unlock, hence the UnlockAll on every path.
int32_t oDynProm::GetInt(uint32_t i) {
  const unsigned char* record = RecordAddress(i);
  int32_t value = 0;
  if (record != nullptr && RecordSize() >= CodeLength() + 4) std::memcpy(&value, record + CodeLength(), 4);
  UnlockAll();
  return value;
}

double oDynProm::GetDouble(uint32_t i) {
  const unsigned char* record = RecordAddress(i);
  double value = 0.0;
  if (record != nullptr && RecordSize() >= CodeLength() + 8) std::memcpy(&value, record + CodeLength(), 8);
  UnlockAll();
  return value;
}

namespace {

// A record of the array's shape holding the value after the code.
std::vector<unsigned char> IntRecord(oDynProm& array, const unsigned char* current, int32_t value) {
  // Zero filling gives a new record defined bytes beyond the value; an existing record's bytes
  // then replace them, so its other fields survive.
  std::vector<unsigned char> record(array.RecordSize(), 0);
  if (current != nullptr) std::memcpy(record.data(), current, record.size());
  const uint32_t code = array.RecordCode();
  if (array.CodeLength()) std::memcpy(record.data(), &code, 4);
  // A record too short for code plus 4 bytes keeps its contents without the value.
  if (record.size() >= array.CodeLength() + 4) std::memcpy(record.data() + array.CodeLength(), &value, 4);
  return record;
}

}  // namespace

int oDynProm::SetTrue(uint32_t i) {
  const unsigned char* current = RecordAddress(i);
  if (current == nullptr) return UnlockAll(), 0;
  // The temporary record lives until the end of this statement, so its data stays valid throughout
  // SetRecord.
  return SetRecord(IntRecord(*this, current, 1).data(), i);
}

int oDynProm::SetFalse(uint32_t i) {
  const unsigned char* current = RecordAddress(i);
  if (current == nullptr) return UnlockAll(), 0;
  return SetRecord(IntRecord(*this, current, 0).data(), i);
}

int oDynProm::AppendInt(int32_t value) { return Append(IntRecord(*this, nullptr, value).data()); }

// Stops at the first record that cannot be set, leaving the earlier ones already changed. An empty
// array counts as success.
int oDynProm::FillInt(int32_t value) {
  const uint32_t n = GetCount();
  for (uint32_t i = 1; i <= n; ++i) {
    const std::vector<unsigned char> record = IntRecord(*this, RecordAddress(i), value);
    if (!SetRecord(record.data(), i)) return 0;
  }
  return 1;
}

// A null text is stored like an empty one, as a bare length of 0. "abc" takes 5 bytes: 2 for the
// length, 3 for the text.
int oDynProm::WriteString(RecordFile& file, const std::string* text) {
  const size_t length = text == nullptr ? 0 : text->size();
  // The field holds at most 65,535 bytes; a longer text cannot be stored.
  if (length > 0xFFFF || !file.WriteU16(static_cast<uint16_t>(length)) ||
      (length > 0 && !file.Write(text->data(), length))) {
    ShowFileObjectError(file, 'w');
    return 0;
  }
  return 1;
}

int oDynProm::ReadString(RecordFile& file, std::string& text, int convert) {
  text.clear();
  uint16_t length = 0;
  if (!file.ReadU16(length)) {
    ShowFileObjectError(file, 'r');
    return 0;
  }
  // An empty string answers 0 just as a read error does, but shows no message.
  if (length == 0) return 0;
  std::string bytes(length, '\0');
  if (!file.Read(bytes.data(), length)) {
    ShowFileObjectError(file, 'r');
    return 0;
  }
  // Cutting happens after the whole field is read, so the file stands at the next field: 5 bytes
  // "ab", NUL, "cd" become "ab".
  if (convert) bytes.resize(strnlen(bytes.data(), bytes.size()));
  text = std::move(bytes);
  return 1;
}

int oDynProm::WriteNumberAndWord(RecordFile& file, const NumberAndWord& pair) {
  if (!file.WriteU32(static_cast<uint32_t>(pair.number)) ||
      !file.WriteU16(static_cast<uint16_t>(pair.word))) {
    ShowFileObjectError(file, 'w');
    return 0;
  }
  return 1;
}

// Reads into locals first, so a failure partway leaves the caller's pair unchanged.
int oDynProm::ReadNumberAndWord(RecordFile& file, NumberAndWord& pair) {
  uint32_t number;
  uint16_t word;
  if (!file.ReadU32(number) || !file.ReadU16(word)) {
    ShowFileObjectError(file, 'r');
    return 0;
  }
  pair.number = static_cast<int32_t>(number);
  pair.word = static_cast<int16_t>(word);
  return 1;
}
