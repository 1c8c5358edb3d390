#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "2-foundation/feature_set.h"
#include "2-foundation/letters.h"
#include "4-translation/engine/dictionary/entry_lookup.h"
#include "4-translation/passes/generation/czech_passive_forms.h"
#include "4-translation/passes/lookup/engine_lookups.h"
#include "4-translation/passes/lookup/language_guard.h"
#include "4-translation/passes/lookup/word_compare.h"
#include "4-translation/passes/wordrules/czech_nouns.h"
#include "4-translation/passes/wordrules/word_rules.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

// Code page 1251.
constexpr std::string_view kEto = "\xFD\xF2\xEE";  // "это"
constexpr std::string_view kNe = "\xED\xE5";       // "не"
constexpr std::string_view kNet = "\xED\xE5\xF2";  // "нет"
// What ends a clause: punctuation, the dashes included.
constexpr std::string_view kCopulaClauseEnds = ",.;:!?()\"-\x96\x97";

std::string LowerRussian(std::string word) {
  for (char& c : word) c = static_cast<char>(ToLowerLetter(static_cast<unsigned char>(c), 1));
  return word;
}

bool EndsCopulaClause(const CPhrase& phrase) {
  const std::string& code = phrase.codes[0];
  return code.empty() || (code.size() == 1 && kCopulaClauseEnds.find(code[0]) != std::string_view::npos);
}

// A verb reading the word's translation bears out: many nouns ("файл",
// "окно") also read as verb forms. An untranslated word has the reading
// alone.
bool IsVerb(const CPhrase& phrase) {
  if (phrase.features.HasBits(feature::kVerb) == 0) return false;
  return phrase.untranslated != 0 || phrase.GetVariantCount() == 0 ||
         phrase.ReadVariant(0).classes.find('C') != std::string::npos;
}

bool HasVerb(const CPhraseArray& phrases, int first, int last) {
  for (int k = first; k <= last; ++k)
    if (IsVerb(phrases.GetAt(k))) return true;
  return false;
}

// The phrase says `text` and nothing later changes it.
void Settle(CPhrase& phrase, std::string_view text) { phrase.SettleOn(text, 21000, " "); }

// The phrase says `text`, which opens with the copula the clause needs: a
// verb, or the Czech words would read "je" as the pronoun and "není" as a
// noun, and the adjectives before the subject would agree with them.
void SettleWithCopula(CPhrase& phrase, std::string_view text) { phrase.SettleOn(text, 21000, "C"); }

bool HasClass(const CPhrase& phrase, char wordClass) {
  return phrase.GetVariantCount() > 0 && phrase.ReadVariant(0).classes.find(wordClass) != std::string::npos;
}

// "у" and a personal pronoun before "есть" ("у вас есть"): the Czech "mít"
// in the pronoun's person ("máte").
struct RussianHavePronoun {
  std::string_view pronoun;  // code page 1251
  std::string_view czech;    // code page 1250
};
constexpr RussianHavePronoun kRussianHavePronouns[] = {
    {"\xEC\xE5\xED\xFF", "m\xE1m"},     // "меня"
    {"\xF2\xE5\xE1\xFF", "m\xE1\x9A"},  // "тебя"
    {"\xED\xE5\xE3\xEE", "m\xE1"},      // "него"
    {"\xED\xE5\xB8", "m\xE1"},          // "неё"
    {"\xED\xE5\xE5", "m\xE1"},          // "нее"
    {"\xED\xE0\xF1", "m\xE1me"},        // "нас"
    {"\xE2\xE0\xF1", "m\xE1te"},        // "вас"
    {"\xED\xE8\xF5", "maj\xED"},        // "них"
};

