// trntool translate: translates UTF-8 text from standard input with a
// language pair of the program's data folder and prints the translation,
// line for line. A line may hold any number of sentences and be of any
// length: it goes through sentence by sentence and the output follows as
// each sentence is done.

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "4-translation/engine/parse_ahead.h"
#include "4-translation/engine/plain_text.h"
#include "4-translation/engine/trn_engine.h"
#include "2-foundation/code_page.h"
#include "2-foundation/ini_profile.h"
#include "2-foundation/morphology.h"
#include "2-foundation/packed_file.h"
#include "2-foundation/pair_target.h"
#include "2-foundation/settings_paths.h"
#include "2-foundation/string_table.h"
#include "4-translation/phrase/phrase_array.h"
#include "4-translation/phrase/structure_dump.h"
#include "5-models/workspace_model/tran_options.h"
#include "1-platform/dbase/dbase.h"
#include "1-platform/files/data_file_record.h"
#include "1-platform/ui/notifier.h"
#include "6-cli/command_registry.h"
#include "6-cli/private_settings.h"
#include "6-cli/stderr_notifier.h"
#include "6-cli/text_encoding.h"

namespace {

namespace fs = std::filesystem;

const char* kUsage =
    "[--pair SOURCE-TARGET] [--reverse] [--dump] [--encoding NAME] [--output-encoding NAME]\n"
    "      (translates standard input line for line; the pair defaults to EN-CZ; CZ-EN, like\n"
    "      EN-CZ --reverse, translates from Czech; --dump prints every sentence's phrases to standard\n"
    "      error; the input's charset is NAME, else found from a byte-order mark, else UTF-8 when the\n"
    "      text is UTF-8, else the source language's code page; the output is in the input's charset\n"
    "      (the target language's code page for guessed code-page input) unless --output-encoding NAME)";

constexpr int kStrSectionLanguages = 10;
constexpr int kStrKeyLanguage = 13;
constexpr int kStrKeyDirection = 30;

// Installs the notifier for the command's run.
class NotifierScope {
 public:
  explicit NotifierScope(Notifier* notifier) : before_(SetNotifier(notifier)) {}
  ~NotifierScope() { SetNotifier(before_); }
  NotifierScope(const NotifierScope&) = delete;
  NotifierScope& operator=(const NotifierScope&) = delete;

 private:
  Notifier* before_;
};

struct Options {
  PairCode pair{"EN", "CZ"};
  std::string pairText = "EN-CZ";
  int direction = 0;
  bool dump = false;           // the phrases of every sentence to standard error
  std::string encoding;        // of the input; empty: found from the text
  std::string outputEncoding;  // empty: as the input
};

// An empty answer, or what is wrong with the arguments.
std::string ParseOptions(const std::vector<std::string>& args, Options& options) {
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--reverse") {
      options.direction = 1;
    } else if (args[i] == "--dump") {
      options.dump = true;
    } else if (args[i] == "--encoding" || args[i] == "--output-encoding") {
      if (i + 1 >= args.size()) return args[i] + " needs a charset name such as UTF-8 or ISO-8859-2";
      std::string& name = args[i] == "--encoding" ? options.encoding : options.outputEncoding;
      name = args[++i];
      if (!IsKnownEncoding(name)) return "unknown encoding '" + name + "' (see iconv --list)";
    } else if (args[i] == "--pair") {
      if (i + 1 >= args.size()) return "--pair needs a language pair such as EN-CZ";
      options.pairText = args[++i];
      if (!ParsePairCode(options.pairText, options.pair))
        return "'" + options.pairText + "' is no language pair of the form SOURCE-TARGET, such as EN-CZ";
    } else {
      return "unknown argument '" + args[i] + "'";
    }
  }
  TurnToForeignPair(options.pair, options.direction);
  return {};
}

// Writes everything or tells why not.
bool WriteOut(std::string_view bytes) {
  return bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size();
}

// Hands the whole lines of a block read to the parser to parse ahead; the
// line the block cuts off is left to be parsed in turn.
void ParseLinesAhead(CTrnEngine& engine, std::string_view block, const char* sourcePage) {
  std::vector<std::string> lines;
  for (std::size_t newline; (newline = block.find('\n')) != std::string_view::npos;) {
    lines.push_back(Utf8ToCodePage(block.substr(0, newline), sourcePage));
    block.remove_prefix(newline + 1);
  }
  ParseSentencesAhead(engine, std::vector<std::string_view>(lines.begin(), lines.end()));
}

