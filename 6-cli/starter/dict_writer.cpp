/*
 * Turns dictionary records into two linked dBASE tables and two index descriptors. Each record's
 * sides are brought into stored form and checked for length; the rows that fit are ranked by their
 * Czech field and their continuations packed into part records, all in memory. The tables are
 * written after that, because a main row holds the record and position of its continuations. The
 * part table must keep the packer's order behind one header record, or those links would point at
 * the wrong text.
 */
#include "6-cli/starter/dict_writer.h"

#include <fstream>
#include <map>
#include <stdexcept>

#include "4-translation/engine/dictionary/entry_codec.h"
#include "2-foundation/base222.h"
#include "2-foundation/letters.h"
#include "2-foundation/sort_keys.h"
#include "1-platform/dbase/dbase.h"

namespace {

constexpr size_t kPartWidth = kPartTextLimit;

// Continuation pieces packed into part records from record 2 on; equal
// continuations share one piece.
class PartPacker {
 public:
  struct Link {
    int record = 0;
    int position = 0;
  };
  // piece: a length byte and its text.
  Link Add(const std::string& piece) {
    const auto found = links_.find(piece);
    if (found != links_.end()) return found->second;
    // Only the last record is tried, and a piece that would pass its width starts a new one, so no
    // piece is split over two records.
    if (records_.empty() || records_.back().size() + piece.size() > kPartWidth) {
      // The new record's number will be the current count plus 2, as numbers start at 1 and record
      // 1 is the header.
      if (records_.size() + 2 > static_cast<size_t>(kMaxPartRecord))
        throw std::runtime_error("the part table passes the record numbers a link can hold");
      records_.emplace_back();
    }
    std::string& record = records_.back();
    // The position is taken before the piece is appended, so it is the offset of its length byte.
    // A first piece of 6 bytes gets record 2, position 0; the next one, if it fits, record 2,
    // position 6.
    const Link link{static_cast<int>(records_.size()) + 1, static_cast<int>(record.size())};
    record += piece;
    links_.emplace(piece, link);
    return link;
  }
  const std::vector<std::string>& Records() const { return records_; }

