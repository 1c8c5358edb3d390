/*
 * Reads, writes, appends and swaps main-table entries whose long sides continue in pieces kept in
 * the part table. Reading joins a side to its piece in sort-key form and then makes text of it;
 * writing goes the other way through ComposeFields, which stores the pieces before AssignFields
 * fills the main record. Changes run inside Journalled, which covers both tables. NoteFields must
 * run after other tables are opened, because the methods work through the field pointers it sets;
 * a null part_ turns continuations off. With direction 1 source and target trade columns.
 */
#include "4-translation/engine/dictionary/dictionary_entries.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "1-platform/dbase/dbase.h"
#include "2-foundation/base222.h"
#include "2-foundation/letters.h"
#include "2-foundation/sort_keys.h"
#include "4-translation/engine/dictionary/entry_codec.h"

namespace {

constexpr int kWriteLockAttempts = 5;

// Sets the connection's lock attempts for one write and restores them.
class LockAttempts {
 public:
  // The connection is used at once and again when the scope ends, so it must be non-null and stay
  // alive that long.
  explicit LockAttempts(CODE4* code) : code_(code), saved_(code->lockAttempts) {
    code_->lockAttempts = kWriteLockAttempts;
  }
  ~LockAttempts() { code_->lockAttempts = saved_; }
  LockAttempts(const LockAttempts&) = delete;
  LockAttempts& operator=(const LockAttempts&) = delete;

 private:
  CODE4* code_;
  int saved_;
};

// ANGL is converted with the flag true and CSKY with false. KeyText gets the same flags on the way
// back, and the two have to stay in step.
std::string SortKey(int languageIndex, std::string text, bool useLanguage) {
  MakeSortKey(languageIndex, text, useLanguage);
  return text;
}

// A field's bytes in the record buffer, "" for no field: valid until the
// table moves.
std::string_view EntryFieldView(FIELD4* field) {
  return field != nullptr ? std::string_view(f4ptr(field), static_cast<std::size_t>(f4len(field)))
                          : std::string_view();
}

std::string KeyText(int languageIndex, std::string key, bool useLanguage) {
  SortKeyToText(languageIndex, key, useLanguage);
  return key;
}

// Lowers the capitals counted by the capital code and answers the code:
// '1' the foreign side began with a capital, '2' the Czech side, '3' both.
char LowerCapitals(std::string& angl, std::string& csky, int languageIndex) {
  char code = ' ';
  if (!angl.empty() && IsUpperChar(static_cast<unsigned char>(angl[0]))) {
    code = '1';
    angl[0] = static_cast<char>(ToLowerChar(static_cast<unsigned char>(angl[0])));
  }
  if (!csky.empty() && IsUpperChar(static_cast<unsigned char>(csky[0]))) {
    // A capital on both sides turns '1' into '3'. In the CH languages a side beginning "CH" is
    // stored as "ch" and read back as "Ch", because RaiseInitial raises the first byte alone.
    code = code == '1' ? '3' : '2';
    // A Czech or Slovak "CH" is one letter: both its capitals are lowered.
    if ((languageIndex == 0 || languageIndex == 8) && csky.size() >= 2 && csky[0] == 'C' && csky[1] == 'H')
      csky[1] = 'h';
    // This comes after the CH test, which looks for a capital C.
    csky[0] = static_cast<char>(ToLowerChar(static_cast<unsigned char>(csky[0])));
  }
  return code;
}

void RaiseInitial(std::string& text) {
  if (!text.empty() && IsLowerChar(static_cast<unsigned char>(text[0])))
    text[0] = static_cast<char>(ToUpperChar(static_cast<unsigned char>(text[0])));
}

}  // namespace

