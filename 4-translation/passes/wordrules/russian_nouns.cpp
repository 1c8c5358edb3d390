#include <algorithm>
#include <string>
#include <string_view>

#include "2-foundation/feature_set.h"
#include "2-foundation/letters.h"
#include "4-translation/passes/lookup/language_guard.h"
#include "4-translation/passes/wordrules/czech_nouns.h"
#include "4-translation/passes/wordrules/russian_letters.h"
#include "4-translation/passes/wordrules/word_rules.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

// Code page 1251.
constexpr char kYo = '\xB8';  // "ё"
constexpr char kYe = '\xE5';  // "е"

std::string LowerPlain(std::string word) {
  for (char& c : word) c = static_cast<char>(ToLowerLetter(static_cast<unsigned char>(c), 1));
  std::replace(word.begin(), word.end(), kYo, kYe);
  return word;
}

// The endings only the plural has, whatever the noun's gender: "-ами",
// "-ями" (instrumental), "-ах", "-ях" (locative), "-ам", "-ям" (dative),
// "-ов", "-ев" (genitive).
constexpr std::string_view kPluralEndings[] = {"\xE0\xEC\xE8", "\xFF\xEC\xE8", "\xE0\xF5", "\xFF\xF5",
                                               "\xE0\xEC",     "\xFF\xEC",     "\xEE\xE2", "\xE5\xE2"};

bool HasSenseClass(const CPhrase& phrase, char letter) {
  return phrase.GetVariantCount() > 0 && phrase.ReadVariant(0).classes.find(letter) != std::string::npos;
}

// Whether the word before phrase i, past adjectives, is a noun.
bool FollowsNoun(const CPhraseArray& phrases, int i) {
  int k = i - 1;
  while (k >= 0 && HasSenseClass(phrases.GetAt(k), 'B') && !HasSenseClass(phrases.GetAt(k), 'A')) --k;
  return k >= 0 && phrases.GetAt(k).fixed == 0 && HasSenseClass(phrases.GetAt(k), 'A');
}

// Whether a preposition comes right before phrase i, past adjectives: it
// gives the noun its case.
bool RussianNounFollowsPreposition(const CPhraseArray& phrases, int i) {
  int k = i - 1;
  while (k >= 0 && HasSenseClass(phrases.GetAt(k), 'B') && !HasSenseClass(phrases.GetAt(k), 'A')) --k;
  if (k < 0) return false;
  const CPhrase& before = phrases.GetAt(k);
  if (before.features.HasBits(feature::kPreposition)) return true;
  const std::string classes = before.GetVariantCount() > 0 ? before.ReadVariant(0).classes : std::string();
  return !classes.empty() && classes[0] >= '1' && classes[0] <= '7';
}

// Whether one of `words` comes right before phrase i, past adjectives.
template <size_t N>
bool FollowsOneOf(const CPhraseArray& phrases, int i, const std::string_view (&words)[N]) {
  int k = i - 1;
  while (k >= 0 && HasSenseClass(phrases.GetAt(k), 'B') && !HasSenseClass(phrases.GetAt(k), 'A')) --k;
  if (k < 0) return false;
  const std::string word = LowerPlain(phrases.GetAt(k).codes[0]);
  return std::find(std::begin(words), std::end(words), word) != std::end(words);
}

// "два", "две", "три", "четыре", "оба", "обе": their noun is a genitive singular.
constexpr std::string_view kTwoToFour[] = {"\xE4\xE2\xE0", "\xE4\xE2\xE5",
                                           "\xF2\xF0\xE8", "\xF7\xE5\xF2\xFB\xF0\xE5",
                                           "\xEE\xE1\xE0", "\xEE\xE1\xE5"};

// The genitives of "два", "три", "четыре" and "несколько": their noun is a
// genitive too ("двух файлов": "dvou souborů").
constexpr std::string_view kNumeralGenitives[] = {"\xE4\xE2\xF3\xF5", "\xF2\xF0\xE5\xF5",
                                                  "\xF7\xE5\xF2\xFB\xF0\xE5\xF5",
                                                  "\xED\xE5\xF1\xEA\xEE\xEB\xFC\xEA\xE8\xF5"};

