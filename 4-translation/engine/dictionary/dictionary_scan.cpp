// Full-table scans: the main table's data file read record by record in
// physical order through a 32 KB buffer, each record tested for texts in
// its headword side (continuation included) and for its type.
#include <string>
#include <vector>

#include "4-translation/engine/dictionary/dictionary_cursor.h"
#include "4-translation/engine/dictionary/dictionary_cursor_internal.h"
#include "4-translation/engine/dictionary/entry_codec.h"
#include "2-foundation/base222.h"
#include "1-platform/dbase/dbase.h"
#include "1-platform/ui/event_pump.h"
#include "1-platform/ui/progress_sink.h"

namespace {

// Progress is shown every this many records.
constexpr long kProgressStep = 200;

// An empty part is found in every text, so callers must guard the cases where empty means "not
// asked for".
bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

}  // namespace

// Ending a session that was never begun answers -1; with no dictionary open the answer is 0 either
// way. A new session has no reading position yet: the first Scan must be called with restart set,
// which initialises the reader.
int DictionaryCursor::SetSequentialRead(int on, int /*unused*/) {
  if (!IsDictionaryOpen()) return 0;
  DATA4* table = entries_.mainTable;
  if (on) {
    d4optimize(table, 0);
    d4optimize(table, 1);
    // A second start ends the first session before it begins its own.
    scan_.reset();
    scan_ = std::make_unique<SequentialScan>();
    return 0;
  }
  if (scan_ == nullptr) return -1;
  d4optimize(table, 0);
  scan_.reset();
  d4optimize(table, 1);
  return 0;
}

// Deleted records are counted too, so after a match this is the matching record's number.
int DictionaryCursor::GetSequentialReadCount() const {
  return scan_ != nullptr && IsDictionaryOpen() ? static_cast<int>(scan_->count) : 0;
}

// Needs a live scan_. The count goes up only after a full record is read, which keeps it equal to
// the physical number of the record in scan_->record. A short read, as at the end of the data,
// leaves it alone and gives false.
bool DictionaryCursor::ReadNextRecord() {
  DATA4* table = entries_.mainTable;
  const unsigned width = d4recWidthLow(table);
  scan_->record.resize(width);
  if (file4seqRead(&scan_->reader, scan_->record.data(), width) != width) {
    Failed();
    return false;
  }
  ++scan_->count;
  return true;
}

int DictionaryCursor::ScanFind(int restart, const std::string& s1, const std::string& s2,
                               const std::string& s3, const std::string& s4, ProgressSink* progress) {
  return Scan(restart, s1, s2, s3, s4, nullptr, progress);
}

int DictionaryCursor::ScanFindByType(int restart, const std::string& s1, const std::string& s2,
                                     const std::string& s3, const std::string& s4,
                                     const std::string& typeFilter, ProgressSink* progress) {
  return Scan(restart, s1, s2, s3, s4, &typeFilter, progress);
}

// Answers 1 with the match made current, and 0 for end of data, escape, failure or no session.
// With restart 0 it goes on from the record after the last one read.
int DictionaryCursor::Scan(int restart, const std::string& s1, const std::string& s2, const std::string& s3,
                           const std::string& s4, const std::string* typeFilter, ProgressSink* progress) {
  if (!IsDictionaryOpen() || scan_ == nullptr) return 0;
  DATA4* table = entries_.mainTable;
  const Fields& f = F();
  SequentialScan& scan = *scan_;
  if (restart) {
    scan.count = 0;
    scan.started = false;
    if (file4seqReadInit(&scan.reader, table, d4recPosition(table, 1), scan.buffer.data(),
                         static_cast<unsigned>(scan.buffer.size())) != 0) {
      Failed();
      return 0;
    }
    scan.started = true;
  } else if (!scan.started) {
    return 0;
  }
  if (!ReadNextRecord()) return 0;

  // The table's own buffer holds some other record, so its field pointers serve only to work out
  // offsets, which are then applied to the bytes read from the file.
  const char* base = d4recordLow(table);
  auto bytesOf = [&](const FIELD4* field) {
    if (field == nullptr) return std::string();
    const std::size_t offset = static_cast<std::size_t>(f4ptr(field) - base);
    return std::string(scan.record.data() + offset, static_cast<std::size_t>(f4len(field)));
  };
  const bool reverse = entries_.direction == 1;
  const FIELD4* headField = reverse ? f.csky : f.angl;
  const FIELD4* recordField = reverse ? f.rstc : f.rsta;
  const FIELD4* positionField = reverse ? f.pozc : f.poza;
  // Used for the progress figure only; the loop ends on a short read.
  const long total = d4recCountDo2(table);
  // An empty alternative stands for none: it would otherwise match every
  // record.
  auto textMatches = [&](const std::string& text) {
    const bool alternative = !s4.empty() && Contains(text, s4);
    if (!Contains(text, s3) && !alternative) return false;
    // The added blanks let a search text with blanks around it match at either end: " cat " is
    // found in "cat" but not in "concatenate".
    const std::string padded = " " + text + " ";
    return Contains(padded, s1) || Contains(padded, s2) || (!s4.empty() && Contains(padded, s4));
  };
  // The TYPE without the blanks that pad it to the field's width: the
  // filter holds type characters, not field images.
  auto typeMatches = [&]() {
    std::string stored = bytesOf(f.type);
    while (!stored.empty() && stored.back() == ' ') stored.pop_back();
    // An all-blank type becomes one blank, because an empty string would be found in every filter.
    if (stored.empty()) stored = " ";
    return Contains(*typeFilter, stored);
  };

  for (;;) {
    if (PollEscape()) return 0;
    // Record 400 of 1600 shows 25.
    if (progress != nullptr && total > 0 && (scan.count % kProgressStep == 0 || scan.count == total))
      progress->SetPercent(static_cast<int>(static_cast<long long>(scan.count) * 100 / total));
    // An asterisk in the first byte is the dBASE mark of a deleted record.
    if (!scan.record.empty() && scan.record[0] != '*') {
      bool match;
      // With a filter and no s3 the type alone decides, and s1, s2 and s4 are not looked at. A
      // missing type field fails a non-empty filter here, whereas after a text match it is let
      // through.
      if (typeFilter != nullptr && s3.empty()) {
        match = typeFilter->empty() || (f.type != nullptr && typeMatches());
      } else {
        std::string text = bytesOf(headField);
        if (f.partOpen) {
          const long partRecord = DecodeBase222(bytesOf(recordField));
          const std::string position = bytesOf(positionField);
          // A link outside the part table is passed over, leaving the headword field alone to be
          // tested.
          if (partRecord >= 1 && partRecord <= d4recCountDo2(f.part) && !position.empty() &&
              d4goLow2(f.part, partRecord) == 0) {
            const std::string partText = dictionary_cursor::FieldText(f.partText);
            JoinContinuation(text,
                             PieceAt(partText, static_cast<unsigned char>(position[0]), partText.size()));
          }
          Failed();
        }
        match = textMatches(text);
        if (match && typeFilter != nullptr && !typeFilter->empty() && f.type != nullptr)
          match = typeMatches();
      }
      if (match) {
        // The match becomes the table's current record, for ReadEntry.
        d4goLow2(table, scan.count);
        // A failed move ends the scan with 0, although the record matched.
        if (Failed()) return 0;
        return 1;
      }
    }
    if (!ReadNextRecord()) return 0;
  }
}
