// Analysis and inflection of one target word.
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "2-foundation/czech_aspect.h"
#include "2-foundation/feature_set.h"
#include "2-foundation/gram_tags.h"
#include "2-foundation/letters.h"
#include "2-foundation/morphology.h"
#include "2-foundation/slovak_aspect.h"
#include "4-translation/phrase/engine_access.h"
#include "4-translation/phrase/synthesis/model_word_lists.h"
#include "4-translation/phrase/synthesis/possessive_endings.h"
#include "4-translation/phrase/synthesis/synthesis_text.h"
#include "4-translation/phrase/synthesis/target_sentence.h"
#include "4-translation/phrase/synthesis/target_word.h"
#include "4-translation/phrase/synthesis/word_analysis_memo.h"
#include "4-translation/phrase/text_util.h"

namespace {

constexpr size_t kMaxWordText = 30;
constexpr int kAnalysisBuffer = 1024;
// The verb whose forms "st�t se" takes.
constexpr std::string_view kBecomeModel = "nastat";

// Model words by class tag or pronoun letter, in the order they are tried.
struct ModelByClass {
  const char* mark;
  const char* model;
};
constexpr ModelByClass kTagModels[] = {{"#I", "m\xECsto"},
                                       {"#S", "stroj"},
                                       {"#A", "akce"},
                                       {"#M", "mu\x9E"},
                                       {"#H", "p\xE1n"},
                                       {"#O",
                                        "\x9E"
                                        "ena"},
                                       {"#K", "hrad"}};
constexpr ModelByClass kLetterModels[] = {{"T", "oni"}, {"I", "ono"}, {"H", "on"},
                                          {"O", "ona"}, {"W", "my"},  {"Y", "vy"}};
// Proper names of an English source by the first name letter of the class.
constexpr ModelByClass kNameModels[] = {{"B", "kost"},
                                        {"C",
                                         "ku\xF8"
                                         "e"},
                                        {"D", "staven\xED"},
                                        {"E",
                                         "mo\xF8"
                                         "e"},
                                        {"H", "p\xE1n"},
                                        {"K", "hrad"},
                                        {"M", "mu\x9E"},
                                        {"N", "akce"},
                                        {"O",
                                         "\x9E"
                                         "ena"},
                                        {"P", "p\xEDse\xF2"},
                                        {"S", "stroj"},
                                        {"T", "m\xECsto"}};

// Orders the first count forms by falling priority, forms of one priority
// keeping their order. An insertion sort: there are at most kMaxForms, and
// they nearly always come in falling priority already, so nothing moves and
// no buffer is made.
void SortFormsByPriority(std::vector<s_WrdForm>& forms, int count) {
  for (int i = 1; i < count; ++i) {
    if (forms[i].priority <= forms[i - 1].priority) continue;
    s_WrdForm moving = std::move(forms[i]);
    int k = i;
    for (; k > 0 && forms[k - 1].priority < moving.priority; --k) forms[k] = std::move(forms[k - 1]);
    forms[k] = std::move(moving);
  }
}

bool IsDictionaryRecord(int value) { return value > 0 || value == -154; }

// A whole number of 5 or more written in digits.
bool IsNumberFromFive(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  const std::string_view digits = text.substr(std::min(text.find_first_not_of('0'), text.size()));
  return digits.size() > 1 || (digits.size() == 1 && digits[0] >= '5');
}

// The features the forms are searched for: negation dropped, each verb value
// turned into the form the lexicon stores for its tense.
CFeatureSet WantedFeatures(const CFeatureSet& required) {
  CFeatureSet wanted;
  for (int i = 0; i < required.GetCount(); ++i) {
    uint32_t v = required.GetAt(i) & ~0x100u;
    if (v & feature::kVerb) {
      if (v & 0x4000000) {
        v = 0x800010;  // the future is the infinitive behind an auxiliary
      } else if (v & (0x2000000 | 0x10000000)) {
        v = (v & 0x7E00) | 0x10000010;
      } else if (v & 0x8000000) {
        v = (v & 0x38600) | 0x8000010;
      } else if (v & 0x800000) {
        v = 0x800010;
      } else if (v & 0x1000000) {
        v = (v & 0x38600) | 0x1000010;
      }
    }
    wanted.Add(v);
  }
  return wanted;
}

// A Czech or Slovak perfective verb has no future with "budu"/"budem": its
// present form is its future (koupím, kúpim: I will buy). Empty when the
// verb keeps its future.
CFeatureSet PresentForPerfectiveFuture(const CFeatureSet& required, const std::string& lemma) {
  CFeatureSet present;
  if (g_bReverseDirection || !required.HasBits(0x4000010)) return present;
  const std::string_view infinitive = TrimBlanks(lemma);
  if (!(g_bSlovakTarget ? IsPerfectiveSlovakVerb(infinitive) : IsPerfectiveCzechVerb(infinitive))) return present;
  for (int i = 0; i < required.GetCount(); ++i) {
    uint32_t v = required.GetAt(i);
    if ((v & feature::kVerb) && (v & 0x4000000)) v = (v & ~0x4000000u) | feature::kFinite;
    present.Add(v);
  }
  return present;
}

struct Auxiliary {
  uint32_t bits;
  const char* czech;
  const char* slovak;
};
constexpr Auxiliary kFutureAuxiliaries[] = {
    {0x4008210, "budu ", "budem "},    {0x4010210, "bude\x9A ", "bude\x9A "},
    {0x4020210, "bude ", "bude "},     {0x4008410, "budeme ", "budeme "},
    {0x4010410, "budete ", "budete "}, {0x4020410, "budou ", "bud\xFA "}};
constexpr Auxiliary kConditionalAuxiliaries[] = {
    {0x2008210, "bych ", "by som "},   {0x2010210, "bys ", "by si "},    {0x2020210, "by ", "by "},
    {0x2008410, "bychom ", "by sme "}, {0x2010410, "byste ", "by ste "}, {0x2020410, "by ", "by "}};
constexpr Auxiliary kPastAuxiliaries[] = {{0x10008210, "jsem ", "som "},
                                          {0x10010210, "jsi ", "si "},
                                          {0x10008410, "jsme ", "sme "},
                                          {0x10010410, "jste ", "ste "}};

template <size_t N>
void AppendAuxiliary(std::string& prefix, const CFeatureSet& required, const Auxiliary (&table)[N]) {
  for (const Auxiliary& aux : table) {
    if (required.HasBits(aux.bits)) {
      prefix += g_bSlovakTarget ? aux.slovak : aux.czech;
      return;
    }
  }
}

// Negated forms of "to be" that are written apart or irregularly.
struct NegatedForm {
  const char* joined;
  const char* written;
};
constexpr NegatedForm kSlovakNegated[] = {{"nesom", "nie som"}, {"nesi", "nie si"},
                                          {"neje", "nie je"},   {"nesme", "nie sme"},
                                          {"neste", "nie ste"}, {"nes\xFA", "nie s\xFA"}};
constexpr NegatedForm kCzechNegated[] = {{"neje", "nen\xED"}};

// The tag and the entries of one analysis line ("entries*tag*lemmas"); false
// for a line that cannot be taken apart.
bool SplitAnalysisLine(std::string_view line, std::string_view& entries, std::string_view& tag) {
  const size_t last = line.rfind('*');
  if (last == std::string_view::npos || last == 0) return false;
  const size_t previous = line.rfind('*', last - 1);
  if (previous == std::string_view::npos) return false;
  entries = line.substr(0, previous);
  tag = line.substr(previous + 1, last - previous - 1);
  return true;
}

// A noun the lexicon knows only as stored plural forms of another noun
// ("psi" of "pes", "děti" of "dítě", "přátelé" of "přítel"): that noun, the
// stored form its entries tag as the nominative singular. Empty when any
// reading is not such a stored plural: a word with a paradigm of its own
// declines by it.
std::string LemmaOfStoredPlural(std::string_view analysis, std::string_view word) {
  std::string lemma;
  size_t pos = 0;
  while (pos < analysis.size()) {
    size_t end = analysis.find('\n', pos);
    if (end == std::string_view::npos) end = analysis.size();
    const std::string_view line = analysis.substr(pos, end - pos);
    pos = end + 1;
    if (line.empty()) continue;
    std::string_view entries, tag;
    if (!SplitAnalysisLine(line, entries, tag)) return {};
    if (tag.size() < 3 || tag[0] != 'S' || tag[2] != 'p') return {};
    // Stored entries only: "form*tag" pairs, no stem with a paradigm number.
    std::string found;
    size_t at = 0;
    while (at < entries.size()) {
      const size_t star = entries.find('*', at);
      if (star == std::string_view::npos) return {};
      const std::string_view form = entries.substr(at, star - at);
      size_t next = entries.find('*', star + 1);
      if (next == std::string_view::npos) next = entries.size();
      const std::string_view formTag = entries.substr(star + 1, next - star - 1);
      if (form.empty() || form[0] == '-' || formTag.size() < 3 || formTag[0] != 'S') return {};
      if (formTag[1] == '1' && formTag[2] == 's' && form != word) found.assign(form);
      at = next + 1;
    }
    if (found.empty() || (!lemma.empty() && lemma != found)) return {};
    lemma = std::move(found);
  }
  return lemma;
}

// The short unstressed pronoun forms no preposition takes ("k tob\xEC",
// never "k ti").
bool IsPronounClitic(std::string_view form) {
  static constexpr std::string_view kClitics[] = {"mi", "ti", "mu", "ho", "t\xEC", "ma", "\235a", "si"};
  for (std::string_view clitic : kClitics) {
    if (form == clitic) return true;
  }
  return false;
}

// A third-person form made for the place after a preposition ("n\xECj",
// "ni", "nich"; Slovak "\xF2u").
bool IsPrepositionalPronounForm(std::string_view form) {
  return !form.empty() && (form[0] == 'n' || form[0] == '\xF2');
}

// The ending a pronoun after a preposition takes among the paradigm's
// endings for its case: the first prepositional form, else the first that
// is no clitic, else the paradigm's first.
std::string PrepositionalPronounEnding(std::string_view stem, const std::vector<std::string>& endings) {
  const std::string* stressed = nullptr;
  for (const std::string& ending : endings) {
    const std::string form = std::string(stem) + ending;
    if (IsPronounClitic(form)) continue;
    if (IsPrepositionalPronounForm(form)) return ending;
    if (stressed == nullptr) stressed = &ending;
  }
  if (stressed != nullptr) return *stressed;
  return endings.empty() ? std::string() : endings.front();
}

// The word is the personal pronoun the model names, or one of its forms
// ("jeho" of "on"): its output is a whole form of that pronoun.
bool IsFormOfPronounModel(std::string_view word, std::string_view model) {
  if (word == model) return true;
  return AnyAnalysisLine(word, [model](std::string_view line) {
    std::string_view entries, tag;
    return SplitAnalysisLine(line, entries, tag) && !tag.empty() && tag[0] == 'P' &&
           NamesBase(line.substr(line.rfind('*') + 1), model);
  });
}

}  // namespace