// Counting up fieldsNoted tells the cursor that its own field pointers are out of date, even when
// the table pointers look the same. A missing table or field gives a null pointer, which the
// reading and assigning code passes over where the field is optional.
void DictionaryEntries::NoteFields() {
  ++fieldsNoted;
  auto field = [](DATA4* table, const char* name) -> FIELD4* {
    return table != nullptr ? d4field(table, name) : nullptr;
  };
  angl_ = field(mainTable, "ANGL");
  csky_ = field(mainTable, "CSKY");
  loup_ = field(mainTable, "LOUP");
  type_ = field(mainTable, "TYPE");
  clen_ = field(mainTable, "CLEN");
  rsta_ = field(mainTable, "RSTA");
  poza_ = field(mainTable, "POZA");
  rstc_ = field(mainTable, "RSTC");
  pozc_ = field(mainTable, "POZC");
  cind_ = field(mainTable, "CIND");
  part_ = field(partTable, "PART");
  // Continuations need every link field.
  if (part_ != nullptr && (rsta_ == nullptr || poza_ == nullptr || rstc_ == nullptr || pozc_ == nullptr))
    part_ = nullptr;
}

std::string DictionaryEntries::FieldText(FIELD4* field) const {
  return field != nullptr ? std::string(f4ptr(field), static_cast<std::size_t>(f4len(field))) : std::string();
}

// A negative code is a failure: it is reported as 15 for a failed open and 16 for the rest, then
// cleared so that later table calls start afresh. Callers write it before a comma so that one
// return both reports and refuses.
bool DictionaryEntries::TableFailed() {
  if (code->errorCode >= 0) return false;
  if (report) report(code->errorCode == e4open ? 15 : 16);
  code->errorCode = 0;
  return true;
}

// The link is copied out of the record buffer, so it survives both a move of the table and new
// values in the fields.
DictionaryEntries::Link DictionaryEntries::ReadLink(FIELD4* recordField, FIELD4* positionField) const {
  return Link{FieldText(recordField), FieldText(positionField)};
}

// The answer points into the part table's record buffer and dies when that table moves. Record
// number 0 stands for no continuation and falls out at the range test, as does a number past the
// table's end. The main table does not move, so views of its fields stay valid.
std::string_view DictionaryEntries::ReadPiece(FIELD4* recordField, FIELD4* positionField) {
  long record = DecodeBase222(EntryFieldView(recordField));
  if (record < 1 || record > d4recCountDo2(partTable)) return {};
  const std::string_view position = EntryFieldView(positionField);
  if (position.empty()) return {};
  const auto positionByte = static_cast<unsigned char>(position[0]);
  if (d4goLow2(partTable, record) != 0) {
    code->errorCode = 0;  // a piece that cannot be read is dropped
    return {};
  }
  const std::string_view text = EntryFieldView(part_);
  return PieceAt(text, positionByte, text.size());
}

// Read into the caller's strings, which keep their room from one entry to
// the next.
void DictionaryEntries::ReadEntry(std::string& source, std::string& target, std::string& type,
                                  std::string& clen) {
  source.assign(EntryFieldView(angl_));
  target.assign(EntryFieldView(csky_));
  type.clear();
  clen.clear();
  if (part_ != nullptr) {
    // Each piece is joined before the next is read, since the second ReadPiece may move the part
    // table under the first view. Joining comes before the conversion to text because the sides
    // were split as keys.
    JoinContinuation(source, ReadPiece(rsta_, poza_));
    JoinContinuation(target, ReadPiece(rstc_, pozc_));
  }
  source = KeyText(languageIndex, std::move(source), true);
  target = KeyText(languageIndex, std::move(target), false);
  if (loup_ != nullptr) {
    const std::string_view loup = EntryFieldView(loup_);
    const char capitals = loup.empty() ? '\0' : loup.front();
    // The code speaks of columns, not of source and target: '1' raises ANGL, '2' CSKY and '3'
    // both. That is why the swap for direction 1 waits until the initials are raised.
    if (capitals == '1' || capitals == '3') RaiseInitial(source);
    if (capitals == '2' || capitals == '3') RaiseInitial(target);
  }
  if (type_ != nullptr) type.assign(EntryFieldView(type_));
  if (clen_ != nullptr) clen.assign(EntryFieldView(clen_));
  if (direction == 1) std::swap(source, target);
}

