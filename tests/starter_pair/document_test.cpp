// The translation document over the starter English-Czech pair, offscreen:
// typed text translated into the target pane sentence by sentence with its
// bold and normal runs, Esc and closing during the loop, sentence mode with
// and without automatic insertion, another meaning chosen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QTextCursor>

#include <sched.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "4-translation/engine/engine_profile.h"
#include "2-foundation/ini_profile.h"
#include "2-foundation/string_table.h"
#include "tests/support/cp1250_literal.h"
#include "tests/support/fake_event_pump.h"
#include "tests/support/offscreen_application.h"
#include "tests/support/recording_notifier.h"
#include "tests/starter_pair/starter_pair_fixture.h"
#include "tests/support/temp_dir.h"
#include "7-front/workspace/document/trn_doc.h"
#include "7-front/workspace/richedit/format_bridge.h"
#include "5-models/rtf/format_flags.h"
#include "3-services/parser/dependency_parser.h"

namespace {

[[maybe_unused]] testing::Environment* const kEnvironment =
    testing::AddGlobalTestEnvironment(new OffscreenApplication("starter_pair_tests"));

class RecordingFrame : public CTrnDocFrame {
 public:
  void CloseFrame() override {
    ++closes;
    if (onClose) onClose();
  }
  int closes = 0;
  std::function<void()> onClose;
};

std::string TextOf(CTrnEdit& edit) {
  std::string text;
  edit.GetTextRange(0, 1 << 20, text);
  return text;
}

bool IsBoldAt(CTrnEdit& edit, int position) {
  edit.SaveAndHideSelection();
  CTextFormat f;
  edit.GetFormatAt(position, f);
  edit.RestoreSelection();
  return (f.chr.dwEffects & CFE_BOLD) != 0;
}

CCharFormat CharFormatAt(CTrnEdit& edit, int position) {
  edit.SaveAndHideSelection();
  CTextFormat f;
  edit.GetFormatAt(position, f);
  edit.RestoreSelection();
  return f.chr;
}

class StarterDocument : public testing::Test {
 protected:
  void SetUp() override {
    TRN_REQUIRE_STARTER_PAIR();
    pair_.emplace(settings_.Path());
    std::string error;
    ASSERT_TRUE(pair_->Ready(&error)) << error;
    OpenDocument();
  }
  // A new document over the panes, reading the settings as they are now.
  void OpenDocument() {
    doc_.reset();
    doc_ = std::make_unique<CTrnDoc>();
    doc_->DeliverPendingMessages();
    ASSERT_TRUE(doc_->Engine().IsPairOpen());
    notifier_.messages.clear();
    doc_->SetFrame(&frame_);
    doc_->InitPanes(&source_, &target_);
    doc_->Engine().TextEntryFlags() = 0;
    doc_->Engine().Options().translateOptionC = 1;
  }
  void TearDown() override {
    doc_.reset();
    pair_.reset();
  }

  // The translation the engine gives the sentence alone, with its tail.
  std::string Alone(std::string sentence) {
    size_t n = sentence.size();
    while (n > 0 && (sentence[n - 1] == ' ' || sentence[n - 1] == '\r' || sentence[n - 1] == '\n')) --n;
    const std::string tail = sentence.substr(n);
    sentence.resize(n);
    CFormatArray sourceRuns, targetRuns;
    doc_->Engine().TranslateDocumentSentence(&sentence, &sourceRuns, &targetRuns, 0, 1);
    return sentence + tail;
  }

