#pragma once

#include <functional>
#include <string>
#include <string_view>

// The export of a dictionary entry to the vocabulary trainer's lessons,
// without a window. A lesson is a dBASE table of 1231 records: record 1
// holds the title, records 32 to 1231 the pairs (DOMACI the Czech text,
// CIZI the foreign one); a slot is free when both are blank. Lessons of a
// language are numbered from 01; the first is made from the trainer's
// template table, each next one from the full one before it. The tables
// are read and written through a connection of their own, never the
// dictionary's, so a read-only dictionary does not keep lessons from being
// written.

inline constexpr int kLessonRecords = 1231;
inline constexpr int kFirstPairRecord = 32;
inline constexpr int kLastLesson = 99;

// The file-name letter of a translation language (index 2..8: A, N, R, I,
// F, S, K); 0 for any other, which exports nothing.
char LessonLetter(int languageIndex);
// Lesson n of the folder ("ZYLLES01.TVA") and the trainer's template
// ("SA.TVA"; German's template is "SD.TVN"). Folders end in '/'.
std::string LessonPath(const std::string& folder, int number, char letter);
std::string TemplatePath(const std::string& trainerFolder, char letter);
// The folder of the lessons: the trainer's, unless it holds "DORVNET.DAT"
// (a trainer shared over a network): then the user's documents folder.
std::string LessonFolder(const std::string& trainerFolder, const std::string& documentsFolder);

// The pronunciation as the trainer's characters: 0xA2 '0', 0xB2 "ae",
// 0xB6 0xE8, 0xB5 0xF7, 0xF7 0xF0, 0x95 dropped; each byte looked at once.
std::string ConvertPronunciation(std::string_view bytes);

// The pair of an entry in the trainer's character set: the foreign text
// with the pronunciation (English) or the article by the CLEN code
// (German: "die" for e, "der" for r, "das" for s), and the Czech text.
struct TrainerPair {
  std::string foreign;
  std::string czech;
  bool Empty() const { return foreign.empty() && czech.empty(); }
};
TrainerPair PrepareTrainerPair(std::string foreign, std::string czech, std::string_view clen,
                               std::string pronunciation, int languageIndex);
// Without the bracket option an English text loses its part from the
// first "[" on (the pronunciation among it).
void CutBracketedPart(TrainerPair& pair, bool keepBrackets, int languageIndex);

// The lesson tables. Messages go to report: 61260 when a table cannot be
// opened (with its path), 61261 after a pair was added when confirmAdded.
class CLessonTables {
 public:
  static constexpr int kMsgCannotOpen = 61260;
  static constexpr int kMsgPairAdded = 61261;

  std::function<void(int messageId, const std::string& path)> report;
  bool confirmAdded = true;

  // 1 written, 2 the lesson has no free slot, 0 the table is missing,
  // cannot be opened or is no lesson.
  int AddToLesson(const std::string& path, const std::string& foreign, const std::string& czech);
  // Makes the new lesson from a copy of the source, every record blank and
  // the title "<title> NN" (title in the program's character set) in
  // record 1; it appears under its name only once complete. 1 done, 0 not.
  int CreateLesson(const std::string& source, const std::string& newPath, int number, const std::string& title);

  // The export's last steps: into the last of the unbroken run of lessons
  // from 01, a new lesson when it is full, lesson 01 from the template
  // when there is none.
  enum class Export {
    kAdded,
    kFailed,       // a table could not be used (reported where it was opened)
    kNoLesson,     // neither lesson 01 nor the template is in the folder
    kLessonsFull,  // lesson 99 is full: no lesson after it can be made
  };
  Export ExportPair(const std::string& trainerFolder, const std::string& lessonFolder, char letter,
                    const TrainerPair& pair, const std::string& title);
};
