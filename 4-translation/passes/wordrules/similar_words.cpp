#include <algorithm>
#include <array>
#include <string>

#include "2-foundation/gram_tags.h"
#include "2-foundation/morphology.h"
#include "2-foundation/morphology_helpers.h"
#include "2-foundation/string_helpers.h"
#include "4-translation/passes/driver/sentence_state.h"
#include "4-translation/passes/lookup/engine_lookups.h"
#include "4-translation/passes/lookup/language_guard.h"
#include "4-translation/passes/lookup/word_compare.h"
#include "4-translation/passes/lookup/word_tests.h"
#include "4-translation/passes/wordrules/czech_nouns.h"
#include "4-translation/passes/wordrules/german_compound_modifiers.h"
#include "4-translation/passes/wordrules/word_helpers.h"
#include "4-translation/passes/wordrules/word_rules.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

// Number words in the order the longest match needs: a word that begins
// with another one ("achtzehn", "acht") comes after it.
const char* const kNumberWords[] = {
    "ein",        "zwei",        "drei",       "vier",      "f\xFCnf",  "sechs",     "sieben",
    "acht",       "neun",        "zehn",       "elf",       "zw\xF6lf", "zv\xF6lf",  "dreizehn",
    "vierzehn",   "f\xFCnfzehn", "sechzehn",   "siebzehn",  "achtzehn", "neunzehn",  "zwanzig",
    "drei\xDFig", "vierzig",     "f\xFCnfzig", "sechzig",   "siebzig",  "achtzig",   "neunzig",
    "hundert",    "tausend",     "million",    "milliarde", "billion",  "billiarde", nullptr};
const char* const kNumberEndings[] = {"te", "ten", "ste", "sten", "mal", nullptr};
constexpr int kTimesEnding = 4;  // "mal" is a word of its own in the target

// Short words that are never the right part of a German compound.
const char* const kRejectedRightParts[] = {"an", "ca", "er", "ich", "ist", "per", nullptr};
const char* const kFrenchElisions[] = {"l'", "L'", "d'", "D'", "s'", "S'", nullptr};

constexpr char kPieceSeparator = '\x01';
constexpr char kSplitMark = '\xE9';  // "é" in CLEN: a translation made of two words

const std::string& Subjects(WordRuleState& state) { return state.services->SubjectCodes(); }

// The two halves of a split word, their look-ups and the joined variants.
class WordSplit {
 public:
  WordSplit(WordRuleState& state, bool german)
      : state_(state), phrases_(state.phrases), phrase_(state.phrases.GetAt(state.i)), german_(german) {}

  void Run();

 private:
  // True when the whole code was split and its variants added.
  bool SplitCode(const std::string& word, bool firstAttempt);
  bool FindLeft(const std::string& left, bool firstAttempt);
  bool FindRight(std::string& right);
  bool FindRightGerman(std::string& right, bool upper);
  bool TryRight(const std::string& right);
  bool FindNounEntry(const std::string& lemma);
  void Assemble(const std::string& left, const std::string& right);
  bool FindMiddle(const std::string& part, std::string& translation);
  bool SplitThree(const std::string& left, const std::string& right);
  void TakeHeadNumber(const std::string& written);

  WordRuleState& state_;
  CPhraseArray& phrases_;
  CPhrase& phrase_;
  bool german_;
  std::string leftTranslation_;
  std::string leftClen_;  // the word classes of leftTranslation_'s entry
  // The link cut off before the right part of a German compound ("en" of
  // "Datei|en|liste"); empty for none.
  std::string link_;
  bool foreignPlural_ = false;  // the right part is a loanword's plural ("Konten")
  // The Czech genitive of the middle part of a three-part compound, set
  // while Assemble builds its variants.
  std::string middleGenitive_;
  s_EntryLookup right_;
  std::string formMark_;
};