  TempDir settings_{"trn-document"};
  std::optional<StarterPairSetting> pair_;
  RecordingNotifier notifier_;
  RecordingFrame frame_;
  CSrcEdit source_;
  CDstEdit target_;
  std::unique_ptr<CTrnDoc> doc_;
};

const char* const kSentences[] = {"The dog is big. ", "The house is old.\r\n", "A cat sleeps."};

std::string Joined() {
  std::string text;
  for (const char* s : kSentences) text += s;
  return text;
}

TEST_F(StarterDocument, WholeTextGoesInSentenceBySentence) {
  source_.SetPaneText(Joined());
  source_.SetSel(0, 0);
  doc_->OnTranslateAll();
  EXPECT_TRUE(notifier_.messages.empty()) << notifier_.LastText();
  EXPECT_EQ(0, doc_->Engine().Sentence().GetSize());
  const std::string translated = TextOf(target_);
  std::string expected;
  for (const char* s : kSentences) expected += Alone(s);
  EXPECT_EQ(expected, translated);
  EXPECT_NE(Joined(), translated);
  EXPECT_EQ(2, target_.document()->blockCount());
  EXPECT_FALSE(source_.isReadOnly());
  EXPECT_FALSE(target_.isReadOnly());
}

TEST_F(StarterDocument, BoldAndNormalRunsFollowTheSource) {
  source_.SetPaneText("The old dog sleeps in the house.");
  source_.SetSel(0, 0);
  // "dog" bold.
  source_.SetSel(8, 11);
  QTextCursor cursor = source_.textCursor();
  CCharFormat bold;
  bold.dwMask = CFM_BOLD;
  bold.dwEffects = CFE_BOLD;
  ApplyCharFormat(cursor, bold);
  source_.SetSel(0, 0);
  doc_->Engine().TextEntryFlags() = 2;
  doc_->OnTranslateAll();

  const std::string text = TextOf(target_);
  ASSERT_FALSE(text.empty());
  std::string boldText, plainText;
  for (int i = 0; i < static_cast<int>(text.size()); ++i)
    (IsBoldAt(target_, i + 1) ? boldText : plainText) += text[i];
  EXPECT_FALSE(boldText.empty()) << text;
  EXPECT_GT(plainText.size(), boldText.size()) << text;
  // One word in bold (with the space after it, which its run carries).
  while (!boldText.empty() && boldText.back() == ' ') boldText.pop_back();
  EXPECT_FALSE(boldText.empty());
  EXPECT_EQ(std::string::npos, boldText.find(' ')) << boldText;
  EXPECT_NE(std::string::npos, text.find(boldText));
}

// A sentence in bold, in italics or in a face of its own keeps it in its
// translation, the plain sentence before it stays plain: with the whole
// text translated and sentence by sentence, formats travelling as the
// options set them.
TEST_F(StarterDocument, TheFormatOfASourceSentenceReachesItsTranslation) {
  struct Case {
    const char* name;
    uint32_t mask;
    uint32_t effects;
    const char* face;
    bool wholeText;
  };
  const Case cases[] = {
      {"bold, whole text", CFM_BOLD, CFE_BOLD, "", true},
      {"italic, whole text", CFM_ITALIC, CFE_ITALIC, "", true},
      {"face, whole text", CFM_FACE, 0, "DejaVu Serif", true},
      {"bold, one sentence", CFM_BOLD, CFE_BOLD, "", false},
      {"italic, one sentence", CFM_ITALIC, CFE_ITALIC, "", false},
  };
  const std::string plain = "The dog is big. ";
  const std::string formatted = "The house is old.";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    target_.SetPaneText("");
    source_.SetPaneText(plain + formatted);
    // The new text takes the format the old one ended in: plain first.
    source_.SetSel(0, static_cast<int>((plain + formatted).size()));
    QTextCursor all = source_.textCursor();
    CCharFormat reset;
    reset.dwMask = CFM_BOLD | CFM_ITALIC | CFM_FACE;
    std::snprintf(reset.szFaceName, sizeof(reset.szFaceName), "%s", "DejaVu Sans");
    ApplyCharFormat(all, reset);
    source_.SetSel(static_cast<int>(plain.size()), static_cast<int>((plain + formatted).size()));
    QTextCursor cursor = source_.textCursor();
    CCharFormat format;
    format.dwMask = c.mask;
    format.dwEffects = c.effects;
    std::snprintf(format.szFaceName, sizeof(format.szFaceName), "%s", c.face);
    ApplyCharFormat(cursor, format);
    source_.SetSel(0, 0);
    doc_->Engine().TextEntryFlags() = 3;
    if (c.wholeText) {
      doc_->OnTranslateAll();
    } else {
      doc_->OnTranslateSentence();
      doc_->OnTranslateSentence();
    }
    EXPECT_TRUE(notifier_.messages.empty()) << notifier_.LastText();

    const std::string text = TextOf(target_);
    const std::string first = Alone(plain);
    ASSERT_EQ(0u, text.find(first)) << text;
    ASSERT_GT(text.size(), first.size() + 1) << text;
    EXPECT_EQ(std::string::npos, text.find("  ")) << text;
    const auto carries = [&](int position) {
      const CCharFormat at = CharFormatAt(target_, position);
      if (c.mask == CFM_FACE) return std::string(at.szFaceName) == c.face;
      return (at.dwEffects & c.mask) != 0;
    };
    for (int i = 0; i < static_cast<int>(text.size()); ++i) {
      if (static_cast<unsigned char>(text[i]) <= ' ') continue;
      const bool inFormatted = i >= static_cast<int>(first.size());
      EXPECT_EQ(inFormatted, carries(i + 1)) << "at " << i << " of " << text;
    }
  }
}