// The words that count a genitive plural, as numbers of five and more do
// ("пять файлов", "много файлов", "больше разделов"): Czech counts in the
// genitive plural too ("pět souborů", "mnoho souborů", "více oddílů").
constexpr std::string_view kCountingWords[] = {
    "\xEF\xFF\xF2\xFC",                      // пять
    "\xF8\xE5\xF1\xF2\xFC",                  // шесть
    "\xF1\xE5\xEC\xFC",                      // семь
    "\xE2\xEE\xF1\xE5\xEC\xFC",              // восемь
    "\xE4\xE5\xE2\xFF\xF2\xFC",              // девять
    "\xE4\xE5\xF1\xFF\xF2\xFC",              // десять
    "\xEC\xED\xEE\xE3\xEE",                  // много
    "\xEC\xE0\xEB\xEE",                      // мало
    "\xED\xE5\xF1\xEA\xEE\xEB\xFC\xEA\xEE",  // несколько
    "\xF1\xEA\xEE\xEB\xFC\xEA\xEE",          // сколько
    "\xF1\xF2\xEE\xEB\xFC\xEA\xEE",          // столько
    "\xE1\xEE\xEB\xFC\xF8\xE5",              // больше
    "\xEC\xE5\xED\xFC\xF8\xE5",              // меньше
};

