// The three text assemblies of the sentence model and the capital check of
// the source sentence.
#include <string_view>

#include "2-foundation/code_page.h"
#include "2-foundation/czech_quotation_marks.h"
#include "2-foundation/format_record.h"
#include "2-foundation/letters.h"
#include "2-foundation/morphology.h"
#include "4-translation/engine/corrections/correction_lookups.h"
#include "4-translation/engine/corrections/list_lookups.h"
#include "4-translation/engine/lookup_sources.h"
#include "4-translation/engine/sentence.h"
#include "4-translation/engine/trn_engine.h"

namespace {

constexpr uint32_t kColourMask = 0x40000000;  // the run sets the text colour
constexpr uint32_t kAutoColour = 0x40000000;  // the run uses the automatic colour

bool LangCodeIs(const char* code) {
  const char* lang = g_pszLangCode != nullptr ? g_pszLangCode : "";
  return ToUpperChar(static_cast<unsigned char>(lang[0])) == static_cast<unsigned char>(code[0]) &&
         lang[0] != '\0' &&
         ToUpperChar(static_cast<unsigned char>(lang[1])) == static_cast<unsigned char>(code[1]) &&
         lang[2] == '\0';
}

const char* SourceCodePage() {
  if (LangCodeIs("RU")) return "CP1251";
  if (LangCodeIs("FR") || LangCodeIs("SP") || LangCodeIs("IT")) return "CP1252";
  return "CP1250";
}

bool Upper(unsigned char ch, int pair) { return IsUpperLetter(ch, pair); }

void UpperAll(std::string& text, int pair) { ToUpperLetters(text.data(), pair); }

void UpperFirst(std::string& text, int pair) {
  if (!text.empty()) text[0] = static_cast<char>(ToUpperLetter(static_cast<unsigned char>(text[0]), pair));
}

void LowerFirst(std::string& text, int pair) {
  if (!text.empty()) text[0] = static_cast<char>(ToLowerLetter(static_cast<unsigned char>(text[0]), pair));
}

// A bare case note such as "(4.p.)" or "(2.P.,".
bool IsCaseNote(std::string_view t) {
  if (t.size() != 6 || t[0] != '(') return false;
  const std::string_view tail = t.substr(2);
  return tail == ".p.)" || tail == ".P.)" || tail == ".p.," || tail == ".P.,";
}

void AppendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// "&#233;" as the character of the code page; the reference itself when the
// number is not a character the code page has.
std::string ResolveNumericReference(const std::string& reference) {
  const std::string_view digits = std::string_view(reference).substr(2, reference.size() - 3);
  if (digits.empty() || digits.size() > 7) return reference;
  uint32_t cp = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return reference;
    cp = cp * 10 + static_cast<uint32_t>(c - '0');
  }
  if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return reference;
  if (cp < 0x80) return std::string(1, static_cast<char>(cp));
  std::string utf8;
  AppendUtf8(utf8, cp);
  const std::string converted = Utf8ToCodePage(utf8, SourceCodePage());
  if (converted.size() != 1 || converted == "?") return reference;
  return converted;
}

bool EndsInBlank(const std::string& out) { return !out.empty() && out.back() == ' '; }

std::string TrimmedBlanks(const std::string& text) {
  size_t start = text.find_first_not_of(' ');
  if (start == std::string::npos) return "";
  size_t end = text.find_last_not_of(' ');
  return text.substr(start, end - start + 1);
}

bool InNamesTable(const LookupSources* sources, const std::string& word) {
  if (sources == nullptr || sources->namesTable == nullptr) return false;
  std::string text, code;
  return LookupName(word, text, code, 0, *sources->namesTable) == 1;
}

// A source word as the correction lists write it (as written, else with
// its first letter lowered and the answer's raised).
void AppendSourceWord(const LookupSources& sources, const std::string& t, std::string& out) {
  std::string replacement;
  if (LookupXList(sources.lists, t, replacement) != 0) {
    out += replacement;
  } else if (!t.empty()) {
    std::string lowered = t;
    LowerFirst(lowered, 0);
    if (LookupXList(sources.lists, lowered, replacement) != 0) {
      UpperFirst(replacement, 0);
      out += replacement;
    } else {
      out += t;
    }
  }
}

// The target's format runs: each token's text takes its source run's
// format, an untranslated word in the colour that marks it.
class RunPlacement {
 public:
  RunPlacement(const CFormatArray* sourceRuns, CFormatArray* targetRuns, bool colour, uint32_t untranslatedColour)
      : sourceRuns_(sourceRuns), targetRuns_(targetRuns), colour_(colour), untranslatedColour_(untranslatedColour) {}