// "есть" where Russian says what there is ("В индексе есть изменения",
// "У вас есть почта"): the present of "být" agreeing with the noun after it
// ("jsou změny"), or "mít" for "у" and a pronoun. After a verb it is the
// infinitive "to eat" ("хочу есть") and stays as it is.
void SayRussianExistentialEst(CPhraseArray& phrases, int first, int last) {
  for (int k = first; k <= last; ++k) {
    CPhrase& est = phrases.GetAt(k);
    // The size first: no copy of every word of the clause.
    if (est.fixed != 0 || est.codes[0].size() != 4 || LowerRussian(est.codes[0]) != "\xE5\xF1\xF2\xFC")
      continue;  // "есть"
    if (k > first && IsVerb(phrases.GetAt(k - 1))) {
      est.SettleOn("j\xEDst", 21000, "C");  // "jíst"
      continue;
    }
    if (k >= first + 2 && LowerRussian(phrases.GetAt(k - 2).codes[0]) == "\xF3" &&  // "у"
        phrases.GetAt(k - 2).fixed == 0 && phrases.GetAt(k - 1).fixed == 0) {
      const std::string pronoun = LowerRussian(phrases.GetAt(k - 1).codes[0]);
      const auto have = std::find_if(std::begin(kRussianHavePronouns), std::end(kRussianHavePronouns),
                                     [&](const RussianHavePronoun& p) { return p.pronoun == pronoun; });
      if (have != std::end(kRussianHavePronouns)) {
        Settle(phrases.GetAt(k - 2), " ");
        Settle(phrases.GetAt(k - 1), " ");
        est.SettleOn(have->czech, 21000, "C");
        continue;
      }
    }
    // The noun's number, or its adjective's where the noun's ending may be
    // either ("новые сообщения").
    bool plural = false;
    for (int n = k + 1; n <= last; ++n) {
      const CPhrase& word = phrases.GetAt(n);
      const std::string form = LowerRussian(word.codes[0]);
      if (HasClass(word, 'B') &&
          (form.ends_with("\xFB\xE5") || form.ends_with("\xE8\xE5"))) {  // "-ые", "-ие"
        plural = true;
        break;
      }
      if (!HasClass(word, 'A')) continue;
      plural = IsRussianPluralNoun(word.codes[0], word.headword);
      break;
    }
    // As a verb it keeps a preposition before it from taking the noun after it.
    est.SettleOn(plural ? "jsou" : "je", 21000, "C");
  }
}

// A finite verb: an infinitive ("Пакеты необходимо удалить") leaves the
// copula out as much as a clause with no verb.
bool HasFiniteVerb(const CPhraseArray& phrases, int first, int last) {
  for (int k = first; k <= last; ++k)
    if (IsVerb(phrases.GetAt(k)) && !IsRussianInfinitive(phrases.GetAt(k).codes[0])) return true;
  return false;
}

std::string WithoutYo(std::string word) {
  std::replace(word.begin(), word.end(), '\xB8', '\xE5');
  return word;
}

bool IsConsonant(char c) {
  return c != 0 && std::string_view("\xE0\xE5\xB8\xE8\xEE\xF3\xFB\xFD\xFE\xFF\xFC\xFA\xE9").find(c) ==
                       std::string_view::npos;
}