// Whether a number in digits or a counting word comes right before
// phrase i, past adjectives.
bool FollowsCount(const CPhraseArray& phrases, int i) {
  int k = i - 1;
  while (k >= 0 && HasSenseClass(phrases.GetAt(k), 'B') && !HasSenseClass(phrases.GetAt(k), 'A')) --k;
  if (k < 0) return false;
  const std::string word = LowerPlain(phrases.GetAt(k).codes[0]);
  if (!word.empty() && std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return true;
  return std::find(std::begin(kCountingWords), std::end(kCountingWords), word) != std::end(kCountingWords);
}

// Whether "нет" comes right before phrase i, past adjectives.
bool FollowsNet(const CPhraseArray& phrases, int i) {
  int k = i - 1;
  while (k >= 0 && HasSenseClass(phrases.GetAt(k), 'B') && !HasSenseClass(phrases.GetAt(k), 'A')) --k;
  return k >= 0 && LowerPlain(phrases.GetAt(k).codes[0]) == "\xED\xE5\xF2";
}

// Whether the word before phrase i, past adjectives, is a reflexive verb
// form ("ожидается", "открылось"): such a verb takes no object, so a noun
// in its lemma's form after it is its subject.
bool FollowsReflexiveVerb(const CPhraseArray& phrases, int i) {
  int k = i - 1;
  while (k >= 0 && HasSenseClass(phrases.GetAt(k), 'B') && !HasSenseClass(phrases.GetAt(k), 'A')) --k;
  if (k < 0 || phrases.GetAt(k).features.HasBits(feature::kVerb) == 0) return false;
  const std::string verb = LowerPlain(phrases.GetAt(k).codes[0]);
  return verb.size() > 4 && (verb.ends_with("\xF1\xFF") || verb.ends_with("\xF1\xFC"));  // "-ся", "-сь"
}

// Whether the word before phrase i, past adjectives, is a gerund the
// gerund rule made a verbal noun ("po otevření"): its object is the noun's
// genitive.
bool FollowsGerundNoun(const CPhraseArray& phrases, int i) {
  int k = i - 1;
  while (k >= 0 && HasSenseClass(phrases.GetAt(k), 'B') && !HasSenseClass(phrases.GetAt(k), 'A')) --k;
  if (k < 0) return false;
  const CPhrase& gerund = phrases.GetAt(k);
  return gerund.fixed != 0 && HasSenseClass(gerund, 'A') && RussianGerundOf(gerund.codes[0]) != RussianGerund::kNone &&
         IsRussianInfinitive(gerund.headword);
}

// The verbs whose predicate noun is in the instrumental, in Czech too:
// "стать", "становиться", "являться" ("стал учителем": "stal se
// učitelem").
constexpr std::string_view kLinkingVerbs[] = {"\xF1\xF2\xE0\xF2\xFC",
                                              "\xF1\xF2\xE0\xED\xEE\xE2\xE8\xF2\xFC\xF1\xFF",
                                              "\xFF\xE2\xEB\xFF\xF2\xFC\xF1\xFF"};
// "считаться": Czech says its predicate with "za" and the accusative
// ("считается ошибкой": "považuje se za chybu").
constexpr std::string_view kConsiderVerbs[] = {"\xF1\xF7\xE8\xF2\xE0\xF2\xFC\xF1\xFF"};

// Whether a form of one of `verbs` comes right before phrase i, past
// adjectives.
template <size_t N>
bool FollowsVerbOf(const CPhraseArray& phrases, int i, const std::string_view (&verbs)[N]) {
  int k = i - 1;
  while (k >= 0 && HasSenseClass(phrases.GetAt(k), 'B') && !HasSenseClass(phrases.GetAt(k), 'A')) --k;
  if (k < 0 || phrases.GetAt(k).features.HasBits(feature::kVerb) == 0) return false;
  for (const std::string& code : phrases.GetAt(k).codes)
    if (std::find(std::begin(verbs), std::end(verbs), LowerPlain(code)) != std::end(verbs)) return true;
  return false;
}

// Whether the form ends in "-ы" or "-и" where its lemma has another
// ending: a feminine's or a soft masculine's nominative plural ("ошибки",
// "пользователи") as well as a singular's genitive or dative.
bool EndsInPluralYOrI(const std::string& form, const std::string& lemma) {
  const std::string word = LowerPlain(form);
  const std::string base = LowerPlain(lemma);
  if (base.size() < 2 || word.size() != base.size() || word == base) return false;
  const char last = base.back();
  if (last != '\xE0' && last != '\xFF' && last != '\xFC') return false;  // "-а", "-я", "-ь"
  return word.compare(0, base.size() - 1, base, 0, base.size() - 1) == 0 &&
         (word.back() == '\xFB' || word.back() == '\xE8');
}

// Whether the form ends in "-а" or "-я" where its lemma, a neuter, ends in
// "-о" or "-е": the nominative plural ("окна", "сообщения") as well as the
// genitive singular.
bool EndsInNeuterPluralAOrYa(const std::string& form, const std::string& lemma) {
  const std::string word = LowerPlain(form);
  const std::string base = LowerPlain(lemma);
  if (base.size() < 3 || word.size() != base.size() || word == base) return false;
  const char last = base.back();
  if (last != '\xEE' && last != '\xE5') return false;  // "-о", "-е"
  return word.compare(0, base.size() - 1, base, 0, base.size() - 1) == 0 &&
         (word.back() == '\xE0' || word.back() == '\xFF');
}

// Whether the form ends in "-ые", an adjective's plural, as a noun declined
// like an adjective keeps it ("данные"); "-ие" is also the singular of
// neuters ("значение").
bool EndsInAdjectivalPlural(const std::string& form) {
  const std::string word = LowerPlain(form);
  return word.size() > 4 && word.ends_with("\xFB\xE5");
}

// Whether phrase i is followed, past "не", by a verb or a short form whose
// ending says the plural ("стоят", "были", "загружены"): a noun of ambiguous
// form right before it is its subject, in the nominative plural.
bool BeforePluralVerb(const CPhraseArray& phrases, int i) {
  int k = i + 1;
  if (k < phrases.GetSize() && LowerPlain(phrases.GetAt(k).codes[0]) == "\xED\xE5") ++k;
  if (k >= phrases.GetSize()) return false;
  const CPhrase& verb = phrases.GetAt(k);
  // A short participle or adjective as the predicate ("загружены", "пусты").
  for (size_t n = 1; n < verb.codes.size(); ++n)
    if (RussianShortFormAgreement(verb.codes[0], verb.codes[n]) == feature::kPlural) return true;
  if (verb.features.HasBits(feature::kVerb) == 0 || HasSenseClass(verb, 'A')) return false;
  return RussianPastAgreement(verb.codes[0]) == feature::kPlural ||
         RussianPresentThirdPerson(verb.codes[0]) == feature::kPlural;
}

// "дома" after a verb of being or staying ("был дома", "работает дома") is
// the adverb "at home", not the genitive of "дом" or its plural.
constexpr std::string_view kAtHome = "\xE4\xEE\xEC\xE0";  // "дома"
// "быть" with its past and future forms, and verbs of staying.
constexpr std::string_view kVerbsOfStaying[] = {
    "\xE1\xFB\xEB",                              // был
    "\xE1\xFB\xEB\xE0",                          // была
    "\xE1\xFB\xEB\xEE",                          // было
    "\xE1\xFB\xEB\xE8",                          // были
    "\xE1\xFB\xF2\xFC",                          // быть
    "\xE1\xF3\xE4\xE5\xF2",                      // будет
    "\xE1\xF3\xE4\xF3",                          // буду
    "\xE1\xF3\xE4\xE5\xEC",                      // будем
    "\xE1\xF3\xE4\xF3\xF2",                      // будут
    "\xE6\xE8\xF2\xFC",                          // жить
    "\xED\xE0\xF5\xEE\xE4\xE8\xF2\xFC\xF1\xFF",  // находиться
    "\xEE\xF1\xF2\xE0\xE2\xE0\xF2\xFC\xF1\xFF",  // оставаться
    "\xEE\xF1\xF2\xE0\xF2\xFC\xF1\xFF",          // остаться
    "\xF0\xE0\xE1\xEE\xF2\xE0\xF2\xFC",          // работать
    "\xF1\xE8\xE4\xE5\xF2\xFC",                  // сидеть
};

bool FollowsVerbOfStaying(const CPhraseArray& phrases, int i) {
  if (i == 0) return false;
  const CPhrase& verb = phrases.GetAt(i - 1);
  for (int k = 0; k < verb.GetCodeCount(); ++k) {
    const std::string code = LowerPlain(verb.codes[k]);
    if (std::find(std::begin(kVerbsOfStaying), std::end(kVerbsOfStaying), code) != std::end(kVerbsOfStaying))
      return true;
  }
  return false;
}

}  // namespace