// Gives the answer that ReadEntry's source would give, mostly without building the whole entry. A
// change to how ReadEntry arrives at the first letter has to be made here as well.
bool DictionaryEntries::SourceBeginsUpper() {
  // The source side is the Czech one in the reverse direction.
  const bool reverse = direction == 1;
  const std::string_view field = EntryFieldView(reverse ? csky_ : angl_);
  // A blank first byte may give way to a continuation; a field of one byte
  // may hold a lone escape: both are read whole.
  if (field.size() < 2 || field.front() == ' ') {
    std::string source, target, type, clen;
    ReadEntry(source, target, type, clen);
    return !source.empty() && IsUpperChar(static_cast<unsigned char>(source[0]));
  }
  // The first letter of a key depends on its first two bytes only (an
  // escape and the byte it stands before); two bytes stay in the string's
  // own room.
  std::string start(field.substr(0, 2));
  SortKeyToText(languageIndex, start, !reverse);
  if (start.empty()) return false;
  unsigned char first = static_cast<unsigned char>(start[0]);
  if (loup_ != nullptr) {
    const std::string_view loup = EntryFieldView(loup_);
    const char capitals = loup.empty() ? '\0' : loup.front();
    // Forward, '1' or '3' raises the source; in reverse it is '2' or '3', because CSKY is then the
    // source.
    if ((capitals == '3' || capitals == (reverse ? '2' : '1')) && IsLowerChar(first))
      first = ToUpperChar(first);
  }
  return IsUpperChar(first);
}

// Tries three places in turn: a spot in the last part record that already holds the same bytes,
// the free room at that record's end, and a new record. Earlier records are not searched. On
// success the link gets the record number in base 222 and a position byte of the offset plus 32;
// on refusal it is left as it was.
int DictionaryEntries::StorePiece(const std::string& piece, Link& out) {
  // A part text narrower than usual takes only pieces that fit it whole.
  const std::size_t limit = std::min(kPartTextLimit, static_cast<std::size_t>(f4len(part_)));
  if (piece.size() > limit) {
    if (report) report(kMsgEntryTooLong);
    return kEntryRefused;
  }
  long count = d4recCountDo2(partTable);
  // A part table that holds only its header gets two blank records first;
  // the piece goes into the second of them. An empty one gets its header too.
  if (count <= 1) {
    // From a count of 1 this adds records 2 and 3, from 0 also record 1. Either way count ends at
    // 3, the record the piece then goes into.
    for (; count < 3; ++count) {
      if (d4appendStart(partTable, 0) != 0 || d4blank(partTable) != 0 || d4append(partTable) != 0 ||
          d4flush(partTable) != 0 || d4unlock(partTable) != 0)
        return TableFailed(), kEntryRefused;
    }
  }
  if (d4goLow2(partTable, count) != 0) return TableFailed(), kEntryRefused;
  std::string text = FieldText(part_).substr(0, limit);
  // The field is padded with blanks, so the trimmed length tells where the free room begins.
  text.resize(TrimTrailingBlanks(text).size());
  std::size_t found = text.find(piece);
  if (found != std::string::npos) {
    out.record = EncodeBase222(static_cast<int>(count));
    out.position = std::string(1, static_cast<char>(found + 32));
    return kEntryWritten;
  }
  // With 40 bytes in use, a piece of 20 fits when the limit is 60 or more; it starts at offset 40
  // and its position byte is 72.
  if (text.size() + piece.size() <= limit) {
    int lock = d4lockInternal(partTable, count);
    if (lock == r4locked) return kEntryLocked;
    if (lock != 0 || f4assign(part_, text + piece) != 0 || d4flush(partTable) != 0) {
      d4unlock(partTable);
      return TableFailed(), kEntryRefused;
    }
    d4unlock(partTable);
    out.record = EncodeBase222(static_cast<int>(count));
    out.position = std::string(1, static_cast<char>(text.size() + 32));
    return kEntryWritten;
  }
  // A record number past the two-character range could never be linked.
  if (count + 1 > kMaxPartRecord) {
    if (report) report(kMsgPartTableFull);
    return kEntryRefused;
  }
  if (d4appendStart(partTable, 0) != 0 || d4blank(partTable) != 0 || f4assign(part_, piece) != 0 ||
      d4append(partTable) != 0 || d4flush(partTable) != 0) {
    d4unlock(partTable);
    return TableFailed(), kEntryRefused;
  }
  d4unlock(partTable);
  // The number is asked of the table after the append, not taken as count + 1, so the link names
  // the record really made even if another user appended meanwhile.
  out.record = EncodeBase222(static_cast<int>(d4recNoLow(partTable)));
  out.position = std::string(1, static_cast<char>(32));
  return kEntryWritten;
}