bool WordSplit::FindLeft(const std::string& left, bool firstAttempt) {
  s_EntryLookup entry;
  state_.services->LookupFirstEntry(left, entry);
  if (CompareHeadwords(entry.source, left) != 0) {
    if (!german_ || !firstAttempt || !word_rules::BeginsUpper(left, 0)) return false;
    const std::string lower = word_rules::WithInitial(left, false, 0);
    state_.services->LookupFirstEntry(lower, entry);
    if (CompareHeadwords(entry.source, lower) != 0) {
      // A noun in -e drops it before the next part ("Sprach|datei",
      // "Farb|einstellung").
      const std::string withE = left + "e";
      if (left.size() < 3 || left.back() == 'e') return false;
      state_.services->LookupFirstEntry(withE, entry);
      if (CompareHeadwords(entry.source, withE) != 0 ||
          !word_rules::TrimmedRight(entry.clen).starts_with('A'))
        return false;
    }
  }
  leftTranslation_ = entry.target;
  leftClen_ = entry.clen;
  return true;
}

bool WordSplit::TryRight(const std::string& right) {
  right_ = s_EntryLookup{};
  right_.type = " ";
  right_.clen = " ";
  const bool found = phrases_.FindEntryOfInflectedForm(right, right_, formMark_) != 0;
  // The last part of a German compound written with a capital is its head
  // noun: the noun's senses before a verb spelled alike ("Nummern", not
  // "nummern"), found through its lemma with the noun's capital when the
  // form is no headword's ("Wörter": "Wort").
  if (!german_ || !word_rules::BeginsUpper(right, 0) ||
      (found && word_rules::TrimmedRight(right_.clen).starts_with('A')))
    return found;
  CPhrase head;
  head.SetCode(0, right);
  head.AddLemmas(0, 0);
  for (int m = 0; m < head.GetCodeCount(); ++m)
    if (FindNounEntry(word_rules::WithInitial(head.codes[m], true, 0))) return true;
  if (found || head.GetCodeCount() > 1) return found;
  // A loanword's plural in "-en" the lexicon lacks: "Konten" of "Konto",
  // "Themen" of "Thema", "Zentren" of "Zentrum", "Viren" of "Virus".
  if (right.size() > 5 && right.ends_with("en")) {
    const std::string stem = right.substr(0, right.size() - 2);
    for (const char* ending : {"o", "a", "um", "us"}) {
      if (!FindNounEntry(stem + ending)) continue;
      foreignPlural_ = true;
      return true;
    }
  }
  return false;
}

// The first noun entry of the headword, into right_.
bool WordSplit::FindNounEntry(const std::string& lemma) {
  s_EntryLookup walk;
  state_.services->LookupFirstEntry(lemma, walk);
  for (int guard = 0; guard < 64 && CompareHeadwords(walk.source, lemma) == 0; ++guard) {
    if (word_rules::TrimmedRight(walk.clen).starts_with('A')) {
      right_ = walk;
      return true;
    }
    state_.services->LookupNextEntry(walk);
  }
  return false;
}

bool WordSplit::FindRight(std::string& right) {
  if (TryRight(right)) right = right_.source;
  if (CompareHeadwords(right, right_.source) == 0) return true;
  if (CompareHeadwords(word_rules::WithInitial(right, false, 0), right_.source) == 0) return true;
  right = word_rules::WithInitial(right, true, 0);
  if (TryRight(right)) right = right_.source;
  return CompareHeadwords(right, right_.source) == 0;
}

// The right part as written, in the other case, and without a link element
// ("Arbeitsamt": "samt", then "amt"). The plural "-e" links a part too
// ("Geräte|nummer"), also where "en" or "es" would read as a longer link.
bool WordSplit::FindRightGerman(std::string& right, bool upper) {
  std::string tries[6];
  int count = 0;
  link_.clear();
  foreignPlural_ = false;
  const std::string cased = word_rules::WithInitial(right, upper, 0);
  tries[count++] = cased;
  tries[count++] = word_rules::WithOtherInitial(cased, 0);
  const std::string lower = word_rules::WithInitial(right, false, 0);
  const int link = GermanLinkLength(lower);
  std::string links[6];
  for (const int length : {link, link != 1 && lower.starts_with('e') ? 1 : 0}) {
    if (length == 0 || static_cast<int>(right.size()) <= length + 1) continue;
    const std::string rest = word_rules::WithInitial(right.substr(static_cast<size_t>(length)), upper, 0);
    links[count] = links[count + 1] = lower.substr(0, static_cast<size_t>(length));
    tries[count++] = rest;
    tries[count++] = word_rules::WithOtherInitial(rest, 0);
  }
  for (int t = 0; t < count; ++t) {
    if (!TryRight(tries[t]) || IsInListNoCase(tries[t], kRejectedRightParts)) continue;
    right = right_.source;
    link_ = links[t];
    return true;
  }
  return false;
}