// The Czech of an adjective in the nominative of `agreement`: a passive
// participle ("smazaný") in its short form ("smazán", "smazána"), as Czech
// says it after "je"; any other adjective in its long form ("prázdná").
std::string CzechPredicate(const std::string& czech, uint32_t agreement, bool participle) {
  if (czech.empty() || czech.find(' ') != std::string::npos || czech.back() != '\xFD') return czech;  // "ý"
  const std::string stem = czech.substr(0, czech.size() - 1);
  // A neuter plural says so: "smazána" beside "smazány".
  const bool plural = (agreement & feature::kPlural) != 0;
  const bool people = plural && (agreement & feature::kGenderMask) == feature::kMasculineAnimate;
  const size_t index = people                                          ? 5
                       : plural && (agreement & feature::kNeuter) != 0 ? 4
                       : plural                                        ? 3
                       : (agreement & feature::kNeuter) != 0           ? 2
                       : (agreement & feature::kFeminine) != 0         ? 1
                                                                       : 0;
  // "-aný", "-ený", "-ěný", "-tý": the passive participles.
  const bool shortens = participle && stem.size() > 3 &&
                        ((stem.back() == 'n' && std::string_view("ae\xEC").find(stem[stem.size() - 2]) !=
                                                    std::string_view::npos) ||
                         stem.back() == 't');
  // The last: people, "smazáni", "dostupní".
  static constexpr const char* kShort[] = {"", "a", "o", "y", "a", "i"};
  static constexpr const char* kLong[] = {"\xFD", "\xE1", "\xE9",
                                          "\xE9", "\xE1", "\xED"};  // "ý", "á", "é", "é", "á", "í"
  if (!shortens && people) {
    // "-ký", "-hý", "-chý", "-rý" soften before "-í": "hezcí", "drazí", "tiší", "dobří".
    if (stem.ends_with("ch")) return stem.substr(0, stem.size() - 2) + "\x9A\xED";  // "ší"
    if (stem.back() == 'k') return stem.substr(0, stem.size() - 1) + "c\xED";
    if (stem.back() == 'h') return stem.substr(0, stem.size() - 1) + "z\xED";
    if (stem.back() == 'r') return stem.substr(0, stem.size() - 1) + "\xF8\xED";  // "ří"
  }
  if (!shortens) return stem + kLong[index];
  // "-aný" lengthens its vowel: "smazaný", "smazán".
  if (stem.ends_with("an")) return stem.substr(0, stem.size() - 2) + "\xE1n" + kShort[index];
  return stem + kShort[index];
}

// The agreement of the predicate with the noun that opens its clause, by
// the gender of the Czech noun: Russian and Czech genders differ
// ("Передача прервана": "Přenos je přerušen"). The Russian number stays;
// the Russian agreement where no Czech noun leads.
uint32_t AgreementWithCzechSubject(const CPhraseArray& phrases, int first, int predicate, int last,
                                   uint32_t agreement) {
  int k = first;
  while (k < predicate && HasClass(phrases.GetAt(k), 'B') && !HasClass(phrases.GetAt(k), 'A')) ++k;
  // A predicate that opens its clause agrees with the noun right after it,
  // adjectives between ("Найдена ошибка": "Byla nalezena chyba").
  if (k == predicate) {
    k = predicate + 1;
    while (k <= last && HasClass(phrases.GetAt(k), 'B') && !HasClass(phrases.GetAt(k), 'A')) ++k;
    if (k > last || !HasClass(phrases.GetAt(k), 'A')) return agreement;
  } else if (!HasClass(phrases.GetAt(k), 'A')) {
    return agreement;
  }
  CzechGender gender;
  const std::string head = CzechHeadNoun(phrases.GetAt(k).ReadVariant(0).text);
  // A noun Czech has in the plural alone ("data") is a plural of its gender.
  if (!CzechNounGender(head, gender) &&
      !((agreement & feature::kPlural) != 0 && CzechPluralOnlyNounGender(head, gender)))
    return agreement;
  // The Czech of a plural may be a plural form the lexicon reads as another
  // lemma's ("údaje"): a person in -e or -y there is left to the Russian
  // ending; a singular lemma of a person ("uživatel") makes "byli".
  if (gender == CzechGender::kAnimate && (agreement & feature::kPlural) != 0 &&
      (head.empty() || head.back() == 'e' || head.back() == 'y'))
    return agreement;
  static constexpr uint32_t kGenderOfCzechNoun[] = {feature::kMasculineAnimate, feature::kMasculineInanimate,
                                                    feature::kFeminine, feature::kNeuter};
  return (agreement & ~feature::kGenderMask) | kGenderOfCzechNoun[static_cast<int>(gender)];
}

