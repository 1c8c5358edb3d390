// trntool translate-file: translates an HTML page or a text file into a new
// file with a language pair of the program's data folder; the markup of a
// page stays as it is.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "4-translation/engine/trn_engine.h"
#include "2-foundation/code_page.h"
#include "2-foundation/ini_profile.h"
#include "2-foundation/pair_target.h"
#include "2-foundation/settings_paths.h"
#include "2-foundation/string_table.h"
#include "1-platform/files/data_file_record.h"
#include "1-platform/files/replace_file.h"
#include "1-platform/ui/notifier.h"
#include "5-models/html/file_translation.h"
#include "5-models/workspace_model/tran_options.h"
#include "6-cli/command_registry.h"
#include "6-cli/leftover_remover.h"
#include "6-cli/pair_code.h"
#include "6-cli/private_settings.h"
#include "6-cli/stderr_notifier.h"
#include "6-cli/text_encoding.h"

namespace {

namespace fs = std::filesystem;

// main searches this text for "--pair" and, when it is there, prints the pair code help after the
// command's own --help. Blanks at the start of a line don't matter, since IndentedUsage replaces
// them with its own indent.
const char* kTranslateFileUsage =
    "[--pair SOURCE-TARGET] [--text|--html] [--mode 1|2|3] [--encoding NAME] [--output-encoding NAME]\n"
    "      IN OUT  (HTML when IN ends in .htm or .html, else text; the pairs of translate: EN-CZ by\n"
    "      default, CZ-EN translates from Czech; the input's charset is NAME, else found from a\n"
    "      byte-order mark or a page's charset, else UTF-8 when the file is UTF-8, else the source\n"
    "      language's code page; OUT is in the input's charset when it is Unicode or named, else in\n"
    "      the target language's code page, unless --output-encoding NAME; a page declares it; --mode 2\n"
    "      (code page 852) and 3 (sort keys) write the engine's bytes)";

// Numbers of string table entries that hold the profile's section and key names; they can be
// looked up only after LoadStringTable has succeeded.
constexpr int kStrTranslateFileSectionLanguages = 10;
constexpr int kStrTranslateFileKeyLanguage = 13;
constexpr int kStrTranslateFileKeyDirection = 30;

// Folds ASCII letters by hand, so the answer doesn't depend on the locale: "PAGE.HTM" gives ".htm"
// and counts as a page. Only the last extension is looked at, so "page.html.txt" is text.
bool IsHtmlName(const std::string& path) {
  std::string ext = fs::path(path).extension().string();
  for (char& c : ext)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return ext == ".htm" || ext == ".html" || ext == ".xhtml";
}

// The initial values are what holds when an option is not given; an empty encoding means none was
// named.
struct Arguments {
  std::string pair = "EN-CZ";
  int kind = 0;  // 0 by name, 1 text, 2 HTML
  int mode = kOutputAsIs;
  std::string encoding, outputEncoding;
  std::vector<std::string> paths;
};

// An empty answer, or what is wrong with the arguments.
std::string ParseArguments(const std::vector<std::string>& args, Arguments& parsed) {
  for (size_t i = 0; i < args.size(); ++i) {
    // Checked before any branch below steps to args[++i], so that step can't run past the end. The
    // value is taken as it comes: "--pair --html" makes "--html" the pair.
    const bool valued = args[i] == "--pair" || args[i] == "--mode" || args[i] == "--encoding" ||
                        args[i] == "--output-encoding";
    if (valued && i + 1 >= args.size()) return args[i] + " needs a value";
    if (args[i] == "--pair") {
      parsed.pair = args[++i];
    } else if (args[i] == "--text") {
      parsed.kind = 1;
    } else if (args[i] == "--html") {
      parsed.kind = 2;
    } else if (args[i] == "--mode") {
      // atoi gives 0 for a word that doesn't start with a number, and the range check then refuses
      // it.
      parsed.mode = std::atoi(args[++i].c_str());
      if (parsed.mode < 1 || parsed.mode > 3) return "--mode takes 1, 2 or 3";
    } else if (args[i] == "--encoding" || args[i] == "--output-encoding") {
      std::string& name = args[i] == "--encoding" ? parsed.encoding : parsed.outputEncoding;
      name = args[++i];
      if (!IsKnownEncoding(name)) return "unknown encoding '" + name + "' (see iconv --list)";
    } else {
      // Whatever is not a known option counts as a path, a mistyped option too: "--htm a b" gives
      // three paths and fails the count below.
      parsed.paths.push_back(args[i]);
    }
  }
  // Tested after the loop, so the order in which --mode and --output-encoding are given makes no
  // difference.
  if (parsed.mode != kOutputAsIs && !parsed.outputEncoding.empty())
    return "--output-encoding goes with --mode 1 only";
  if (parsed.paths.size() != 2 || parsed.paths[0].empty() || parsed.paths[1].empty())
    return "an input and an output file are needed";
  return {};
}

// Says on standard error what the input's reading met, by line.
void SayInputNotice(long line, InputNotice notice, const char* codePage, bool html) {
  if (notice == InputNotice::kNul)
    std::fprintf(stderr, "trntool translate-file: line %ld: a NUL character is read as a blank\n", line);
  else
    std::fprintf(stderr, "trntool translate-file: line %ld: characters the pair's code page (%s) lacks %s\n",
                 line, codePage, html ? "stay untranslated as character references" : "are written as '?'");
}

// Translates the file; --mode 2 and 3 write the engine's bytes as they are.
bool Translate(const std::vector<std::string>& paths, bool html, const Arguments& parsed, CTrnEngine& engine,
               TextTranslator& translator) {
  // These modes pass no FileCharsets, so they give no line notices and no count of lost
  // characters.
  if (parsed.mode != kOutputAsIs)
    return html ? TranslateHtmlFile(paths[0], paths[1], parsed.mode, &translator, nullptr)
                : TranslateTextFile(paths[0], paths[1], parsed.mode, &translator, nullptr);
  FileCharsets charsets;
  charsets.input = parsed.encoding;
  charsets.output = parsed.outputEncoding;
  charsets.sourcePage = engine.GetSourceCodePage();
  charsets.targetPage = engine.GetTargetCodePage();
  const std::string sourcePage = charsets.sourcePage;
  // The lambda holds a reference to the local sourcePage, which must live until the translation
  // below is over.
  charsets.notices = [&sourcePage, html](long line, InputNotice notice) {
    SayInputNotice(line, notice, sourcePage.c_str(), html);
  };
  // lost and written are read from charsets after this call, so the same object has to be passed
  // in and then examined.
  const int done = html ? TranslateHtmlFile(paths[0], paths[1], kOutputAsIs, &translator, nullptr, charsets)
                        : TranslateTextFile(paths[0], paths[1], kOutputAsIs, &translator, nullptr, charsets);
  if (charsets.lost > 0)
    std::fprintf(stderr, "trntool translate-file: the output holds %llu characters that %s lacks: %s\n",
                 static_cast<unsigned long long>(charsets.lost), charsets.written.c_str(),
                 html ? "they are written as character references" : "'?' stands for them");
  return done != 0;
}

int RunTranslateFile(const std::vector<std::string>& args) {
  Arguments parsed;
  const std::string wrong = ParseArguments(args, parsed);
  if (!wrong.empty()) {
    std::fprintf(stderr, "trntool translate-file: %s\nusage: trntool translate-file %s\n", wrong.c_str(),
                 kTranslateFileUsage);
    return 2;
  }
  const std::vector<std::string>& paths = parsed.paths;
  const std::string& pair = parsed.pair;
  const std::string dataFolder = GetProgramDataFolder();
  std::string error;
  // Has to come before the profile is written, because the section and key names are read from
  // this table.
  if (!LoadStringTable(dataFolder, 'A', &error)) {
    std::fprintf(stderr, "trntool translate-file: cannot load the program's strings from %s: %s\n",
                 dataFolder.c_str(), error.c_str());
    return 1;
  }
  // The pair as translate reads it: CZ-EN is EN-CZ backwards.
  PairCode code;
  int direction = 0;
  if (ParsePairCode(pair, code)) TurnToForeignPair(code, direction);
  std::string dictionaryFile;
  // A pair that left code.source empty skips the search and ends in the same message as a pair
  // that isn't found. The search also fills in dictionaryFile, used below.
  const std::string pairName = code.source.empty() ? std::string() : FindPairName(code, dictionaryFile);
  if (pairName.empty()) {
    std::fprintf(stderr, "trntool translate-file: unknown language pair %s\n", pair.c_str());
    return 1;
  }
  Utf8StderrNotifier notifier("trntool translate-file: ");
  // The notifier and the observer are locals of this function, so the earlier ones must be put
  // back before it returns.
  Notifier* previous = SetNotifier(&notifier);
  // A run that is killed leaves no half written output behind.
  LeftoverRemover remover;
  ReplacementObserver* observerBefore = SetReplacementObserver(&remover);
  // Failure is the starting value: the branches below that print an error, and the catch, need not
  // set it. Only a finished translation changes it to 0.
  int status = 1;
  {
    // Lives in its own block, so it is destroyed after the engine but while the notifier and the
    // observer are still in place.
    PrivateSettings settings;
    // Takes the third and fourth characters of the dictionary file's name: "ABCD.DBF" would give
    // "CD". The name needs at least two characters, or substr throws.
    SetTargetLanguageCode(dictionaryFile.substr(2, 2));
    const std::string languages = LoadResourceString(kStrTranslateFileSectionLanguages);
    // The pair and the direction go into the profile before the engine is made, since its
    // constructor is given neither. The test of GetDirection below confirms that the engine took
    // up the direction.
    Profile().WriteProfileString(languages, LoadResourceString(kStrTranslateFileKeyLanguage), pairName);
    Profile().WriteProfileInt(languages, LoadResourceString(kStrTranslateFileKeyDirection), direction);
    setenv("TRNLOCK", "on", 1);  // translating never writes the dictionary
    try {
      auto engine = std::make_unique<CTrnEngine>();
      // A damaged data file is said alone: the engine's own messages about
      // it would only repeat it less clearly.
      const std::string damaged = DamagedDataFiles();
      // When nothing is damaged, the else-if first delivers the engine's pending messages and only
      // then tests the pair, so they come out ahead of "cannot be opened". A pair that opened in
      // the other direction is refused as well, rather than translating the wrong way.
      if (!damaged.empty()) {
        std::fprintf(stderr, "trntool translate-file: the pair %s cannot be used: %s", pair.c_str(),
                     damaged.c_str());
      } else if (engine->DeliverPendingMessages(); !engine->IsPairOpen() || engine->GetDirection() != direction) {
        std::fprintf(stderr, "trntool translate-file: the pair %s cannot be opened from %s\n", pair.c_str(),
                     dataFolder.c_str());
      } else {
        engine->SetSubjectCodes(LoadTypeCodes());  // the entry types chosen in the window
        EngineTextTranslator translator(*engine);
        // --text or --html decides when given; otherwise the input's name does. The output's name
        // plays no part, so "a.html b.txt" is still read as a page.
        const bool html = parsed.kind == 2 || (parsed.kind == 0 && IsHtmlName(paths[0]));
        status = Translate(paths, html, parsed, *engine, translator) ? 0 : 1;
      }
    } catch (const std::exception& e) {
      std::fprintf(stderr, "trntool translate-file: %s\n", e.what());
    }
  }
  // Put back in the reverse of the order in which they were set, on success and after a caught
  // exception alike.
  SetReplacementObserver(observerBefore);
  SetNotifier(previous);
  return status;
}

}  // namespace

TRN_COMMAND(translate_file, "translate-file", kTranslateFileUsage, RunTranslateFile);
