#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "2-foundation/feature_set.h"
#include "2-foundation/letters.h"
#include "2-foundation/morphology.h"
#include "4-translation/passes/lookup/language_guard.h"
#include "4-translation/passes/wordrules/russian_letters.h"
#include "4-translation/passes/wordrules/word_rules.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

// Code page 1251.
constexpr std::string_view kRussianVerbsNe = "\xED\xE5";                  // "не"
constexpr std::string_view kReflexiveConsonant = "\xF1\xFF";  // "ся"
constexpr std::string_view kReflexiveVowel = "\xF1\xFC";      // "сь"
constexpr char kEl = '\xEB';                                  // "л"
constexpr char kA = '\xE0';                                   // "а"
constexpr char kO = '\xEE';                                   // "о"
constexpr char kI = '\xE8';                                   // "и"

// The vowels and the soft and hard signs: no past form ends in them but
// "-ла", "-ло", "-ли".
constexpr std::string_view kVowelsAndSigns = "\xE0\xE5\xB8\xE8\xEE\xF3\xFB\xFD\xFE\xFF\xFC\xFA";

constexpr uint32_t kPastForm = 0x10000000;
constexpr uint32_t kRussianVerbsPast = kPastForm | feature::kVerb;
constexpr uint32_t kThirdPerson = 0x20000;
constexpr uint32_t kSecondPerson = 0x10000;
constexpr uint32_t kImperativeForm = 0x1000000;
constexpr uint32_t kPresentForm = 0x8000000;

// "вы": with it before a form in "-ите" the form is the present ("вы
// говорите"), not the imperative.
constexpr std::string_view kVy[] = {"\xE2\xFB"};

// The subject pronouns of the first and second persons: "я", "ты", "мы", "вы".
constexpr std::string_view kSpeakerPronouns[] = {"\xFF", "\xF2\xFB", "\xEC\xFB", "\xE2\xFB"};

bool IsNegated(const CFeatureSet& forms) {
  for (int n = 0; n < forms.GetCount(); ++n)
    if ((forms.GetAt(n) & feature::kVerb) != 0 && (forms.GetAt(n) & feature::kMarked) != 0) return true;
  return false;
}

// Czech negates the verb itself: "не может" is "nemůže". The verb's own
// forms keep their person and number; the mark carries the negation.
void NegateRussianVerb(CPhrase& verb) {
  if (verb.targetFeatures.GetCount() == 0) {
    verb.targetFeatures.Add(feature::kVerb | feature::kMarked);
    return;
  }
  CFeatureSet negated;
  for (int n = 0; n < verb.targetFeatures.GetCount(); ++n) {
    const uint32_t value = verb.targetFeatures.GetAt(n);
    negated.Add((value & feature::kVerb) != 0 ? value | feature::kMarked : value);
  }
  verb.targetFeatures.RemoveAll();
  verb.targetFeatures.AddSet(negated);
}

// "не" stays silent when the next word is a verb, which takes the negation.
bool ApplyNe(CPhraseArray& phrases, int i) {
  if (LoweredRussian(phrases.GetAt(i).codes[0]) != kRussianVerbsNe || i + 1 >= phrases.GetSize())
    return false;
  CPhrase& verb = phrases.GetAt(i + 1);
  if (verb.features.HasBits(feature::kVerb) == 0 || verb.fixed != 0) return false;
  NegateRussianVerb(verb);
  CPhrase& ne = phrases.GetAt(i);
  ne.AddVariant(" ", 21000, 0, " ", " ");
  for (int k = 2; k < ne.items.GetSize(); ++k) {
    if (ne.items.GetAt(k).text == " " && ne.items.GetAt(k).classes == " ") {
      ne.MakeVariantFirst(k);
      break;
    }
  }
  ne.ClearMarks();
  ne.fixed = 1;
  return true;
}

// Whether one of `pronouns` comes before word i in its clause.
template <size_t N>
bool PronounBefore(const CPhraseArray& phrases, int i, const std::string_view (&pronouns)[N]) {
  for (int k = i - 1; k >= 0; --k) {
    const std::string& code = phrases.GetAt(k).codes[0];
    if (code.size() == 1 && std::string_view(",.;:!?").find(code[0]) != std::string_view::npos) return false;
    const std::string word = LoweredRussian(code);
    for (std::string_view pronoun : pronouns)
      if (word == pronoun) return true;
  }
  return false;
}

// Whether "я", "ты", "мы" or "вы" comes before word i in its clause: only
// they make a Czech past form other than the third person ("pracoval jsem").
bool SpeakerBefore(const CPhraseArray& phrases, int i) { return PronounBefore(phrases, i, kSpeakerPronouns); }