// The past of "být" in the agreement of its subject: "byl", "byla", "bylo",
// "byli" of people, "byly", and "byla" of a neuter plural.
std::string CzechPastOfBe(uint32_t agreement) {
  if ((agreement & feature::kPlural) != 0) {
    if ((agreement & feature::kNeuter) != 0) return "byla";
    return (agreement & feature::kGenderMask) == feature::kMasculineAnimate ? "byli" : "byly";
  }
  if ((agreement & feature::kNeuter) != 0) return "bylo";
  return (agreement & feature::kFeminine) != 0 ? "byla" : "byl";
}

// The forms of "быть" a short passive participle follows ("был удалён").
constexpr std::string_view kPastAndFutureOfBe[] = {
    "\xE1\xFB\xEB",     "\xE1\xFB\xEB\xE0",     "\xE1\xFB\xEB\xEE",
    "\xE1\xFB\xEB\xE8", "\xE1\xF3\xE4\xE5\xF2", "\xE1\xF3\xE4\xF3\xF2",  // был была было были будет будут
    "\xE1\xFB\xF2\xFC"};  // быть, after a modal verb ("могут быть прочитаны")

// The ending of a short passive participle ("-ен", "-ан", "-ян" and their
// "-а", "-о", "-ы"), the stem before it and the agreement it says; false
// for any other word.
struct ShortParticipleShape {
  std::string stem;  // before "ен", "ан" or "ян"
  char vowel = 0;    // 'е', 'а' or 'я' of the ending, code page 1251
  uint32_t agreement = 0;
};

bool ReadShortParticiple(const std::string& word, ShortParticipleShape& shape) {
  std::string rest = word;
  shape.agreement = feature::kSingular | feature::kMasculineInanimate;
  if (!rest.empty() && rest.back() != '\xED') {  // "н"
    const char last = rest.back();
    shape.agreement = last == '\xE0'   ? feature::kSingular | feature::kFeminine  // "а"
                      : last == '\xEE' ? feature::kSingular | feature::kNeuter    // "о"
                      : last == '\xFB' ? feature::kPlural                         // "ы"
                                       : 0;
    if (shape.agreement == 0) return false;
    rest.pop_back();
  }
  if (rest.size() < 5 || rest.back() != '\xED') return false;
  shape.vowel = rest[rest.size() - 2];
  if (shape.vowel != '\xE5' && shape.vowel != '\xE0' && shape.vowel != '\xFF') return false;
  shape.stem = rest.substr(0, rest.size() - 2);
  return true;
}

// The infinitives a short participle may come from, the likelier first:
// "-ан" of "-ать", "-ян" of "-ять", "-ен" of "-ить" or "-еть", with the
// consonant the "-ить" verbs change before it ("восстановлен" of
// "восстановить", "сохранён" of "сохранить", "включён" of "включить").
std::vector<std::string> InfinitivesOfShortParticiple(const ShortParticipleShape& shape) {
  const std::string& stem = shape.stem;
  constexpr std::string_view kIt = "\xE8\xF2\xFC";            // "ить"
  if (shape.vowel == '\xE0') return {stem + "\xE0\xF2\xFC"};  // "ать"
  if (shape.vowel == '\xFF') return {stem + "\xFF\xF2\xFC"};  // "ять"
  std::vector<std::string> infinitives;
  const auto withIt = [&](std::string_view base) {
    infinitives.push_back(std::string(base) + std::string(kIt));
  };
  const std::string_view view(stem);
  // "бл", "вл", "мл", "пл", "фл": the "л" the labials take.
  if (view.size() > 2 && view.back() == '\xEB' &&
      std::string_view("\xE1\xE2\xEC\xEF\xF4").find(view[view.size() - 2]) != std::string_view::npos)
    withIt(view.substr(0, view.size() - 1));
  if (view.ends_with("\xE6\xE4")) withIt(std::string(view.substr(0, view.size() - 2)) + "\xE4");  // "жд": "д"
  if (view.ends_with("\xF9")) {                                                                   // "щ"
    withIt(std::string(view.substr(0, view.size() - 1)) + "\xF1\xF2");                            // "ст"
    withIt(std::string(view.substr(0, view.size() - 1)) + "\xF2");                                // "т"
  }
  if (view.ends_with("\xE6")) {                                     // "ж"
    withIt(std::string(view.substr(0, view.size() - 1)) + "\xE7");  // "з"
    withIt(std::string(view.substr(0, view.size() - 1)) + "\xE4");  // "д"
  }
  if (view.ends_with("\xF8")) withIt(std::string(view.substr(0, view.size() - 1)) + "\xF1");  // "ш": "с"
  if (view.ends_with("\xF7")) withIt(std::string(view.substr(0, view.size() - 1)) + "\xF2");  // "ч": "т"
  withIt(view);
  infinitives.push_back(stem + "\xE5\xF2\xFC");  // "еть"
  return infinitives;
}