int CWrd::IsNotZadny() const {
  // Slovak says "�iadny".
  const std::string_view stem = g_bSlovakTarget ? std::string_view("\x9Eiadn")
                                                : std::string_view(
                                                      "\x9E\xE1"
                                                      "dn");
  return baseText.size() > stem.size() && LowerCopy(std::string_view(baseText).substr(0, stem.size())) == stem
             ? 0
             : 1;
}

void CWrd::Analyze(const CFeatureSet& phraseSet) {
  Analyze(phraseSet, owner != nullptr ? &EngineTargetSentence(owner).analyses : nullptr);
}

void CWrd::Analyze(const CFeatureSet& phraseSet, WordAnalysisMemo* memo) {
  if (analysed) return;
  if (memo != nullptr && memo->Restore(*this, phraseSet)) return;
  const bool ownPhraseFeatures = AnalyzeAfresh(phraseSet);
  if (memo != nullptr) memo->Keep(*this, ownPhraseFeatures);
}

bool CWrd::AnalyzeAfresh(const CFeatureSet& phraseSet) {
  analysed = 1;
  phraseFeatures = phraseSet;
  ownFeatures.RemoveAll();
  formCount = 0;

  char buffer[kAnalysisBuffer];
  // A model the classes name is chosen before the word is looked up: the
  // word's own analysis would not be read (a new word tagged with its
  // paradigm is searched for in vain).
  std::string model;
  bool pluralOnly = false;
  if (!g_bReverseDirection) model = ModelOfClasses();
  int firstLines = 0;
  if (model.empty()) {
    firstLines = AnalyzeWord(baseText, buffer, sizeof buffer);
    if (!g_bReverseDirection) model = ChooseModel(firstLines == 0, pluralOnly);
  }
  if (!model.empty()) {
    savedText = baseText;
    baseText = model.substr(0, kMaxWordText);
    modelText = baseText;
  } else {
    savedText.clear();
    modelText.clear();
  }

  std::string prefix;
  std::string analysedText = baseText;
  // Without a model the word is analysed as it stands: the first result holds.
  int lines = model.empty() ? firstLines : AnalyzeWord(analysedText, buffer, sizeof buffer);
  if (lines == 0 && baseText.size() >= 4 && StartsWithNoCase(baseText, "ne")) {
    prefix = "ne";
    analysedText = baseText.substr(2);
    lines = AnalyzeWord(analysedText, buffer, sizeof buffer);
  }
  if (lines == 0) buffer[0] = '\0';

  std::string_view result(buffer);
  size_t pos = 0;
  while (pos < result.size()) {
    size_t end = result.find('\n', pos);
    if (end == std::string_view::npos) end = result.size();
    const std::string_view line = result.substr(pos, end - pos);
    pos = end + 1;
    if (line.empty()) continue;
    const size_t last = line.rfind('*');
    const size_t previous =
        (last == std::string_view::npos || last == 0) ? std::string_view::npos : line.rfind('*', last - 1);
    // A line the reader cannot take apart ends the reading as it stands.
    if (previous == std::string_view::npos) return false;
    const std::string_view lemmas = line.substr(last + 1);
    std::string_view tag = line.substr(previous + 1, last - previous - 1);
    // "dveře" declined by "růže": the model's singular reading is read as
    // the plural the word only has.
    std::string pluralTag;
    if (pluralOnly && tag.size() > 2 && tag[0] == 'S' && tag[2] == 's') {
      pluralTag = tag;
      pluralTag[2] = 'p';
      tag = pluralTag;
    }
    const int priority = std::max(ScoreWordMatch(lemmas, analysedText), GetTagPriority(tag));
    AddForms(line.substr(0, previous), priority, tag, lemmas, prefix);
  }

  // A stored plural of another noun takes that noun's paradigm behind its
  // own forms, so its other cases are made too ("k psům", not "k psi").
  if (!g_bReverseDirection && !g_bSlovakTarget && model.empty() && prefix.empty() && formCount > 0)
    AddLemmaParadigm(LemmaOfStoredPlural(result, analysedText));

  SortFormsByPriority(forms, formCount);
  // A verb sense reads the lexicon's verb first where a noun has the same
  // lemma ("st�t": the state, to stand), or it would be declined as the noun.
  if (formCount > 0 && forms[0].features.HasBits(feature::kNoun) != 0 && HasClassLetter(classes, 'C') &&
      !HasParadigmTag(classes) && !beforeSe) {
    const std::string nounLemma = forms[0].text;
    const auto sameLemmaVerb = [&nounLemma](const s_WrdForm& form) {
      return form.features.HasBits(feature::kVerb) != 0 && form.text == nounLemma;
    };
    std::stable_partition(forms.begin(), forms.begin() + formCount, sameLemmaVerb);
  }
  // A verb sense of several words opening with a form of "b\xFDt" ("je
  // smaz\xE1n") reads it as the verb, not as the pronoun "je" spelled like it
  // (a one-word sense takes its class's defaults).
  if (opensSeveral && formCount > 0 && forms[0].features.HasBits(feature::kVerb) == 0 &&
      HasClassLetter(classes, 'C') && !HasParadigmTag(classes)) {
    const std::string_view be = g_bSlovakTarget ? "by\x9D" : "b\xFDt";
    const auto beForm = [be](const s_WrdForm& form) {
      return form.features.HasBits(feature::kVerb) != 0 && form.text == be;
    };
    std::stable_partition(forms.begin(), forms.begin() + formCount, beForm);
  }
  // A word before a case note is the preposition whose case it names
  // ("mimo (4.p.)"), not the noun spelled like it.
  if (beforeCaseNote && formCount > 0 && forms[0].features.HasBits(feature::kPreposition) == 0) {
    const auto preposition = [](const s_WrdForm& form) {
      return form.features.HasBits(feature::kPreposition) != 0;
    };
    std::stable_partition(forms.begin(), forms.begin() + formCount, preposition);
  }
  if (formCount > 0) {
    ownFeatures.RemoveAll();
    if (forms[0].priority >= 1000) ownFeatures = forms[0].features;
  } else if (IsNumberFromFive(baseText)) {
    ownFeatures.Add(feature::kNumeral);
  }
  bool ownPhraseFeatures = false;
  if (EndsWith(baseText, "t") && Contains(sourceTags, "SG3")) {
    ownFeatures.RemoveAll();
    ownFeatures.Add(0x8020210);
    phraseFeatures.RemoveAll();
    phraseFeatures.Add(0x8020210);
    ownPhraseFeatures = true;
  }
  if (ownFeatures.GetCount() == 0) ownFeatures.Add(0);
  return ownPhraseFeatures;
}