// Whether only "не" and adverbs come before word i in its clause: a verb
// that opens its clause has no subject to take its person from.
bool VerbOpensItsClause(const CPhraseArray& phrases, int i) {
  for (int k = i - 1; k >= 0; --k) {
    const CPhrase& phrase = phrases.GetAt(k);
    const std::string& code = phrase.codes[0];
    if (code.size() == 1 && std::string_view(",.;:!?").find(code[0]) != std::string_view::npos) return true;
    const bool adverb = phrase.GetVariantCount() > 0 && phrase.ReadVariant(0).classes.find('P') != std::string::npos;
    if (LoweredRussian(code) != kRussianVerbsNe && !adverb) return false;
  }
  return true;
}

// Whether only "не" comes before word i in its clause: an adverb before
// the verb is the first word the clitic "se" follows ("Завтра ожидается":
// "Zítra se očekává").
bool OnlyNeBefore(const CPhraseArray& phrases, int i) {
  for (int k = i - 1; k >= 0; --k) {
    const std::string& code = phrases.GetAt(k).codes[0];
    if (code.size() == 1 && std::string_view(",.;:!?").find(code[0]) != std::string_view::npos) return true;
    if (LoweredRussian(code) != kRussianVerbsNe) return false;
  }
  return true;
}

// A verb reading the translation bears out: many nouns also read as verb
// forms ("сайте" beside "сайт").
bool TranslatedAsVerb(const CPhrase& phrase) {
  return phrase.untranslated != 0 || phrase.GetVariantCount() == 0 ||
         phrase.ReadVariant(0).classes.find('C') != std::string::npos;
}

bool IsReflexiveForm(const std::string& word) {
  const std::string lower = LoweredRussian(word);
  return lower.size() > 3 && (lower.ends_with(kReflexiveConsonant) || lower.ends_with(kReflexiveVowel));
}

// Czech verbs of no object (code page 1250): they take no "se" for a
// Russian reflexive ("остался": "zůstal", "надеемся": "doufáme").
constexpr std::string_view kCzechVerbsWithoutObject[] = {
    "b\xFDt",      "b\xFDvat",      "z\xF9stat",    "z\xF9st\xE1vat",  "doufat",    "odej\xEDt",
    "odch\xE1zet", "j\xEDt",        "p\xF8ij\xEDt", "p\xF8ich\xE1zet", "trvat",     "pokra\xE8ovat",
    "za\xE8\xEDt", "za\xE8\xEDnat", "skon\xE8it",   "kon\xE8it",       "existovat", "vypadat",
    "pat\xF8it",   "pracovat",      "bojovat",      "\x9E\xEDt",       "sp\xE1t",   "st\xE1t"};

// Whether a sense is one of those verbs alone, its case note aside.
bool IsCzechVerbWithoutObject(const std::string& text) {
  const std::string_view verb = std::string_view(text).substr(0, text.find(' '));
  return std::find(std::begin(kCzechVerbsWithoutObject), std::end(kCzechVerbsWithoutObject), verb) !=
         std::end(kCzechVerbsWithoutObject);
}

bool HasWord(const std::string& text, std::string_view word) {
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
    const size_t end = at + word.size();
    if ((at == 0 || text[at - 1] == ' ') && (end == text.size() || text[end] == ' ')) return true;
  }
  return false;
}

// A reflexive form of a verb whose lemma is not ("открылся" of "открыть")
// takes "se" with the Czech verb ("otevřel se"), as does its passive sense
// ("поддерживается": "podporuje se"); a sense with its own "se" or "si"
// keeps it, whatever the Russian form ("стал": "stal se"), and so does the
// transitive sense of a reflexive lemma ("закрылось": "zavřelo se").
// Where words of its clause come before the verb, Czech puts the clitic
// "se" before it ("Funkce se nepodporuje", "Učitel se stal"); a verb that
// opens its clause keeps it after ("Otevřelo se okno").
// Czech says "se" once where a verb with its own "se" follows one that has
// it ("Не удалось соединиться": "Nepodařilo se spojit"): seBefore drops
// the second.
void AddReflexive(CPhrase& verb, bool beforeVerb, bool seBefore) {
  if (verb.headword.empty()) return;
  const bool reflexiveForm = IsReflexiveForm(verb.codes[0]);
  for (int k = 1; k < verb.items.GetSize(); ++k) {
    CTextItem& item = verb.items.GetAt(k);
    const size_t blank = item.text.find(' ');
    if (beforeVerb && blank != std::string::npos && item.text.compare(blank, 3, " se") == 0 &&
        (item.text.size() == blank + 3 || item.text[blank + 3] == ' ')) {
      // A sense with its own "se" ("podařit se", "považovat se za").
      item.SetText((seBefore ? "" : "se ") + item.text.substr(0, blank) + item.text.substr(blank + 3));
      continue;
    }
    if (!reflexiveForm) continue;
    // A reflexive lemma said by a transitive verb ("закрыться": "zavřít")
    // needs its "se" too; one said by a verb of no object ("остаться":
    // "zůstat") has none.
    if (IsReflexiveForm(verb.headword) &&
        (item.classes.find('C') == std::string::npos || IsCzechVerbWithoutObject(item.text)))
      continue;
    if (item.text.empty() || item.text == " " || HasWord(item.text, "se") || HasWord(item.text, "si"))
      continue;
    std::string text = item.text;
    if (beforeVerb && seBefore) continue;
    if (beforeVerb)
      text.insert(0, "se ");
    else
      text.insert(blank == std::string::npos ? text.size() : blank, " se");
    item.SetText(text);
  }
}