bool WordSplit::SplitCode(const std::string& word, bool firstAttempt) {
  const int length = static_cast<int>(word.size());
  for (int n = 2; n <= length - 2; ++n) {
    // English and Romance words try the shortest left part first, German
    // compounds the longest.
    const int leftLength = german_ ? length - n : n;
    const std::string left = word.substr(0, static_cast<size_t>(leftLength));
    std::string right = word.substr(static_cast<size_t>(leftLength));
    bool found = FindLeft(left, firstAttempt);
    const bool leftFound = found;
    if (found) found = german_ ? FindRightGerman(right, word_rules::BeginsUpper(word, 0)) : FindRight(right);
    if (found) {
      Assemble(left, right);
      if (german_) TakeHeadNumber(word.substr(static_cast<size_t>(leftLength)));
      return true;
    }
    if (leftFound && german_ && SplitThree(left, right)) return true;
    if (phrase_.GetVariantCount() > 0) return false;
  }
  return false;
}

// A German compound is a noun of its last part's number ("Benutzernamen",
// "Netzwerkverbindungen": plural): the lexicon's noun readings of the last
// part as written, behind a link "s" too, go to the compound that the
// lexicon lacks.
void WordSplit::TakeHeadNumber(const std::string& written) {
  if (phrase_.features.GetCount() > 0 || written.size() < 3) return;
  if (foreignPlural_) {
    phrase_.features.Add(feature::kNoun | feature::kPlural);
    if (phrase_.targetFeatures.GetCount() == 0) phrase_.targetFeatures.Add(feature::kNoun | feature::kPlural);
    return;
  }
  for (size_t link = 0; link <= 1; ++link) {
    if (link == 1 && !written.starts_with('s')) break;
    CPhrase head;
    head.SetCode(0, word_rules::WithInitial(written.substr(link), true, 0));
    if (head.AddLemmas(0, 0) == 0) continue;
    bool singular = false;
    for (int n = 0; n < head.features.GetCount(); ++n) {
      const uint32_t value = head.features.GetAt(n);
      if ((value & feature::kNoun) == 0 || (value & feature::kVerb) != 0) continue;
      phrase_.features.Add(value);
      singular = singular || (value & feature::kSingular) != 0;
    }
    // The Czech head takes its number from the target features.
    if (phrase_.features.GetCount() > 0 && !singular && phrase_.targetFeatures.GetCount() == 0)
      phrase_.targetFeatures.Add(feature::kNoun | feature::kPlural);
    return;
  }
}

// The genitive of a Czech noun, or of a noun with its genitive after it
// ("systém souborů": "systému souborů"); empty otherwise.
std::string GenitiveOfNounPhrase(const std::string& noun, bool plural = false) {
  const size_t blank = noun.find(' ');
  if (blank == std::string::npos) return CzechGenitive(noun, plural);
  if (noun.find(' ', blank + 1) != std::string::npos) return {};
  const std::string head = CzechGenitive(noun.substr(0, blank), plural);
  return head.empty() ? std::string() : head + noun.substr(blank);
}

// The translation of a middle part of a compound: a headword, or a form
// of one ("Konten", "Listen").
bool WordSplit::FindMiddle(const std::string& part, std::string& translation) {
  const std::string saved = leftTranslation_;
  if (FindLeft(part, true)) {
    translation = leftTranslation_;
    leftTranslation_ = saved;
    return true;
  }
  if (!TryRight(part) || right_.target.empty()) return false;
  translation = right_.target;
  return true;
}