 private:
  std::vector<std::string> records_;
  std::map<std::string, Link> links_;
};

void Check(CODE4& code, const std::string& what) {
  if (code.errorCode < 0) throw std::runtime_error(what + ": " + code.errorText);
}

// The header's last-update date (bytes 1-3) set to a fixed day.
void FixHeaderDate(const std::filesystem::path& path) {
  // Opening for output alone would truncate the table; in and out together keep its contents.
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  if (!file) throw std::runtime_error("cannot open " + path.string());
  // The year is stored as years since 1900, so 122 stands for 2022.
  const char date[3] = {122, 4, 21};  // 2022-04-21, the date of the source dictionary
  file.seekp(1);
  file.write(date, 3);
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

// The case alphabet is selected before the first letter is tested, and the capital is noted and
// lowered before the sort key is made, since the key and the split work on the lowered text.
StoredSide StoreSide(int langIndex, std::string text, bool useLang) {
  StoredSide side;
  text = std::string(TrimEntrySpaces(text));
  SelectCaseAlphabet(langIndex);
  if (!text.empty() && IsUpperChar(static_cast<unsigned char>(text[0]))) {
    side.capital = true;
    text[0] = static_cast<char>(ToLowerChar(static_cast<unsigned char>(text[0])));
    // A Czech pair lowers both letters of a leading "CH".
    if ((langIndex == 0 || langIndex == 8) && !useLang && text.size() > 1 && text[0] == 'c' && text[1] == 'H')
      text[1] = 'h';
  }
  MakeSortKey(langIndex, text, useLang);
  SplitSide split = SplitMainAndContinuation(text);
  side.main = std::move(split.mainPart);
  side.continuation = std::move(split.continuation);
  return side;
}

namespace {

// An empty foreign main part also rules the record out, while an empty Czech side is accepted.
bool SidesFit(const StoredSide& foreign, const StoredSide& czech) {
  // A piece holds 221 characters; a longer side would be cut.
  return !foreign.main.empty() && foreign.continuation.size() <= kMaxPieceText &&
         czech.continuation.size() <= kMaxPieceText;
}

}  // namespace

bool FitsDictionary(int langIndex, const DictRecord& record) {
  return SidesFit(StoreSide(langIndex, record.foreign, true), StoreSide(langIndex, record.czech, false));
}

DictWriteResult WriteDictionary(const std::filesystem::path& folder, const std::string& base, int langIndex,
                                const std::vector<DictRecord>& records) {
  DictWriteResult result;
  struct Row {
    StoredSide foreign, czech;
    const DictRecord* record;
  };
  std::vector<Row> rows;
  rows.reserve(records.size());
  for (const DictRecord& record : records) {
    Row row{StoreSide(langIndex, record.foreign, true), StoreSide(langIndex, record.czech, false), &record};
    if (!SidesFit(row.foreign, row.czech)) {
      ++result.skipped;
      continue;
    }
    rows.push_back(std::move(row));
  }

  // Headword groups of the reverse direction: equal stored CSKY fields,
  // ranked in record order; places past 224 share the last code.
  std::map<std::string, int> groupSize;
  std::vector<int> places(rows.size());
  // Counted over kept rows only, so a skipped record leaves no gap: three rows with the same Czech
  // field get places 1, 2 and 3.
  for (size_t i = 0; i < rows.size(); ++i) places[i] = ++groupSize[rows[i].czech.main];

  PartPacker parts;
  std::vector<PartPacker::Link> foreignLinks(rows.size()), czechLinks(rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    // A side without a continuation keeps the default link with record 0, a number the packer
    // never gives out.
    if (!rows[i].foreign.continuation.empty())
      foreignLinks[i] = parts.Add(BuildPiece(rows[i].foreign.continuation));
    if (!rows[i].czech.continuation.empty())
      czechLinks[i] = parts.Add(BuildPiece(rows[i].czech.continuation));
  }

  CODE4 code;
  const auto mainPath = folder / (base + ".DBF");
  const auto partPath = folder / (base + "2.DBF");
  DATA4* main = d4create(&code, mainPath.string(), MainDictionaryFields(8, 10));
  Check(code, "cannot create " + mainPath.string());
  FIELD4* angl = d4field(main, "ANGL");
  FIELD4* csky = d4field(main, "CSKY");
  FIELD4* rsta = d4field(main, "RSTA");
  FIELD4* poza = d4field(main, "POZA");
  FIELD4* rstc = d4field(main, "RSTC");
  FIELD4* pozc = d4field(main, "POZC");
  FIELD4* loup = d4field(main, "LOUP");
  FIELD4* type = d4field(main, "TYPE");
  FIELD4* cind = d4field(main, "CIND");
  FIELD4* clen = d4field(main, "CLEN");
  auto linkText = [](const PartPacker::Link& link) {
    return link.record == 0 ? std::string("  ") : EncodeBase222(link.record);
  };
  // Position 0 is written as byte 32, a blank, just like a missing link, so only the record field
  // tells the two apart; position 6 gives byte 38.
  auto positionText = [](const PartPacker::Link& link) {
    return std::string(1, static_cast<char>(link.record == 0 ? 32 : link.position + 32));
  };
  for (size_t i = 0; i < rows.size(); ++i) {
    const Row& row = rows[i];
    d4appendStart(main);
    d4blank(main);
    f4assign(angl, row.foreign.main);
    f4assign(csky, row.czech.main);
    f4assign(rsta, linkText(foreignLinks[i]));
    f4assign(poza, positionText(foreignLinks[i]));
    f4assign(rstc, linkText(czechLinks[i]));
    f4assign(pozc, positionText(czechLinks[i]));
    // 1 marks a capital on the foreign side, 2 on the Czech side, 3 on both and a blank on
    // neither.
    const char capitals =
        row.foreign.capital ? (row.czech.capital ? '3' : '1') : (row.czech.capital ? '2' : ' ');
    f4assign(loup, std::string(1, capitals));
    f4assign(type, row.record->type);
    f4assign(cind, std::string(1, static_cast<char>(CindForPlace(places[i]))));
    f4assign(clen, row.record->classes);
    d4append(main);
    Check(code, "cannot write " + mainPath.string());
  }
  result.records = d4recCountDo2(main);
  d4close(main);
  Check(code, "cannot close " + mainPath.string());

  DATA4* part = d4create(&code, partPath.string(), {{"PART", 'C', static_cast<int>(kPartWidth), 0}});
  Check(code, "cannot create " + partPath.string());
  FIELD4* partField = d4field(part, "PART");
  auto appendPart = [&](const std::string& text) {
    d4appendStart(part);
    d4blank(part);
    f4assign(partField, text);
    d4append(part);
    Check(code, "cannot write " + partPath.string());
  };
  // Takes record 1, so that the first packed record lands on number 2 as the links expect.
  appendPart("0");  // the header: no entry deleted yet
  for (const std::string& record : parts.Records()) appendPart(record);
  result.partRecords = static_cast<long>(parts.Records().size());
  d4close(part);
  Check(code, "cannot close " + partPath.string());

  // A base that is not four characters long has no halves to exchange and gets an R appended.
  const std::string reverse = base.size() == 4 ? base.substr(2, 2) + base.substr(0, 2) : base + "R";
  if (i4create(&code, (folder / (base + ".CDX")).string(), {{"ANGL", "ANGL"}}) < 0 ||
      i4create(&code, (folder / (reverse + ".CDX")).string(), {{"CSKY", "CSKY"}}) < 0)
    Check(code, "cannot write the index descriptors");
  // Patched last, once both tables are closed, through a separate stream.
  FixHeaderDate(mainPath);
  FixHeaderDate(partPath);
  return result;
}