// The Czech infinitive of the dictionary's first verb entry for the
// Russian infinitive; empty when the dictionary has none.
std::string CzechVerbOf(WordServices& services, const std::string& infinitive) {
  s_EntryLookup entry;
  services.LookupFirstEntry(infinitive, entry);
  for (int guard = 0; guard < 16 && CompareHeadwords(entry.source, infinitive) == 0; ++guard) {
    if (entry.clen.find('C') != std::string::npos && !entry.target.empty()) {
      const size_t end = entry.target.find_first_of(" (,;");
      return entry.target.substr(0, end);
    }
    services.LookupNextEntry(entry);
  }
  return {};
}

}  // namespace

uint32_t RussianShortFormAgreement(const std::string& form, const std::string& lemma) {
  const std::string word = WithoutYo(LowerRussian(form));
  const std::string base = WithoutYo(LowerRussian(lemma));
  if (base.size() < 5) return 0;
  const std::string_view ending = std::string_view(base).substr(base.size() - 2);
  if (ending != "\xFB\xE9" && ending != "\xE8\xE9" && ending != "\xEE\xE9") return 0;  // "-ый", "-ий", "-ой"
  std::string stem = base.substr(0, base.size() - 2);
  // "-ский" adjectives have no short forms: "автоматически" is the adverb.
  if (stem.ends_with("\xF1\xEA") || stem.ends_with("\xF6\xEA")) return 0;
  // A participle's "-нн-" is one "н" in the short form: "удалённый", "удалён".
  if (stem.ends_with("\xED\xED")) stem.pop_back();
  if (word == stem) return feature::kSingular | feature::kMasculineAnimate;
  // The masculine with a vowel between its last two consonants: "полный",
  // "полон"; "должный", "должен".
  if (word.size() == stem.size() + 1 && IsConsonant(stem.back()) && IsConsonant(stem[stem.size() - 2]) &&
      word.starts_with(stem.substr(0, stem.size() - 1)) && word.back() == stem.back() &&
      (word[word.size() - 2] == '\xE5' || word[word.size() - 2] == '\xEE'))
    return feature::kSingular | feature::kMasculineAnimate;
  if (word.size() != stem.size() + 1 || !word.starts_with(stem)) return 0;
  switch (word.back()) {
    case '\xE0':  // "а"
    case '\xFF':  // "я"
      return feature::kSingular | feature::kFeminine;
    case '\xEE':  // "о"
    case '\xE5':  // "е"
      return feature::kSingular | feature::kNeuter;
    case '\xFB':  // "ы"
    case '\xE8':  // "и"
      return feature::kPlural;
    default:
      return 0;
  }
}