// A German compound of three nouns whose first two parts are no headword
// together ("Benutzer|konten|verwaltung", "Paket|listen|datei"): the head
// first, then the genitive of the middle part and of the first
// ("správa účtů uživatele"). `right` is all after the first part `left`,
// whose translation is in leftTranslation_. Every part is a noun the Czech
// lexicon declines, or nothing is split.
bool WordSplit::SplitThree(const std::string& left, const std::string& right) {
  constexpr int kShortestPart = 3;
  if (GenitiveOfNounPhrase(leftTranslation_).empty()) return false;
  const int length = static_cast<int>(right.size());
  for (int middleLength = length - kShortestPart; middleLength >= kShortestPart; --middleLength) {
    const std::string middle = right.substr(0, static_cast<size_t>(middleLength));
    // A link after the first part opens the middle one ("Systems|zeit").
    const int link = GermanLinkLength(word_rules::WithInitial(middle, false, 0));
    std::string translation;
    bool found = false;
    for (const int cut : {0, link}) {
      if ((cut == link && cut == 0 && found) || middleLength - cut < kShortestPart) continue;
      found = FindMiddle(word_rules::WithInitial(middle.substr(static_cast<size_t>(cut)), true, 0), translation);
      if (found) break;
    }
    if (!found) continue;
    const std::string middleGenitive = GenitiveOfNounPhrase(translation);
    std::string head = right.substr(static_cast<size_t>(middleLength));
    if (middleGenitive.empty() || static_cast<int>(head.size()) < kShortestPart || !FindRightGerman(head, true) ||
        !word_rules::TrimmedRight(right_.clen).starts_with('A')) {
      continue;
    }
    middleGenitive_ = middleGenitive;
    Assemble(left, head);
    middleGenitive_.clear();
    return true;
  }
  return false;
}

// The CLEN of the right entry decides the class wanted of the left word:
// an adjective before a noun, an adverb before a verb or adjective.
void WordSplit::Assemble(const std::string& left, const std::string& right) {
  s_EntryLookup choice;
  state_.services->LookupFirstEntry(right, choice);
  if (CompareWordsNoCase(right, choice.source, -1, 0) == 0) {
    if (!german_) {
      std::string wanted;
      if (IsSourceLanguage("FR") && FindInList(left, kFrenchElisions) >= 0) {
        wanted = "A";
      } else {
        const CPhrase& phrase = phrase_;
        if (!phrase.parseInfo.tags.empty() && word_rules::Holds(phrase.parseInfo.tags[0], ">N")) wanted = "B";
      }
      if (!wanted.empty()) {
        s_EntryLookup walk = choice;
        while (!walk.source.empty() && CompareWordsNoCase(right, walk.source, -1, 0) == 0) {
          if (word_rules::Holds(word_rules::TrimmedRight(walk.clen), wanted)) {
            choice = walk;
            break;
          }
          state_.services->LookupNextEntry(walk);
        }
      }
    }
    const std::string& clen = choice.clen;
    const char* wantedLeft = word_rules::Holds(clen, "A") ? "B" : (word_rules::Holds(clen, "C") || word_rules::Holds(clen, "B") ? "P" : "B");
    s_EntryLookup walk;
    state_.services->LookupFirstEntry(left, walk);
    while (!walk.source.empty() && CompareWordsNoCase(left, walk.source, -1, 0) == 0) {
      if (word_rules::Holds(word_rules::TrimmedRight(walk.clen), wantedLeft)) {
        leftTranslation_ = walk.target;
        leftClen_ = walk.clen;
        TryRight(right);
        break;
      }
      state_.services->LookupNextEntry(walk);
    }
  }

  phrase_.headword = right;
  // A German compound's last part is its head; a noun before it becomes
  // the head's genitive after it ("Dateiname": "název souboru"), in the
  // plural where the link "en" after a consonant makes the first part its
  // German plural ("Datei|en|liste": "seznam souborů"); after "-e" the link
  // "n" joins a singular ("Zeile|n|umbruch").
  const bool pluralFirst =
      german_ && middleGenitive_.empty() && link_ == "en" && !left.empty() && left.back() != 'e';
  std::string genitive = german_ ? GenitiveOfNounPhrase(leftTranslation_, pluralFirst) : std::string();
  if (!middleGenitive_.empty() && !genitive.empty()) genitive = middleGenitive_ + " " + genitive;
  for (;;) {
    std::string text = leftTranslation_;
    const std::string& rightText = right_.target;
    const bool nounHead = word_rules::TrimmedRight(right_.clen).starts_with('A') && !rightText.empty() &&
                          rightText.find('(') == std::string::npos;
    // Some first parts say the head's kind: an adjective before it. An
    // adjective as the first part stays one ("Großbuchstabe": "velké
    // písmeno").
    std::string modifier = german_ && nounHead && middleGenitive_.empty()
                               ? GermanCompoundModifier(left, rightText)
                               : std::string();
    if (modifier.empty() && german_ && nounHead && middleGenitive_.empty() &&
        word_rules::TrimmedRight(leftClen_).starts_with('B'))
      modifier = AdjectiveAgreeingWithHead(leftTranslation_, rightText);
    if (!modifier.empty() || (!genitive.empty() && nounHead)) {
      std::string clen = right_.clen;
      clen.push_back(kSplitMark);
      phrase_.AddVariant(modifier.empty() ? rightText + " " + genitive : modifier + " " + rightText,
                         right_.score, right_.record, right_.type, clen);
      state_.services->LookupNextEntry(right_);
      if (right_.source.empty() || right_.source != right) break;
      continue;
    }
    if (!text.empty() && text.back() != ' ' && !rightText.empty() && rightText[0] != ' ') {
      bool blank;
      if (german_) {
        blank = text == "nein" || text == "nicht";
      } else {
        blank = text.size() < 3 || text.back() == ')';
      }
      text += blank ? " " : "-";
    }
    text += rightText;
    std::string clen = right_.clen;
    clen.push_back(kSplitMark);
    phrase_.AddVariant(text, right_.score, right_.record, right_.type, clen);
    state_.services->LookupNextEntry(right_);
    if (right_.source.empty() || right_.source != right) break;
  }
}

