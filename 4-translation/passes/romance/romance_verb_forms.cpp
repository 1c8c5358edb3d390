// What a French, Spanish or Italian verb form says of its person, number and
// kind, from its ending and the short lists of auxiliaries and pronouns.
// Words are lower-case in code page 1252.
#include <string_view>

#include "4-translation/passes/romance/romance_passes.h"

namespace romance {
namespace {

// Each lookup below answers one person bit joined with one number bit, so third person singular is
// 0x20000 | 0x200 = 0x20200. A matched form is never 0, which leaves 0 free to mean "not in the
// table".
constexpr uint32_t kFirst = 0x8000;
constexpr uint32_t kSecond = 0x10000;
constexpr uint32_t kThird = 0x20000;
constexpr uint32_t kSingular = 0x200;
constexpr uint32_t kPlural = 0x400;
// Set only in the agreement of a participle; the person functions do not use it. Masculine has no
// bit of its own, so masculine singular is 0.
constexpr uint32_t kFeminine = 0x2000;
// Joined only to the past forms in PersonOfBe: "era" gives 0x10000000 | 0x20000 | 0x200 =
// 0x10020200. Code that compares person or number has to mask this bit off first.
constexpr uint32_t kPast = 0x10000000;

// The word must be longer than the ending, so a bare "ado" or "ai" does not count as ending in
// itself. The same test keeps the subtraction from going below zero on a short or empty word.
bool EndsWith(std::string_view word, std::string_view ending) {
  return word.size() > ending.size() && word.substr(word.size() - ending.size()) == ending;
}

// Keeps the rule of EndsWith that at least one letter stands before the ending.
bool EndsWithAny(std::string_view word, std::initializer_list<std::string_view> endings) {
  for (std::string_view ending : endings)
    if (EndsWith(word, ending)) return true;
  return false;
}

// One row of a form table. The view points at a string literal, which lives as long as the
// program, so the row owns nothing.
struct Form {
  std::string_view word;
  uint32_t bits;
};

// Compares whole words byte for byte, so the word has to arrive lower-case and with its accents.
// The first matching row wins: a form that stands for two persons can give only one of them.
uint32_t FindForm(std::initializer_list<Form> forms, std::string_view word) {
  for (const Form& form : forms)
    if (form.word == word) return form.bits;
  return 0;
}

// Whole-word match, unlike EndsWithAny; used for closed lists and for irregular stems that no
// ending describes.
bool IsOneOf(std::string_view word, std::initializer_list<std::string_view> words) {
  for (std::string_view w : words)
    if (w == word) return true;
  return false;
}

}  // namespace

// Tests run from the more telling endings to the shorter ones they contain, and the first hit
// returns, so their order matters. It does not check that the word is a verb, and it never answers
// 0: an empty word also comes out as third person singular.
uint32_t PersonOfEnding(Language language, const std::string& form) {
  const std::string_view w = form;
  switch (language) {
    case Language::kSpanish:
      // Has to come before the test for a plain "-s", or "hablamos" would be read as second person
      // singular.
      if (EndsWith(w, "mos")) return kFirst | kPlural;
      // These end in "-s" as well, so they too go ahead of the singular. The accent decides:
      // "vivís" is plural here, while "vives" passes on to the "-s" test.
      if (EndsWithAny(w, {"\xE1is", "\xE9is", "\xEDs", "steis"})) return kSecond | kPlural;
      if (EndsWith(w, "n")) return kThird | kPlural;
      // "hablaste", "comiste"; the present of "existir", "consistir",
      // "insistir" ends in "-iste" too ("existe").
      if ((EndsWith(w, "ste") && !EndsWithAny(w, {"xiste", "siste"})) || w.ends_with("quisiste") ||
          EndsWith(w, "s"))
        return kSecond | kSingular;
      // "hablo", "hablÃ©", "comÃ­"; a past "-o" is the third person ("pudo").
      if (EndsWith(w, "o") || EndsWith(w, "\xE9") || EndsWith(w, "\xED")) return kFirst | kSingular;
      // "habla" and "habló" end here, the latter because its accented letter is not the "o" tested
      // above. So does "existe": it ends in "ste", but "xiste" takes it out of the second person
      // and no later test fits.
      return kThird | kSingular;
    case Language::kFrench:
      if (EndsWith(w, "ons")) return kFirst | kPlural;
      if (EndsWith(w, "ez")) return kSecond | kPlural;
      // "contient", "devient" are the singular of "tenir" and "venir".
      if (EndsWithAny(w, {"tient", "vient"})) return kThird | kSingular;
      // Comes after the "-tient" and "-vient" test because "contient" ends in "ent" too and would
      // turn plural.
      if (EndsWithAny(w, {"ent", "ont"})) return kThird | kPlural;
      // Takes futures such as "parlerai". The auxiliary "ai" is the whole word, so EndsWith
      // refuses it; PersonOfHave is what knows it as first person.
      if (EndsWith(w, "ai")) return kFirst | kSingular;
      return kThird | kSingular;
    case Language::kItalian:
      // Has to precede the "-o" test, which would make "parliamo" singular.
      if (EndsWith(w, "iamo")) return kFirst | kPlural;
      if (EndsWithAny(w, {"ate", "ete", "ite"})) return kSecond | kPlural;
      // "parlano" and "leggono" also end in "-o", so the plural is settled before the first person
      // singular is tried.
      if (EndsWithAny(w, {"ano", "ono", "nno"})) return kThird | kPlural;
      // The future "-rÃ²" ("leggerò") is the first person too.
      if (EndsWith(w, "o") || EndsWith(w, "r\xF2")) return kFirst | kSingular;
      if (EndsWith(w, "i")) return kSecond | kSingular;
      return kThird | kSingular;
  }
  // Reached only by a value outside the three languages; the answer is the same default as in the
  // cases above.
  return kThird | kSingular;
}

// Callers can use the result as a yes/no test or for its person. GiveObjectRelativesTheirCase does
// the latter through its helper: "hai" gives 0x10200, whose person bits 0x10000 show a clause with
// a subject of its own, while "ha" gives 0x20200 and does not. The imperfects here ("había",
// "avait", "aveva") carry no past bit, unlike those in PersonOfBe.
uint32_t PersonOfHave(Language language, const std::string& word) {
  switch (language) {
    case Language::kSpanish:
      // The literal of "había" is split after its escape because "a" is a hex digit: written in
      // one piece, the escape would swallow it. Keep such splits wherever a letter from a to f
      // follows an escaped one.
      return FindForm({{"he", kFirst | kSingular},
                       {"has", kSecond | kSingular},
                       {"ha", kThird | kSingular},
                       {"hemos", kFirst | kPlural},
                       {"hab\xE9is", kSecond | kPlural},
                       {"han", kThird | kPlural},
                       {"hab\xED" "a", kThird | kSingular},
                       {"hab\xED" "an", kThird | kPlural}},
                      word);
    case Language::kFrench:
      return FindForm({{"ai", kFirst | kSingular},
                       {"as", kSecond | kSingular},
                       {"a", kThird | kSingular},
                       {"avons", kFirst | kPlural},
                       {"avez", kSecond | kPlural},
                       {"ont", kThird | kPlural},
                       {"avait", kThird | kSingular},
                       {"avaient", kThird | kPlural}},
                      word);
    case Language::kItalian:
      return FindForm({{"ho", kFirst | kSingular},
                       {"hai", kSecond | kSingular},
                       {"ha", kThird | kSingular},
                       {"abbiamo", kFirst | kPlural},
                       {"avete", kSecond | kPlural},
                       {"hanno", kThird | kPlural},
                       {"aveva", kThird | kSingular},
                       {"avevano", kThird | kPlural}},
                      word);
  }
  return 0;
}

// The language has to be right, since the same spelling changes person: "es" is third person in
// Spanish and second in French. The past bit covers imperfect and simple past alike;
// IsPreteriteOfBe tells them apart.
uint32_t PersonOfBe(Language language, const std::string& word) {
  switch (language) {
    case Language::kSpanish:
      return FindForm({{"soy", kFirst | kSingular},      {"eres", kSecond | kSingular},
                       {"es", kThird | kSingular},       {"somos", kFirst | kPlural},
                       {"sois", kSecond | kPlural},      {"son", kThird | kPlural},
                       {"estoy", kFirst | kSingular},    {"est\xE1s", kSecond | kSingular},
                       {"est\xE1", kThird | kSingular},  {"estamos", kFirst | kPlural},
                       {"est\xE1is", kSecond | kPlural}, {"est\xE1n", kThird | kPlural},
                       {"fue", kThird | kSingular | kPast}, {"fueron", kThird | kPlural | kPast},
                       {"era", kThird | kSingular | kPast}, {"eran", kThird | kPlural | kPast}},
                      word);
    case Language::kFrench:
      return FindForm({{"suis", kFirst | kSingular},
                       {"es", kSecond | kSingular},
                       {"est", kThird | kSingular},
                       {"sommes", kFirst | kPlural},
                       {"\xEAtes", kSecond | kPlural},
                       {"sont", kThird | kPlural},
                       {"\xE9tait", kThird | kSingular | kPast},
                       {"\xE9taient", kThird | kPlural | kPast},
                       {"fut", kThird | kSingular | kPast},
                       {"furent", kThird | kPlural | kPast}},
                      word);
    case Language::kItalian:
      return FindForm({{"sono", kThird | kPlural},
                       {"sei", kSecond | kSingular},
                       {"\xE8", kThird | kSingular},
                       {"siamo", kFirst | kPlural},
                       {"siete", kSecond | kPlural},
                       // The subjunctive after "che", "se": Czech says the present.
                       {"sia", kThird | kSingular},
                       {"siano", kThird | kPlural},
                       {"era", kThird | kSingular | kPast},
                       {"erano", kThird | kPlural | kPast},
                       {"fu", kThird | kSingular | kPast},
                       {"furono", kThird | kPlural | kPast}},
                      word);
  }
  return 0;
}

// No tense bit marks these results, so it is the choice of this function over PersonOfBe that
// tells a caller the form is a future. The two tables share no form.
uint32_t PersonOfFutureBe(Language language, const std::string& word) {
  switch (language) {
    case Language::kSpanish:
      return FindForm({{"ser\xE9", kFirst | kSingular},
                       {"ser\xE1s", kSecond | kSingular},
                       {"ser\xE1", kThird | kSingular},
                       {"seremos", kFirst | kPlural},
                       {"ser\xE9is", kSecond | kPlural},
                       {"ser\xE1n", kThird | kPlural},
                       {"estar\xE9", kFirst | kSingular},
                       {"estar\xE1s", kSecond | kSingular},
                       {"estar\xE1", kThird | kSingular},
                       {"estaremos", kFirst | kPlural},
                       {"estar\xE9is", kSecond | kPlural},
                       {"estar\xE1n", kThird | kPlural}},
                      word);
    case Language::kFrench:
      // The same ending differs by language: French "serai" is first person, Italian "sarai" below
      // is second.
      return FindForm({{"serai", kFirst | kSingular},
                       {"seras", kSecond | kSingular},
                       {"sera", kThird | kSingular},
                       {"serons", kFirst | kPlural},
                       {"serez", kSecond | kPlural},
                       {"seront", kThird | kPlural}},
                      word);
    case Language::kItalian:
      return FindForm({{"sar\xF2", kFirst | kSingular},
                       {"sarai", kSecond | kSingular},
                       {"sar\xE0", kThird | kSingular},
                       {"saremo", kFirst | kPlural},
                       {"sarete", kSecond | kPlural},
                       {"saranno", kThird | kPlural}},
                      word);
  }
  return 0;
}

// Goes by spelling alone and asks no lexicon. The agreement is cleared first and filled in before
// the word is accepted, so it means something only when the result is true: Spanish "casas"
// returns false but leaves the plural bit set.
bool IsParticipleForm(Language language, const std::string& word, uint32_t& agreement) {
  const std::string_view w = word;
  agreement = 0;
  switch (language) {
    case Language::kSpanish: {
      // The plural "-s" comes off first so that one set of singular endings serves both numbers:
      // "habladas" sets plural, becomes "hablada", sets feminine and matches "ada".
      std::string_view stem = w;
      if (EndsWith(stem, "s")) {
        agreement |= kPlural;
        stem.remove_suffix(1);
      }
      if (EndsWithAny(stem, {"ada", "ida"})) agreement |= kFeminine;
      const bool found = EndsWithAny(stem, {"ado", "ada", "ido", "ida"}) ||
                         IsOneOf(stem, {"hecho", "hecha", "dicho", "dicha", "escrito", "escrita", "abierto",
                                        "abierta", "puesto", "puesta", "visto", "vista", "vuelto", "vuelta",
                                        "roto", "rota", "cubierto", "cubierta", "resuelto", "resuelta",
                                        "impreso", "impresa", "muerto", "muerta"});
      return found;
    }
    case Language::kFrench: {
      std::string_view stem = w;
      // In these words the "-s" belongs to the masculine singular; cutting it would leave "pri"
      // for "pris", which nothing matches. "prises" is not listed, so it does lose its "-s" and
      // goes on as "prise".
      if (EndsWith(stem, "s") && !IsOneOf(stem, {"mis", "pris", "compris", "permis", "remis", "soumis", "repris"})) {
        agreement |= kPlural;
        stem.remove_suffix(1);
      }
      if (EndsWithAny(stem, {"\xE9" "e", "ie", "ue", "ise", "ite", "erte"})) agreement |= kFeminine;
      // Brings a feminine back to the masculine that the test below expects: "parlées" has become
      // "parlée" and now becomes "parlé". A final "e" without one of the feminine endings stays,
      // so it cannot turn another word into a participle.
      if (EndsWith(stem, "e") && (agreement & kFeminine) != 0) stem.remove_suffix(1);
      return EndsWith(stem, "\xE9") || stem == "\xE9t\xE9" ||
             IsOneOf(stem, {"fait", "dit", "\xE9" "crit", "ouvert", "mis", "pris", "compris", "permis", "remis",
                            "soumis", "repris", "offert", "couvert", "d\xE9" "couvert", "produit", "construit",
                            "inclus", "lu", "vu", "pu", "su", "voulu", "d\xFB", "re\xE7u", "rendu", "perdu",
                            "attendu", "entendu", "vendu", "r\xE9pondu", "descendu", "interrompu", "fini",
                            "choisi", "r\xE9ussi", "parti", "sorti", "servi", "suivi", "venu", "devenu",
                            "obtenu", "tenu", "contenu", "maintenu", "connu", "mort", "n\xE9"});
    }
    case Language::kItalian: {
      // Number and gender are tested separately because one vowel can carry both: "arrivate"
      // matches "ate" in both lists and is feminine plural, "arrivati" only plural, "arrivata"
      // only feminine, "arrivato" neither.
      if (EndsWithAny(w, {"ati", "uti", "iti", "ate", "ute", "ite", "tti", "tte", "si", "se"}))
        agreement |= kPlural;
      if (EndsWithAny(w, {"ata", "uta", "ita", "tta", "ate", "ute", "ite", "tte", "sa", "se"})) agreement |= kFeminine;
      if (EndsWithAny(w, {"ato", "ata", "ati", "ate", "uto", "uta", "uti", "ute", "ito", "ita", "iti", "ite"}))
        return true;
      // Irregular participles are listed without their last vowel, so "scritt" covers "scritto",
      // "scritta", "scritti" and "scritte". For an empty word the length wraps to the largest
      // size, which substr accepts as "to the end"; the emptiness test in the return then refuses
      // it.
      std::string_view stem = w.substr(0, w.size() - 1);
      return !w.empty() && IsOneOf(stem, {"fatt", "dett", "scritt", "apert", "mess", "pres", "lett", "rott",
                                          "chius", "pers", "cors", "vist", "mort", "nat", "stat",
                                          "risolt", "scelt", "tolt", "spent", "vint", "prodott", "ridott"});
    }
  }
  return false;
}

// Italian needs four forms because its participle agrees with the subject; "sido" and "été" do not
// change.
bool IsBeenParticiple(Language language, const std::string& word) {
  switch (language) {
    case Language::kSpanish:
      return word == "sido";
    case Language::kFrench:
      return word == "\xE9t\xE9";
    case Language::kItalian:
      return IsOneOf(word, {"stato", "stata", "stati", "state"});
  }
  return false;
}

bool IsPastWithBe(Language language, const std::string& word) {
  std::string_view stem = word;
  switch (language) {
    case Language::kSpanish:
      return false;
    case Language::kFrench:
      // "arrivé", "arrivée", "arrivés", "arrivées".
      if (EndsWith(stem, "s")) stem.remove_suffix(1);
      // Has to follow the removal of "-s": "arrivées" becomes "arrivée", then "arrivé". The cut
      // needs no check for a feminine, because the list is exact: the present "arrive" becomes
      // "arriv" and matches nothing.
      if (EndsWith(stem, "e")) stem.remove_suffix(1);
      return IsOneOf(stem, {"all\xE9", "venu", "devenu", "revenu", "survenu", "parvenu", "intervenu", "advenu",
                            "arriv\xE9", "parti", "reparti", "sorti", "entr\xE9", "rentr\xE9", "rest\xE9",
                            "tomb\xE9", "n\xE9", "mort", "d\xE9" "c\xE9" "d\xE9", "retourn\xE9", "apparu",
                            "disparu"});
    case Language::kItalian: {
      // "arrivato", "arrivata", "arrivati", "arrivate": the stem before the
      // ending of gender and number.
      if (stem.size() < 3) return false;
      const char last = stem.back();
      // Only these four vowels mark gender and number, so a listed stem followed by another letter
      // is refused. The length test above guarantees there is a last letter to read.
      if (last != 'o' && last != 'a' && last != 'i' && last != 'e') return false;
      stem.remove_suffix(1);
      return IsOneOf(stem, {"andat", "venut", "arrivat", "partit", "entrat", "uscit", "rimast", "restat",
                            "diventat", "divenut", "nat", "mort", "success", "accadut", "avvenut", "cadut",
                            "tornat", "ritornat", "riuscit", "sopravvissut", "scompars", "sparit", "giunt",
                            "appars", "compars", "intervenut", "pervenut"});
    }
  }
  return false;
}

// These forms also stand in PersonOfBe, where their past bit looks the same as that of "era" or
// "était". A form added here needs its row there as well to have a person.
bool IsPreteriteOfBe(Language language, const std::string& word) {
  switch (language) {
    case Language::kSpanish:
      return IsOneOf(word, {"fue", "fueron"});
    case Language::kFrench:
      return IsOneOf(word, {"fut", "furent"});
    case Language::kItalian:
      return IsOneOf(word, {"fu", "furono"});
  }
  return false;
}

// Narrower than PersonOfBe for Spanish: "estar" is not accepted here, though its finite forms are
// there.
bool IsBeInfinitive(Language language, const std::string& word) {
  switch (language) {
    case Language::kSpanish:
      return word == "ser";
    case Language::kFrench:
      return word == "\xEAtre";
    case Language::kItalian:
      return word == "essere";
  }
  return false;
}

// Several of these words, such as "la" and "le", are in IsCliticPronoun too. The spelling cannot
// decide between article and pronoun, so the caller has to judge by position. An elided article
// matches only with its apostrophe.
bool IsArticle(Language language, const std::string& word) {
  switch (language) {
    case Language::kSpanish:
      return IsOneOf(word, {"el", "la", "los", "las", "un", "una", "unos", "unas"});
    case Language::kFrench:
      return IsOneOf(word, {"le", "la", "les", "l'", "un", "une", "des"});
    case Language::kItalian:
      return IsOneOf(word, {"il", "lo", "la", "l'", "i", "gli", "le", "un", "una", "uno"});
  }
  return false;
}

// Unlike PossessiveOwner in the possessives pass, this sees a single word and no neighbour. That
// pass can take "leur" because it looks for a verb after it.
bool IsPossessiveDeterminer(Language language, const std::string& word) {
  switch (language) {
    case Language::kSpanish:
      return IsOneOf(word, {"mi", "mis", "tu", "tus", "su", "sus", "nuestro", "nuestra", "nuestros",
                            "nuestras", "vuestro", "vuestra", "vuestros", "vuestras"});
    case Language::kFrench:
      return IsOneOf(word, {"mon", "ma", "mes", "ton", "ta", "tes", "son", "sa", "ses", "notre", "nos",
                            "votre", "vos", "leurs"});
    case Language::kItalian:
      return IsOneOf(word, {"mio",    "mia",    "miei",   "mie",    "tuo",    "tua",    "tuoi",
                            "tue",    "suo",    "sua",    "suoi",   "sue",    "nostro", "nostra",
                            "nostri", "nostre", "vostro", "vostra", "vostri", "vostre"});
  }
  return false;
}

bool IsPlainPreposition(Language language, const std::string& word) {
  switch (language) {
    case Language::kSpanish:
      return IsOneOf(word, {"con", "en", "para", "por", "sin", "sobre", "entre", "desde", "hasta", "contra",
                            "durante", "seg\xFAn"});
    case Language::kFrench:
      return IsOneOf(word, {"avec", "sans", "pour", "par", "dans", "sur", "sous", "entre", "vers", "depuis",
                            "pendant", "contre"});
    case Language::kItalian:
      // "su" is "on" in Italian but a possessive in Spanish, where IsPossessiveDeterminer has it;
      // the language passed in keeps them apart.
      return IsOneOf(word, {"con", "per", "in", "su", "tra", "fra", "senza", "verso", "durante", "contro"});
  }
  return false;
}

// Accents carry the meaning in Spanish: "él" is the pronoun and "el" the article, "tú" the pronoun
// and "tu" the possessive. A word stripped of its accents before the call would land in the wrong
// list.
bool IsSubjectPronoun(Language language, const std::string& word) {
  switch (language) {
    case Language::kSpanish:
      return IsOneOf(word, {"yo", "t\xFA", "\xE9l", "ella", "usted", "nosotros", "nosotras", "vosotros",
                            "vosotras", "ellos", "ellas", "ustedes"});
    case Language::kFrench:
      return IsOneOf(word, {"je", "j'", "tu", "il", "elle", "on", "nous", "vous", "ils", "elles"});
    case Language::kItalian:
      return IsOneOf(word, {"io", "tu", "lui", "lei", "egli", "ella", "noi", "voi", "loro", "essi", "esse"});
  }
  return false;
}

// The lists are not interchangeable between languages: "ne" is a pronoun in Italian but the
// negation in French, and "lui" is a clitic in French but a subject pronoun in Italian.
bool IsCliticPronoun(Language language, const std::string& word) {
  switch (language) {
    case Language::kSpanish:
      return IsOneOf(word, {"se", "me", "te", "le", "la", "lo", "les", "las", "los", "nos", "os"});
    case Language::kFrench:
      return IsOneOf(word, {"se", "s'", "me", "m'", "te", "t'", "le", "la", "l'", "les", "lui", "leur", "en", "y"});
    case Language::kItalian:
      return IsOneOf(word, {"si", "mi", "ti", "ci", "vi", "lo", "la", "li", "le", "gli", "ne", "l'", "m'", "t'", "s'"});
  }
  return false;
}

}  // namespace romance