// A short adjective or participle ("пуст", "удалён") is a predicate: Czech
// says "je prázdný", "je smazán", with "je" (or "jsou", "není") where
// Russian has no verb, and the participle's short form after any verb
// ("не был перемещён": "nebyl přesunut").
void ApplyRussianShortForms(CPhraseArray& phrases, int first, int last) {
  bool copulaDue = !HasFiniteVerb(phrases, first, last) && LowerRussian(phrases.GetAt(first).codes[0]) != kEto;
  for (int k = first; k <= last; ++k) {
    CPhrase& phrase = phrases.GetAt(k);
    if (phrase.fixed != 0 || !HasClass(phrase, 'B')) continue;
    const uint32_t agreement = RussianShortFormAgreement(phrase.codes[0], phrase.headword);
    if (agreement == 0) continue;
    // A neuter form before an adjective is the adverb that grades it:
    // "потенциально опасный".
    if ((agreement & feature::kNeuter) != 0 && k < last &&
        (HasClass(phrases.GetAt(k + 1), 'B') || HasClass(phrases.GetAt(k + 1), 'P')))
      continue;
    const std::string lemma = WithoutYo(LowerRussian(phrase.headword));
    const bool participle = lemma.ends_with("\xED\xED\xFB\xE9") || lemma.ends_with("\xF2\xFB\xE9");
    // A participle agrees with the Czech subject; a neuter adjective may be
    // impersonal ("Файл необходимо удалить": "je nutné").
    const uint32_t czechAgreement =
        participle ? AgreementWithCzechSubject(phrases, first, k, last, agreement) : agreement;
    const std::string czech = CzechPredicate(phrase.ReadVariant(0).text, czechAgreement, participle);
    // The copula goes before the adverbs that lead the predicate
    // ("успешно прервана": "je úspěšně přerušena"), and takes "не".
    int at = k;
    while (at > first && phrases.GetAt(at - 1).fixed == 0 && HasClass(phrases.GetAt(at - 1), 'P') &&
           LowerRussian(phrases.GetAt(at - 1).codes[0]) != kNe)
      --at;
    // The verb rules may have silenced "не" for the participle to take.
    const bool negated = at > first && LowerRussian(phrases.GetAt(at - 1).codes[0]) == kNe;
    const int lead = negated ? at - 1 : at;
    // A clause of the predicate alone ("Готово.") needs no copula.
    if (copulaDue && (lead > first || k < last)) {
      const bool plural = (agreement & feature::kPlural) != 0;
      // A participle reports what happened, in the past, where nothing was
      // done ("Файл не найден": "Soubor nebyl nalezen") or where it leads
      // its subject ("Найдена ошибка": "Byla nalezena chyba"); after its
      // subject it says the state ("Файл удалён": "Soubor je smazán").
      const std::string copula = participle && (negated || lead == first)
                                     ? (negated ? "ne" : "") + CzechPastOfBe(czechAgreement)
                                 : negated ? (plural ? "nejsou" : "nen\xED")
                                           : (plural ? "jsou" : "je");
      if (negated) {
        SettleWithCopula(phrases.GetAt(lead), copula);
        phrase.targetFeatures.RemoveAll();
      } else if (lead < k) {
        SettleWithCopula(phrases.GetAt(lead), copula + " " + phrases.GetAt(lead).ReadVariant(0).text);
      }
      if (lead == k) {
        SettleWithCopula(phrase, copula + " " + czech);
      } else {
        Settle(phrase, czech);
      }
      copulaDue = false;
      continue;
    }
    Settle(phrase, czech);
  }
}