void CWrd::AddLemmaParadigm(const std::string& lemma) {
  if (lemma.empty()) return;
  char buffer[kAnalysisBuffer];
  if (AnalyzeWord(lemma, buffer, sizeof buffer) == 0) return;
  int lowest = forms[0].priority;
  for (int i = 1; i < formCount; ++i) lowest = std::min(lowest, forms[i].priority);
  const std::string_view result(buffer);
  size_t pos = 0;
  while (pos < result.size() && formCount < kMaxForms) {
    size_t end = result.find('\n', pos);
    if (end == std::string_view::npos) end = result.size();
    const std::string_view line = result.substr(pos, end - pos);
    pos = end + 1;
    std::string_view entries, tag;
    if (line.empty() || !SplitAnalysisLine(line, entries, tag)) continue;
    const int first = formCount;
    AddForms(entries, 1000, tag, line.substr(line.rfind('*') + 1), {});
    // Only the paradigm's stems are kept, below the word's own forms: the
    // lemma's stored singulars would stand for the plural word.
    int kept = first;
    for (int i = first; i < formCount; ++i) {
      if (forms[i].paradigm < 0) continue;
      if (kept != i) std::swap(forms[kept], forms[i]);
      forms[kept].priority = --lowest;
      ++kept;
    }
    formCount = kept;
  }
}