// Whether a noun right before verb i, past adverbs and "не", is its subject
// with the number `number` the verb says: a nominative by its form, not
// the object of a preposition. The Czech verb then takes the gender of
// the noun's Czech translation ("Программа завершилась": "Program skončil"), not the
// Russian noun's.
bool NounSubjectBefore(const CPhraseArray& phrases, int i, uint32_t number) {
  int k = i - 1;
  while (k >= 0 && (LoweredRussian(phrases.GetAt(k).codes[0]) == kRussianVerbsNe ||
                    (phrases.GetAt(k).GetVariantCount() > 0 &&
                     phrases.GetAt(k).ReadVariant(0).classes.find('P') != std::string::npos)))
    --k;
  if (k < 0) return false;
  const CPhrase& noun = phrases.GetAt(k);
  if (noun.GetVariantCount() == 0 || noun.ReadVariant(0).classes.find('A') == std::string::npos ||
      noun.headword.empty())
    return false;
  if (k > 0) {
    // A preposition's case digit in its sense's classes ("v (6.p.)").
    const CPhrase& before = phrases.GetAt(k - 1);
    if (before.GetVariantCount() > 0 &&
        before.ReadVariant(0).classes.find_first_of("234567") != std::string::npos)
      return false;
  }
  if ((number & feature::kPlural) != 0)
    return noun.targetFeatures.HasBits(feature::kNoun | feature::kPlural) != 0;
  return LoweredRussian(noun.codes[0]) == LoweredRussian(noun.headword);
}

// "начать" before an infinitive is "začít" ("начал читать": "začal číst");
// its past forms also read as the noun "начало" and take its sense. So is
// "стать" there ("стали работать": "začali pracovat").
void SayRussianBeginVerb(CPhraseArray& phrases, int i) {
  static constexpr std::string_view kBeginVerbs[] = {"\xED\xE0\xF7\xE0\xF2\xFC",  // "начать"
                                                     "\xF1\xF2\xE0\xF2\xFC"};     // "стать"
  CPhrase& verb = phrases.GetAt(i);
  if (i + 1 >= phrases.GetSize() || verb.GetVariantCount() == 0 ||
      !IsRussianInfinitive(phrases.GetAt(i + 1).codes[0]))
    return;
  bool begins = false;
  for (const std::string& code : verb.codes)
    for (std::string_view lemma : kBeginVerbs) begins = begins || LoweredRussian(code) == lemma;
  if (!begins) return;
  const PhraseVariant first = verb.ReadVariant(0);
  verb.SetItem(1, "za\xE8\xEDt", first.score, first.record, first.marks, "C");  // "začít"
}

// "считаться" before the instrumental of its predicate is "považovat se
// za" ("считается ошибкой": "považuje se za chybu"), the noun's case the
// noun rule's; alone it is "považovat se" ("Считается, что").
void SayRussianConsiderVerb(CPhraseArray& phrases, int i) {
  static constexpr std::string_view kSchitatsya = "\xF1\xF7\xE8\xF2\xE0\xF2\xFC\xF1\xFF";  // "считаться"
  CPhrase& verb = phrases.GetAt(i);
  if (verb.GetVariantCount() == 0) return;
  bool considers = false;
  for (const std::string& code : verb.codes) considers = considers || LoweredRussian(code) == kSchitatsya;
  if (!considers) return;
  bool predicate = false;
  for (int k = i + 1; k < phrases.GetSize() && k <= i + 3 && !predicate; ++k) {
    const CPhrase& next = phrases.GetAt(k);
    // An adjective's "-ым", "-им" ("считается пустым") too.
    const std::string form = LoweredRussian(next.codes[0]);
    predicate = form.size() > 4 && (form.ends_with("\xFB\xEC") || form.ends_with("\xE8\xEC"));
    for (size_t m = 1; m < next.codes.size() && !predicate; ++m)
      predicate = RussianInstrumentalNumber(next.codes[0], next.codes[m]) != 0;
  }
  const PhraseVariant first = verb.ReadVariant(0);
  verb.SetItem(1, predicate ? "pova\x9Eovat se za" : "pova\x9Eovat se", first.score, first.record,
               first.marks, "C");
}

}  // namespace