void WordSplit::Run() {
  const int codeCount = phrase_.GetCodeCount();
  for (int m = 0; m < codeCount; ++m) {
    const std::string code = phrase_.codes[m];
    if (code.size() < 5 || code.size() > 63) continue;
    if (SplitCode(code, true)) continue;
    if (phrase_.GetVariantCount() == 0) SplitCode(word_rules::WithOtherInitial(code, 0), false);
  }
}

}  // namespace

int SplitGermanNumber(const std::string& word, std::string& pieces) {
  std::string rest = word_rules::Lowered(word);
  std::string pending;
  pieces.clear();
  bool afterNumber = false;
  bool afterUnd = false;
  auto add = [&pieces](const std::string& text) {
    if (!pieces.empty()) pieces.push_back(kPieceSeparator);
    pieces += text;
  };
  while (!rest.empty()) {
    const int p = FindPrefixInList(rest, kNumberWords);
    if (p >= 0) {
      const std::string number = kNumberWords[p];
      if (afterUnd) {
        add(number);
        if (!pending.empty()) add(pending);
        pending.clear();
        afterNumber = false;
      } else {
        if (!pending.empty()) add(pending);
        pending = number;
        afterNumber = true;
      }
      rest.erase(0, number.size());
      afterUnd = false;
    } else if (afterNumber && rest.rfind("und", 0) == 0) {
      rest.erase(0, 3);
      afterUnd = true;
    } else {
      const int e = FindInList(rest, kNumberEndings);
      if (e < 0) return 0;
      if (e == kTimesEnding) {
        if (!pending.empty()) add(pending);
        pending = kNumberEndings[e];
      }
      break;
    }
  }
  if (!afterUnd && !pending.empty()) add(pending);
  return 1;
}

void ApplyGermanNumbers(WordRuleState& state) {
  if (state.services == nullptr) return;
  CPhrase& phrase = state.phrases.GetAt(state.i);
  std::string pieces;
  if (SplitGermanNumber(phrase.codes[0], pieces) == 0 || pieces.empty()) return;
  std::string collected;
  s_EntryLookup entry;
  size_t start = 0;
  while (start <= pieces.size()) {
    size_t end = pieces.find(kPieceSeparator, start);
    if (end == std::string::npos) end = pieces.size();
    std::string piece = pieces.substr(start, end - start);
    start = end + 1;
    if (piece.empty()) continue;
    state.services->LookupFirstEntry(piece, entry);
    if (CompareHeadwords(entry.source, piece) != 0) {
      piece = word_rules::WithOtherInitial(piece, 0);
      state.services->LookupFirstEntry(piece, entry);
      if (CompareHeadwords(entry.source, piece) != 0) return;
    }
    if (!collected.empty()) collected.push_back(' ');
    collected += entry.target;
  }
  phrase.AddVariant(collected, entry.score, entry.record, entry.type, entry.clen);
  phrase.fixed = 1;
}