std::string CWrd::ModelOfClasses() const {
  // Deverbal nouns in "-ní"/"-tí" of a Czech target.
  if (!g_bSlovakTarget && Contains(classes, "A") && !Contains(sourceWord, " ") &&
      (!(flags & 1) || (flags & 4)) && baseText.size() > 3 && EndsWith(baseText, "\xED") &&
      baseText != "pan\xED" && (EndsWith(baseText, "ut\xED") || EndsWith(baseText, "n\xED"))) {
    return "kamen\xED";
  }
  // "st�t se" (to become, to happen) is conjugated as "nastat" ("stal se",
  // "stane se"), not as "st�t" (to stand: "st�l", "stoj�"), and not
  // declined as the noun "st�t" ("st�tu se").
  if (!g_bSlovakTarget && beforeSe && (IsSourceLanguage("RU") || IsSourceLanguage("EN")) &&
      baseText == "st\xE1t" && HasClassLetter(classes, 'C'))
    return std::string(kBecomeModel);
  // Paradigm tags are whole "#X" tokens; only a letter outside them names a
  // pronoun, so a name tagged "#T" is not declined like "oni".
  for (const ModelByClass& m : kTagModels) {
    if (Contains(classes, m.mark)) return m.model;
  }
  for (const ModelByClass& m : kLetterModels) {
    if (HasClassLetter(classes, m.mark[0])) return m.model;
  }
  return {};
}