bool IsRussianPluralNoun(const std::string& form, const std::string& lemma) {
  const std::string word = LowerPlain(form);
  const std::string base = LowerPlain(lemma);
  if (base.size() < 2 || word == base) return false;
  const char last = base.back();
  // The stem the endings follow: the lemma without its vowel, "ь" or "й".
  const std::string stem = IsRussianConsonant(last) ? base : base.substr(0, base.size() - 1);
  if (!word.starts_with(stem) || word.size() <= stem.size()) return false;
  const std::string_view ending = std::string_view(word).substr(stem.size());
  for (std::string_view plural : kPluralEndings)
    if (ending == plural) return true;
  // "-ы", "-и" after a masculine consonant ("файлы", "ключи", "случаи"): the
  // genitive singular of such nouns is "-а"; a feminine's "-ы" may be either.
  if ((ending == "\xFB" || ending == "\xE8") && (IsRussianConsonant(last) || last == '\xE9')) return true;
  // The genitive plural "-ий" of "-ие", "-ия" ("значений", "версий").
  return base.size() > 3 && base[base.size() - 2] == '\xE8' && ending == "\xE9";
}

uint32_t RussianGenitiveNumber(const std::string& form, const std::string& lemma) {
  const std::string word = LowerPlain(form);
  const std::string base = LowerPlain(lemma);
  if (base.size() < 2 || word == base) return 0;
  const char last = base.back();
  // A noun declined as an adjective ("переменная": "переменной", "переменных").
  if (base.size() > 4 && base.ends_with("\xE0\xFF") && word.size() == base.size() &&
      word.compare(0, base.size() - 2, base, 0, base.size() - 2) == 0) {
    if (word.ends_with("\xEE\xE9")) return feature::kSingular;                              // "-ой"
    if (word.ends_with("\xFB\xF5") || word.ends_with("\xE8\xF5")) return feature::kPlural;  // "-ых", "-их"
  }
  // One declined as an adjective's plural ("данные": "данных").
  if (base.size() > 4 && (base.ends_with("\xFB\xE5") || base.ends_with("\xE8\xE5")) &&
      word.size() == base.size() && word.compare(0, base.size() - 1, base, 0, base.size() - 1) == 0 &&
      word.back() == '\xF5')
    return feature::kPlural;
  const std::string stem = IsRussianConsonant(last) ? base : base.substr(0, base.size() - 1);
  // The bare stem of a noun in "-а" or "-о" ("строк", "слов"), with "о" or
  // "е" put between its last two consonants ("ошибок", "окон").
  if ((last == '\xE0' || last == '\xEE') && stem.size() >= 3 && IsRussianConsonant(stem.back())) {
    if (word == stem) return feature::kPlural;
    const size_t before = stem.size() - 1;
    if (word.size() == stem.size() + 1 && IsRussianConsonant(stem[before - 1]) &&
        word.compare(0, before, stem, 0, before) == 0 && (word[before] == '\xEE' || word[before] == '\xE5') &&
        word.back() == stem.back())
      return feature::kPlural;
  }
  if (!word.starts_with(stem) || word.size() <= stem.size()) return 0;
  const std::string_view ending = std::string_view(word).substr(stem.size());
  // "-ов", "-ев" ("файлов", "случаев"), and "-ий" of "-ие", "-ия" ("версий").
  if (ending == "\xEE\xE2" || ending == "\xE5\xE2") return feature::kPlural;
  if (base.size() > 3 && base[base.size() - 2] == '\xE8' && ending == "\xE9") return feature::kPlural;
  // "-а", "-я" of a masculine or neuter noun ("файла", "устройства"); "-ы",
  // "-и" of a noun in "-а", "-я" ("системы", "версии").
  const bool masculineOrNeuter = IsRussianConsonant(last) || last == '\xE9' || last == '\xEE' || last == '\xE5';
  if (masculineOrNeuter && (ending == "\xE0" || ending == "\xFF")) return feature::kSingular;
  if ((last == '\xE0' || last == '\xFF') && (ending == "\xFB" || ending == "\xE8")) return feature::kSingular;
  // A noun in "-ь": "-ей" is the genitive plural of both genders
  // ("пользователей", "записей"), "-я" a masculine's genitive ("словаря"),
  // "-и" a feminine's ("записи"; a masculine's "-и" is no genitive, but no
  // noun takes a nominative plural right after it).
  if (last == '\xFC') {
    if (ending == "\xE5\xE9") return feature::kPlural;
    if (ending == "\xFF" || ending == "\xE8") return feature::kSingular;
  }
  return 0;
}