// An empty continuation still gets a link, to record 0 at offset 0, so that a side which became
// shorter stops pointing at its old piece.
int DictionaryEntries::StoreContinuation(const std::string& continuation, const Link* old, Link& out) {
  if (continuation.empty()) {
    out.record = EncodeBase222(0);
    out.position = std::string(1, static_cast<char>(32));
    return kEntryWritten;
  }
  std::string piece = BuildPiece(continuation);
  // When the old link's record still holds this very piece at that offset, the link is kept and
  // the part table does not grow. A new entry has no old link and goes straight to StorePiece.
  if (old != nullptr && !old->position.empty()) {
    long record = DecodeBase222(old->record);
    int position = static_cast<unsigned char>(old->position[0]) - 32;
    if (record >= 1 && record <= d4recCountDo2(partTable) && position >= 0 &&
        d4goLow2(partTable, record) == 0 &&
        HoldsPieceAt(FieldText(part_), static_cast<std::size_t>(position), piece)) {
      out = *old;
      return kEntryWritten;
    }
  }
  return StorePiece(piece, out);
}

// Fills a Fields value and leaves the main record alone, so a caller can still give up after a
// refusal. Pieces may have been stored by then, for instance when the first side's was written and
// the second side's was refused.
int DictionaryEntries::ComposeFields(std::string angl, std::string csky, const std::string& type,
                                     const std::string& clen, const Link* oldAngl, const Link* oldCsky,
                                     Fields& out) {
  // The capitals must be lowered while the sides are still letters; afterwards they are keys.
  char capitals = LowerCapitals(angl, csky, languageIndex);
  if (loup_ != nullptr) out.loup = std::string(1, capitals);
  out.angl = SortKey(languageIndex, std::move(angl), true);
  out.csky = SortKey(languageIndex, std::move(csky), false);
  // The limit applies to the keys, whose length can differ from that of the text typed in.
  if (out.angl.size() > kMaxSideLength || out.csky.size() > kMaxSideLength) {
    if (report) report(kMsgEntryTooLong);
    return kEntryRefused;
  }
  out.type = type;
  out.clen = clen;
  if (part_ == nullptr) return kEntryWritten;
  SplitSide anglSide = SplitMainAndContinuation(out.angl);
  SplitSide cskySide = SplitMainAndContinuation(out.csky);
  int result = StoreContinuation(anglSide.continuation, oldAngl, out.anglLink);
  if (result != kEntryWritten) return result;
  result = StoreContinuation(cskySide.continuation, oldCsky, out.cskyLink);
  if (result != kEntryWritten) return result;
  // With a part table the main fields get just the first part of each key; without one the early
  // return above leaves the whole key in them.
  out.angl = std::move(anglSide.mainPart);
  out.csky = std::move(cskySide.mainPart);
  return kEntryWritten;
}

// Changes nothing but the record buffer: the caller must already stand on the right record, or
// have started an append, and must flush or append afterwards. Parts not asked for keep their
// stored values, so a change of type alone leaves the sides and their links untouched.
void DictionaryEntries::AssignFields(const Fields& fields, unsigned parts) {
  if (parts & kEntrySides) {
    if (loup_ != nullptr) f4assign(loup_, fields.loup);
    f4assign(angl_, fields.angl);
    f4assign(csky_, fields.csky);
    if (part_ != nullptr) {
      f4assign(rsta_, fields.anglLink.record);
      f4assign(poza_, fields.anglLink.position);
      f4assign(rstc_, fields.cskyLink.record);
      f4assign(pozc_, fields.cskyLink.position);
    }
  }
  if (type_ != nullptr && (parts & kEntryType)) f4assign(type_, fields.type);
  if (clen_ != nullptr && (parts & kEntryClen)) f4assign(clen_, fields.clen);
}