  // `own` is what the token wrote: its blanks and its text.
  void Place(const CToken& token, bool dropped, const std::string& own) {
    if (sourceRuns_ == nullptr || token.run < 0 || token.run >= sourceRuns_->GetSize()) {
      inGap_ = false;
      return;
    }
    if (dropped || own.empty()) {
      if (!inGap_) ++position_;
      inGap_ = true;
      return;
    }
    inGap_ = false;
    s_Format run = sourceRuns_->GetAt(token.run);
    if (token.untranslated && colour_ && TrimmedBlanks(own).size() != 1) {
      run.format.chr.dwMask |= kColourMask;
      run.format.chr.dwEffects &= ~kAutoColour;
      run.format.chr.crTextColor = untranslatedColour_;
    }
    run.start = position_;
    run.flag = static_cast<int>(own.size());
    run.end = position_ + run.flag - 1;
    targetRuns_->Add(run);
    position_ += run.flag;
  }

 private:
  const CFormatArray* sourceRuns_;
  CFormatArray* targetRuns_;
  const bool colour_;
  const uint32_t untranslatedColour_;
  int position_ = 0;
  bool inGap_ = false;  // a series of dropped or empty tokens already moved the position
};

}  // namespace

void CSentence::BuildText(std::string& out, const CFormatArray* sourceRuns, CFormatArray* targetRuns,
                          int flags, int colour, int clear) const {
  Assemble(Assembly::kFormatted, nullptr, out, sourceRuns, targetRuns, flags, colour, clear);
}

void CSentence::BuildPlainText(std::string& out, const CFormatArray* sourceRuns, CFormatArray* targetRuns,
                               int flags, int colour, int clear) const {
  Assemble(Assembly::kPlain, nullptr, out, sourceRuns, targetRuns, flags, colour, clear);
}

short CSentence::BuildSourceText(CTrnEngine* engine, std::string& out, const CFormatArray* sourceRuns,
                                 CFormatArray* targetRuns, int flags, int colour, int clear,
                                 int capitalCheck) {
  if (capitalCheck) NormalizeCapitals(engine);
  Assemble(Assembly::kSource, engine, out, sourceRuns, targetRuns, flags, colour, clear);
  return capitalCheck ? 1 : -1;
}

void CSentence::Assemble(Assembly kind, CTrnEngine* engine, std::string& out, const CFormatArray* sourceRuns,
                         CFormatArray* targetRuns, int flags, int colour, int clear) const {
  const bool russian = LangCodeIs("RU");
  const int pair = russian ? 1 : 0;
  const bool wantRuns = (flags & 2) != 0 && targetRuns != nullptr;
  if (clear && targetRuns != nullptr) targetRuns->RemoveAll();
  const uint32_t untranslatedColour = wantRuns && colour ? GetNoTranslatedColor() : 0;
  const LookupSources* sources = engine != nullptr ? &engine->Lookups() : nullptr;

  out.clear();
  RunPlacement runs(sourceRuns, targetRuns, colour != 0, untranslatedColour);
  bool pendingCapital = false;
  bool emptyBefore = false;
  bool previousEndsUpper = false;

  for (int index = 0; index < GetSize(); ++index) {
    const CToken& token = tokens_[static_cast<size_t>(index)];
    const std::string noRow;
    const std::string& row0 = token.rows.empty() ? noRow : token.rows[0];
    std::string t;
    bool dropped = false;

    if (kind == Assembly::kSource) {
      if (!token.rows.empty()) {
        t = row0;
        const size_t n = row0.size();
        // Every token records its last letter, so the capitals of a whole
        // capital sentence carry over from word to word.
        const bool carry = index == 0 || previousEndsUpper;
        if (n >= 2) previousEndsUpper = Upper(row0[n - 1], 0);
        if (n >= 2 && carry && Upper(row0[0], 0) && Upper(row0[1], 0) && Upper(row0[n - 1], 0))
          UpperAll(t, 0);
      }
    } else if (token.GetSize() >= 2) {
      const std::string& s = row0;
      const bool carry = kind == Assembly::kPlain || index == 0 || previousEndsUpper;
      if (s.size() >= 2) previousEndsUpper = Upper(s.back(), pair);
      const bool capitalsApply = kind == Assembly::kPlain || !russian;
      // A word kept as written ("GStreamer", "CMake") is a name: its small
      // letters are part of it.
      const bool keptAsWritten = token.rows[1] == s;
      if (s.size() >= 2 && carry && capitalsApply && Upper(s[0], pair) && Upper(s[1], pair)) {
        t = token.rows[1];
        if (!keptAsWritten) UpperAll(t, pair);
        // A word in capitals takes the capital a dropped first word left.
        if (!t.empty()) pendingCapital = false;
      } else {
        if (index == 0 && !s.empty()) pendingCapital = Upper(s[0], pair);
        if (kind == Assembly::kFormatted && index == 1 && !s.empty() && tokens_[0].GetSize() > 0 &&
            tokens_[0].rows[0] == "'")
          pendingCapital = Upper(s[0], pair);
        t = token.rows[1];
        if (pendingCapital) {
          UpperFirst(t, pair);
          // A case note is no word: the capital waits for the next one.
          if (!token.rows[1].empty() && !IsCaseNote(t)) pendingCapital = false;
        }
      }
      if (kind == Assembly::kPlain && s.size() >= 2 && s.front() == '&' && s.back() == ';')
        t = s.size() > 3 && s[1] == '#' ? ResolveNumericReference(s) : s;
    }

    if (IsCaseNote(t) || (kind != Assembly::kSource && t == "(inf.)")) {
      t.clear();
      dropped = true;
    }

    std::string own;
    // A translation opening with a comma (", který") joins the word before;
    // after a comma of the text it keeps only its words.
    if (kind != Assembly::kSource && t.starts_with(',') && out.ends_with(',')) {
      t.erase(0, 1);
      while (t.starts_with(' ')) t.erase(0, 1);
    }
    const bool commaJoins = kind != Assembly::kSource && token.spaceBefore == " " && t.starts_with(',') &&
                            !out.empty() && !EndsInBlank(out);
    const bool skipBefore = (emptyBefore || commaJoins) && token.spaceBefore == " ";
    if (!skipBefore) {
      out += token.spaceBefore;
      own += token.spaceBefore;
    }
    emptyBefore = t.empty() && (out.empty() || EndsInBlank(out) ||
                                (kind == Assembly::kPlain && static_cast<unsigned char>(out.back()) < 0x20));

    if (kind == Assembly::kFormatted) {
      if (!t.empty() && !row0.empty() && !out.empty() && row0[0] == ',' && t[0] != ',' && !EndsInBlank(out)) {
        out += ' ';
        own += ' ';
      }
    } else if (kind == Assembly::kPlain) {
      if (skipBefore && !commaJoins && !t.empty() && out.size() > 1 && !EndsInBlank(out) && !out.ends_with("\r\n") &&
          !out.ends_with('\r')) {
        out += token.spaceBefore;
        own += token.spaceBefore;
      }
    }

    if (kind == Assembly::kSource && sources != nullptr) {
      AppendSourceWord(*sources, t, out);
    } else {
      out += t;
    }
    own += t;
    out += token.spaceAfter;
    own += token.spaceAfter;

    if (!wantRuns || kind == Assembly::kPlain) continue;
    runs.Place(token, dropped, own);
  }
  // A Czech or Slovak translation of English text quotes the Czech way; the
  // blanks a quoted phrase was set apart by go where no run counts on them.
  if (kind != Assembly::kSource && g_bReverseDirection == 0 && LangCodeIs("EN"))
    UseCzechQuotationMarks(out, !wantRuns || kind == Assembly::kPlain);
}