bool HasRussianPastReading(const CPhrase& phrase) {
  for (int n = 0; n < phrase.features.GetCount(); ++n)
    if ((phrase.features.GetAt(n) & kRussianVerbsPast) == kRussianVerbsPast) return true;
  return false;
}

bool IsRussianInfinitive(const std::string& form) {
  std::string word = LoweredRussian(form);
  if (word.ends_with(kReflexiveConsonant) || word.ends_with(kReflexiveVowel)) word.resize(word.size() - 2);
  if (word.size() < 3) return false;
  const std::string_view ending = std::string_view(word).substr(word.size() - 2);
  return ending == "\xF2\xFC" || ending == "\xF2\xE8" || ending == "\xF7\xFC";  // "-ть", "-ти", "-чь"
}

uint32_t RussianPresentThirdPerson(const std::string& form) {
  std::string word = LoweredRussian(form);
  if (word.ends_with(kReflexiveConsonant) || word.ends_with(kReflexiveVowel)) word.resize(word.size() - 2);
  if (word.size() < 4) return 0;
  const std::string_view ending = std::string_view(word).substr(word.size() - 2);
  // "-ет", "-ёт", "-ит"; "-ют", "-ут", "-ят", "-ат".
  if (ending == "\xE5\xF2" || ending == "\xB8\xF2" || ending == "\xE8\xF2") return feature::kSingular;
  if (ending == "\xFE\xF2" || ending == "\xF3\xF2" || ending == "\xFF\xF2" || ending == "\xE0\xF2")
    return feature::kPlural;
  return 0;
}

bool IsRussianPoliteImperative(const std::string& form) {
  std::string word = LoweredRussian(form);
  if (word.ends_with(kReflexiveVowel)) word.resize(word.size() - 2);
  // "-йте" ("используйте"), "-ите" ("введите"), "-ьте" ("оставьте").
  return word.size() > 4 && word.ends_with("\xF2\xE5") &&
         std::string_view("\xE9\xE8\xFC").find(word[word.size() - 3]) != std::string_view::npos;
}

uint32_t RussianPastAgreement(const std::string& form) {
  std::string word = LoweredRussian(form);
  if (word.ends_with(kReflexiveConsonant) || word.ends_with(kReflexiveVowel)) word.resize(word.size() - 2);
  if (word.size() < 2) return 0;
  const char last = word.back();
  const char before = word[word.size() - 2];
  if (before == kEl && last == kA) return feature::kSingular | feature::kFeminine;
  if (before == kEl && last == kO) return feature::kSingular | feature::kNeuter;
  if (before == kEl && last == kI) return feature::kPlural;
  // "-л", and the past forms without it ("мог", "нёс", "шёл").
  return kVowelsAndSigns.find(last) != std::string_view::npos ? 0 : feature::kSingular | feature::kMasculineAnimate;
}