// Russian leaves the present of "быть" out where Czech needs it: "это" opening
// a clause with no verb is "to je" ("Это файл": "To je soubor"; with "не"
// after it, "to není"), and "нет" before a word is "není" ("Нет файла").
// The clause is judged at its last word, when all its words are looked up.
void ApplyRussianCopula(WordRuleState& state) {
  CPhraseArray& phrases = state.phrases;
  const int i = state.i;
  if (IsReverseDirection() || !IsSourceLanguage("RU") || EndsCopulaClause(phrases.GetAt(i))) return;
  const bool lastOfClause = i + 1 >= phrases.GetSize() || EndsCopulaClause(phrases.GetAt(i + 1));
  CPhrase& phrase = phrases.GetAt(i);
  if (!lastOfClause && phrase.fixed == 0 && LowerRussian(phrase.codes[0]) == kNet) {
    Settle(phrase, "nen\xED");  // "není"
    return;
  }
  // "нет" after its noun, ending the clause ("Файла нет"): the noun is
  // the subject of "není" ("Soubor není"), a genitive plural that of
  // "nejsou" ("Ошибок нет": "Chyby nejsou").
  if (phrase.fixed == 0 && LowerRussian(phrase.codes[0]) == kNet && i > 0 &&
      !EndsCopulaClause(phrases.GetAt(i - 1)) && HasClass(phrases.GetAt(i - 1), 'A')) {
    CPhrase& noun = phrases.GetAt(i - 1);
    const bool plural = IsRussianPluralNoun(noun.codes[0], noun.headword) ||
                        RussianGenitiveNumber(noun.codes[0], noun.headword) == feature::kPlural;
    if (plural && noun.fixed == 0 && noun.targetFeatures.GetCount() == 0)
      noun.targetFeatures.Add(feature::kNoun | feature::kPlural | feature::kCase1);
    SettleWithCopula(phrase, plural ? "nejsou" : "nen\xED");
    return;
  }
  if (!lastOfClause) return;
  int first = i;
  while (first > 0 && !EndsCopulaClause(phrases.GetAt(first - 1))) --first;
  SayRussianExistentialEst(phrases, first, i);
  ApplyRussianShortForms(phrases, first, i);
  CPhrase& eto = phrases.GetAt(first);
  if (first == i || eto.fixed != 0 || LowerRussian(eto.codes[0]) != kEto || HasVerb(phrases, first + 1, i)) return;
  // A plural noun is the predicate of "to jsou" ("Это мои файлы": "To jsou
  // moje soubory").
  bool plural = false;
  for (int k = first + 1; k <= i; ++k) {
    const CPhrase& noun = phrases.GetAt(k);
    if (!HasClass(noun, 'A')) continue;
    plural = IsRussianPluralNoun(noun.codes[0], noun.headword);
    break;
  }
  CPhrase& next = phrases.GetAt(first + 1);
  if (LowerRussian(next.codes[0]) == kNe) {
    if (first + 1 == i) return;
    // The verb rules silence "не" before a word with a verb reading
    // ("файл"), which here is no verb: the negation is the copula's.
    const bool silenced = next.fixed != 0 && next.GetVariantCount() > 0 && next.ReadVariant(0).text == " ";
    if (next.fixed != 0 && !silenced) return;
    Settle(eto, "to");
    Settle(next, plural ? "nejsou" : "nen\xED");
    if (silenced) phrases.GetAt(first + 2).targetFeatures.RemoveAll();
    return;
  }
  Settle(eto, plural ? "to jsou" : "to je");
}