// The writes of one change run journalled on both tables; the part table's
// run ends first, so a process that dies between the two ends leaves the
// entry put back, pointing at pieces that are still there.
template <typename Change>
int DictionaryEntries::Journalled(Change change) {
  // If the part table's journal cannot start, the main table's is ended again, so neither is left
  // running.
  if (d4journalStart(mainTable) != 0) return TableFailed(), kEntryRefused;
  if (partTable != nullptr && d4journalStart(partTable) != 0) {
    d4journalEnd(mainTable);
    return TableFailed(), kEntryRefused;
  }
  int result = change();
  // A result other than kEntryWritten or Swap's 1 is passed on as it is, with a leftover error
  // code merely cleared. A success whose journal fails to end becomes kEntryRefused.
  const bool reported = result != kEntryWritten && result != 1;
  int ended = partTable != nullptr ? d4journalEnd(partTable) : 0;
  // The main table's journal is ended even when the part table's end failed.
  if (d4journalEnd(mainTable) != 0) ended = -1;
  if (ended != 0 || code->errorCode < 0) {
    // A failure the change reported already is not reported twice.
    if (reported) {
      code->errorCode = 0;
    } else {
      TableFailed();
      result = kEntryRefused;
    }
  }
  return result;
}

int DictionaryEntries::WriteEntry(std::string* source, std::string* target, std::string* type,
                                  std::string* clen) {
  return WriteEntryParts(kEntryAllParts, source, target, type, clen);
}

// Type and clen must be given whatever the parts. Source and target are needed for kEntrySides,
// and also whenever direction is 1, because a successful write then swaps them.
int DictionaryEntries::WriteEntryParts(unsigned parts, std::string* source, std::string* target,
                                       std::string* type, std::string* clen) {
  return Journalled([&] { return WriteParts(parts, source, target, type, clen); });
}

// Rewrites the main table's current record. The sides are composed before the buffer is touched,
// so a refused piece or an overlong side leaves the record as it was.
int DictionaryEntries::WriteParts(unsigned parts, std::string* source, std::string* target, std::string* type,
                                  std::string* clen) {
  LockAttempts attempts(code);
  long record = d4recNoLow(mainTable);
  int lock = d4lockInternal(mainTable, record);
  if (lock == r4locked) return kEntryLocked;
  if (lock != 0) return TableFailed(), kEntryRefused;

  bool headwordChanged = false;
  if ((parts & kEntrySides) && direction == 1 && part_ != nullptr && cind_ != nullptr) {
    std::string oldSource, oldTarget, oldType, oldClen;
    ReadEntry(oldSource, oldTarget, oldType, oldClen);
    // This has to be read before AssignFields overwrites the old headword. The old text is trimmed
    // and the new one is not, so the caller should pass its source trimmed already, or an
    // unchanged headword counts as changed.
    headwordChanged = TrimEntrySpaces(oldSource) != *source;
  }
  Fields fields;
  if (parts & kEntrySides) {
    const std::string& angl = direction == 1 ? *target : *source;
    const std::string& csky = direction == 1 ? *source : *target;
    // The old links let unchanged continuations stay where they are. Without a part table the
    // strings are empty and null is passed on instead.
    Link oldAngl = ReadLink(rsta_, poza_);
    Link oldCsky = ReadLink(rstc_, pozc_);
    int result =
        ComposeFields(angl, csky, *type, *clen, part_ ? &oldAngl : nullptr, part_ ? &oldCsky : nullptr, fields);
    if (result != kEntryWritten) {
      d4unlock(mainTable);
      return result;
    }
  } else {
    fields.type = *type;
    fields.clen = *clen;
  }
  AssignFields(fields, parts);
  // A changed headword drops the CIND code that ordered the entry under its old one.
  if (headwordChanged) f4assign(cind_, std::string(1, static_cast<char>(kCindChanged)));
  if (d4flush(mainTable) != 0) {
    d4unlock(mainTable);
    return TableFailed(), kEntryRefused;
  }
  d4unlock(mainTable);
  // The caller's strings come back in column order, ANGL then CSKY, so in the reverse direction
  // they are exchanged. After a failure they are not.
  if (direction == 1) std::swap(*source, *target);
  return kEntryWritten;
}