// Czech has no infinitive after "aby": "чтобы" before an infinitive (with
// "не" between, or "для того" before it) opening the sentence is the
// condition "Chcete-li" with the infinitive ("Чтобы удалить файл, ...":
// "Chcete-li smazat soubor, ..."); after a polite imperative it is
// "abyste" with the past plural ("Нажмите кнопку, чтобы сохранить файл":
// "abyste uložili soubor"); elsewhere the impersonal "aby bylo možné".
// Returns whether the infinitive is to take the past plural.
static bool SayRussianPurposeInfinitive(CPhraseArray& phrases, int i) {
  constexpr std::string_view kChtoby = "\xF7\xF2\xEE\xE1\xFB";  // "чтобы"
  constexpr std::string_view kDlya = "\xE4\xEB\xFF";            // "для"
  constexpr std::string_view kTogo = "\xF2\xEE\xE3\xEE";        // "того"
  int k = i - 1;
  if (k >= 0 && LoweredRussian(phrases.GetAt(k).codes[0]) == kRussianVerbsNe) --k;
  if (k < 0 || phrases.GetAt(k).fixed != 0 || LoweredRussian(phrases.GetAt(k).codes[0]) != kChtoby)
    return false;
  int lead = k;
  if (lead >= 2 && LoweredRussian(phrases.GetAt(lead - 1).codes[0]) == kTogo &&
      LoweredRussian(phrases.GetAt(lead - 2).codes[0]) == kDlya)
    lead -= 2;
  bool opens = true;
  bool afterImperative = false;
  for (int m = lead - 1; m >= 0; --m) {
    const CPhrase& phrase = phrases.GetAt(m);
    const std::string& code = phrase.codes[0];
    const bool mark =
        code.size() == 1 && std::string_view(",.;:!?\"'()-").find(code[0]) != std::string_view::npos;
    opens = opens && mark;
    afterImperative = afterImperative || (IsRussianPoliteImperative(code) && TranslatedAsVerb(phrase) &&
                                          !PronounBefore(phrases, m, kVy));
  }
  for (int m = lead; m < k; ++m) {
    phrases.GetAt(m).SettleOn(" ", 21000, " ");
    phrases.GetAt(m).untranslated = 0;
  }
  CPhrase& chtoby = phrases.GetAt(k);
  chtoby.SettleOn(opens ? "Chcete-li" : afterImperative ? "abyste" : "aby bylo mo\x9En\xE9", 21000, " ");
  chtoby.untranslated = 0;
  return !opens && afterImperative;
}

// An infinitive stays one in Czech ("может открыть": "může otevřít");
// a Russian past form says its subject's gender and number in its ending
// ("читала": "četla"), whatever the subject is, and is in the third person
// unless "я", "ты", "мы" or "вы" is its subject; the negation "не" before a
// verb joins it.
void ApplyRussianVerbs(WordRuleState& state) {
  CPhraseArray& phrases = state.phrases;
  const int i = state.i;
  if (IsReverseDirection() || !IsSourceLanguage("RU")) return;
  if (ApplyNe(phrases, i)) return;
  CPhrase& verb = phrases.GetAt(i);
  if (verb.fixed != 0 || verb.features.HasBits(feature::kVerb) == 0) return;
  SayRussianBeginVerb(phrases, i);
  SayRussianConsiderVerb(phrases, i);
  AddReflexive(verb, !OnlyNeBefore(phrases, i),
               i > 0 && phrases.GetAt(i - 1).GetVariantCount() > 0 &&
                   HasWord(phrases.GetAt(i - 1).ReadVariant(0).text, "se"));
  uint32_t form = 0;
  if (HasRussianPastReading(verb)) {
    const uint32_t agreement = RussianPastAgreement(verb.codes[0]);
    // With no speaker before it, the third person: a sentence that opens
    // with the verb ("Не удалось", "Открылось окно") waits for no subject.
    if (agreement != 0 && NounSubjectBefore(phrases, i, agreement))
      form = kRussianVerbsPast | (agreement & feature::kNumberMask) | kThirdPerson;
    else if (agreement != 0)
      form = kRussianVerbsPast | agreement | (SpeakerBefore(phrases, i) ? 0 : kThirdPerson);
  } else if (IsRussianPoliteImperative(verb.codes[0]) && !PronounBefore(phrases, i, kVy) &&
             TranslatedAsVerb(verb)) {
    // The polite imperative, the usual one in messages: "Используйте":
    // "Použijte".
    form = kImperativeForm | kSecondPerson | feature::kPlural | feature::kVerb;
  } else if (const uint32_t number = RussianPresentThirdPerson(verb.codes[0]);
             number != 0 && TranslatedAsVerb(verb) &&
             (VerbOpensItsClause(phrases, i) ||
              (IsReflexiveForm(verb.codes[0]) && !NounSubjectBefore(phrases, i, number)))) {
    // A present form opening its clause ("Используется первая половина",
    // "Не удаётся") says its person in its ending alone, as does a
    // reflexive one whose subject comes after it ("Для установки
    // требуется пароль": "Pro instalaci se vyžaduje heslo").
    form = kPresentForm | feature::kVerb | kThirdPerson | number;
  } else if (IsRussianInfinitive(verb.codes[0]) && TranslatedAsVerb(verb)) {
    // A noun's form may end as an infinitive does ("сети", "памяти").
    form = SayRussianPurposeInfinitive(phrases, i)
               ? kRussianVerbsPast | feature::kPlural | feature::kMasculineAnimate | kThirdPerson
               : feature::kInfinitive | feature::kVerb;
  }
  if (form == 0) return;
  const bool negated = IsNegated(verb.targetFeatures);
  verb.targetFeatures.RemoveAll();
  verb.targetFeatures.Add(form | (negated ? feature::kMarked : 0));
}