// A short passive participle the lexicon does not know, after "был",
// "будет" and their forms ("Файл был восстановлен"), or ending a clause
// with no verb after its noun ("Политика применена"): the Czech short
// participle of its verb's sense ("Soubor byl obnoven", "Politika je
// použita"; with "не" the past, "nebyla použita"), agreeing with the Czech
// subject, where a look-up of its word alone would find a noun spelled
// like it.
void ApplyRussianUnknownShortParticiple(WordRuleState& state) {
  CPhraseArray& phrases = state.phrases;
  const int i = state.i;
  if (IsReverseDirection() || !IsSourceLanguage("RU") || state.services == nullptr || i == 0) return;
  CPhrase& phrase = phrases.GetAt(i);
  if (phrase.fixed != 0 || phrase.features.GetCount() != 0) return;
  const std::string before = WithoutYo(LowerRussian(phrases.GetAt(i - 1).codes[0]));
  const bool afterBe = std::find(std::begin(kPastAndFutureOfBe), std::end(kPastAndFutureOfBe), before) !=
                       std::end(kPastAndFutureOfBe);
  int first = i;
  while (first > 0 && !EndsCopulaClause(phrases.GetAt(first - 1))) --first;
  const bool negated = !afterBe && before == kNe;
  const int lead = negated ? i - 1 : i;
  if (!afterBe) {
    // The noun right before it is the subject, and the participle ends a
    // clause with no verb.
    const bool clauseEnd = i + 1 >= phrases.GetSize() || EndsCopulaClause(phrases.GetAt(i + 1));
    if (!clauseEnd || lead <= first || !HasClass(phrases.GetAt(lead - 1), 'A') ||
        phrases.GetAt(lead).fixed != 0 || HasFiniteVerb(phrases, first, i - 1))
      return;
  }
  ShortParticipleShape shape;
  if (!ReadShortParticiple(WithoutYo(LowerRussian(phrase.codes[0])), shape)) return;
  for (const std::string& infinitive : InfinitivesOfShortParticiple(shape)) {
    const std::string czech = CzechVerbOf(*state.services, infinitive);
    const std::string participle = czech.empty() ? std::string() : ShortPassiveFromInfinitive(czech);
    if (participle.empty()) continue;
    const uint32_t agreement = AgreementWithCzechSubject(phrases, first, lead, i, shape.agreement);
    const bool plural = (agreement & feature::kPlural) != 0;
    const bool people = plural && (agreement & feature::kGenderMask) == feature::kMasculineAnimate;
    const char* ending = people                                          ? "i"
                         : plural && (agreement & feature::kNeuter) != 0 ? "a"
                         : plural                                        ? "y"
                         : (agreement & feature::kNeuter) != 0           ? "o"
                         : (agreement & feature::kFeminine) != 0         ? "a"
                                                                         : "";
    if (afterBe) {
      Settle(phrase, participle + ending);
    } else if (negated) {
      SettleWithCopula(phrases.GetAt(lead), "ne" + CzechPastOfBe(agreement));
      Settle(phrase, participle + ending);
    } else {
      SettleWithCopula(phrase, std::string(plural ? "jsou " : "je ") + participle + ending);
    }
    return;
  }
}

// A long passive participle the lexicon lacks, "не" joined or before it
// ("обрезанное", "незавершённого"): the Czech long participle of its
// verb's sense ("oříznuté", "nedokončeného"), its case and number from the
// Russian ending.
void ApplyRussianUnknownLongParticiple(WordRuleState& state) {
  CPhraseArray& phrases = state.phrases;
  const int i = state.i;
  if (IsReverseDirection() || !IsSourceLanguage("RU") || state.services == nullptr) return;
  CPhrase& phrase = phrases.GetAt(i);
  if (phrase.untranslated == 0 || phrase.fixed != 0) return;
  const std::string word = WithoutYo(LowerRussian(phrase.codes[0]));
  std::string ending;
  const size_t endingLength = CzechHardAdjectiveEnding(word, ending);
  if (endingLength == 0) return;
  std::string shortForm = word.substr(0, word.size() - endingLength);
  // "-нн-" is one "н" in the short form.
  if (!shortForm.ends_with("\xED\xED")) return;
  shortForm.pop_back();
  const bool joinedNe = shortForm.starts_with(kNe);
  for (const bool withoutNe : {false, true}) {
    if (withoutNe && !joinedNe) break;
    ShortParticipleShape shape;
    if (!ReadShortParticiple(withoutNe ? shortForm.substr(kNe.size()) : shortForm, shape)) continue;
    for (const std::string& infinitive : InfinitivesOfShortParticiple(shape)) {
      const std::string czech = CzechVerbOf(*state.services, infinitive);
      std::string participle = czech.empty() ? std::string() : ShortPassiveFromInfinitive(czech);
      if (participle.empty()) continue;
      // The long form shortens the short one's "-án": "-aný".
      if (participle.ends_with("\xE1n")) participle[participle.size() - 2] = 'a';
      bool negated = withoutNe;
      if (i > 0 && LowerRussian(phrases.GetAt(i - 1).codes[0]) == kNe) {
        Settle(phrases.GetAt(i - 1), " ");
        negated = true;
      }
      Settle(phrase, (negated ? "ne" : "") + participle + ending);
      phrase.untranslated = 0;
      return;
    }
  }
}