void CSentence::NormalizeCapitals(CTrnEngine* engine) {
  const LookupSources* sources = engine != nullptr ? &engine->Lookups() : nullptr;

  // Title check: a lower-case word of more than four letters ends it.
  bool title = true;
  for (const CToken& token : tokens_) {
    if (token.rows.empty()) continue;
    const std::string& r = token.rows[0];
    if (r.empty() || r.find_first_of("012345$") != std::string::npos) continue;
    if (r.size() == 1 && std::string_view(".,;?!:-").find(r[0]) != std::string_view::npos) continue;
    if (Upper(r[0], 0)) continue;
    if (r.substr(0, r.find(' ')).size() > 4) {
      title = false;
      break;
    }
  }

  // Only a sentence without any lower-case letter is put in mixed case, so
  // "The NATO summit ended" keeps NATO.
  bool anyLower = false;
  for (const CToken& token : tokens_) {
    if (token.rows.empty()) continue;
    for (char c : token.rows[0]) anyLower = anyLower || IsLowerLetter(static_cast<unsigned char>(c), 0);
  }
  if (!anyLower) {
    for (CToken& token : tokens_) {
      if (token.rows.empty() || token.rows[0].size() < 2 || InNamesTable(sources, token.rows[0])) continue;
      std::string& r = token.rows[0];
      ToLowerLetters(r.data() + 1, 0);
    }
  }

  if (!title) return;
  const bool english = LangCodeIs("EN");
  for (int i = 1; i < GetSize(); ++i) {
    CToken& token = tokens_[static_cast<size_t>(i)];
    if (token.rows.empty()) continue;
    std::string& word = token.rows[0];
    if (word.size() < 2 || !Upper(word[0], 0) || !IsLowerLetter(static_cast<unsigned char>(word[1]), 0))
      continue;
    if (english && word == "May" && i + 1 < GetSize() && !tokens_[static_cast<size_t>(i + 1)].rows.empty()) {
      const std::string& next = tokens_[static_cast<size_t>(i + 1)].rows[0];
      if (!next.empty() && next[0] >= '1' && next[0] <= '9') continue;
    }
    PassLookupTable* lookupTable = engine != nullptr ? engine->LookupTable() : nullptr;
    if (InNamesTable(sources, word) || lookupTable == nullptr) continue;
    PassLookupTable& table = *lookupTable;
    table.SeekEntry(word);
    do {
      std::string headword, target, type, clen;
      table.ReadEntry(headword, target, type, clen);
      if (headword.empty() || !IsLowerLetter(static_cast<unsigned char>(headword[0]), 0)) continue;
      LowerFirst(word, 0);
      break;
    } while (table.NextCandidateEntry());
  }
}
