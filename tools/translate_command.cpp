// trntool translate: translates UTF-8 text from standard input, one
// sentence a line, with a language pair of the program's data folder, and
// prints one translation a line.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "engine/trn_engine.h"
#include "foundation/code_page.h"
#include "foundation/format_record.h"
#include "foundation/ini_profile.h"
#include "foundation/settings_paths.h"
#include "foundation/string_table.h"
#include "phrase/phrase_array.h"
#include "phrase/structure_dump.h"
#include "platform/ui/notifier.h"
#include "tools/command_registry.h"

namespace {

namespace fs = std::filesystem;

const char* kUsage = "[--pair EN-CZ] [--reverse] [--dump]  (translates standard input, one sentence a line, UTF-8)";

constexpr int kStrPairNames = 2000;  // "English EN" ...
constexpr int kStrPairFiles = 2101;  // "ENCZ.DBF" ...
constexpr int kPairCount = 15;
constexpr int kStrSectionLanguages = 10;
constexpr int kStrKeyLanguage = 13;
constexpr int kStrKeyDirection = 30;

const char kCodePage[] = "CP1250";

// The engine's messages, in UTF-8 on standard error.
class Utf8StderrNotifier : public Notifier {
 public:
  MessageResult ShowMessageBox(const MessageRequest& request) override {
    std::fprintf(stderr, "%s\n", CodePageToUtf8(request.text, kCodePage).c_str());
    switch (request.buttons) {
      case MessageButtons::kYesNo:
      case MessageButtons::kYesNoCancel:
        return MessageResult::kYes;
      default:
        return MessageResult::kOk;
    }
  }
};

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

// The engine reads its options from the user's settings and writes them
// back when it goes. The command runs on a private copy, so choosing a pair
// here never changes what the user chose in the program.
class PrivateProfile {
 public:
  PrivateProfile() : before_(Profile().Path()) {
    std::string pattern = (fs::temp_directory_path() / "trntool-XXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (mkdtemp(name.data()) == nullptr) return;
    folder_ = name.data();
    const fs::path path = folder_ / "Zylan32.INI";
    std::error_code error;
    const std::string user = GetUserSettingsPath();
    if (!user.empty() && fs::is_regular_file(user, error)) fs::copy_file(user, path, error);
    Profile().SetPath(path);
  }
  ~PrivateProfile() {
    Profile().SetPath(before_);
    std::error_code error;
    if (!folder_.empty()) fs::remove_all(folder_, error);
  }
  PrivateProfile(const PrivateProfile&) = delete;
  PrivateProfile& operator=(const PrivateProfile&) = delete;

  bool Ready() const { return !folder_.empty(); }

 private:
  fs::path before_;
  fs::path folder_;
};

struct Options {
  std::string pair = "EN-CZ";
  int direction = 0;
  bool dump = false;  // the phrases of every sentence to standard error
};

bool ParseOptions(const std::vector<std::string>& args, Options& options) {
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--reverse") {
      options.direction = 1;
    } else if (args[i] == "--dump") {
      options.dump = true;
    } else if (args[i] == "--pair" && i + 1 < args.size()) {
      options.pair = args[++i];
    } else {
      return false;
    }
  }
  return true;
}

// The pair name ("English EN") of "EN-CZ": the language whose code is the
// first half and whose dictionary file pairs it with the second half.
// Empty when the string table knows no such pair.
std::string FindPairName(const std::string& pair) {
  if (pair.size() != 5 || pair[2] != '-') return {};
  std::string source = pair.substr(0, 2), target = pair.substr(3, 2);
  for (std::string* code : {&source, &target}) {
    for (char& c : *code) {
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
  }
  for (int i = 0; i < kPairCount; ++i) {
    std::string name, file;
    if (!Strings().Lookup(kStrPairNames + i, name) || !Strings().Lookup(kStrPairFiles + i, file)) continue;
    if (name.size() < 3 || name.compare(name.size() - 2, 2, source) != 0) continue;
    if (file.size() >= 4 && file.compare(0, 2, source) == 0 && file.compare(2, 2, target) == 0) return name;
  }
  return {};
}

void TranslateLines(CTrnEngine& engine, bool dump) {
  std::string line, text;
  CFormatArray formats, targetFormats;
  long lineNumber = 0;
  while (std::getline(std::cin, line)) {
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    text = Utf8ToCodePage(line, kCodePage);
    std::string output;
    try {
      formats.RemoveAll();
      targetFormats.RemoveAll();
      if (text.find_first_not_of(" \t") != std::string::npos) {
        engine.TranslateText(&text, &formats, &targetFormats, 0, 1);
        output = CodePageToUtf8(text, kCodePage);
        if (dump && engine.PhraseArray() != nullptr) {
          const std::string phrases = CodePageToUtf8(DumpPhraseArray(*engine.PhraseArray()), kCodePage);
          std::fwrite(phrases.data(), 1, phrases.size(), stderr);
        }
      }
    } catch (const std::exception& error) {
      // The line stays untranslated; the rest of the text goes on.
      std::fprintf(stderr, "trntool translate: line %ld not translated: %s\n  %s\n", lineNumber, error.what(),
                   line.c_str());
      output = line;
    }
    std::fwrite(output.data(), 1, output.size(), stdout);
    std::fputc('\n', stdout);
  }
  std::fflush(stdout);
}

int RunTranslate(const std::vector<std::string>& args) {
  Options options;
  if (!ParseOptions(args, options)) {
    std::fprintf(stderr, "usage: trntool translate %s\n", kUsage);
    return 2;
  }
  const std::string dataFolder = GetProgramDataFolder();
  std::string error;
  if (!LoadStringTable(dataFolder, 'A', &error)) {
    std::fprintf(stderr, "trntool translate: cannot load the program's strings from %s: %s\n",
                 dataFolder.c_str(), error.c_str());
    return 1;
  }
  const std::string pairName = FindPairName(options.pair);
  if (pairName.empty()) {
    std::fprintf(stderr, "trntool translate: unknown language pair %s\n", options.pair.c_str());
    return 1;
  }

  Utf8StderrNotifier notifier;
  NotifierScope notifierScope(&notifier);
  PrivateProfile profile;
  if (!profile.Ready()) {
    std::fprintf(stderr, "trntool translate: cannot make a temporary settings file\n");
    return 1;
  }
  const std::string languages = LoadResourceString(kStrSectionLanguages);
  Profile().WriteProfileString(languages, LoadResourceString(kStrKeyLanguage), pairName);
  Profile().WriteProfileInt(languages, LoadResourceString(kStrKeyDirection), options.direction);
  // Translating never writes the dictionary: its tables open read-only.
  setenv("TRNLOCK", "on", 1);

  try {
    auto engine = std::make_unique<CTrnEngine>();
    engine->DeliverPendingMessages();
    std::string opened;
    engine->GetLanguageName(opened);
    if (!engine->IsPairOpen() || opened != pairName || engine->GetDirection() != options.direction) {
      std::fprintf(stderr, "trntool translate: the pair %s%s cannot be opened from %s\n",
                   options.pair.c_str(), options.direction ? " (reverse)" : "", dataFolder.c_str());
      return 1;
    }
    TranslateLines(*engine, options.dump);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "trntool translate: %s\n", error.what());
    return 1;
  }
  return 0;
}

}  // namespace

TRN_COMMAND(translate, "translate", kUsage, RunTranslate);
