/*
 * Generates the inflected forms of regular French, Spanish and Italian verbs, nouns and
 * adjectives, each paired with a tag. The three public functions check the length, and for verbs
 * the ending, then pass the word to the function of its language, which cuts off the ending and
 * appends others; those functions rely on the checks. Words are in code page 1252, so one byte is
 * one letter and cutting n bytes cuts n letters. A tag is read together with the word class: "S"
 * marks the third person singular of a verb but the plural of a noun.
 */
#include "6-cli/starter/romance_forms.h"

#include <string_view>

namespace {

// Letters of code page 1252 the rules name.
constexpr char kEAcute = '\xE9', kEGrave = '\xE8', kCCedilla = '\xE7';
// Runs parallel to kPlain: WithoutLastAccent uses the position found here as an index there, so
// the two must keep the same order.
constexpr std::string_view kAcute = "\xE1\xE9\xED\xF3\xFA";  // a e i o u with an acute accent
constexpr std::string_view kPlain = "aeiou";
// y is not among them, so Spanish "ley" is treated as ending in a consonant and gives "leyes".
constexpr std::string_view kVowels = "aeiou\xE1\xE9\xED\xF3\xFA\xE0\xE8\xEC\xF2\xF9";

bool EndsWith(std::string_view word, std::string_view end) { return word.ends_with(end); }
// The word must have at least n letters; callers test its ending or length first.
std::string Cut(const std::string& word, size_t n) { return word.substr(0, word.size() - n); }
bool IsVowel(char c) { return kVowels.find(c) != std::string_view::npos; }

// Compares whole words, so an exception listed this way does not cover its compounds.
bool OneOf(std::string_view word, std::initializer_list<std::string_view> list) {
  for (std::string_view item : list)
    if (word == item) return true;
  return false;
}

// Appends without looking for duplicates; one spelling may stand in the list under several tags.
void Add(RomanceForms& forms, const std::string& stem, std::initializer_list<std::string_view> endings,
         const char* tag) {
  for (std::string_view ending : endings) forms.emplace_back(stem + std::string(ending), tag);
}

// --- French ---------------------------------------------------------------

// "-ger" and "-cer" verbs keep the soft sound before a and o: "mangeons",
// "commen\xE7ons".
std::string FrenchSoftStem(const std::string& stem) {
  if (EndsWith(stem, "g")) return stem + "e";
  if (EndsWith(stem, "c")) return Cut(stem, 1) + kCCedilla;
  return stem;
}

// Expects a verb that IsRegularFrenchVerb accepts: whatever ends in neither "-er" nor "-ir" is
// conjugated like "vendre".
RomanceForms FrenchVerb(const std::string& infinitive) {
  RomanceForms forms{{infinitive, "0"}};
  const std::string stem = Cut(infinitive, 2);
  // The future is built on the infinitive less a final e: "parler" "parlerai", "vendre" "vendrai".
  const std::string future = EndsWith(infinitive, "re") ? Cut(infinitive, 1) : infinitive;
  if (EndsWith(infinitive, "er")) {
    // The soft stem goes before a and o, the plain one before e and i: "manger" gives "mangeons"
    // and "mangeais" but "mangez" and "mangions".
    const std::string soft = FrenchSoftStem(stem);
    // The third person and the first are spelt alike, so this form is added here with "S" and
    // again below with "0".
    forms.emplace_back(stem + "e", "S");
    Add(forms, stem, {"e", "es", "ez", "ent"}, "0");
    forms.emplace_back(soft + "ons", "0");
    Add(forms, soft, {"ais", "ait", "aient", "a"}, "D");
    Add(forms, stem, {"ions", "iez", "\xE8rent"}, "D");
    // The literals are split because a hex escape swallows each hex digit after it: "\xE9e" would
    // be read as one number. An s is no hex digit and can follow directly.
    Add(forms, stem, {"\xE9", "\xE9" "e", "\xE9s", "\xE9" "es"}, "Dp");
    forms.emplace_back(soft + "ant", "G");
  } else if (EndsWith(infinitive, "ir")) {
    forms.emplace_back(stem + "it", "S");
    Add(forms, stem, {"is", "issons", "issez", "issent"}, "0");
    Add(forms, stem, {"issais", "issait", "issions", "issiez", "issaient", "irent"}, "D");
    Add(forms, stem, {"i", "ie", "ies"}, "Dp");
    forms.emplace_back(stem + "issant", "G");
  } else {
    // "vendre" leaves "vend", which is the third person singular as it stands.
    forms.emplace_back(stem, "S");
    Add(forms, stem, {"s", "ons", "ez", "ent"}, "0");
    Add(forms, stem, {"ais", "ait", "ions", "iez", "aient", "it", "irent"}, "D");
    Add(forms, stem, {"u", "ue", "us", "ues"}, "Dp");
    forms.emplace_back(stem + "ant", "G");
  }
  Add(forms, future, {"ai", "as", "a", "ons", "ez", "ont"}, "0");
  return forms;
}

// A regular French verb: the first group (-er, but "aller"), the second
// (-ir with "-issons") and "-dre" verbs like "vendre" (not "-indre",
// "-soudre" or the "prendre" family, which are irregular).
bool IsRegularFrenchVerb(const std::string& infinitive) {
  // Four letters leave a stem of at least two.
  if (infinitive.size() < 4) return false;
  if (EndsWith(infinitive, "er")) return infinitive != "aller";
  // The endings are matched, not whole verbs, so "venir" also rules out "devenir" and "tenir"
  // rules out "obtenir".
  if (EndsWith(infinitive, "ir"))
    return !EndsWith(infinitive, "venir") && !EndsWith(infinitive, "tenir") && !EndsWith(infinitive, "partir") &&
           !EndsWith(infinitive, "sortir") && !EndsWith(infinitive, "dormir") && !EndsWith(infinitive, "mentir") &&
           !EndsWith(infinitive, "sentir") && !EndsWith(infinitive, "servir") && !EndsWith(infinitive, "ouvrir") &&
           !EndsWith(infinitive, "offrir") && !EndsWith(infinitive, "courir") && !EndsWith(infinitive, "mourir") &&
           !EndsWith(infinitive, "cueillir") && !EndsWith(infinitive, "fuir") && !EndsWith(infinitive, "voir") &&
           !EndsWith(infinitive, "oir") && !EndsWith(infinitive, "qu\xE9rir") && !EndsWith(infinitive, "couvrir") &&
           !EndsWith(infinitive, "souffrir") && !EndsWith(infinitive, "v\xEAtir");
  // Other verbs in "-re", such as "lire" or "mettre", fail here and get no forms.
  return EndsWith(infinitive, "dre") && !EndsWith(infinitive, "indre") && !EndsWith(infinitive, "soudre") &&
         !EndsWith(infinitive, "prendre");
}

RomanceForms FrenchNoun(const std::string& lemma) {
  // The plural is spelt like the singular, so no "S" entry is made.
  if (EndsWith(lemma, "s") || EndsWith(lemma, "x") || EndsWith(lemma, "z")) return {{lemma, "0"}};
  // The two exceptions fall through to the last line and take a plain s: "pneus".
  if ((EndsWith(lemma, "au") || EndsWith(lemma, "eu")) && !OneOf(lemma, {"pneu", "bleu"}))
    return {{lemma, "0"}, {lemma + "x", "S"}};
  // Cutting one letter keeps the a: "journal" "journaux". "travail" below loses two for "travaux".
  if (EndsWith(lemma, "al") && !OneOf(lemma, {"bal", "carnaval", "chacal", "festival", "r\xE9" "cital", "r\xE9gal"}))
    return {{lemma, "0"}, {Cut(lemma, 1) + "ux", "S"}};
  if (OneOf(lemma, {"travail", "bail", "corail", "\xE9mail", "vitrail"})) return {{lemma, "0"}, {Cut(lemma, 2) + "ux", "S"}};
  return {{lemma, "0"}, {lemma + "s", "S"}};
}

RomanceForms FrenchAdjective(const std::string& lemma) {
  RomanceForms forms{{lemma, "A"}};
  // Adds the feminine, its plural and the masculine plural; the last is left out where it equals
  // the lemma, as with "heureux".
  auto three = [&](const std::string& feminine, const std::string& plural) {
    forms.emplace_back(feminine, "Af");
    forms.emplace_back(feminine + "s", "Ap");
    if (plural != lemma) forms.emplace_back(plural, "Ap");
  };
  // The order of the tests counts: "-eux" has to come before the general "-x", which would make
  // "heureuxe" of "heureux". Words in "-e" have one form for both genders and so get no "Af".
  if (EndsWith(lemma, "e")) {
    forms.emplace_back(lemma + "s", "Ap");
  } else if (EndsWith(lemma, "eux")) {
    three(Cut(lemma, 1) + "se", lemma);
  } else if (EndsWith(lemma, "if")) {
    three(Cut(lemma, 1) + "ve", lemma + "s");
  } else if (EndsWith(lemma, "er")) {
    three(Cut(lemma, 2) + kEGrave + "re", lemma + "s");
  } else if (EndsWith(lemma, "al")) {
    three(lemma + "e", Cut(lemma, 1) + "ux");
  } else if (EndsWith(lemma, "el") || EndsWith(lemma, "eil") || EndsWith(lemma, "ien") || EndsWith(lemma, "on") ||
             EndsWith(lemma, "et")) {
    // The last consonant is doubled: "actuel" "actuelle", "bon" "bonne".
    three(lemma + lemma.back() + "e", lemma + "s");
  } else if (EndsWith(lemma, "s") || EndsWith(lemma, "x")) {
    three(lemma + "e", lemma);
  } else {
    three(lemma + "e", lemma + "s");
  }
  return forms;
}

// --- Spanish --------------------------------------------------------------

// The word with the accent of its last accented vowel taken off:
// "canci\xF3n" -> "cancion" (the plural's stress needs none).
std::string WithoutLastAccent(std::string word) {
  // The index is lowered inside the test, so the unsigned value reaches 0 without wrapping in the
  // body. The loop stops at the first accent found from the end; a word without one comes back
  // unchanged.
  for (size_t i = word.size(); i-- > 0;) {
    const size_t accent = kAcute.find(word[i]);
    if (accent != std::string_view::npos) {
      word[i] = kPlain[accent];
      break;
    }
  }
  return word;
}

// Adjacent vowels count once, which gives a rough number of syllables: two for "lunes", one for
// "mes".
size_t VowelGroups(std::string_view word) {
  size_t groups = 0;
  for (size_t i = 0; i < word.size(); ++i)
    if (IsVowel(word[i]) && (i == 0 || !IsVowel(word[i - 1]))) ++groups;
  return groups;
}

// The last vowel decides: "canción" gives true, and "árbol" false because its o is reached before
// the accent.
bool LastSyllableAccented(std::string_view word) {
  for (size_t i = word.size(); i-- > 0;) {
    if (kAcute.find(word[i]) != std::string_view::npos) return true;
    if (IsVowel(word[i])) return false;
  }
  return false;
}

RomanceForms SpanishVerb(const std::string& infinitive) {
  RomanceForms forms{{infinitive, "0"}};
  const std::string stem = Cut(infinitive, 2);
  // The vowel of the ending selects the set of endings, so the infinitive must end in "-ar", "-er"
  // or "-ir", as RomanceVerbForms makes sure.
  const char group = infinitive[infinitive.size() - 2];
  if (group == 'a') {
    forms.emplace_back(stem + "a", "S");
    Add(forms, stem, {"o", "as", "amos", "\xE1is", "an"}, "0");
    Add(forms, stem, {"aba", "abas", "\xE1" "bamos", "abais", "aban", "aste", "\xF3", "asteis", "aron"}, "D");
    // The first person's "\xE9" keeps the consonant's sound: "busqu\xE9", "llegu\xE9", "empec\xE9".
    std::string first = stem;
    // The tests look at the stem, not at `first`, so at most one of the changes applies.
    if (EndsWith(stem, "c")) first = Cut(stem, 1) + "qu";
    if (EndsWith(stem, "g")) first = stem + "u";
    if (EndsWith(stem, "z")) first = Cut(stem, 1) + "c";
    forms.emplace_back(first + kEAcute, "D");
    Add(forms, stem, {"ado", "ada", "ados", "adas"}, "Dp");
    forms.emplace_back(stem + "ando", "G");
  } else {
    forms.emplace_back(stem + "e", "S");
    // "coger" -> "cojo": the g keeps its sound before o.
    forms.emplace_back(EndsWith(stem, "g") ? Cut(stem, 1) + "jo" : stem + "o", "0");
    Add(forms, stem, {"es", "en"}, "0");
    // The two groups differ in these present forms alone: "comer" "comemos", "vivir" "vivimos".
    if (group == 'e') {
      Add(forms, stem, {"emos", "\xE9is"}, "0");
    } else {
      Add(forms, stem, {"imos", "\xEDs"}, "0");
    }
    Add(forms, stem, {"\xED" "a", "\xED" "as", "\xED" "amos", "\xED" "ais", "\xED" "an", "\xED", "iste", "i\xF3",
                      "isteis", "ieron"},
        "D");
    Add(forms, stem, {"ido", "ida", "idos", "idas"}, "Dp");
    forms.emplace_back(stem + "iendo", "G");
  }
  // The future endings go on the whole infinitive: "hablar" "hablaré".
  Add(forms, infinitive, {"\xE9", "\xE1s", "\xE1", "emos", "\xE9is", "\xE1n"}, "0");
  return forms;
}

RomanceForms SpanishNoun(const std::string& lemma) {
  const char last = lemma.back();
  if (EndsWith(lemma, "z")) return {{lemma, "0"}, {Cut(lemma, 1) + "ces", "S"}};
  if (IsVowel(last)) return {{lemma, "0"}, {lemma + "s", "S"}};
  if (last == 's' || last == 'x') {
    // "lunes" has two vowel groups and no final stress, so it stays as it is; "mes" has one group
    // and gives "meses", and "inglés" is stressed at the end and gives "ingleses".
    if (!LastSyllableAccented(lemma) && VowelGroups(lemma) > 1) return {{lemma, "0"}};
    return {{lemma, "0"}, {WithoutLastAccent(lemma) + "es", "S"}};
  }
  // The accent is dropped only when it lies on the last vowel: "canción" "canciones", but "árbol"
  // "árboles".
  if (LastSyllableAccented(lemma)) return {{lemma, "0"}, {WithoutLastAccent(lemma) + "es", "S"}};
  return {{lemma, "0"}, {lemma + "es", "S"}};
}

RomanceForms SpanishAdjective(const std::string& lemma) {
  RomanceForms forms{{lemma, "A"}};
  if (EndsWith(lemma, "o")) {
    const std::string stem = Cut(lemma, 1);
    forms.emplace_back(stem + "a", "Af");
    Add(forms, stem, {"os", "as"}, "Ap");
  } else if (EndsWith(lemma, "dor") || (EndsWith(lemma, "\xE9s") && lemma.size() > 3)) {
    // The added syllable makes the accent needless: "inglés" "inglesa", "ingleses", "inglesas".
    const std::string base = WithoutLastAccent(lemma);
    forms.emplace_back(base + "a", "Af");
    Add(forms, base, {"es", "as"}, "Ap");
  } else if (EndsWith(lemma, "z")) {
    forms.emplace_back(Cut(lemma, 1) + "ces", "Ap");
  } else if (IsVowel(lemma.back())) {
    forms.emplace_back(lemma + "s", "Ap");
  } else {
    forms.emplace_back(WithoutLastAccent(lemma) + "es", "Ap");
  }
  return forms;
}

// --- Italian --------------------------------------------------------------

// "-ire" verbs that take no "-isc-" in the present.
bool IsItalianPlainIreVerb(const std::string& infinitive) {
  for (std::string_view verb : {"dormire", "partire", "sentire", "aprire", "offrire", "seguire", "servire",
                                "vestire", "fuggire", "coprire", "soffrire", "bollire", "cucire", "divertire",
                                "avvertire", "convertire", "consentire", "mentire", "pentire"})
    if (EndsWith(infinitive, verb)) return true;
  return false;
}

RomanceForms ItalianVerb(const std::string& infinitive) {
  RomanceForms forms{{infinitive, "0"}};
  const std::string stem = Cut(infinitive, 3);
  // The vowel of "-are", "-ere" or "-ire" stands third from the end and selects the conjugation.
  const char group = infinitive[infinitive.size() - 3];
  if (group == 'a') {
    // Before i and e a hard c or g takes an h ("cerchi"); a stem's own i
    // joins the ending's ("mangi", "studiamo"), and "-ciare", "-giare"
    // drop it before e ("manger\xF2").
    std::string beforeI = stem;
    std::string beforeE = stem;
    // "cercare" gets "cerch" for both: "cerchi", "cercherò". "mangiare" gets "mang" for both,
    // while "studiare" drops its i before i alone: "studi" but "studierò".
    if (EndsWith(stem, "c") || EndsWith(stem, "g")) beforeI = beforeE = stem + "h";
    if (EndsWith(stem, "i")) beforeI = Cut(stem, 1);
    if (EndsWith(stem, "ci") || EndsWith(stem, "gi")) beforeE = Cut(stem, 1);
    forms.emplace_back(stem + "a", "S");
    Add(forms, stem, {"o", "ate", "ano"}, "0");
    Add(forms, beforeI, {"i", "iamo"}, "0");
    Add(forms, stem, {"avo", "avi", "ava", "avamo", "avate", "avano", "\xF2", "arono"}, "D");
    Add(forms, stem, {"ato", "ata", "ati", "ate"}, "Dp");
    forms.emplace_back(stem + "ando", "G");
    // The a of the infinitive turns to e in the future ("parlare" "parlerò"), so these endings
    // bring their own e.
    Add(forms, beforeE, {"er\xF2", "erai", "er\xE0", "eremo", "erete", "eranno"}, "0");
    return forms;
  }
  // "finire" takes the "-isc-" forms ("finisce", "finisco"), "dormire" does not ("dorme",
  // "dormo"). Verbs in "-are" have already returned.
  const bool isc = group == 'i' && !IsItalianPlainIreVerb(infinitive);
  const std::string vowel(1, group);
  forms.emplace_back(stem + (isc ? "isce" : "e"), "S");
  if (isc) {
    Add(forms, stem, {"isco", "isci", "iscono"}, "0");
  } else {
    Add(forms, stem, {"o", "i", "ono"}, "0");
  }
  Add(forms, stem, {"iamo"}, "0");
  // The infinitive's own vowel is kept here and in the past forms: "credere" "credete", "credevo";
  // "finire" "finite", "finivo".
  forms.emplace_back(stem + vowel + "te", "0");
  Add(forms, stem + vowel, {"vo", "vi", "va", "vamo", "vate", "vano", "rono"}, "D");
  forms.emplace_back(stem + (group == 'e' ? std::string(1, kEAcute) : std::string("\xEC")), "D");
  // The participle of an "-ere" verb takes u in place of its vowel: "creduto" beside "finito".
  Add(forms, stem + (group == 'e' ? "u" : "i"), {"to", "ta", "ti", "te"}, "Dp");
  forms.emplace_back(stem + "endo", "G");
  Add(forms, stem + (group == 'e' ? "e" : "i"), {"r\xF2", "rai", "r\xE0", "remo", "rete", "ranno"}, "0");
  return forms;
}

// The masculine -a nouns that make their plural in -i.
bool IsItalianMasculineA(const std::string& lemma) {
  return OneOf(lemma, {"problema", "sistema", "tema", "programma", "clima", "dramma", "schema", "teorema", "poema",
                       "diploma", "panorama", "dilemma", "enigma", "telegramma", "pianeta", "poeta", "artista"});
}

// The plural of a word in -co or -go: "amici", "medici" (stress before the
// last but one syllable, as "-ico" mostly has), else "parchi", "laghi".
std::string ItalianHardPlural(const std::string& lemma) {
  // The length test keeps the four-letter "fico" out, which gives "fichi"; "medico" gives
  // "medici".
  if (EndsWith(lemma, "ico") && lemma.size() > 4) return Cut(lemma, 1) + "i";
  return Cut(lemma, 1) + "hi";
}

RomanceForms ItalianNoun(const std::string& lemma) {
  const char last = lemma.back();
  // Words such as "città", "serie" and "crisi" do not change and get no "S" entry.
  if (!IsVowel(last) || std::string_view("\xE0\xE8\xE9\xEC\xF2\xF9").find(last) != std::string_view::npos ||
      EndsWith(lemma, "ie") || EndsWith(lemma, "i"))
    return {{lemma, "0"}};
  std::string plural;
  // The h keeps the consonant hard before e: "amica" "amiche".
  if (EndsWith(lemma, "ca") || EndsWith(lemma, "ga")) {
    plural = Cut(lemma, 1) + "he";
  } else if (EndsWith(lemma, "cia") || EndsWith(lemma, "gia")) {
    // The letter before "cia" or "gia" decides whether the i stays: after a vowel it does
    // ("camicia" "camicie"), after a consonant it goes ("provincia" "province").
    plural = IsVowel(lemma[lemma.size() - 4]) ? Cut(lemma, 1) + "e" : Cut(lemma, 2) + "e";
  } else if (last == 'a') {
    plural = Cut(lemma, 1) + (IsItalianMasculineA(lemma) ? "i" : "e");
  } else if (EndsWith(lemma, "co") || EndsWith(lemma, "go")) {
    plural = ItalianHardPlural(lemma);
  } else if (EndsWith(lemma, "io")) {
    // The stem's i serves as the plural ending, so none is added: "figlio" "figli".
    plural = Cut(lemma, 1);
  } else {
    plural = Cut(lemma, 1) + "i";
  }
  return {{lemma, "0"}, {plural, "S"}};
}

RomanceForms ItalianAdjective(const std::string& lemma) {
  RomanceForms forms{{lemma, "A"}};
  if (EndsWith(lemma, "o")) {
    const std::string stem = Cut(lemma, 1);
    const bool hard = EndsWith(lemma, "co") || EndsWith(lemma, "go");
    forms.emplace_back(stem + "a", "Af");
    // The masculine plural of a word in "-co" or "-go" may be soft while the feminine takes an h:
    // "pubblico" "pubblici", "pubbliche". "vario" has its i already and gives "vari".
    forms.emplace_back(hard ? ItalianHardPlural(lemma) : EndsWith(lemma, "io") ? stem : stem + "i", "Ap");
    forms.emplace_back(stem + (hard ? "he" : "e"), "Ap");
  } else if (EndsWith(lemma, "e")) {
    // One form serves both genders, so there is no "Af": "grande" "grandi". A word with another
    // ending keeps the lemma alone.
    forms.emplace_back(Cut(lemma, 1) + "i", "Ap");
  }
  return forms;
}

}  // namespace