TEST_F(StarterDocument, EscStopsAfterTheCurrentSentence) {
  FakeEventPump pump;
  pump.gate = [&] { return !TextOf(target_).empty(); };
  pump.Push(EventPump::Pending::EscapeKey);
  source_.SetPaneText(Joined());
  source_.SetSel(0, 0);
  doc_->OnTranslateAll();
  EXPECT_EQ(Alone(kSentences[0]), TextOf(target_));
  EXPECT_TRUE(notifier_.messages.empty());
  EXPECT_FALSE(source_.isReadOnly());
  EXPECT_FALSE(target_.isReadOnly());
}

TEST_F(StarterDocument, ClosingDuringTheTranslationIsDeferred) {
  FakeEventPump pump;
  pump.gate = [&] { return doc_->IsBusy(); };
  pump.onDispatch = [&] { EXPECT_FALSE(doc_->CanCloseFrame()); };
  frame_.onClose = [&] {
    EXPECT_FALSE(doc_->IsBusy());
    // What the loop did is there when the window goes.
    EXPECT_FALSE(TextOf(target_).empty());
    doc_.reset();
  };
  pump.Push(EventPump::Pending::Other);
  source_.SetPaneText(Joined());
  source_.SetSel(0, 0);
  const std::string first = Alone(kSentences[0]);
  doc_->OnTranslateAll();
  EXPECT_EQ(1, frame_.closes);
  EXPECT_EQ(nullptr, doc_);
  EXPECT_EQ(first, TextOf(target_));
}

// A token of the model with an alternative below the translation shown.
int TokenWithAlternative(const CSentence& sentence) {
  for (int i = 0; i < sentence.GetSize(); ++i)
    if (sentence.GetAt(i).GetSize() > 2) return i;
  return -1;
}

TEST_F(StarterDocument, SentenceModeWritesAndRewritesTheTarget) {
  target_.SetPaneText("Hotovo. ");
  source_.SetPaneText("The old house has a big room. The dog sleeps.");
  source_.SetSel(0, 0);
  doc_->OnTranslateSentence();
  const std::string first = TextOf(target_);
  ASSERT_NE("Hotovo. ", first);
  EXPECT_EQ(0u, first.find("Hotovo. "));
  const CSentence& sentence = doc_->Engine().Sentence();
  ASSERT_GT(sentence.GetSize(), 0);

  // Another meaning: the target sentence follows.
  const int token = TokenWithAlternative(sentence);
  ASSERT_GE(token, 0) << "no word of the sentence has a second meaning";
  doc_->EditToken(2, token);
  const std::string changed = TextOf(target_);
  EXPECT_NE(first, changed);
  EXPECT_EQ(0u, changed.find("Hotovo. "));

  // The next sentence goes after it, one space apart as in the source.
  doc_->OnTranslateSentence();
  EXPECT_EQ(0u, TextOf(target_).find(changed));
  EXPECT_GT(TextOf(target_).size(), changed.size());
  EXPECT_EQ(std::string::npos, TextOf(target_).find("  ")) << TextOf(target_);
}

TEST_F(StarterDocument, SentenceModeWithoutAutomaticInsertionWaitsForTheCommand) {
  doc_->Engine().Options().translateOptionC = 0;
  source_.SetPaneText("The old house has a big room.");
  source_.SetSel(0, 0);
  doc_->OnTranslateSentence();
  EXPECT_EQ("", TextOf(target_));
  ASSERT_TRUE(doc_->IsCommandEnabled(ID_REBUILD_TRANSLATION));

  const int token = TokenWithAlternative(doc_->Engine().Sentence());
  ASSERT_GE(token, 0);
  doc_->EditToken(2, token);
  EXPECT_EQ("", TextOf(target_));

  ASSERT_TRUE(doc_->OnCommand(ID_REBUILD_TRANSLATION));
  const std::string written = TextOf(target_);
  EXPECT_FALSE(written.empty());
  EXPECT_NE("The old house has a big room.", written);
  EXPECT_FALSE(doc_->IsCommandEnabled(ID_REBUILD_TRANSLATION));
}

void FocusIn(QWidget& widget) {
  QFocusEvent event(QEvent::FocusIn, Qt::OtherFocusReason);
  QApplication::sendEvent(&widget, &event);
}