// Starts from the current record. An empty headword keeps that record's own, the single byte 1
// makes it blank, and other text replaces it. With copy 0 and an empty headword the new entry
// shares the headword and nothing else.
int DictionaryEntries::AppendEntry(int copy, const std::string& headword) {
  std::string source, target, type, clen;
  ReadEntry(source, target, type, clen);
  if (headword == "\x01")
    source.clear();
  else if (!headword.empty())
    source = headword;
  if (copy == 0) {
    target.clear();
    type.clear();
    clen.clear();
  }
  return AppendNewEntry(std::move(source), std::move(target), type, clen);
}

int DictionaryEntries::AppendNewEntry(std::string source, std::string target, const std::string& type,
                                      const std::string& clen) {
  return Journalled([&] { return AppendFields(std::move(source), std::move(target), type, clen); });
}

int DictionaryEntries::AppendFields(std::string source, std::string target, const std::string& type,
                                    const std::string& clen) {
  LockAttempts attempts(code);
  if (direction == 1) std::swap(source, target);
  // The pieces are stored first and the record is appended filled in, so a
  // refusal on the way leaves no half-made entry behind.
  Fields fields;
  // There are no old links to reuse, so a continuation goes to StorePiece even when the copied
  // entry has the same one.
  int result = ComposeFields(source, target, type, clen, nullptr, nullptr, fields);
  if (result != kEntryWritten) return result;
  if (d4appendStart(mainTable, 0) != 0 || d4blank(mainTable) != 0) return TableFailed(), kEntryRefused;
  AssignFields(fields);
  if (part_ != nullptr && cind_ != nullptr) f4assign(cind_, std::string(1, static_cast<char>(kCindAppended)));
  if (d4append(mainTable) != 0 || d4flush(mainTable) != 0) {
    TableFailed();
    d4unlock(mainTable);
    return kEntryRefused;
  }
  d4unlock(mainTable);
  return kEntryWritten;
}

namespace {

// The text two entries must share to be swapped: with a part table the
// headword's first letter lowered (when capitals are coded), cut at its
// first "(" and without trailing blanks.
std::string SwapKey(std::string source, bool partTable, bool hasLoup) {
  // Without a part table the whole source has to match. With one and with coded capitals, "Hrad
  // (2)" and "hrad" both give "hrad".
  if (!partTable) return source;
  if (hasLoup && !source.empty() && IsUpperChar(static_cast<unsigned char>(source[0])))
    source[0] = static_cast<char>(ToLowerChar(static_cast<unsigned char>(source[0])));
  source = std::string(TrimTrailingBlanks(source.substr(0, source.find('('))));
  return source;
}

}  // namespace

// Answers 1 when the entries were swapped, 0 when their headwords do not match, and otherwise
// kEntryLocked or kEntryRefused.
int DictionaryEntries::SwapEntries(long recordA, long recordB) {
  return Journalled([&] { return Swap(recordA, recordB); });
}

