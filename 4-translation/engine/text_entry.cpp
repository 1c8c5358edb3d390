// The engine's door for one sentence: preparing the text, the sentence
// driver, and the sentence model rebuilt from the phrases.
#include "4-translation/engine/plain_text.h"
#include "4-translation/engine/trn_engine.h"
#include "2-foundation/format_record.h"
#include "2-foundation/ini_profile.h"
#include "2-foundation/letters.h"
#include "2-foundation/morphology.h"
#include "2-foundation/string_helpers.h"
#include "4-translation/passes/sentence_driver.h"
#include "4-translation/phrase/phrase_access.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

// "The sentence cannot be translated" of the interactive and document entries.
constexpr int kStrMsgSentenceFailed = 97;

bool SourceIsEnglish() {
  const char* lang = g_pszLangCode != nullptr ? g_pszLangCode : "";
  return lang[0] != '\0' && ToUpperChar(static_cast<unsigned char>(lang[0])) == 'E' &&
         ToUpperChar(static_cast<unsigned char>(lang[1])) == 'N' && lang[2] == '\0';
}

bool EmptyAfterTrim(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

}  // namespace

void CTrnEngine::NormalizeTypography(std::string& text) const {
  const bool english = SourceIsEnglish();
  for (char& c : text) {
    switch (static_cast<unsigned char>(c)) {
      case 0xB4:  // acute accent
      case 0x60:  // grave accent
        if (english) c = '\'';
        break;
      case 0x91:
      case 0x92:
        c = '\'';
        break;
      // The low opening quote of Czech and German ("\x84") too: left as it
      // is, it sticks to the word after it, which then has no entry.
      case 0x84:
      case 0x93:
      case 0x94:
        c = '"';
        break;
      case 0x97:
        c = '-';
        break;
      default:
        break;
    }
  }
}

void CTrnEngine::RebaseFormatRuns(CFormatArray* formats, int flags) const {
  if ((flags & 2) == 0 || formats == nullptr || formats->IsEmpty()) return;
  const int shift = -formats->GetAt(0).start;
  for (int i = 0; i < formats->GetSize(); ++i) {
    s_Format& run = formats->ElementAt(i);
    run.start += shift;
    run.end += shift;
  }
}

void CTrnEngine::AppendPhraseTokens(int first, int last) {
  const int count = GetPhraseCount(this);
  CToken token;
  std::string text;
  for (int i = first; i <= last; ++i) {
    token.Reset();
    GetPhraseSpacing(this, i, token.spaceBefore, token.spaceAfter, token.run, token.untranslated);
    if (i != count - 1) CollapseSpaces(token.spaceAfter);
    const int n = std::min(GetPhraseItemCount(this, i), g_nMaxVariants);
    for (int j = 0; j < n; ++j) {
      GetPhraseItemText(this, i, j, text);
      token.Add(text);
    }
    sentence_.AddToken(token);
  }
}

int CTrnEngine::EnterSentence(std::string* text, CFormatArray* formats, CFormatArray* targetFormats,
                              int flags, int clear, short kind) {
  // The passes read the settings thousands of times a sentence; the file is
  // looked at once.
  IniProfile::ReadRun settingsReadOnce;
  translationKind_ = kind;
  RebaseFormatRuns(formats, flags);
  if (clear && targetFormats != nullptr) targetFormats->RemoveAll();
  ApplyReplacements(text, formats, flags);
  NormalizeTypography(*text);
  int done = 0;
  {
    // Look-ups are remembered from sentence to sentence while the tables
    // and settings they depend on stay as they are; between sentences the
    // cursor is left where the walk of look-ups stands.
    struct SentenceLookups {
      CTrnEngine& engine;
      explicit SentenceLookups(CTrnEngine& e) : engine(e) { engine.lookupMemo_.Start(engine.LookupScope()); }
      ~SentenceLookups() {
        engine.CatchUpLookupCursor();
        engine.lookupMemo_.Pause();
      }
    } lookups(*this);
    done = EngineSentenceDriver().translateSentence(this, text->c_str(), formats, static_cast<short>(flags));
  }
  // Keep forms holds for one sentence only.
  SetNoSynthesis(0);
  sentence_.RemoveAll();
  AppendPhraseTokens(0, GetPhraseCount(this) - 1);
  return done;
}

void CTrnEngine::TranslateSelection(std::string* text, CFormatArray* formats, CFormatArray* targetFormats,
                                    int flags, int clear) {
  extraText_.clear();
  if (!EnterSentence(text, formats, targetFormats, flags, clear, 1)) ShowMessage(kStrMsgSentenceFailed);
  if (sentence_.GetSize() > 0) sentence_.SetCurrent(0, 0);
  translationKind_ = 0;
}

void CTrnEngine::TranslateDocumentSentence(std::string* text, CFormatArray* formats,
                                           CFormatArray* targetFormats, int flags, int clear) {
  extraText_.clear();
  if (!EnterSentence(text, formats, targetFormats, flags, clear, 2)) ShowMessage(kStrMsgSentenceFailed);
  if (!IsSentenceEmpty())
    sentence_.BuildText(*text, formats, targetFormats, flags, options_.assemblyOption, clear);
  translationKind_ = 0;
}

void CTrnEngine::TranslateText(std::string* text, CFormatArray* formats, CFormatArray* targetFormats,
                               int flags, int clear) {
  if (text->size() > kSentenceLimit && (flags & 2) == 0) {
    // A text longer than a sentence may be goes through sentence by
    // sentence; the model keeps the last one.
    std::string translated;
    PlainTextTranslator translator(
        *this, [&translated](std::string_view part, std::uint64_t) { translated.append(part); });
    translator.Add(*text);
    translator.Finish();
    *text = std::move(translated);
    return;
  }
  EnterSentence(text, formats, targetFormats, flags, clear, 1);
  if (!IsSentenceEmpty())
    sentence_.BuildPlainText(*text, formats, targetFormats, flags, options_.assemblyOption, clear);
  translationKind_ = 0;
}

short CTrnEngine::BuildSentenceModel(std::string* out, int first, int last) {
  sentence_.RemoveAll();
  first = std::max(first, 0);
  last = std::min(last, GetPhraseCount(this) - 1);
  AppendPhraseTokens(first, last);
  if (out == nullptr || IsSentenceEmpty()) return -1;
  CFormatArray sourceRuns, targetRuns;
  return sentence_.BuildSourceText(this, *out, &sourceRuns, &targetRuns, 0, 0, 0, 1);
}

int CTrnEngine::IsSentenceEmpty() const {
  if (sentence_.GetSize() == 0) return 1;
  const CToken& first = sentence_.GetAt(0);
  return first.rows.empty() || EmptyAfterTrim(first.rows[0]) ? 1 : 0;
}

int CTrnEngine::ShouldReplaceUntranslated(CTrnEngine* engine, const std::string& word) {
  if (engine == nullptr) return 0;
  const EngineOptions& o = engine->options_;
  if (static_cast<int>(word.size()) < o.untranslatedMinimumChars || o.untranslatedReplaceWith.empty())
    return 0;
  if (!word.empty() && word.find_first_of(o.untranslatedNotContain) != std::string::npos) return 0;
  return 1;
}

void CTrnEngine::TranslateString(std::string& text) {
  CFormatArray sourceRuns, targetRuns;
  TranslateText(&text, &sourceRuns, &targetRuns, 0, 1);
}