// The charset of the output: the one asked for; else the input's when it
// is Unicode or was named; else (text guessed to be in the source
// language's code page) the target language's code page.
TextEncoding OutputEncoding(const Options& options, const TextEncoding& input, const char* targetPage) {
  if (!options.outputEncoding.empty()) return {options.outputEncoding, false};
  if (!options.encoding.empty() || input.name.rfind("UTF-", 0) == 0) return input;
  return {targetPage, false};
}

// How a run over the input ended.
enum class InputEnd { kDone, kWriteFailed, kTablesChanged };

// Reads standard input in blocks and translates it line for line; the
// memory used stays bounded by the longest sentence, not the longest line.
// A dictionary table found changed under the run stops it after the line:
// what follows would come out untranslated. The text goes in in the source
// language's code page and comes out in the target's.
class InputTranslation {
 public:
  InputTranslation(CTrnEngine& engine, const Options& options)
      : engine_(engine),
        options_(options),
        sourcePage_(engine.GetSourceCodePage()),
        kept_(sourcePage_, engine.GetTargetCodePage()),
        block_(1 << 16),
        got_(std::fread(block_.data(), 1, block_.size(), stdin)),
        input_(options.encoding.empty() ? DetectEncoding(std::string_view(block_.data(), got_), sourcePage_)
                                        : TextEncoding{options.encoding, false}),
        decoder_(input_, sourcePage_),
        encoder_(OutputEncoding(options, input_, engine.GetTargetCodePage())) {
    NewTranslator();
  }

  InputEnd Run() {
    std::string utf8;
    while (got_ > 0 && Going()) {
      utf8.clear();
      decoder_.Decode(std::string_view(block_.data(), got_), utf8);
      Translate(utf8);
      got_ = std::fread(block_.data(), 1, block_.size(), stdin);
    }
    if (Going()) {
      utf8.clear();
      decoder_.Finish(utf8);
      Translate(utf8);
    }
    if (Going()) {
      text_.clear();
      if (carriageReturn_) kept_.Encode("\r", text_);
      kept_.Flush(text_);
      translator_->Add(text_);
      translator_->Finish();
    }
    return End();
  }

 private:
  bool Going() const { return !writeFailed_ && !tablesChanged_; }

  void Write(std::string_view utf8) {
    if (!writeFailed_ && !WriteOut(encoder_.Encode(utf8))) writeFailed_ = true;
  }

  void NewTranslator() {
    translator_ = std::make_unique<PlainTextTranslator>(
        engine_, [this](std::string_view translated, std::uint64_t end) { Translated(translated, end); },
        [this](std::string_view sentence, const char* why) {
          std::fprintf(stderr, "trntool translate: line %ld: a sentence is left untranslated (%s): %s\n",
                       lineNumber_, why, CodePageToUtf8(sentence, sourcePage_).c_str());
        });
  }

  void Translated(std::string_view translated, std::uint64_t end) {
    Write(kept_.Decode(translated, lineStart_ + end));
    const bool blank = translated.find_first_not_of(" \t\r\n") == std::string_view::npos;
    if (options_.dump && !blank && engine_.PhraseArray() != nullptr) {
      const std::string phrases = CodePageToUtf8(DumpPhraseArray(*engine_.PhraseArray()), sourcePage_);
      std::fwrite(phrases.data(), 1, phrases.size(), stderr);
    }
  }

  // Translates a piece of the UTF-8 input; a line ends at each newline.
  void Translate(std::string_view rest) {
    ParseLinesAhead(engine_, rest, sourcePage_);
    while (!rest.empty() && Going()) {
      const size_t newline = rest.find('\n');
      const std::string_view piece = rest.substr(0, newline);
      rest = newline == std::string_view::npos ? std::string_view() : rest.substr(newline + 1);
      EncodePiece(piece, newline != std::string_view::npos);
      if (newline == std::string_view::npos) {
        translator_->Add(text_);
        break;
      }
      EndLine();
    }
  }