uint32_t RussianInstrumentalNumber(const std::string& form, const std::string& lemma) {
  const std::string word = LowerPlain(form);
  const std::string base = LowerPlain(lemma);
  if (word.size() < 4 || word == base || word.compare(0, 2, base, 0, 2) != 0) return 0;
  // "-ами", "-ями"; "-ом", "-ем", "-ой", "-ей", "-ью".
  if (word.ends_with("\xE0\xEC\xE8") || word.ends_with("\xFF\xEC\xE8")) return feature::kPlural;
  static constexpr std::string_view kSingularEndings[] = {"\xEE\xEC", "\xE5\xEC", "\xEE\xE9", "\xE5\xE9",
                                                          "\xFC\xFE"};
  for (std::string_view ending : kSingularEndings)
    if (word.ends_with(ending)) return feature::kSingular;
  return 0;
}

uint32_t RussianDativeNumber(const std::string& form, const std::string& lemma) {
  const std::string word = LowerPlain(form);
  const std::string base = LowerPlain(lemma);
  if (base.size() < 2 || word == base) return 0;
  const char last = base.back();
  const std::string stem = IsRussianConsonant(last) ? base : base.substr(0, base.size() - 1);
  if (!word.starts_with(stem) || word.size() <= stem.size()) return 0;
  const std::string_view ending = std::string_view(word).substr(stem.size());
  // "-ам", "-ям": the plural's dative in every gender.
  if (ending == "\xE0\xEC" || ending == "\xFF\xEC") return feature::kPlural;
  // "-у", "-ю" of a masculine or a neuter ("файлу", "пользователю",
  // "сообщению"); of a noun in "-а", "-я" they are the accusative.
  const bool masculineOrNeuter =
      IsRussianConsonant(last) || last == '\xE9' || last == '\xFC' || last == '\xEE' || last == '\xE5';
  if (masculineOrNeuter && (ending == "\xF3" || ending == "\xFE")) return feature::kSingular;
  return 0;
}

bool IsRussianNominativeOnly(const std::string& form, const std::string& lemma) {
  const std::string word = LowerPlain(form);
  // "-а", "-я": the accusative of these nouns is "-у", "-ю".
  return word.size() > 2 && word == LowerPlain(lemma) && (word.back() == '\xE0' || word.back() == '\xFF');
}

