// trntool translate-file: translates an HTML page or a text file into a new
// file with a language pair of the program's data folder; the markup of a
// page stays as it is.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "engine/trn_engine.h"
#include "foundation/code_page.h"
#include "foundation/ini_profile.h"
#include "foundation/settings_paths.h"
#include "foundation/string_table.h"
#include "platform/files/replace_file.h"
#include "platform/ui/notifier.h"
#include "proofing/html/file_translation.h"
#include "tools/command_registry.h"
#include "tools/leftover_remover.h"
#include "tools/private_settings.h"

namespace {

namespace fs = std::filesystem;

const char* kUsage =
    "[--pair SOURCE-TARGET] [--text|--html] [--mode 1|2|3] IN OUT  (HTML when IN ends in .htm or .html,\n"
    "else text; the pairs of translate: EN-CZ by default, CZ-EN translates from Czech)";

// String ids: entry i of the pair list has its name at 2000 + i and its file name at 2101 + i, so
// the last of the 15 entries uses 2014 and 2115.
constexpr int kStrPairNames = 2000;
constexpr int kStrPairFiles = 2101;
constexpr int kPairCount = 15;
constexpr int kStrSectionLanguages = 10;
constexpr int kStrKeyLanguage = 13;
constexpr int kStrKeyDirection = 30;

// Takes the place of message boxes for the run: the text, held in CP1250, goes to stderr as UTF-8,
// and a yes/no question is answered with yes, so the command doesn't wait for a user.
class StderrNotifier : public Notifier {
 public:
  MessageResult ShowMessageBox(const MessageRequest& request) override {
    std::fprintf(stderr, "trntool translate-file: %s\n", CodePageToUtf8(request.text, "CP1250").c_str());
    return request.buttons == MessageButtons::kYesNo || request.buttons == MessageButtons::kYesNoCancel
               ? MessageResult::kYes
               : MessageResult::kOk;
  }
};

// The pair name ("English EN") of a foreign pair, or empty.
std::string PairName(const PairCode& code) {
  // An entry fits when its name ends in the source code and its file name begins with the source
  // and then the target code. For EN-CZ that is "English EN" with a file name starting ENCZ. The
  // offsets 0 and 3 into the joined text count on codes of two letters.
  const std::string pair = code.source + "-" + code.target;
  for (int i = 0; i < kPairCount; ++i) {
    std::string name, file;
    // An id without a string skips this entry only; the later ones are still tried.
    if (!Strings().Lookup(kStrPairNames + i, name) || !Strings().Lookup(kStrPairFiles + i, file)) continue;
    if (name.size() >= 3 && name.compare(name.size() - 2, 2, pair.substr(0, 2)) == 0 && file.size() >= 4 &&
        file.compare(0, 2, pair.substr(0, 2)) == 0 && file.compare(2, 2, pair.substr(3, 2)) == 0)
      return name;
  }
  return {};
}

bool IsHtmlName(const std::string& path) {
  // Just the last extension counts, and ASCII capitals are folded: "a.HTM" is a page, "a.html.txt"
  // is not.
  std::string ext = fs::path(path).extension().string();
  for (char& c : ext)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return ext == ".htm" || ext == ".html" || ext == ".xhtml";
}

int RunTranslateFile(const std::vector<std::string>& args) {
  std::string pair = "EN-CZ";
  int kind = 0;  // 0 by name, 1 text, 2 HTML
  int mode = kOutputAsIs;
  std::vector<std::string> paths;
  bool bad = false;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--pair" && i + 1 < args.size()) {
      // The value is consumed here, so the loop does not take it for a path.
      pair = args[++i];
    } else if (args[i] == "--text") {
      kind = 1;
    } else if (args[i] == "--html") {
      kind = 2;
    } else if (args[i] == "--mode" && i + 1 < args.size()) {
      // atoi gives 0 for text that is no number, so the range check turns that away too. Once set,
      // bad stays set even if a later --mode is valid.
      mode = std::atoi(args[++i].c_str());
      bad = bad || mode < 1 || mode > 3;
    } else {
      paths.push_back(args[i]);
    }
  }
  if (bad || paths.size() != 2 || paths[0].empty() || paths[1].empty()) {
    std::fprintf(stderr, "usage: trntool translate-file %s\n", kUsage);
    // Status 2 stands for a wrong command line, 1 for a run that failed.
    return 2;
  }
  const std::string dataFolder = GetProgramDataFolder();
  std::string error;
  // The string table has to be loaded before PairName and the section and key names below can look
  // anything up.
  if (!LoadStringTable(dataFolder, 'A', &error)) {
    std::fprintf(stderr, "trntool translate-file: cannot load the program's strings from %s: %s\n",
                 dataFolder.c_str(), error.c_str());
    return 1;
  }
  // The pair as translate reads it: CZ-EN is EN-CZ backwards.
  PairCode code;
  int direction = 0;
  if (ParsePairCode(pair, code)) TurnToForeignPair(code, direction);
  const std::string pairName = code.source.empty() ? std::string() : PairName(code);
  // A pair text that gave no source code and a pair the string table does not list end in the same
  // message.
  if (pairName.empty()) {
    std::fprintf(stderr, "trntool translate-file: unknown language pair %s\n", pair.c_str());
    return 1;
  }
  StderrNotifier notifier;
  // Both the notifier and the remover are locals installed for the whole process, so each way out
  // of the function from here on must put the former ones back.
  Notifier* previous = SetNotifier(&notifier);
  // A run that is killed leaves neither its settings folder nor its half
  // written output behind.
  LeftoverRemover remover;
  ReplacementObserver* observerBefore = SetReplacementObserver(&remover);
  int status = 1;
  {
    PrivateSettings settings(remover);
    if (!settings.Ready()) {
      std::fprintf(stderr, "trntool translate-file: cannot make a temporary settings folder in %s: %s\n",
                   fs::temp_directory_path().c_str(), std::strerror(errno));
      SetReplacementObserver(observerBefore);
      SetNotifier(previous);
      return 1;
    }
    const std::string languages = LoadResourceString(kStrSectionLanguages);
    // The engine is constructed without arguments; the pair and direction go into the profile
    // first and must be there before it is made.
    Profile().WriteProfileString(languages, LoadResourceString(kStrKeyLanguage), pairName);
    Profile().WriteProfileInt(languages, LoadResourceString(kStrKeyDirection), direction);
    setenv("TRNLOCK", "on", 1);  // translating never writes the dictionary
    try {
      auto engine = std::make_unique<CTrnEngine>();
      engine->DeliverPendingMessages();
      // An engine that opened with another direction than the one asked for is refused as well,
      // since it would translate the wrong way round.
      if (!engine->IsPairOpen() || engine->GetDirection() != direction) {
        std::fprintf(stderr, "trntool translate-file: the pair %s cannot be opened from %s\n", pair.c_str(),
                     dataFolder.c_str());
      } else {
        EngineTextTranslator translator(*engine);
        // --text and --html override the name; without them the input's name decides and the
        // output's name plays no part.
        const bool html = kind == 2 || (kind == 0 && IsHtmlName(paths[0]));
        const int done = html ? TranslateHtmlFile(paths[0], paths[1], mode, &translator, nullptr)
                              : TranslateTextFile(paths[0], paths[1], mode, &translator, nullptr);
        status = done ? 0 : 1;
      }
    } catch (const std::exception& e) {
      // After an exception status is still 1, and control reaches the lines that restore the
      // observer and the notifier.
      std::fprintf(stderr, "trntool translate-file: %s\n", e.what());
    }
  }
  SetReplacementObserver(observerBefore);
  SetNotifier(previous);
  return status;
}

}  // namespace

TRN_COMMAND(translate_file, "translate-file", kUsage, RunTranslateFile);
