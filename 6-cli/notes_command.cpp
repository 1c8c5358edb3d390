// trntool build-notes: writes the grammar notes, the pronunciation list and
// the example files and tables of the starter pair from hand-written UTF-8
// sources, with pronunciations from espeak-ng.
// trntool notes: the grammar window's content without the window: the
// pronunciation line of a headword, the example pairs of a phrase, the
// grammar view's lines.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "1-platform/files/replace_file.h"
#include "5-models/dictwin_model/find_array.h"
#include "5-models/dictwin_model/grammar_view.h"
#include "5-models/dictwin_model/search_text_layout.h"
#include "4-translation/engine/corrections/cor_grm.h"
#include "4-translation/engine/more_wrd.h"
#include "4-translation/engine/search_buffer.h"
#include "4-translation/engine/word_info.h"
#include "2-foundation/code_page.h"
#include "2-foundation/ini_profile.h"
#include "2-foundation/phonetic.h"
#include "2-foundation/settings_paths.h"
#include "2-foundation/string_table.h"
#include "6-cli/command_registry.h"
#include "3-services/speech/espeak_ipa.h"
#include "6-cli/starter/example_corpus_writer.h"

namespace {

namespace fs = std::filesystem;

// The language number given to the corpus and the word look-up. Added to 2000, it is also the id
// of the string that RunNotes passes on as the language.
constexpr int kEnglish = 2;

// "a<TAB>b" lines of a UTF-8 source, comments and blank lines left out.
bool ReadPairs(const std::string& path, std::vector<std::pair<std::string, std::string>>& out, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot read " + path;
    return false;
  }
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    // A source with Windows line ends would otherwise carry the carriage return into the second
    // field, and its blank lines would not count as blank.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const std::size_t tab = line.find('\t');
    // An empty first field is refused, while an empty second one passes. Only the first tab
    // splits: "a<TAB>b<TAB>c" gives "a" and "b<TAB>c".
    if (tab == std::string::npos || tab == 0) {
      error = path + ":" + std::to_string(number) + ": expected two fields separated by a tab";
      return false;
    }
    // Both fields are 8-bit from here on, so the offsets RunBuildNotes counts are bytes of the
    // written file, not of the UTF-8 source.
    out.emplace_back(Utf8ToCodePage(line.substr(0, tab), "CP1250"), Utf8ToCodePage(line.substr(tab + 1), "CP1250"));
  }
  return true;
}

bool WriteFile(const fs::path& path, const std::string& bytes) { return ReplaceFileContents(path.string(), bytes); }