std::string CWrd::ChooseModel(bool unknown, bool& pluralOnly) {
  pluralOnly = false;
  std::string text;
  if (IsDictionaryRecord(value)) {
    short number = 0;
    // Only a found entry names a model: a walk that failed the class filter
    // or a list that is not ready leaves text that is no answer.
    if (IsListHit(LookupNumberListCurrent(owner, baseText, classes, text, number)) && !text.empty()) {
      // Only where the model's dictionary form ends as the word does
      // (dveře by růže) does its singular reading stand for the word's
      // plural; "peníze" by "stroj" takes the plural from the ending.
      pluralOnly = number == 2 && !baseText.empty() && text.back() == baseText.back();
      return text;
    }
  }
  // Possessive adjectives; a surname from the names table ending in "in" is
  // a name, not a possessive.
  if (baseText.size() > 2 &&
      (EndsWith(baseText, "\xF9v") ||
       (EndsWith(baseText, "in") && ((value < 1 && value != -154) || Contains(classes, "B"))))) {
    flags |= 8;
    return "mlad\xFD";
  }
  // An adjective in "-ý" the lexicon lacks (a passive adjective made by
  // rule, "stažený") declines as "mladý".
  if (unknown && classes == "B" && baseText.size() > 3 && EndsWith(baseText, "\xFD")) return "mlad\xFD";
  if (IsDictionaryRecord(value) && unknown) {
    if (IsListHit(LookupEndingListCurrent(owner, baseText, classes, text)) && !text.empty()) return text;
  }
  // A comparative or superlative declines as a soft adjective. The Slovak
  // lexicon holds the degrees of its adjectives, so there only one it lacks
  // takes a model, and a Slovak one ("v\xE4\xE8\x9A\xED").
  if (baseText.size() > 4 && (EndsWith(baseText, "\xECj\x9A\xED") || EndsWith(baseText, "ej\x9A\xED"))) {
    if (!g_bSlovakTarget) return "vedlej\x9A\xED";
    if (unknown) return "v\xE4\xE8\x9A\xED";
  }
  if (IsSourceLanguage("EN") && sourceTags.empty() && sourceWord.size() > 1 &&
      IsUpperLetter(static_cast<unsigned char>(sourceWord[0]), 0) && HasParadigmTag(classes)) {
    const size_t at = classes.find_first_of("OHMKNSDPBTEC");
    if (at != std::string::npos) {
      for (const ModelByClass& m : kNameModels) {
        if (m.mark[0] == classes[at]) return m.model;
      }
    }
  }
  return {};
}