// Czech takes a noun's number from the Russian noun's ending: the lexicon
// reads every form to its lemma and keeps no number.
void ApplyRussianNounNumber(WordRuleState& state) {
  if (IsReverseDirection() || !IsSourceLanguage("RU")) return;
  CPhrase& noun = state.phrases.GetAt(state.i);
  if (noun.fixed != 0 || noun.targetFeatures.GetCount() != 0 || noun.GetVariantCount() == 0 ||
      noun.ReadVariant(0).classes.find('A') == std::string::npos)
    return;
  // A genitive right after a noun, adjectives between ("список плохих
  // блоков": "seznam špatných bloků"): Czech writes it so too.
  const uint32_t genitive = RussianGenitiveNumber(noun.codes[0], noun.headword);
  const uint32_t instrumental = RussianInstrumentalNumber(noun.codes[0], noun.headword);
  const uint32_t dative = RussianDativeNumber(noun.codes[0], noun.headword);
  if (instrumental != 0 && FollowsVerbOf(state.phrases, state.i, kLinkingVerbs)) {
    noun.targetFeatures.Add(feature::kNoun | instrumental | (feature::kCase1 << 6));
  } else if (instrumental != 0 && FollowsVerbOf(state.phrases, state.i, kConsiderVerbs)) {
    noun.targetFeatures.Add(feature::kNoun | instrumental | (feature::kCase1 << 3));
  } else if (FollowsOneOf(state.phrases, state.i, kTwoToFour)) {
    // "два файла" (a genitive singular): Czech counts "dva soubory".
    noun.targetFeatures.Add(feature::kNoun | feature::kPlural);
  } else if ((genitive != 0 && FollowsNoun(state.phrases, state.i)) ||
             (genitive == feature::kPlural && (FollowsNet(state.phrases, state.i) ||
                                               FollowsOneOf(state.phrases, state.i, kNumeralGenitives) ||
                                               FollowsCount(state.phrases, state.i)))) {
    // "нет файлов": Czech counts what is missing in the genitive too ("není
    // souborů"); a singular is the subject of "není" ("není přístup").
    noun.targetFeatures.Add(feature::kNoun | genitive | (feature::kCase1 << 1));
  } else if (dative != 0 && !RussianNounFollowsPreposition(state.phrases, state.i)) {
    // "Отправить пользователю": the one something is given to, in the
    // Czech dative too ("Odeslat uživateli"), whatever case the word before
    // would govern.
    noun.targetFeatures.Add(feature::kNoun | dative | (feature::kCase1 << 2));
  } else if (FollowsGerundNoun(state.phrases, state.i)) {
    const uint32_t number = IsRussianPluralNoun(noun.codes[0], noun.headword) ? feature::kPlural : feature::kSingular;
    noun.targetFeatures.Add(feature::kNoun | number | (feature::kCase1 << 1));
  } else if (IsRussianPluralNoun(noun.codes[0], noun.headword) || EndsInAdjectivalPlural(noun.codes[0])) {
    noun.targetFeatures.Add(feature::kNoun | feature::kPlural);
  } else if ((EndsInPluralYOrI(noun.codes[0], noun.headword) ||
              EndsInNeuterPluralAOrYa(noun.codes[0], noun.headword)) &&
             BeforePluralVerb(state.phrases, state.i)) {
    // "Машины стоят", "Сообщения были прочитаны": the plural verb says which
    // of its readings it is.
    noun.targetFeatures.Add(feature::kNoun | feature::kPlural | feature::kCase1);
  } else if (IsRussianNominativeOnly(noun.codes[0], noun.headword) ||
             (LowerPlain(noun.codes[0]) == LowerPlain(noun.headword) &&
              FollowsReflexiveVerb(state.phrases, state.i))) {
    // The form says the case: after a verb ("Возникла ошибка": "Vznikla
    // chyba") such a noun is the subject, not the verb's object.
    noun.targetFeatures.Add(feature::kNoun | feature::kSingular | feature::kCase1);
  }
}