// A verb that fails the checks gives an empty list, without even the infinitive, whereas the noun
// and adjective functions return at least the lemma. The length limits leave a stem of two letters
// or more.
RomanceForms RomanceVerbForms(RomanceLanguage language, const std::string& infinitive) {
  switch (language) {
    case RomanceLanguage::kFrench:
      return IsRegularFrenchVerb(infinitive) ? FrenchVerb(infinitive) : RomanceForms{};
    case RomanceLanguage::kSpanish:
      if (infinitive.size() < 4 || !(EndsWith(infinitive, "ar") || EndsWith(infinitive, "er") ||
                                     EndsWith(infinitive, "ir")))
        return {};
      return SpanishVerb(infinitive);
    case RomanceLanguage::kItalian:
      if (infinitive.size() < 5 || !(EndsWith(infinitive, "are") || EndsWith(infinitive, "ere") ||
                                     EndsWith(infinitive, "ire")))
        return {};
      return ItalianVerb(infinitive);
  }
  return {};
}

RomanceForms RomanceNounForms(RomanceLanguage language, const std::string& lemma) {
  // The language functions read the last letter, so an empty word must not reach them; a single
  // letter is returned alone as well.
  if (lemma.size() < 2) return {{lemma, "0"}};
  switch (language) {
    case RomanceLanguage::kFrench:
      return FrenchNoun(lemma);
    case RomanceLanguage::kSpanish:
      return SpanishNoun(lemma);
    case RomanceLanguage::kItalian:
      return ItalianNoun(lemma);
  }
  return {{lemma, "0"}};
}

RomanceForms RomanceAdjectiveForms(RomanceLanguage language, const std::string& lemma) {
  // The same limit as for nouns, but the lemma carries "A", the tag the adjective functions give
  // it.
  if (lemma.size() < 2) return {{lemma, "A"}};
  switch (language) {
    case RomanceLanguage::kFrench:
      return FrenchAdjective(lemma);
    case RomanceLanguage::kSpanish:
      return SpanishAdjective(lemma);
    case RomanceLanguage::kItalian:
      return ItalianAdjective(lemma);
  }
  return {{lemma, "A"}};
}