// Whatever the program writes into the target is work to be saved: the
// first focus on the pane must not take the flag back, and closing asks.
TEST_F(StarterDocument, EveryTranslationMarksTheTargetModified) {
  struct Case {
    const char* name;
    std::function<void(CTrnDoc&, CDstEdit&)> act;
  };
  const Case cases[] = {
      {"translate all", [](CTrnDoc& doc, CDstEdit&) { doc.OnTranslateAll(); }},
      {"one sentence", [](CTrnDoc& doc, CDstEdit&) { doc.OnTranslateSentence(); }},
      {"a meaning chosen",
       [](CTrnDoc& doc, CDstEdit& target) {
         doc.OnTranslateSentence();
         target.SetModified(false);
         const int token = TokenWithAlternative(doc.Engine().Sentence());
         ASSERT_GE(token, 0);
         doc.EditToken(2, token);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    doc_.reset();
    doc_ = std::make_unique<CTrnDoc>();
    doc_->DeliverPendingMessages();
    doc_->SetFrame(&frame_);
    doc_->InitPanes(&source_, &target_);
    ASSERT_TRUE(doc_->OnNewDocument());
    source_.SetPaneText("The old house has a big room. The dog sleeps.");
    doc_->Engine().TextEntryFlags() = 0;
    doc_->Engine().Options().translateOptionC = 1;
    source_.SetSel(0, 0);
    c.act(*doc_, target_);
    ASSERT_FALSE(TextOf(target_).empty());
    FocusIn(target_);
    EXPECT_TRUE(doc_->IsEditorModified(2));

    source_.SetModified(false);
    notifier_.messages.clear();
    notifier_.answers = {MessageResult::kCancel};
    doc_->SetSaveBothPanes(true);
    EXPECT_FALSE(doc_->SaveModified());
    EXPECT_EQ(1u, notifier_.messages.size());
    doc_->SetSaveBothPanes(false);
  }
}

// Each language command opens the pair the build makes beside the starter
// pair for its language, and the document translates that language with it.
TEST_F(StarterDocument, TheLanguageCommandsOpenTheirPairs) {
  const struct {
    int command;
    bool built;
    const char* name;
    const char* source;
    const char* czech;
  } cases[] = {
      {32812, TRN_GERMAN_PAIR_ON != 0, "German GR", "Ich lese ein Buch.", CP1250("Čtu knihu.")},
      {32814, TRN_FRENCH_PAIR_ON != 0, "French FR", "La maison est grande.", CP1250("Dům je velký.")},
      {32816, TRN_SPANISH_PAIR_ON != 0, "Spanish SP", "El libro es nuevo.", CP1250("Kniha je nová.")},
      {32815, TRN_ITALIAN_PAIR_ON != 0, "Italian IT", "Il cane beve acqua.", CP1250("Pes pije vodu.")},
  };
  for (const auto& c : cases) {
    if (!c.built) continue;  // switched off in this build: nothing to open
    ASSERT_TRUE(doc_->IsCommandEnabled(c.command)) << c.name;
    EXPECT_FALSE(doc_->IsCommandChecked(c.command)) << c.name;
    ASSERT_TRUE(doc_->OnCommand(c.command)) << c.name;
    EXPECT_TRUE(notifier_.messages.empty()) << c.name << ": " << notifier_.LastText();
    ASSERT_TRUE(doc_->Engine().IsPairOpen()) << c.name;
    std::string language;
    doc_->Engine().GetLanguageName(language);
    EXPECT_EQ(language, c.name);
    EXPECT_TRUE(doc_->IsCommandChecked(c.command)) << c.name;
    EXPECT_EQ(Alone(c.source), c.czech) << c.name;
  }
}

// Paragraphs of real prose, each on one line.
std::vector<std::string> LicenceParagraphs(const char* path, const std::string& from, int count) {
  std::ifstream licence(path);
  std::vector<std::string> paragraphs;
  std::string paragraph;
  bool started = false;
  for (std::string line; static_cast<int>(paragraphs.size()) < count && std::getline(licence, line);) {
    const size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos) {
      if (started && !paragraph.empty()) paragraphs.push_back(paragraph);
      paragraph.clear();
      continue;
    }
    if (!started) {
      started = line.substr(first) == from;
      continue;
    }
    paragraph += (paragraph.empty() ? "" : " ") + line.substr(first);
  }
  return paragraphs;
}

// With the analysis on, Translate All hands the sentences after the caret
// to the parser's workers; the translation is the one a single processor
// (no workers) gives, byte for byte.
TEST_F(StarterDocument, TranslateAllGivesTheSameTextWithTheParseWorkersAsWithout) {
  const int infoBefore = EngineProfileInt("TOOLS", "INFO", 0);
  WriteEngineProfileInt("TOOLS", "INFO", 0);
  doc_->Engine().ApplyAnalysisSetting();
  cpu_set_t allowed;
  ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
  const auto putBack = [&] {
    sched_setaffinity(0, sizeof allowed, &allowed);
    WriteEngineProfileInt("TOOLS", "INFO", infoBefore);
    doc_->Engine().ApplyAnalysisSetting();
  };
  if (doc_->Engine().Parser() == nullptr || CPU_COUNT(&allowed) < 2) {
    putBack();
    GTEST_SKIP() << "no parser, or one processor: no workers to compare with";
  }
  const std::vector<std::string> paragraphs = LicenceParagraphs("/usr/share/common-licenses/GPL-3", "Preamble", 4);
  ASSERT_EQ(paragraphs.size(), 4u) << "the licence text is missing";
  std::string text;
  for (const std::string& paragraph : paragraphs) text += paragraph + "\r\n";
  cpu_set_t one;
  CPU_ZERO(&one);
  int processor = 0;
  while (!CPU_ISSET(processor, &allowed)) ++processor;
  CPU_SET(processor, &one);
  std::string translations[2];
  long foundAhead[2] = {};
  for (int run = 0; run < 2; ++run) {
    // The first run on one processor: the parser makes no workers.
    if (run == 0) {
      ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    }
    source_.SetPaneText(text);
    target_.SetPaneText("");
    source_.SetSel(0, 0);
    doc_->OnTranslateAll();
    sched_setaffinity(0, sizeof allowed, &allowed);
    translations[run] = TextOf(target_);
    foundAhead[run] = doc_->Engine().Parser()->FoundAhead();
  }
  EXPECT_TRUE(notifier_.messages.empty()) << notifier_.LastText();
  EXPECT_EQ(translations[0], translations[1]);
  EXPECT_EQ(foundAhead[0], 0);
  // Every paragraph's sentences had been handed ahead.
  EXPECT_GE(foundAhead[1], static_cast<long>(paragraphs.size()));
  // The analysis changes the translation, so the comparison says something.
  WriteEngineProfileInt("TOOLS", "INFO", 60);
  doc_->Engine().ApplyAnalysisSetting();
  source_.SetSel(0, 0);
  target_.SetPaneText("");
  doc_->OnTranslateAll();
  EXPECT_NE(TextOf(target_), translations[0]);
  putBack();
}

// A user whose settings file lacks the analysis key (the window never ran,
// or the key was never written) gets the translation the settings template
// gives, and its speed: no parser is loaded.
TEST_F(StarterDocument, TranslateAllWithoutTheKeyGivesTheTemplatesTranslation) {
  const std::vector<std::string> paragraphs = LicenceParagraphs("/usr/share/common-licenses/GPL-3", "Preamble", 6);
  ASSERT_EQ(paragraphs.size(), 6u) << "the licence text is missing";
  std::string text;
  for (const std::string& paragraph : paragraphs) text += paragraph + "\r\n";
  const auto translateAll = [&] {
    source_.SetPaneText(text);
    target_.SetPaneText("");
    source_.SetSel(0, 0);
    doc_->OnTranslateAll();
    EXPECT_TRUE(notifier_.messages.empty()) << notifier_.LastText();
    return TextOf(target_);
  };
  ASSERT_EQ(Profile().GetProfileString("TOOLS", "INFO", "missing"), "missing");
  EXPECT_EQ(doc_->Engine().Parser(), nullptr);
  const std::string withoutKey = translateAll();

  // The template over the settings, the pair's keys kept.
  const std::filesystem::path profile = Profile().Path();
  std::ifstream in(profile, std::ios::binary);
  const std::string pairKeys((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  std::ifstream templateFile(StarterPairFolder() / "Zylan32.CFG", std::ios::binary);
  const std::string templateText((std::istreambuf_iterator<char>(templateFile)), std::istreambuf_iterator<char>());
  ASSERT_NE(templateText.find("INFO=60"), std::string::npos);
  std::ofstream(profile, std::ios::binary | std::ios::trunc) << templateText << "\r\n" << pairKeys;
  ASSERT_EQ(Profile().GetProfileInt("TOOLS", "INFO", 0), 60);
  OpenDocument();
  EXPECT_EQ(doc_->Engine().Parser(), nullptr);
  const std::string withTemplate = translateAll();
  EXPECT_EQ(withTemplate, withoutKey);
  EXPECT_NE(withoutKey, text);
}

}  // namespace