int DictionaryEntries::Swap(long recordA, long recordB) {
  LockAttempts attempts(code);
  struct Entry {
    std::string source, target, type, clen, cind;
    Link anglLink, cskyLink;
  } a, b;
  // All fields are copied out, since reading the second record replaces the first in the table's
  // buffer.
  auto read = [&](long record, Entry& entry) {
    if (d4goLow2(mainTable, record) != 0) return false;
    ReadEntry(entry.source, entry.target, entry.type, entry.clen);
    entry.cind = FieldText(cind_);
    entry.anglLink = ReadLink(rsta_, poza_);
    entry.cskyLink = ReadLink(rstc_, pozc_);
    return true;
  };
  if (!read(recordA, a) || !read(recordB, b)) return TableFailed(), kEntryRefused;
  std::string keyA = SwapKey(a.source, part_ != nullptr, loup_ != nullptr);
  std::string keyB = SwapKey(b.source, part_ != nullptr, loup_ != nullptr);
  // With a part table, keys that differ get a second chance on their first kMainPartWidth bytes. A
  // 0 from here holds no lock and leaves the table on record B, whereas finish returns it to
  // record A.
  if (keyA != keyB) {
    if (part_ == nullptr) return 0;
    keyA = std::string(TrimTrailingBlanks(keyA.substr(0, kMainPartWidth)));
    keyB = std::string(TrimTrailingBlanks(keyB.substr(0, kMainPartWidth)));
    if (keyA != keyB) return 0;
  }
  // Both records are locked before either is written, so a refusal leaves
  // both entries as they were.
  int lockA = d4lockInternal(mainTable, recordA);
  // A failed first lock is passed on as the second's result, so record B is not tried and the
  // tests below see one outcome.
  int lockB = lockA == 0 ? d4lockInternal(mainTable, recordB) : lockA;
  auto finish = [&](int result) {
    d4unlock(mainTable);
    d4goLow2(mainTable, recordA);
    return result;
  };
  if (lockA == r4locked || lockB == r4locked) return finish(kEntryLocked);
  if (lockA != 0 || lockB != 0) return TableFailed(), finish(kEntryRefused);

  if (direction == 1 && part_ != nullptr) {
    // Only the order codes change places; the group is rebuilt when next used.
    if (cind_ != nullptr) {
      if (d4goLow2(mainTable, recordB) != 0 || f4assign(cind_, a.cind) != 0 || d4flush(mainTable) != 0 ||
          d4goLow2(mainTable, recordA) != 0 || f4assign(cind_, b.cind) != 0 || d4flush(mainTable) != 0)
        return TableFailed(), finish(kEntryRefused);
    }
    // The cursor looks at this flag before a deletion and builds its group anew, because the
    // members' order has changed although their record numbers have not.
    headwordGroupStale = true;
    return finish(1);
  }
  // ComposeFields takes ANGL first, so the sides ReadEntry exchanged are put back in column order.
  if (direction == 1) {
    std::swap(a.source, a.target);
    std::swap(b.source, b.target);
  }
  Fields onB, onA;
  const bool links = part_ != nullptr;
  // A's text is going into record B, so it is B's present links that are compared with it. Both
  // sets of fields are composed before either record is changed.
  int result = ComposeFields(a.source, a.target, a.type, a.clen, links ? &b.anglLink : nullptr,
                             links ? &b.cskyLink : nullptr, onB);
  if (result == kEntryWritten)
    result = ComposeFields(b.source, b.target, b.type, b.clen, links ? &a.anglLink : nullptr,
                           links ? &a.cskyLink : nullptr, onA);
  if (result != kEntryWritten) return finish(result);
  if (d4goLow2(mainTable, recordB) != 0) return TableFailed(), finish(kEntryRefused);
  // The buffer is filled only after the move to its record and flushed before the next move. The
  // CIND code travels with its entry's text.
  AssignFields(onB);
  if (cind_ != nullptr && links) f4assign(cind_, a.cind);
  if (d4flush(mainTable) != 0 || d4goLow2(mainTable, recordA) != 0)
    return TableFailed(), finish(kEntryRefused);
  AssignFields(onA);
  if (cind_ != nullptr && links) f4assign(cind_, b.cind);
  if (d4flush(mainTable) != 0) return TableFailed(), finish(kEntryRefused);
  return finish(1);
}

// Record 1 of the part table keeps the counter in its PART text. Without a part table the caller's
// value is left alone; an empty table or a failed read gives 0. The part table moves, so views
// from ReadPiece are lost.
void DictionaryEntries::ReadPartHeaderCounter(long& counter) {
  if (part_ == nullptr) return;
  if (d4recCountDo2(partTable) < 1) {
    counter = 0;
    return;
  }
  if (d4goLow2(partTable, 1) != 0) {
    TableFailed();
    counter = 0;
    return;
  }
  counter = ParseDeletedCounter(FieldText(part_));
}

// With no part table, or with no record beyond the header, this writes nothing and still answers
// kEntryWritten. The cursor's AddToDeleteCounter handles those small tables itself. It opens its
// own journal run, so it is not meant to be called from inside another change.
int DictionaryEntries::WritePartHeader(const std::string& text) {
  if (part_ == nullptr || d4recCountDo2(partTable) <= 1) return kEntryWritten;
  return Journalled([&] {
    LockAttempts attempts(code);
    int lock = d4lockInternal(partTable, 1);
    if (lock == r4locked) return kEntryLocked;
    if (lock != 0 || d4goLow2(partTable, 1) != 0 || f4assign(part_, text) != 0 || d4flush(partTable) != 0) {
      d4unlock(partTable);
      return TableFailed(), kEntryRefused;
    }
    d4unlock(partTable);
    return kEntryWritten;
  });
}
