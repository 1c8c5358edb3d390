// French, Spanish and Italian word forms with their tags, and the reading
// of the source-English articles of dictionaries without word classes or
// with numbered senses.
#include <gtest/gtest.h>

#include <string>

#include "2-foundation/code_page.h"
#include "6-cli/starter/pivot_senses.h"
#include "6-cli/starter/romance_forms.h"

namespace {

// Checks the tagged forms built for French, Spanish and Italian verbs, nouns and adjectives, and
// the reading of dictionary articles. Cases are written as UTF-8, but the form builders work in
// CP1252, so this helper converts the words going in and FormsWithTag turns the results back. A
// form list is a sequence of text and tag pairs whose order counts: the lemma stands first, and
// the tests read it through front().
std::string Cp1252(const char* utf8) { return Utf8ToCodePage(utf8, "CP1252"); }

// Every form of the list with the tag, joined by blanks.
std::string FormsWithTag(const RomanceForms& forms, const std::string& tag) {
  // Stays empty when no form has the tag, which is what a case with "" as its expected text
  // compares against.
  std::string out;
  // Forms keep the list's order, and repeats are not merged, so a form made twice under one tag
  // shows up twice and fails an exact comparison.
  for (const auto& [form, formTag] : forms)
    if (formTag == tag) out += (out.empty() ? "" : " ") + CodePageToUtf8(form, "CP1252");
  return out;
}

// Compares raw bytes, so the caller must pass the form in CP1252 already. Text and tag must match
// in the same pair; a form present under another tag does not count.
bool HasForm(const RomanceForms& forms, const std::string& form, const std::string& tag) {
  for (const auto& item : forms)
    if (item.first == form && item.second == tag) return true;
  return false;
}

// One expected pair out of a verb's whole list. The infinitive is handed on unconverted, so it has
// to stay plain ASCII, while the form may have accents.
struct VerbCase {
  RomanceLanguage language;
  const char* infinitive;
  const char* form;  // UTF-8
  // In these cases "S" goes with the third person singular of the present, "D" with a past form,
  // "Dp" with the past participle, "G" with the gerund and "0" with the other persons and the
  // future.
  const char* tag;
};

TEST(RomanceForms, RegularVerbsAreConjugated) {
  // Many rows are here for a spelling change that keeps the stem's sound: "mangeons" keeps its
  // "e", "commençons" takes "ç", "busqué" turns "c" into "qu", "cerchiamo" adds "h", and "mangerà"
  // loses the "i" of "mangiare".
  const VerbCase cases[] = {
      {RomanceLanguage::kFrench, "parler", "parle", "S"},
      {RomanceLanguage::kFrench, "parler", "parlons", "0"},
      {RomanceLanguage::kFrench, "parler", "parlé", "Dp"},
      {RomanceLanguage::kFrench, "parler", "parlait", "D"},
      {RomanceLanguage::kFrench, "manger", "mangeons", "0"},
      {RomanceLanguage::kFrench, "commencer", "commençons", "0"},
      {RomanceLanguage::kFrench, "finir", "finissons", "0"},
      {RomanceLanguage::kFrench, "finir", "finit", "S"},
      {RomanceLanguage::kFrench, "vendre", "vend", "S"},
      {RomanceLanguage::kFrench, "vendre", "vendu", "Dp"},
      {RomanceLanguage::kFrench, "vendre", "vendra", "0"},
      {RomanceLanguage::kSpanish, "hablar", "habla", "S"},
      {RomanceLanguage::kSpanish, "hablar", "hablamos", "0"},
      {RomanceLanguage::kSpanish, "hablar", "habló", "D"},
      {RomanceLanguage::kSpanish, "buscar", "busqué", "D"},
      {RomanceLanguage::kSpanish, "comer", "coméis", "0"},
      {RomanceLanguage::kSpanish, "comer", "comido", "Dp"},
      {RomanceLanguage::kSpanish, "vivir", "vivís", "0"},
      {RomanceLanguage::kSpanish, "vivir", "viviendo", "G"},
      {RomanceLanguage::kItalian, "parlare", "parla", "S"},
      {RomanceLanguage::kItalian, "parlare", "parlerò", "0"},
      {RomanceLanguage::kItalian, "cercare", "cerchiamo", "0"},
      {RomanceLanguage::kItalian, "mangiare", "mangi", "0"},
      {RomanceLanguage::kItalian, "mangiare", "mangerà", "0"},
      {RomanceLanguage::kItalian, "credere", "creduto", "Dp"},
      {RomanceLanguage::kItalian, "finire", "finisce", "S"},
      {RomanceLanguage::kItalian, "dormire", "dorme", "S"},
  };
  for (const VerbCase& c : cases) {
    const RomanceForms forms = RomanceVerbForms(c.language, c.infinitive);
    // front() on an empty list is undefined, so the test stops here instead of going on to the
    // next line.
    ASSERT_FALSE(forms.empty()) << c.infinitive;
    EXPECT_EQ(forms.front(), (std::pair<std::string, std::string>{c.infinitive, "0"})) << c.infinitive;
    EXPECT_TRUE(HasForm(forms, Cp1252(c.form), c.tag))
        << c.infinitive << " " << c.form << "/" << c.tag << ": " << FormsWithTag(forms, c.tag);
  }
  // The third person singular is the first form with its text, so that it
  // is the reading the analysis gives.
  const RomanceForms parler = RomanceVerbForms(RomanceLanguage::kFrench, "parler");
  // Index 0 holds the infinitive, so index 1 is the first conjugated form. French "parle" is the
  // first person singular too, so the order decides which reading is met first.
  EXPECT_EQ(parler[1], (std::pair<std::string, std::string>{"parle", "S"}));
}

// The ending alone cannot decide: "aller", "prendre" and "venir" end like the regular "parler",
// "vendre" and "finir". Refusal is a wholly empty list, without even the lemma, and the empty
// string is refused in the same way.
TEST(RomanceForms, WordsOfNoRegularClassAreNoVerbs) {
  EXPECT_TRUE(RomanceVerbForms(RomanceLanguage::kFrench, "aller").empty());
  EXPECT_TRUE(RomanceVerbForms(RomanceLanguage::kFrench, "prendre").empty());
  EXPECT_TRUE(RomanceVerbForms(RomanceLanguage::kFrench, "venir").empty());
  EXPECT_TRUE(RomanceVerbForms(RomanceLanguage::kSpanish, "casa").empty());
  EXPECT_TRUE(RomanceVerbForms(RomanceLanguage::kItalian, "libro").empty());
  EXPECT_TRUE(RomanceVerbForms(RomanceLanguage::kItalian, "").empty());
}

struct PluralCase {
  RomanceLanguage language;
  const char* singular;  // UTF-8
  const char* plural;    // UTF-8; "" when the plural is the singular
};

TEST(RomanceForms, NounsTakeTheirLanguagesPlural) {
  // Pairs with like endings guard against too broad a rule: "journal" gives "journaux" but
  // "festival" gives "festivals", "lunes" stays but "mes" becomes "meses", "parco" hardens to
  // "parchi" but "medico" gives "medici", "arancia" drops its "i" but "camicia" keeps it.
  const PluralCase cases[] = {
      {RomanceLanguage::kFrench, "maison", "maisons"},   {RomanceLanguage::kFrench, "bateau", "bateaux"},
      {RomanceLanguage::kFrench, "journal", "journaux"}, {RomanceLanguage::kFrench, "prix", ""},
      {RomanceLanguage::kFrench, "festival", "festivals"},
      {RomanceLanguage::kSpanish, "casa", "casas"},      {RomanceLanguage::kSpanish, "ciudad", "ciudades"},
      {RomanceLanguage::kSpanish, "luz", "luces"},       {RomanceLanguage::kSpanish, "canción", "canciones"},
      {RomanceLanguage::kSpanish, "lunes", ""},          {RomanceLanguage::kSpanish, "mes", "meses"},
      {RomanceLanguage::kItalian, "libro", "libri"},     {RomanceLanguage::kItalian, "casa", "case"},
      {RomanceLanguage::kItalian, "amica", "amiche"},    {RomanceLanguage::kItalian, "parco", "parchi"},
      {RomanceLanguage::kItalian, "medico", "medici"},   {RomanceLanguage::kItalian, "negozio", "negozi"},
      {RomanceLanguage::kItalian, "problema", "problemi"}, {RomanceLanguage::kItalian, "città", ""},
      {RomanceLanguage::kItalian, "arancia", "arance"},  {RomanceLanguage::kItalian, "camicia", "camicie"},
  };
  for (const PluralCase& c : cases) {
    const RomanceForms forms = RomanceNounForms(c.language, Cp1252(c.singular));
    ASSERT_FALSE(forms.empty()) << c.singular;
    EXPECT_EQ(forms.front().first, Cp1252(c.singular));
    EXPECT_EQ(forms.front().second, "0");
    // An exact comparison: a second form tagged "S" would be joined on with a blank and fail the
    // case.
    EXPECT_EQ(FormsWithTag(forms, "S"), c.plural) << c.singular;
  }
}

// An empty feminine means that it equals the lemma, as with "rapide". The plurals hold both
// genders in one string, feminine first for French and masculine first for Spanish and Italian;
// "heureux" lists only "heureuses", since its masculine plural is the lemma again.
struct AdjectiveCase {
  RomanceLanguage language;
  const char* lemma;
  const char* feminine;  // UTF-8
  const char* plurals;   // UTF-8, in the order made
};

TEST(RomanceForms, AdjectivesTakeGenderAndNumber) {
  const AdjectiveCase cases[] = {
      {RomanceLanguage::kFrench, "grand", "grande", "grandes grands"},
      {RomanceLanguage::kFrench, "heureux", "heureuse", "heureuses"},
      {RomanceLanguage::kFrench, "actif", "active", "actives actifs"},
      {RomanceLanguage::kFrench, "cher", "chère", "chères chers"},
      {RomanceLanguage::kFrench, "national", "nationale", "nationales nationaux"},
      {RomanceLanguage::kFrench, "rapide", "", "rapides"},
      {RomanceLanguage::kSpanish, "nuevo", "nueva", "nuevos nuevas"},
      {RomanceLanguage::kSpanish, "grande", "", "grandes"},
      {RomanceLanguage::kSpanish, "francés", "francesa", "franceses francesas"},
      {RomanceLanguage::kSpanish, "feliz", "", "felices"},
      {RomanceLanguage::kItalian, "nuovo", "nuova", "nuovi nuove"},
      {RomanceLanguage::kItalian, "bianco", "bianca", "bianchi bianche"},
      {RomanceLanguage::kItalian, "vecchio", "vecchia", "vecchi vecchie"},
      {RomanceLanguage::kItalian, "grande", "", "grandi"},
  };
  for (const AdjectiveCase& c : cases) {
    const RomanceForms forms = RomanceAdjectiveForms(c.language, Cp1252(c.lemma));
    ASSERT_FALSE(forms.empty()) << c.lemma;
    // An adjective's lemma carries "A", unlike the "0" of verbs and nouns.
    EXPECT_EQ(forms.front().second, "A") << c.lemma;
    EXPECT_EQ(FormsWithTag(forms, "Af"), c.feminine) << c.lemma;
    EXPECT_EQ(FormsWithTag(forms, "Ap"), c.plurals) << c.lemma;
  }
}

TEST(PivotArticle, NumberedSensesAndArticlesWithoutClassesAreRead) {
  // One object serves all the calls, so a successful reading has to replace what an earlier one
  // left: "house" and "home" must be gone when "livre" is read.
  PivotArticle article;
  // The last argument allows an article without a word class. The headword ends before the
  // pronunciation between slashes.
  ASSERT_TRUE(ParsePivotArticle("casa /kasa/\n1. house\n2. home\n", article, true));
  EXPECT_EQ(article.headword, "casa");
  EXPECT_TRUE(article.classes.empty());
  EXPECT_EQ(article.english, (std::vector<std::string>{"house", "home"}));
  // Read as a classed dictionary's, an article needs a word class.
  EXPECT_FALSE(ParsePivotArticle("casa /kasa/\nhouse\n", article));
  // Numbered senses of a classed article; the lines after them are no senses.
  ASSERT_TRUE(ParsePivotArticle("livre <n, fem>\n1. pound\n2. book\n   see also: {x}\n", article));
  EXPECT_EQ(article.english, (std::vector<std::string>{"pound", "book"}));
  // Taken from "fem" in the article's angle brackets.
  EXPECT_EQ(article.gender, 'f');
}

}  // namespace