  // The piece of a line in the source's code page, in text_; a '\r' at its
  // end is held back, as it may end the line.
  void EncodePiece(std::string_view piece, bool lineEnds) {
    text_.clear();
    if (carriageReturn_ && !(piece.empty() && lineEnds)) kept_.Encode("\r", text_);
    carriageReturn_ = false;
    if (!piece.empty() && piece.back() == '\r') {
      carriageReturn_ = true;
      piece.remove_suffix(1);
    }
    // A NUL would end the sentence the engine is given there: it goes in as
    // a blank, said once a line.
    std::string blanked;
    if (piece.find('\0') != std::string_view::npos) {
      blanked.assign(piece);
      std::replace(blanked.begin(), blanked.end(), '\0', ' ');
      piece = blanked;
      if (!nulSaid_)
        std::fprintf(stderr, "trntool translate: line %ld: a NUL character is read as a blank\n", lineNumber_);
      nulSaid_ = true;
    }
    const std::uint64_t uncarried = kept_.Uncarried();
    kept_.Encode(piece, text_);
    if (kept_.Uncarried() != uncarried && !uncarriedSaid_)
      std::fprintf(stderr,
                   "trntool translate: line %ld: characters the pair's code page (%s) lacks pass through "
                   "untranslated\n",
                   lineNumber_, sourcePage_);
    uncarriedSaid_ = uncarriedSaid_ || kept_.Uncarried() != uncarried;
  }

  // The line is complete: its translation and the newline go out, and the
  // next line starts with a translator of its own.
  void EndLine() {
    kept_.Flush(text_);
    translator_->Add(text_);
    translator_->Finish();
    carriageReturn_ = false;
    Write("\n");
    std::fflush(stdout);
    const std::string changed = d4changedUnderReader();
    if (!changed.empty()) {
      std::fprintf(stderr, "trntool translate: line %ld: %s during the run; the run stops\n", lineNumber_,
                   changed.c_str());
      tablesChanged_ = true;
      return;
    }
    ++lineNumber_;
    nulSaid_ = uncarriedSaid_ = false;
    lineStart_ = kept_.Position();
    NewTranslator();
  }

  InputEnd End() {
    if (encoder_.Lost() > 0)
      std::fprintf(
          stderr,
          "trntool translate: the translation holds %llu characters that %s lacks: '?' stands for them\n",
          static_cast<unsigned long long>(encoder_.Lost()),
          OutputEncoding(options_, input_, engine_.GetTargetCodePage()).name.c_str());
    if (writeFailed_ || std::ferror(stdout) || std::fflush(stdout) != 0) return InputEnd::kWriteFailed;
    if (tablesChanged_) return InputEnd::kTablesChanged;
    const std::string changed = d4changedUnderReader();
    if (!changed.empty()) {
      std::fprintf(stderr, "trntool translate: line %ld: %s during the run\n", lineNumber_, changed.c_str());
      return InputEnd::kTablesChanged;
    }
    return InputEnd::kDone;
  }

  CTrnEngine& engine_;
  const Options& options_;
  const char* sourcePage_;
  KeptCharacters kept_;
  std::vector<char> block_;
  size_t got_;
  TextEncoding input_;
  TextDecoder decoder_;
  TextEncoder encoder_;
  std::unique_ptr<PlainTextTranslator> translator_;
  std::string text_;  // the 8-bit text of the current piece
  long lineNumber_ = 1;
  std::uint64_t lineStart_ = 0;
  bool writeFailed_ = false;
  bool tablesChanged_ = false;
  bool carriageReturn_ = false;  // a '\r' held back: it may end the line
  bool nulSaid_ = false;
  bool uncarriedSaid_ = false;
};

InputEnd TranslateInput(CTrnEngine& engine, const Options& options) { return InputTranslation(engine, options).Run(); }

// TRN_UNCACHED=packed,records,analyses,orders (or "all") switches the named read
// caches off, so that a run can be compared with one that keeps them.
void ApplyCacheSwitches() {
  const char* value = std::getenv("TRN_UNCACHED");
  if (value == nullptr) return;
  const std::string names = std::string(",") + value + ",";
  auto named = [&names](const char* name) {
    return names.find(std::string(",") + name + ",") != std::string::npos ||
           names.find(",all,") != std::string::npos;
  };
  if (named("packed")) SetPackedCacheEnabled(false);
  if (named("records")) d4mapRecords(false);
  if (named("analyses")) SetWordAnalysisMemoEnabled(false);
  if (named("orders")) d4persistOrders(false);
}

