/*
 * Files one dictionary entry in the trainer's numbered lesson tables. PrepareTrainerPair brings
 * the texts into the trainer's character set, CutBracketedPart may shorten the foreign one, and
 * ExportPair then looks for the lesson that takes the pair. It relies on AddToLesson, whose answer
 * 2 (full) sends it to CreateLesson for the next table. AddToLesson and CreateLesson both open
 * their table through a LessonTable, which closes it again on every way out.
 */
#include "5-models/dictwin_model/trainer_export.h"

#include <cstdio>
#include <memory>

#include "2-foundation/letters.h"
#include "2-foundation/path_helpers.h"
#include "2-foundation/string_helpers.h"
#include "2-foundation/text_recode.h"
#include "1-platform/dbase/dbase.h"

namespace {

// dBASE pads character fields with blanks, so an unused one reads as spaces and not as an empty
// string.
bool IsBlank(std::string text) {
  TrimRight(text);
  return text.empty();
}

// An open lesson table on a connection of its own, closed when it goes.
class LessonTable {
 public:
  // Null table and a report for a table that cannot be opened; a table
  // another program writes counts as one that cannot be opened.
  LessonTable(const std::string& path, CLessonTables& owner) {
    table_ = d4open(&code_, path);
    // A table that came back together with an error code is closed here, because the destructor
    // skips a null table_.
    if (table_ == nullptr || code_.errorCode != 0) {
      if (table_ != nullptr) d4close(table_);
      table_ = nullptr;
      code_.errorCode = 0;
      if (owner.report) owner.report(CLessonTables::kMsgCannotOpen, path);
    }
  }
  ~LessonTable() {
    if (table_ != nullptr) {
      d4flush(table_);
      d4close(table_);
    }
  }
  LessonTable(const LessonTable&) = delete;
  LessonTable& operator=(const LessonTable&) = delete;

  DATA4* Table() const { return table_; }
  // A lesson has DOMACI, CIZI and ZAZNAM and exactly its 1231 records.
  bool IsLesson() const {
    return table_ != nullptr && d4fieldNumber(table_, "DOMACI") >= 1 && d4fieldNumber(table_, "CIZI") >= 1 &&
           d4fieldNumber(table_, "ZAZNAM") >= 1 && d4recCountDo2(table_) == kLessonRecords;
  }

 private:
  // Must outlive the table: the destructor's body closes table_ before the members go, so the
  // connection is still there for d4flush and d4close.
  CODE4 code_;
  DATA4* table_ = nullptr;
};

}  // namespace

char LessonLetter(int languageIndex) {
  if (languageIndex < 2 || languageIndex > 8) return 0;
  // The letter is asked for with the index less one (2 asks for 1), and an answer of '\x01'
  // becomes 0, the same as an index out of range.
  const char letter = GetLanguageLetter(languageIndex - 1);
  return letter == '\x01' ? 0 : letter;
}

std::string LessonPath(const std::string& folder, int number, char letter) {
  char name[32];
  std::snprintf(name, sizeof name, "ZYLLES%02d.TV%c", number, letter);
  return folder + name;
}

std::string TemplatePath(const std::string& trainerFolder, char letter) {
  const char templateLetter = letter == 'N' ? 'D' : letter;
  return trainerFolder + "S" + templateLetter + ".TV" + letter;
}

std::string LessonFolder(const std::string& trainerFolder, const std::string& documentsFolder) {
  if (!FileExists(trainerFolder + "DORVNET.DAT")) return trainerFolder;
  std::string folder = documentsFolder;
  AddBackslash(folder);
  return folder;
}

std::string ConvertPronunciation(std::string_view bytes) {
  std::string out;
  for (const char c : bytes) {
    // Without the cast a signed char would be negative and match none of the cases. Results are
    // not converted again: B5 F7 becomes F7 F0, not F0 F0.
    switch (static_cast<unsigned char>(c)) {
      case 0xA2: out += '0'; break;
      case 0xB2: out += "ae"; break;
      case 0xB6: out += '\xE8'; break;
      case 0xB5: out += '\xF7'; break;
      case 0xF7: out += '\xF0'; break;
      case 0x95: break;
      default: out += c; break;
    }
  }
  return out;
}

TrainerPair PrepareTrainerPair(std::string foreign, std::string czech, std::string_view clen,
                               std::string pronunciation, int languageIndex) {
  const bool cyrillic = languageIndex == kLangRussian;
  RecodeText(false, 1, 2, czech);
  RecodeText(cyrillic, 1, 2, foreign);
  TrimLeft(pronunciation);
  TrimRight(pronunciation);
  if (!pronunciation.empty()) {
    RecodeText(cyrillic, 1, 2, pronunciation);
    // Comes after the recoding, since the bytes ConvertPronunciation looks for are those of the
    // recoded text.
    pronunciation = ConvertPronunciation(pronunciation);
    if (languageIndex == kLangEnglish && !foreign.empty()) foreign += " " + pronunciation;
  }
  TrimLeft(foreign);
  if (languageIndex == kLangGerman) {
    // 'e' is tried first, so a code holding both 'e' and 'r' gives "die"; a code with none of the
    // three leaves the text without an article.
    if (clen.find('e') != std::string_view::npos)
      foreign = "die " + foreign;
    else if (clen.find('r') != std::string_view::npos)
      foreign = "der " + foreign;
    else if (clen.find('s') != std::string_view::npos)
      foreign = "das " + foreign;
    TrimLeft(foreign);
  }
  return {foreign, czech};
}

