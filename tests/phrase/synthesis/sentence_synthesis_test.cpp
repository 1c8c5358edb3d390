/*
 * Builds short sentences phrase by phrase, lets the synthesis inflect them, and checks the
 * resulting Czech text or the agreement features of single words. A test describes its phrases as
 * PhraseSpec rows, Build turns them into phrases with one variant each, Generate chooses the
 * forms, and Text or the sentence's word list shows the outcome. The cases of a test share one
 * sentence, which Build empties first. The source language code and the reverse direction are
 * globals that outlive a test, so the tests that change them put them back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2-foundation/morphology.h"
#include "4-translation/phrase/index_error.h"
#include "4-translation/phrase/synthesis/target_sentence.h"
#include "tests/phrase/synthesis/synthesis_fixture.h"
#include "tests/support/cp1250_literal.h"

namespace {

// One phrase of a test sentence: source word, translation, classes, source
// text and the phrase's features (0 for none).
struct PhraseSpec {
  const char* source;
  // May be empty, as for a determiner, or end in a case note such as "(4.p.)", which the generated
  // text does not show.
  const char* translation;
  const char* classes;
  // Carries what the source side knows of the word: the case a preposition governs ("4"), parse
  // tags (" =NH N SG") or a mark such as "make=IMP". Some cases turn on this field.
  const char* sourceText;
  uint32_t features;
};

class SentenceSynthesis : public SynthesisTest {
 protected:
  void Build(const std::vector<PhraseSpec>& phrases) {
    sentence_.DeleteAll();
    int record = 1;  // every phrase from a record of its own
    for (const PhraseSpec& p : phrases) {
      // 0 becomes an empty set, which is not the same as a set holding the single value 0.
      sentence_.AddPhrase(p.features != 0 ? Features(p.features) : CFeatureSet());
      sentence_.AddVariant(p.source, p.translation, 1000, record++, p.sourceText, p.classes,
                           TargetVariantAttributes{});
    }
  }
  // Joins the first variant of each phrase with single spaces. Phrases without variants and empty
  // texts are skipped before the space is added, so an untranslated determiner leaves no gap:
  // "on", "dělá", "", "mladou", "ženu" reads "on dělá mladou ženu".
  std::string Text() const {
    std::string sentence;
    for (int i = 0; i < sentence_.GetSize(); ++i) {
      if (sentence_.GetAt(i).GetSize() == 0) continue;
      std::string text, source, classes, notes;
      int score = 0, value = 0;
      sentence_.GetVariantText(i, 0, 0, text, score, value, source, classes, notes);
      if (text.empty()) continue;
      if (!sentence.empty()) sentence += ' ';
      sentence += text;
    }
    return sentence;
  }

  CPhrArr sentence_;
};

// Verb 0x10, singular 0x200, third person 0x20000 and present 0x8000000 in one value. The meaning
// of a bit depends on the part of speech: on a noun or pronoun 0x20000 is the dative, as in the
// case tests below.
constexpr uint32_t kPresent3Sg = 0x8020210;
constexpr uint32_t kPast = 0x10000010;

TEST_F(SentenceSynthesis, AgreementAcrossTheSentence) {
  struct Case {
    const char* name;
    std::vector<PhraseSpec> phrases;
    const char* expected;
  };
  // Neighbouring cases often differ in one thing, which is then what decides. "žádný" negates the
  // verb when its source word is "no" but not when it is "any", and not across "ale" into another
  // clause. The cases with parse tags repeat the government rules with an empty determiner phrase
  // standing in between.
  const Case cases[] = {
      {"preposition governs adjective and noun",
       {{"on", "na", "R", "4", 0},
        {"young", CP1250("mladý"), "B", "", 0},
        {"woman", CP1250("žena"), "A", "", 0}},
       CP1250("na mladou ženu")},
      {"noun after be stays nominative",
       {{"he", "on", "H", "", 0}, {"is", "je", "C", "", 0}, {"castle", "hrad", "A", "", 0}},
       "on je hrad"},
      {"object of a verb in the accusative",
       {{"he", "on", "H", "", 0},
        {"makes", CP1250("dělat"), "C", "", 0},
        {"woman", CP1250("žena"), "A", "", 0}},
       CP1250("on dělá ženu")},
      {"negative word negates the verb",
       {{"nobody", "nikdo", "U", "", 0}, {"makes", CP1250("dělat"), "C", "", kPresent3Sg}},
       CP1250("nikdo nedělá")},
      {"zadny of English no negates the verb",
       {{"no", CP1250("žádný"), "B", "", 0}, {"makes", CP1250("dělat"), "C", "", kPresent3Sg}},
       CP1250("žádný nedělá")},
      {"zadny of another word does not",
       {{"any", CP1250("žádný"), "B", "", 0}, {"makes", CP1250("dělat"), "C", "", kPresent3Sg}},
       CP1250("žádný dělá")},
      {"zadny of no does not negate the verb of another clause",
       {{"makes", CP1250("dělat"), "C", "", kPresent3Sg}, {"but", "ale", "J", "", 0},
        {"no", CP1250("žádný"), "B", "", 0}},
       CP1250("dělá ale žádný")},
      {"past participle takes the subject's gender",
       {{"woman", CP1250("žena"), "A", "", 0}, {"made", CP1250("dělat"), "C'", "", kPast}},
       CP1250("žena dělala")},
      {"masculine inanimate subject",
       {{"castle", "hrad", "A", "", 0}, {"made", CP1250("dělat"), "C'", "", kPast}},
       CP1250("hrad dělal")},
      // With parse tags a premodifier after the determiner opens the noun's
      // own phrase: the verb or preposition before it still governs.
      {"verb governs its object behind a determiner and a premodifier",
       {{"he", "on", "H", " =NH PRON SG3", 0},
        {"makes", CP1250("dělat"), "C", " =VA V PRES SG3", 0},
        {"a", "", "0", " =DET", 0},
        {"young", CP1250("mladý"), "B", " =>N A ABS", 0},
        {"woman", CP1250("žena"), "A", " =NH N SG", 0}},
       CP1250("on dělá mladou ženu")},
      {"a verb of two words governs its object",
       {{"he", "on", "H", " =NH PRON SG3", 0},
        {"likes", CP1250("dělat rád"), "C", " =VA V PRES SG3", 0},
        {"woman", CP1250("žena"), "A", " =NH N SG", 0}},
       CP1250("on dělá rád ženu")},
      {"preposition governs behind a determiner and a premodifier",
       {{"on", "na", "R", "4=AH PREP", 0},
        {"the", "", "0", " =DET", 0},
        {"young", CP1250("mladý"), "B", " =>N A ABS", 0},
        {"woman", CP1250("žena"), "A", " =NH N SG", 0}},
       CP1250("na mladou ženu")},
  };
  for (const Case& c : cases) {
    Build(c.phrases);
    sentence_.Generate();
    EXPECT_EQ(Text(), c.expected) << c.name;
  }
}

TEST_F(SentenceSynthesis, RegenerationIsStable) {
  Build({{"on", "na", "R", "4", 0},
         {"young", CP1250("mladý"), "B", "", 0},
         {"woman", CP1250("žena"), "A", "", 0}});
  sentence_.Generate();
  // Each text is copied before the next call because Text reads the sentence as it stands.
  // Regenerating twice would show a form built on an already inflected one instead of on the
  // dictionary form.
  const std::string once = Text();
  sentence_.Regenerate();
  const std::string regenerated = Text();
  sentence_.Regenerate();
  EXPECT_EQ(regenerated, once);
  EXPECT_EQ(Text(), once);
}

TEST_F(SentenceSynthesis, PhraseWithoutVariantsIsPassedOver) {
  Build({{"on", "na", "R", "4", 0}});
  sentence_.AddPhrase(CFeatureSet());  // no variant
  sentence_.AddPhrase(CFeatureSet());
  sentence_.AddVariant("woman", CP1250("žena"), 1000, 9, "", "A", TargetVariantAttributes{});
  EXPECT_NO_THROW(sentence_.Generate());
  EXPECT_NO_THROW(sentence_.Regenerate());
  // The accusative "ženu" shows that the preposition still governs the noun across the phrase
  // without variants, which adds nothing to the text.
  EXPECT_EQ(Text(), CP1250("na ženu"));
}

TEST_F(SentenceSynthesis, ReverseDirectionKeepsDictionaryForms) {
  Build({{"on", "na", "R", "4", 0}, {"woman", CP1250("žena"), "A", "", 0}});
  // The direction is global, so it is set only around the two generating calls and reset before
  // the check. The noun stays "žena" although the preposition carries "4", which gives "ženu" in
  // the normal direction.
  SetReverseDirection(1);
  sentence_.Generate();
  sentence_.Regenerate();
  SetReverseDirection(0);
  EXPECT_EQ(Text(), CP1250("na žena"));
}

TEST_F(SentenceSynthesis, GermanSubjectAfterTheVerb) {
  const char* saved = g_pszLangCode;
  g_pszLangCode = "GR";
  // "Dann gehe ich": the pronoun after the verb gives it the first person.
  Build({{"dann", "pak", "P", "", 0},
         {"gehe", CP1250("dělat"), "C", "", 0},
         {"ich", CP1250("já"), "Q", "", 0}});
  sentence_.Generate();
  // Only the pointer is saved and put back; the codes assigned in these tests are string literals,
  // which live as long as the program.
  g_pszLangCode = saved;
  EXPECT_EQ(Text(), CP1250("pak dělám já"));
}

TEST_F(SentenceSynthesis, FormsOfBeAgreeWithTheSubject) {
  struct Case {
    const char* name;
    std::vector<PhraseSpec> phrases;
    const char* expected;
  };
  // The given translation is only a starting form that the subject overrides: "jsou" becomes "jsi"
  // beside "ty", and "byl" after "my" becomes "jsme byli", so two phrases give three words. In the
  // questions the subject is found after the verb, and the closing "?" is a phrase of its own.
  const Case cases[] = {
      {"past, third person feminine",
       {{"she", "ona", "O", "", 0}, {"was", "byl", "C", "", kPast}},
       "ona byla"},
      {"past, first person plural with its auxiliary",
       {{"we", "my", "W", "", 0}, {"were", "byl", "C", "", kPast}},
       "my jsme byli"},
      {"a pronoun declined by its model agrees as itself",
       {{"you", "ty", "Y", "", 0}, {"were", "byl", "C", "", kPast}},
       "ty jsi byl"},
      {"present of the pronoun shown", {{"you", "ty", "Y", "", 0}, {"are", "jsou", "C", "", 0}}, "ty jsi"},
      {"a question's verb takes the subject after it",
       {{"are", "jsou", "C", "", 0}, {"you", "ty", "Y", "", 0}, {"?", "?", "", "", 0}},
       "jsi ty ?"},
      {"a participle in a question, and the adjective after the subject",
       {{"were", "byl", "C'", "", kPast},
        {"they", "oni", "T", "", 0},
        {"young", CP1250("mladý"), "B", "", 0},
        {"?", "?", "", "", 0}},
       CP1250("byli oni mladí ?")},
  };
  for (const Case& c : cases) {
    Build(c.phrases);
    sentence_.Generate();
    EXPECT_EQ(Text(), c.expected) << c.name;
  }
}

TEST_F(SentenceSynthesis, ImperativeAndNumeralRules) {
  struct Case {
    const char* name;
    std::vector<PhraseSpec> phrases;
    const char* expected;
  };
  // The final "!" turns "dělat" into "dělejte", while "?" leaves the infinitive even with an
  // imperative mark in the source text. For numerals the noun's features matter: 0x401 is noun 0x1
  // with plural 0x400, so "5" gives the genitive "hradů" and the year 1999 the nominative "hrady",
  // but without the plural "hrad" stays as it is. With two case notes the object takes the dative,
  // "ženě".
  const Case cases[] = {
      {"a sentence ending in ! is imperative",
       {{"make", CP1250("dělat"), "C", "", 0}, {"castle", "hrad", "A", "", 0}, {"!", "!", "", "", 0}},
       CP1250("dělejte hrad !")},
      {"a question never is",
       {{"make", CP1250("dělat"), "C", "make=IMP", 0}, {"castle", "hrad", "A", "", 0}, {"?", "?", "", "", 0}},
       CP1250("dělat hrad ?")},
      {"digits govern the genitive",
       {{"5", "5", "", "", 0}, {"castles", "hrad", "A", "", 0x401}},
       CP1250("5 hradů")},
      {"a singular noun after digits stays nominative",
       {{"5", "5", "", "", 0}, {"castle", "hrad", "A", "", 0}},
       "5 hrad"},
      {"a year governs nothing",
       {{"1999", "1999", "", "", 0}, {"castles", "hrad", "A", "", 0x401}},
       "1999 hrady"},
      {"two case notes: the object takes the second",
       {{"gives", CP1250("dělat (4.p.,3.p.)"), "C", "", 0x8020210}, {"woman", CP1250("žena"), "A", "", 0}},
       CP1250("dělá ženě")},
  };
  for (const Case& c : cases) {
    Build(c.phrases);
    sentence_.Generate();
    EXPECT_EQ(Text(), c.expected) << c.name;
  }
}

TEST_F(SentenceSynthesis, RelativePronounAndToJe) {
  Build({{"castle", "hrad", "A", "", 0}, {"which", CP1250("který"), "B", "", 0}});
  sentence_.Generate();
  // The word list is flat over the whole sentence. Each translation here is one word, so index 1
  // is the second phrase, and the size must hold before it is read.
  ASSERT_EQ(sentence_.words.size(), 2u);
  // This refers into a word of the sentence, so it must not be used after the next Build, which
  // deletes the phrases.
  const CFeatureSet& relative = sentence_.words[1]->agreement;
  // Masculine inanimate 0x1000 and singular 0x200 come from "hrad"; 0x2 marks the adjective.
  EXPECT_TRUE(relative.HasBits(0x1000 | 0x200 | 0x2));

  Build({{"good", CP1250("mladý"), "B", "", 0}, {"which", CP1250("který"), "B", "", 0}});
  sentence_.Generate();
  // "mladý" is an adjective, so no noun stands before the pronoun to agree with and its features
  // stay empty.
  EXPECT_EQ(sentence_.words[1]->agreement.GetCount(), 0);

  // "it is": the verb is third person singular neuter.
  Build({{"it", "to", "U", "", 0}, {"is", "je", "C", "", 0}});
  sentence_.Generate();
  EXPECT_TRUE(sentence_.words[1]->agreement.HasBits(0x20000 | 0x4000 | 0x200 | 0x10));
  EXPECT_EQ(Text(), "to je");
}

TEST_F(SentenceSynthesis, CaseOfPronounsAndOfTheRelativePronoun) {
  const char* const kMake = CP1250("dělat");
  const char* const kZena = CP1250("žena");
  struct Case {
    const char* name;
    std::vector<PhraseSpec> phrases;
    int word;
    // Case n is the bit 0x8000 shifted left by n - 1: 0x8000 is the nominative, 0x20000 the dative
    // (case 3) and 0x40000 the accusative (case 4).
    uint32_t caseBits;
  };
  // The last two cases differ in the subject pronoun "on" after the relative pronoun: with it the
  // relative pronoun is the object, 0x40000, without it the subject, 0x8000.
  const Case cases[] = {
      {"object after the verb",
       {{"he", "on", "H", "", 0}, {"makes", kMake, "C", "", 0}, {"me", CP1250("já"), "Q", "", 0}},
       2,
       0x40000},
      {"after a preposition its case",
       {{"he", "on", "H", "", 0}, {"to", "k", "R", "3", 0}, {"me", CP1250("já"), "Q", "", 0}},
       2,
       0x20000},
      {"after be the nominative",
       {{"it", "to", "U", "", 0}, {"is", "je", "C", "", 0}, {"me", CP1250("já"), "Q", "", 0}},
       2,
       0x8000},
      {"no subject yet: the subject itself",
       {{"can", kMake, "C", "", 0}, {"you", "ty", "Y", "", 0}},
       1,
       0x8000},
      // The main clause's subject is not the relative clause's.
      {"relative pronoun as the subject of its clause",
       {{"woman", kZena, "A", "", 0}, {"who", CP1250("který"), "B", "", 0}, {"made", kMake, "C", "", 0}},
       1,
       0x8000},
      {"relative pronoun before a subject pronoun",
       {{"castle", "hrad", "A", "", 0},
        {"which", CP1250("který"), "B", "", 0},
        {"he", "on", "H", "", 0},
        {"made", kMake, "C", "", 0}},
       1,
       0x40000},
  };
  for (const Case& c : cases) {
    Build(c.phrases);
    sentence_.Generate();
    ASSERT_GT(sentence_.words.size(), static_cast<size_t>(c.word)) << c.name;
    EXPECT_EQ(sentence_.words[c.word]->agreement.GetCase(0), c.caseBits) << c.name;
  }
}

// "ty" and "vy" share a class letter, so both are declined like "vy"; the
// verb must still agree with the one the sentence shows, also after the
// user picks the other.
TEST_F(SentenceSynthesis, TheVerbAgreesWithThePronounShown) {
  const char* const kMake = CP1250("dělat");
  const char* const kSingular = CP1250("ty děláš");
  const char* const kPlural = CP1250("vy děláte");
  struct Case {
    const char* first;
    const char* second;
    const char* shown;   // the sentence as generated
    const char* picked;  // after the user picked the second variant
  };
  // Both orders are tried, so a verb that followed one fixed pronoun whatever is shown would fail
  // one of them.
  const Case cases[] = {
      {"ty", "vy", kSingular, kPlural},
      {"vy", "ty", kPlural, kSingular},
  };
  for (const Case& c : cases) {
    sentence_.DeleteAll();
    sentence_.AddPhrase(CFeatureSet());
    // AddVariant names no phrase: it adds to the one added last, so both pronouns become variants
    // of the first phrase.
    sentence_.AddVariant("you", c.first, 1000, 1, "", "Y", TargetVariantAttributes{});
    sentence_.AddVariant("you", c.second, 900, 2, "", "Y", TargetVariantAttributes{});
    sentence_.AddPhrase(CFeatureSet());
    sentence_.AddVariant("make", kMake, 1000, 3, "", "C", TargetVariantAttributes{});

    sentence_.Generate();
    EXPECT_EQ(Text(), c.shown) << c.first;
    // Variant 1 of phrase 0 moves to the front, where Text reads it. The verb follows only with
    // Regenerate, so the order of these two calls matters.
    sentence_.ChooseVariant(1, 0, 0);
    sentence_.Regenerate();
    EXPECT_EQ(Text(), c.picked) << c.second;
  }
}

// The French, Spanish and Italian verb pass gives a third-person past the
// default masculine inanimate; the Czech subject's gender wins over it.
// German keeps the phrase's own gender, and without a subject the default
// stands.
TEST_F(SentenceSynthesis, RomanceThirdPersonPastTakesItsCzechSubjectsGender) {
  const char* saved = g_pszLangCode;
  // kPast already holds the verb bit; added are third person 0x20000, singular 0x200 and masculine
  // inanimate 0x1000, the default that the subject's gender has to replace.
  constexpr uint32_t kPassPast = kPast | 0x20000 | 0x200 | 0x1000;
  struct Case {
    const char* lang;
    bool subject;
    std::string expected;
  } cases[] = {
      {"FR", true, CP1250("žena dělala")}, {"SP", true, CP1250("žena dělala")},
      {"IT", true, CP1250("žena dělala")}, {"GR", true, CP1250("žena dělal")},
      {"IT", false, CP1250("dělal")},
  };
  for (const Case& c : cases) {
    g_pszLangCode = c.lang;
    if (c.subject) {
      Build({{"donna", CP1250("žena"), "A", "", 0}, {"fece", CP1250("dělat"), "C'", "", kPassPast}});
    } else {
      Build({{"fece", CP1250("dělat"), "C'", "", kPassPast}});
    }
    sentence_.Generate();
    EXPECT_EQ(Text(), c.expected) << c.lang << (c.subject ? " with a subject" : "");
  }
  g_pszLangCode = saved;
}

// "Si è verificato un errore": a reflexive past with no subject before it
// takes the noun after it as its subject, in the nominative; without the
// reflexive, after a subject, or from German the noun stays its object.
TEST_F(SentenceSynthesis, RomanceReflexivePastTakesItsSubjectAfterIt) {
  const char* saved = g_pszLangCode;
  constexpr uint32_t kPassPast = kPast | 0x20000 | 0x200 | 0x1000;
  // The "(4.p.)" note makes the verb govern the accusative, so a noun after it is "ženu" unless
  // the reflexive rule makes it the subject.
  const PhraseSpec verb{"trovata", CP1250("dělat (4.p.)"), "C'", "", kPassPast};
  const PhraseSpec reflexive{"si", "se", "P", "", 0};
  const PhraseSpec noun{"donna", CP1250("žena"), "A", "", 0};
  const PhraseSpec subject{"uomo", "hrad", "A", "", 0};
  // Verb and noun change together: as subject the noun is "žena" and the verb takes its gender,
  // "dělala"; as object it is "ženu" and the verb keeps "dělal". The French case has the reflexive
  // before the verb, the others after it.
  struct Case {
    const char* lang;
    std::vector<PhraseSpec> phrases;
    std::string expected;
  } cases[] = {
      {"IT", {verb, reflexive, noun}, CP1250("dělala se žena")},
      {"FR", {reflexive, verb, noun}, CP1250("se dělala žena")},
      {"IT", {verb, noun}, CP1250("dělal ženu")},
      {"IT", {subject, verb, reflexive, noun}, CP1250("hrad dělal se ženu")},
      {"GR", {verb, reflexive, noun}, CP1250("dělal se ženu")},
  };
  for (const Case& c : cases) {
    g_pszLangCode = c.lang;
    Build(c.phrases);
    sentence_.Generate();
    // The cases have no names; language, first source word and number of phrases together tell
    // them apart.
    EXPECT_EQ(Text(), c.expected) << c.lang << " " << c.phrases[0].source << " " << c.phrases.size();
  }
  g_pszLangCode = saved;
}

TEST_F(SentenceSynthesis, SourceLanguageRules) {
  const char* saved = g_pszLangCode;
  g_pszLangCode = "FR";
  Build({{"d'eau", CP1250("žena"), "A", "", 0}});
  sentence_.Generate();
  // The "d'" is part of the source word, with no phrase of its own, and still turns "žena" into
  // "ženy".
  EXPECT_EQ(Text(), CP1250("ženy"));

  g_pszLangCode = "GR";
  // A German plural in "-en" does not take the plural from the phrase.
  Build({{"Frauen", CP1250("žena"), "A", "", 0x401}, {"Hunde", "hrad", "A", "", 0x401}});
  sentence_.Generate();
  // Both phrases carry the same 0x401, so the features alone cannot explain why only the second
  // noun is plural.
  EXPECT_EQ(Text(), CP1250("žena hrady"));
  // A verb whose phrase carries the negation alone is still negated.
  Build({{"macht", CP1250("dělat"), "C", "", 0x100}});
  sentence_.Generate();
  // 0x100 comes without the verb bit 0x10, a person or a tense, so the prefix goes on the
  // infinitive.
  EXPECT_EQ(Text(), CP1250("nedělat"));
  g_pszLangCode = saved;
}

}  // namespace