namespace {

// A noun made of an adjective's plural ("данные" of "данный": "data"): its
// lemma among the codes after the adjective's, the same stem with "-ые" or
// "-ие" for "-ый", "-ий" or "-ой". The index of that lemma, or -1.
int RussianNounOfAdjectiveCode(const CPhrase& phrase, int& adjective) {
  const int count = std::min(phrase.GetCodeCount(), CPhrase::kCodeCount);
  for (int a = 1; a < count; ++a) {
    const std::string& lemma = phrase.codes[a];
    if (lemma.size() < 4) continue;
    const char vowel = lemma[lemma.size() - 2];
    if (lemma.back() != '\xE9' || (vowel != '\xFB' && vowel != '\xE8' && vowel != '\xEE')) continue;
    const std::string_view stem = std::string_view(lemma).substr(0, lemma.size() - 2);
    for (int n = a + 1; n < count; ++n) {
      const std::string& noun = phrase.codes[n];
      if (noun.size() == lemma.size() && noun.starts_with(stem) && noun.back() == '\xE5' &&
          (noun[noun.size() - 2] == '\xFB' || noun[noun.size() - 2] == '\xE8')) {
        adjective = a;
        return n;
      }
    }
  }
  return -1;
}

}  // namespace

// Such a form with no noun or adjective after it to agree with is the noun
// ("чтение данных": "čtení dat"); before one it stays the adjective ("в
// данном случае": "v daném případě"). The noun's lemma is looked up first.
void ApplyRussianNounOfAdjective(WordRuleState& state) {
  if (IsReverseDirection() || !IsSourceLanguage("RU")) return;
  CPhraseArray& phrases = state.phrases;
  CPhrase& phrase = phrases.GetAt(state.i);
  if (phrase.fixed != 0 || phrase.GetVariantCount() != 0) return;
  int adjective = 0;
  const int noun = RussianNounOfAdjectiveCode(phrase, adjective);
  if (noun < 0) return;
  if (state.i + 1 < phrases.GetSize()) {
    // An adjective after it agrees only in its ending ("данных входных"); a
    // short form says the predicate ("данных недостаточно").
    const CPhrase& next = phrases.GetAt(state.i + 1);
    if (next.features.HasBits(feature::kNoun)) return;
    const std::string& form = phrase.codes[0];
    if (next.features.HasBits(feature::kAdjective) && form.size() >= 2 &&
        next.codes[0].ends_with(std::string_view(form).substr(form.size() - 2)))
      return;
  }
  std::swap(phrase.codes[adjective], phrase.codes[noun]);
  std::swap(phrase.marks[adjective], phrase.marks[noun]);
  std::swap(phrase.codeScores[adjective], phrase.codeScores[noun]);
  std::swap(phrase.codeTexts1[adjective], phrase.codeTexts1[noun]);
  std::swap(phrase.codeTexts2[adjective], phrase.codeTexts2[noun]);
}

void ApplyRussianAtHome(WordRuleState& state) {
  if (IsReverseDirection() || !IsSourceLanguage("RU")) return;
  CPhrase& phrase = state.phrases.GetAt(state.i);
  if (phrase.fixed != 0 || LowerPlain(phrase.codes[0]) != kAtHome ||
      !FollowsVerbOfStaying(state.phrases, state.i))
    return;
  phrase.SettleOn("doma", 21000, " ");
  phrase.fixed = 1;
}

// "все" before a plural noun, adjectives between, is the determiner
// "všechny" that agrees with the Czech noun ("все файлы": "všechny
// soubory", "все окна": "všechna okna"); the dictionary's "všichni" is the
// animate masculine alone.
void ApplyRussianAllAgreement(WordRuleState& state) {
  if (IsReverseDirection() || !IsSourceLanguage("RU")) return;
  CPhraseArray& phrases = state.phrases;
  const CPhrase& noun = phrases.GetAt(state.i);
  if (noun.GetVariantCount() == 0 || !HasSenseClass(noun, 'A') ||
      noun.targetFeatures.HasBits(feature::kSingular))
    return;
  int k = state.i - 1;
  while (k >= 0 && k >= state.i - 3 && HasSenseClass(phrases.GetAt(k), 'B') &&
         !HasSenseClass(phrases.GetAt(k), 'A'))
    --k;
  if (k < 0) return;
  CPhrase& all = phrases.GetAt(k);
  constexpr std::string_view kVse = "\xE2\xF1\xE5";  // "все"
  if (all.fixed != 0 || LowerPlain(all.codes[0]) != kVse) return;
  CzechGender gender;
  if (!CzechNounGender(CzechHeadNoun(noun.ReadVariant(0).text), gender) || gender == CzechGender::kAnimate)
    return;
  all.SettleOn(gender == CzechGender::kNeuter ? "v\x9A"
                                                "echna"
                                              : "v\x9A"
                                                "echny",
               21000, " ");
}