void CutBracketedPart(TrainerPair& pair, bool keepBrackets, int languageIndex) {
  const size_t bracket = pair.foreign.find('[');
  if (keepBrackets || languageIndex != kLangEnglish || bracket == std::string::npos) return;
  // "house [haus]" is cut to "house ", hence the trim after it.
  pair.foreign.erase(bracket);
  TrimRight(pair.foreign);
}

int CLessonTables::AddToLesson(const std::string& path, const std::string& foreign, const std::string& czech) {
  // A missing file answers 0 without a message; only a file that is there and cannot be opened
  // gets to LessonTable's report.
  if (!FileExists(path)) return 0;
  LessonTable lesson(path, *this);
  if (!lesson.IsLesson()) return 0;
  DATA4* table = lesson.Table();
  FIELD4* domaci = d4field(table, "DOMACI");
  FIELD4* cizi = d4field(table, "CIZI");
  for (long record = kFirstPairRecord; record <= kLessonRecords; ++record) {
    if (d4goLow2(table, record) != 0) return 0;
    if (!IsBlank(f4str(domaci)) || !IsBlank(f4str(cizi))) continue;
    // The pair lands whole or not at all.
    if (d4journalStart(table) != 0) return 0;
    f4assign(domaci, czech);
    f4assign(cizi, foreign);
    // The result is kept instead of returned at once, so that the journal is ended after a failed
    // flush too.
    const int flushed = d4flush(table);
    if (d4journalEnd(table) != 0 || flushed != 0) return 0;
    if (confirmAdded && report) report(kMsgPairAdded, path);
    return 1;
  }
  return 2;
}

int CLessonTables::CreateLesson(const std::string& source, const std::string& newPath, int number,
                                const std::string& title) {
  // Made under a name of its own and renamed when complete, so a lesson
  // that is there is never a half-emptied copy of the one before.
  const std::string work = newPath + ".new";
  if (CopyFileIfExists(source, work) != 1 || !FileExists(work)) return 0;
  bool made = false;
  {
    // The inner block closes the table before the rename below.
    LessonTable lesson(work, *this);
    if (lesson.IsLesson()) {
      DATA4* table = lesson.Table();
      // IsLesson does not ask for ZAZNAMC, so its pointer may be null and the loop passes over it.
      // Fields not named here keep what the source had.
      FIELD4* fields[] = {d4field(table, "DOMACI"), d4field(table, "CIZI"), d4field(table, "ZAZNAM"),
                          d4field(table, "ZAZNAMC")};
      made = true;
      for (long record = 1; record <= kLessonRecords && made; ++record) {
        made = d4goLow2(table, record) == 0;
        for (FIELD4* field : fields)
          if (made && field != nullptr) made = f4assign(field, {}) == 0;
      }
      std::string heading = title;
      RecodeText(false, 1, 2, heading);
      char suffix[16];
      // Held to 16 bits, the number has at most six characters, which fits the buffer; 2 gives "
      // 02".
      std::snprintf(suffix, sizeof suffix, " %02d", static_cast<int16_t>(number & 0xFFFF));
      made = made && d4goLow2(table, 1) == 0 && f4assign(fields[0], heading + suffix) == 0 && d4flush(table) == 0;
    }
  }
  if (!made || std::rename(work.c_str(), newPath.c_str()) != 0) {
    std::remove(work.c_str());
    return 0;
  }
  return 1;
}

CLessonTables::Export CLessonTables::ExportPair(const std::string& trainerFolder, const std::string& lessonFolder,
                                                char letter, const TrainerPair& pair, const std::string& title) {
  const std::string first = LessonPath(lessonFolder, 1, letter);
  if (FileExists(first)) {
    // The count stops at the first gap: with 01, 02 and 04 there, last is 2, and a full 02 leads
    // to a new 03.
    int last = 1;
    while (last < kLastLesson && FileExists(LessonPath(lessonFolder, last + 1, letter))) ++last;
    int result = AddToLesson(LessonPath(lessonFolder, last, letter), pair.foreign, pair.czech);
    if (result == 2) {
      // Lesson 100 would never be found again: the numbering stops at 99.
      if (last >= kLastLesson) return Export::kLessonsFull;
      const std::string next = LessonPath(lessonFolder, last + 1, letter);
      // The result needs no check: if the lesson was not made, next does not exist and AddToLesson
      // answers 0, which becomes kFailed.
      CreateLesson(LessonPath(lessonFolder, last, letter), next, last + 1, title);
      result = AddToLesson(next, pair.foreign, pair.czech);
    }
    return result == 1 ? Export::kAdded : Export::kFailed;
  }
  const std::string templatePath = TemplatePath(trainerFolder, letter);
  if (!FileExists(templatePath)) return Export::kNoLesson;
  CreateLesson(templatePath, first, 1, title);
  return AddToLesson(first, pair.foreign, pair.czech) == 1 ? Export::kAdded : Export::kFailed;
}