void CWrd::Inflect(const CFeatureSet& asked, const CFeatureSet& phraseSet) {
  const bool inflectable = fixed == 0 || fixed == -1;
  if (inflectable && asked.GetCount() > 0) output.clear();
  if (Contains(sourceForm, "}") || !inflectable || asked.GetCount() == 0) return;
  if (!analysed) Analyze(phraseSet);
  if (ownFeatures.GetCount() == 1 && ownFeatures.GetAt(0) == 0) return;

  const bool capital = !baseText.empty() && IsUpperLetter(static_cast<unsigned char>(baseText[0]), 0);
  const CFeatureSet perfectiveFuture = PresentForPerfectiveFuture(asked, baseText);
  const CFeatureSet& required = perfectiveFuture.GetCount() > 0 ? perfectiveFuture : asked;
  const CFeatureSet wanted = WantedFeatures(required);
  // A word of the names table or a tagged name is only written by its model.
  const bool mayCopy = value >= 1 || !HasNameLetter(classes);
  // A pronoun the dictionary wrote in one case ("m\xEC") declines by its
  // lemma after a preposition, which may ask for another ("ke mn\xEC").
  if (afterPreposition && formCount > 0 && forms[0].features.HasBits(feature::kPronoun)) {
    const bool storedOnly = std::all_of(forms.begin(), forms.begin() + formCount,
                                        [](const s_WrdForm& form) { return form.paradigm < 0; });
    if (storedOnly && forms[0].text != baseText) AddLemmaParadigm(forms[0].text);
  }
  bool decided = false;
  for (int i = 0; i < formCount && !decided; ++i) {
    const s_WrdForm& entry = forms[i];
    const bool matches = entry.features.MatchesAny(wanted) != 0;
    if (entry.paradigm >= 0 && matches) {
      decided = true;
      if ((HasParadigmTag(classes) && kind != 2) || !mayCopy) break;
      const bool negative = entry.features.HasBits(0x100) != 0;
      output = negative ? baseText.substr(std::min<size_t>(2, baseText.size())) : baseText;
    } else if (entry.paradigm == -1 && matches) {
      decided = true;
      if ((HasParadigmTag(classes) && kind == 2) || !mayCopy) break;
      output = entry.form;
    } else if (entry.paradigm >= 0) {
      char ending[10];
      const auto paradigm = static_cast<int16_t>(entry.paradigm);
      const int16_t found = owner != nullptr ? EngineTargetSentence(owner).endings.FormForFeatures(
                                                   paradigm, required, ending, sizeof ending)
                                             : GetFormForFeatures(paradigm, required, ending, sizeof ending);
      if (!found) continue;
      decided = true;
      if (entry.form.size() + std::strlen(ending) > kMaxWordText) break;
      output = entry.form + ending;
      if (afterPreposition && entry.features.HasBits(feature::kPronoun)) {
        output =
            entry.form + PrepositionalPronounEnding(
                             entry.form, GetFormsForFeatures(static_cast<int16_t>(entry.paradigm), required));
      }
    } else {
      continue;
    }
    TransferEnding();
    AddAuxiliaries(required, entry.features);
  }
  if (decided && capital && !output.empty()) {
    output[0] = static_cast<char>(ToUpperLetter(static_cast<unsigned char>(output[0]), 0));
  }
}