int RunBuildNotes(const std::vector<std::string>& args) {
  if (args.size() != 3) {
    std::fprintf(stderr, "usage: trntool build-notes NOTES.txt EXAMPLES.txt FOLDER\n");
    return 2;
  }
  std::vector<std::pair<std::string, std::string>> notes;
  std::vector<std::pair<std::string, std::string>> examples;
  std::string error;
  if (!ReadPairs(args[0], notes, error) || !ReadPairs(args[1], examples, error)) {
    std::fprintf(stderr, "trntool build-notes: %s\n", error.c_str());
    return 1;
  }
  const fs::path folder = args[2];
  // Grammar notes "headword [pronunciation]" and the list of their offsets.
  std::string grm;
  // The map sorts the list by the bytes of the headword. When a headword occurs twice, emplace
  // keeps the first offset, although both notes go into the grammar file.
  std::map<std::string, long> offsets;
  for (const auto& [word, note] : notes) {
    const std::string ipa = EspeakIpa(CodePageToUtf8(word, "CP1250"), "en-us");
    // One headword without a pronunciation ends the command here, before any of the output files
    // is written.
    if (ipa.empty()) {
      std::fprintf(stderr, "trntool build-notes: espeak-ng gives no pronunciation of %s\n",
                   CodePageToUtf8(word, "CP1250").c_str());
      return 1;
    }
    grm += '\x01';
    // Taken after the marker byte, so the offset points at the first letter of the headword. The
    // first note has its marker at byte 0 and so gets offset 1.
    offsets.emplace(word, static_cast<long>(grm.size()));
    grm += word + " [" + IpaToPhonetic(ipa) + "]\r\n" + note;
  }
  std::string list;
  // Each line is the word, two backslashes, the offset and two more backslashes: a first note on
  // "cat" is listed as cat\\1\\.
  for (const auto& [word, offset] : offsets) list += word + "\\\\" + std::to_string(offset) + "\\\\\n";
  // Example records start and end with a space so that their first and
  // last words are found as words.
  std::string forward;
  std::string reverse;
  std::vector<ExamplePair> pairs;
  for (const auto& [english, czech] : examples) {
    forward += "\x01 " + english + "\r\n " + czech + " ";
    reverse += "\x01 " + czech + "\r\n " + english + " ";
    pairs.push_back({english, czech, false});
  }
  // The files are written in this order and the first failure skips the rest; those already
  // replaced stay replaced.
  if (!WriteFile(folder / "ENCZ.GRM", grm) || !WriteFile(folder / "CORRM.EN", list) ||
      !WriteFile(folder / "ENCZ.TCX", forward) || !WriteFile(folder / "CZEN.TCX", reverse)) {
    std::fprintf(stderr, "trntool build-notes: cannot write into %s\n", folder.c_str());
    return 1;
  }
  if (!WriteExampleCorpus(folder, "EN", pairs, {}, {}, &error)) {
    std::fprintf(stderr, "trntool build-notes: %s\n", error.c_str());
    return 1;
  }
  return 0;
}

// A note or example line in UTF-8; the text between brackets is a
// transcription.
std::string ShowText(const std::string& text) {
  const std::size_t open = text.find('[');
  // The closing bracket is looked for only after the opening one, so "a] b" or "a [b" counts as
  // holding no transcription and is converted whole.
  const std::size_t close = open == std::string::npos ? std::string::npos : text.find(']', open);
  if (close == std::string::npos) return CodePageToUtf8(text, "CP1250");
  // The brackets stay with the outer pieces. "cat [x] n" splits into "cat [", "x" and "] n", and
  // only the middle piece goes through PhoneticToIpa.
  return CodePageToUtf8(text.substr(0, open + 1), "CP1250") + PhoneticToIpa(text.substr(open + 1, close - open - 1)) +
         CodePageToUtf8(text.substr(close), "CP1250");
}

// Members are destroyed in reverse order, so `more` goes before the tables, indexes and CODE4 it
// was opened with. Open passes the address of each slot, so that CMoreWrd can fill in the
// pointers.
struct Corpus {
  CODE4 code;
  std::array<DATA4*, 7> tables{};
  std::array<INDEX4*, 6> indexes{};
  CMoreWrd more;
  bool Open() {
    std::array<DATA4**, 7> t{};
    std::array<INDEX4**, 6> i{};
    for (std::size_t k = 0; k < t.size(); ++k) t[k] = &tables[k];
    for (std::size_t k = 0; k < i.size(); ++k) i[k] = &indexes[k];
    return more.Open(kEnglish, &code, t, i) == 1;
  }
};

// Exit status 3, said on standard error: the data holds nothing for the
// text (8-bit), which is no failure of the command.
int NothingFound(const char* what, const std::string& text) {
  std::fprintf(stderr, "trntool notes: %s \"%s\"\n", what, CodePageToUtf8(text, "CP1250").c_str());
  return 3;
}