void ApplySimilarWords(WordRuleState& state) {
  if (state.services == nullptr) return;
  CPhrase& phrase = state.phrases.GetAt(state.i);
  if (phrase.IsShortOrCapitalised() != 0 || state.phrases.HasSeparableApostropheS(phrase.codes[0]) != 0)
    return;
  BuildNextCodes(state, 3);
  WordServices& services = *state.services;
  const std::string word = phrase.codes[0];
  int n = 0;
  int auxiliaries = 0;
  auto below = [&] { return phrase.GetVariantCount() - auxiliaries < g_nVariantLimit; };
  const int codeCount = phrase.GetCodeCount();
  for (int m = 0; m < codeCount; ++m) {
    const std::string code = phrase.codes[m];
    const int size = static_cast<int>(code.size());
    if (size < 3) continue;
    int stem = GetStemLength(code);
    if (stem < 3) stem = std::min(3, size);
    std::string last;
    int length = size;
    do {
      const std::string prefix = code.substr(0, static_cast<size_t>(length));
      s_EntryLookup entry;
      services.LookupFirstEntry(prefix, entry);
      if (CompareHeadwords(entry.source, last) != 0 && word_rules::BeginsWithBytes(entry.source, prefix)) {
        bool accepted = false;
        while (word_rules::BeginsWithBytes(entry.source, prefix)) {
          if (CompareHeadwords(entry.source, last) != 0 && HaveSameStem(code, entry.source) != 0) {
            accepted = true;
            break;
          }
          services.LookupNextEntry(entry);
        }
        if (accepted) {
          last = entry.source;
          for (bool first = true;; first = false) {
            phrase.MarkPluralNoun(code, last);
            if (HasInnerAuxiliaryVerb(entry.target)) ++auxiliaries;
            if (first && entry.score < 1) entry.score = std::max(entry.score, WordSimilarity(word, prefix));
            phrase.AddVariant(entry.target, entry.score / 5 - n, entry.record, entry.type, entry.clen);
            ++n;
            if (!below() && Subjects(state).empty()) break;
            entry.score = WordSimilarity(word, prefix);
            services.LookupNextEntry(entry);
            if (!word_rules::BeginsWithBytes(entry.source, prefix) || HaveSameStem(code, entry.source) == 0) break;
          }
          for (const std::string& next : state.nextCodes) {
            const std::string t = last + next;
            s_EntryLookup probe;
            services.LookupFirstEntry(t, probe);
            if (probe.source.size() >= t.size() &&
                CompareWordsNoCase(t, probe.source, static_cast<int>(t.size()), 1) == 0) {
              if (m < CPhrase::kCodeCount) phrase.marks[m] = 1;
              phrase.AddCode(last);
              break;
            }
          }
        }
      }
      --length;
    } while (below() && length >= stem);
  }
}

void ApplyWordSplit(WordRuleState& state) {
  if (state.services == nullptr) return;
  CPhrase& phrase = state.phrases.GetAt(state.i);
  const std::string& code = phrase.codes[0];
  if (state.phrases.HasSeparableApostropheS(code) != 0) return;
  if (IsSplitCandidate(state.i, g_pszLangCode != nullptr ? g_pszLangCode : "", code) == 0) return;
  if (IsSourceLanguage("EN") && !IsReverseDirection()) {
    if (state.services->GetSplitOption() == 0) return;
    if (word_rules::BeginsLower(code, 0) && code.find('-') != std::string::npos) return;
  }
  WordSplit(state, false).Run();
}

void ApplyGermanSplit(WordRuleState& state) {
  if (state.services == nullptr) return;
  const std::string& code = state.phrases.GetAt(state.i).codes[0];
  if (IsSplitCandidate(state.i, g_pszLangCode != nullptr ? g_pszLangCode : "", code) == 0) return;
  WordSplit(state, true).Run();
}