int RunTranslate(const std::vector<std::string>& args) {
  ApplyCacheSwitches();
  Options options;
  const std::string wrong = ParseOptions(args, options);
  if (!wrong.empty()) {
    std::fprintf(stderr, "trntool translate: %s\nusage: trntool translate %s\n%s", wrong.c_str(), kUsage,
                 kPairCodeHelp);
    return 2;
  }
  const std::string dataFolder = GetProgramDataFolder();
  std::string error;
  if (!LoadStringTable(dataFolder, 'A', &error)) {
    std::fprintf(stderr, "trntool translate: cannot load the program's strings: %s\n", error.c_str());
    return 1;
  }
  std::string dictionaryFile;
  const std::string pairName = FindPairName(options.pair, dictionaryFile);
  if (pairName.empty()) {
    std::fprintf(stderr, "trntool translate: the program has no language pair %s\n",
                 options.pairText.c_str());
    return 1;
  }

  // An output that goes away ends the run with a failed write, not a signal.
  std::signal(SIGPIPE, SIG_IGN);
  Utf8StderrNotifier notifier;
  NotifierScope notifierScope(&notifier);
  PrivateSettings settings;
  SetTargetLanguageCode(dictionaryFile.substr(2, 2));
  std::string dictionaryPath;
  if (!FindLanguageData(pairName, dictionaryPath)) {
    std::fprintf(stderr, "trntool translate: the language pair %s is not installed (no %s in %s)\n",
                 options.pairText.c_str(), dictionaryFile.c_str(), dataFolder.c_str());
    return 1;
  }
  const std::string languages = LoadResourceString(kStrSectionLanguages);
  Profile().WriteProfileString(languages, LoadResourceString(kStrKeyLanguage), pairName);
  Profile().WriteProfileInt(languages, LoadResourceString(kStrKeyDirection), options.direction);
  // Translating never writes the dictionary: its tables open read-only.
  setenv("TRNLOCK", "on", 1);

  try {
    std::unique_ptr<CTrnEngine> engine;
    {
      // Opening the pair reads the settings a few dozen times; nobody else
      // writes this private copy, so its stamp is looked at once.
      IniProfile::ReadRun settingsReads;
      engine = std::make_unique<CTrnEngine>();
    }
    // A damaged data file is said alone and stops the run: the engine's own
    // messages about it would only repeat it less clearly, and a pair that
    // opened around it would translate with words missing.
    const std::string damaged = DamagedDataFiles();
    if (!damaged.empty()) {
      std::fprintf(stderr, "trntool translate: the pair %s cannot be used: %s", options.pairText.c_str(),
                   damaged.c_str());
      return 1;
    }
    engine->DeliverPendingMessages();
    // The entry types the user chose in the window's options lift their
    // senses here as there.
    engine->SetSubjectCodes(LoadTypeCodes());
    std::string opened;
    engine->GetLanguageName(opened);
    if (!engine->IsPairOpen() || opened != pairName || engine->GetDirection() != options.direction) {
      // The engine has said why on standard error.
      std::fprintf(stderr, "trntool translate: the pair %s%s cannot be opened from %s\n",
                   options.pairText.c_str(), options.direction ? " (reverse)" : "", dictionaryPath.c_str());
      return 1;
    }
    const InputEnd end = TranslateInput(*engine, options);
    if (end == InputEnd::kTablesChanged) return 1;
    if (end == InputEnd::kWriteFailed) {
      if (errno != EPIPE)
        std::fprintf(stderr, "trntool translate: cannot write the translation: %s\n", std::strerror(errno));
      return 1;
    }
    // All is written and flushed. Closing the engine would only save its
    // settings into the copy in memory and hand back memory the end of the
    // process hands back anyway: a short text's run would spend more on
    // that than on translating.
    std::fflush(stderr);
    std::_Exit(0);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "trntool translate: %s\n", failure.what());
    return 1;
  }
  return 0;
}

}  // namespace

TRN_COMMAND(translate, "translate", kUsage, RunTranslate);