int RunNotes(const std::vector<std::string>& args) {
  const char* usage =
      "usage: trntool notes pron HEADWORD  (the pronunciation line)\n"
      "       trntool notes examples [--czech] PHRASE  (ranked example pairs)\n"
      "       trntool notes grammar [--czech] QUERY  (the grammar window's lines)\n"
      "Exit status 3: nothing found for the text (said on standard error).\n";
  if (args.size() < 2) {
    std::fputs(usage, stderr);
    return 2;
  }
  const std::string dataFolder = GetProgramDataFolder();
  std::string error;
  // Must come before LoadResourceString below, which takes the language from this table.
  if (!LoadStringTable(dataFolder, 'A', &error)) {
    std::fprintf(stderr, "trntool notes: cannot load the program's strings: %s\n", error.c_str());
    return 1;
  }
  const std::string language = LoadResourceString(2000 + kEnglish);
  // The option counts only when a text follows it: "notes examples --czech" looks for the text
  // "--czech" itself. With "pron" the option is skipped and changes nothing else.
  const bool czech = args.size() > 2 && args[1] == "--czech";
  std::string text;
  // The remaining arguments are joined by single spaces, so a phrase needs no quotes: look up
  // becomes "look up".
  for (std::size_t i = czech ? 2 : 1; i < args.size(); ++i) text += (text.empty() ? "" : " ") + args[i];
  text = Utf8ToCodePage(text, "CP1250");
  CSearchBuffer buffer;
  if (args[0] == "pron") {
    CCorGrm list;
    if (list.LoadNow(fs::path(dataFolder) / "CORRM.EN", 1) != 1) {
      std::fprintf(stderr, "trntool notes: the pronunciation list CORRM.EN cannot be read\n");
      return 1;
    }
    InstallNotesLookup();
    WordInfoSources sources{&list, language, kEnglish, 0, &buffer};
    WordInfoCache cache;
    std::string line;
    int sound = 0;
    GetWordInfo(sources, cache, text, "", line, sound);
    const std::string shown = PhoneticToIpa(line);
    // A line of spaces alone counts as no pronunciation, and so does an empty one, since the
    // search finds no other character in either.
    if (shown.find_first_not_of(' ') == std::string::npos) return NothingFound("no pronunciation of", text);
    std::printf("%s\n", shown.c_str());
    return 0;
  }
  Corpus corpus;
  if (!corpus.Open()) {
    std::fprintf(stderr, "trntool notes: the example corpus cannot be opened\n");
    return 1;
  }
  if (args[0] == "examples") {
    std::vector<s_Pair> pairs;
    // The first argument is the direction, 1 when the phrase is Czech; the text is already in the
    // 8-bit code page here.
    corpus.more.FindPhrasesAndExamples(czech ? 1 : 0, text, &pairs);
    for (const s_Pair& p : pairs) {
      std::printf("%d\t%s\t%s\n", p.score, CodePageToUtf8(p.text1, "CP1250").c_str(),
                  CodePageToUtf8(p.text2, "CP1250").c_str());
    }
    return pairs.empty() ? NothingFound("no example pairs hold", text) : 0;
  }
  if (args[0] == "grammar") {
    CFindArrayAll all;
    IniProfile profile(GetUserSettingsPath());
    const bool any = BuildGrammarView(all, &corpus.more, &buffer, czech ? 1 : 0, language, text, 0, profile);
    // A blank line closes each list, an empty one too. The lists are printed even when `any` is
    // false; only the exit status and the message then differ.
    for (const auto& list : all.lists) {
      for (const std::string& line : GetLines(*list, CurrentGrammarView().view)) std::printf("%s\n", ShowText(line).c_str());
      std::printf("\n");
    }
    return any ? 0 : NothingFound("the grammar notes say nothing of", text);
  }
  std::fputs(usage, stderr);
  return 2;
}

}  // namespace

TRN_COMMAND(build_notes, "build-notes", "NOTES.txt EXAMPLES.txt FOLDER  (grammar notes, pronunciations, examples)",
            RunBuildNotes);
TRN_COMMAND(notes, "notes",
            "pron HEADWORD | examples [--czech] PHRASE | grammar [--czech] QUERY\n"
            "(exit status 3 when the data holds nothing for the text, said on standard error)",
            RunNotes);