void CWrd::TransferEnding() {
  if (savedText.empty()) return;
  if ((flags & 8) && savedText.size() > 2) {
    const std::string_view stem = std::string_view(savedText).substr(0, savedText.size() - 2);
    const std::string_view oldEnding = std::string_view(savedText).substr(savedText.size() - 2);
    const uint32_t adjective = feature::kAdjective;
    std::string_view ending =
        PossessiveEnding(oldEnding, agreement.GetNumber(adjective), agreement.GetGender(adjective),
                         agreement.GetCase(adjective), output);
    if (ending.empty()) ending = oldEnding;
    std::string result(stem);
    result += ending;
    output = std::move(result);
    return;
  }
  if (formCount == 0 || output.empty()) {
    output.clear();
    return;
  }
  // After a preposition the pronoun's form is whole; elsewhere the word
  // keeps the case the dictionary wrote it in.
  if (afterPreposition && forms[0].features.HasBits(feature::kPronoun) &&
      IsFormOfPronounModel(savedText, modelText))
    return;
  // "nastal", "nastane" without the prefix; the infinitive stays "st�t".
  if (modelText == kBecomeModel && output.size() > 2 && output.starts_with("na")) {
    output = output == kBecomeModel ? savedText : output.substr(2);
    return;
  }
  std::string result = savedText;
  const size_t stemLength = forms[0].form.size();
  const size_t modelLength = modelText.size();
  if (stemLength < modelLength && result.size() >= modelLength - stemLength) {
    result.resize(result.size() - (modelLength - stemLength));
  }
  if (stemLength < output.size()) result.append(output, stemLength, std::string::npos);
  output = std::move(result);
}

void CWrd::AddAuxiliaries(const CFeatureSet& required, const CFeatureSet& formFeatures) {
  std::string prefix;
  if (required.HasBits(0x4000010)) {
    if (required.HasBits(0x100)) prefix = "ne";
    if (fixed == 0) AppendAuxiliary(prefix, required, kFutureAuxiliaries);
    if (output == (g_bSlovakTarget ? "by\x9D" : "b\xFDt")) output.clear();
  } else if (required.HasBits(0x2000010)) {
    if (fixed == 0) AppendAuxiliary(prefix, required, kConditionalAuxiliaries);
    if (required.HasBits(0x100)) prefix += "ne";
  } else if (required.HasBits(0x10000010)) {
    // A German participle's auxiliary is a word of its own ("habe" ->
    // "jsem"); an English "did" or "have" before the verb is left blank.
    if ((!Contains(classes, "'") || IsSourceLanguage("EN")) && fixed == 0)
      AppendAuxiliary(prefix, required, kPastAuxiliaries);
    if (required.HasBits(0x100)) prefix += "ne";
  } else if (required.HasBits(0x110) || required.HasBits(0x102) || formFeatures.HasBits(0x100)) {
    prefix = "ne";
  }
  // No length limit here: a long negated form keeps its "ne".
  if (Contains(classes, "'") && Contains(TrimBlanks(output), " ")) return;
  bool join = true;
  if ((prefix == "ne" || EndsWith(prefix, " ne")) && output.size() > 4 && StartsWithNoCase(output, "ne")) {
    const std::string lowered = LowerCopy(output);
    const bool keepsPrefix = StartsWith(lowered, "nech") && !StartsWith(lowered, "nechy");
    if (!keepsPrefix) {
      // Negative already: no second "ne".
      if (prefix.size() > 2) {
        prefix.resize(prefix.size() - 2);
      } else {
        join = false;
      }
    }
  }
  if (join) output.insert(0, prefix);
  // Only a "ne" joined here makes these forms; the same text written by the
  // lexicon is another word (Slovak "nesú", they carry).
  if (!join || !EndsWith(prefix, "ne")) return;
  if (g_bSlovakTarget) {
    for (const NegatedForm& form : kSlovakNegated) {
      if (output == form.joined) output = form.written;
    }
  } else {
    for (const NegatedForm& form : kCzechNegated) {
      if (output == form.joined) output = form.written;
    }
  }
}
