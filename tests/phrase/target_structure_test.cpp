/*
 * Tests the target side of a sentence: a sentence (CPhrArr) holds phrases (CPhr), a phrase holds
 * its variant translations (CVar), and a variant holds the words (CWrd) cut from its translation.
 * AddPhrase makes a phrase current and AddVariant then adds to it, so the order of these calls
 * matters; the first variant of a phrase is the chosen one. The sentence also has a list of
 * pointers to words, which edits must empty. Objects kept after DeleteAll are used again, so
 * several tests compare a refilled sentence with a fresh one.
 */
#include <gtest/gtest.h>

#include "2-foundation/morphology.h"
#include "4-translation/phrase/index_error.h"
#include "4-translation/phrase/structure_dump.h"
#include "4-translation/phrase/synthesis/target_sentence.h"

namespace {

std::vector<std::string> BaseTexts(const CVar& variant) {
  std::vector<std::string> texts;
  for (int i = 0; i < variant.GetSize(); ++i) texts.push_back(variant.GetAt(i).baseText);
  return texts;
}

// GetText returns case notes such as "(2.p.)" apart from the text. They are handed on only when
// asked for; the score, value, source and classes are dropped.
std::string Text(const CVar& variant, std::string* notes = nullptr) {
  std::string text, source, classes, n;
  int score = 0, value = 0;
  variant.GetText(text, score, value, source, classes, n);
  if (notes) *notes = n;
  return text;
}

// The tests below rely on the values given here: source word "word", score 100 and value 5.
CVar Build(std::string_view translation, std::string_view classes = "", std::string_view sourceText = "",
           int fixed = 0) {
  return CVar(nullptr, "word", translation, 100, 5, sourceText, classes, fixed, 0, 0, nullptr);
}

// A sentence of phrases whose variants are scored and named "p<i>v<j>".
void AddPhraseWithVariants(CPhrArr& sentence, int count, int firstScore = 100) {
  sentence.AddPhrase(CFeatureSet());
  // The index is taken when the phrase is added, so a name such as "p0v1" still tells where a
  // variant came from after moves and deletions. Scores fall by one: three variants get 100, 99
  // and 98, with the first the best.
  const int phrase = sentence.current;
  for (int j = 0; j < count; ++j) {
    sentence.AddVariant("w", "p" + std::to_string(phrase) + "v" + std::to_string(j), firstScore - j, j, "",
                        "A", {});
  }
}

std::string FirstTexts(const CPhrArr& sentence) {
  std::string out;
  for (int i = 0; i < sentence.GetSize(); ++i) {
    const CPhr& phrase = sentence.GetAt(i);
    // A phrase without variants shows as "-", and a blank follows each phrase, the last one
    // included.
    out += phrase.GetSize() ? Text(phrase.GetAt(0)) : "-";
    out += ' ';
  }
  return out;
}

// Rebuilds the word list from the first variant of each phrase that has one. The list holds plain
// pointers into those variants, so it is good only until the sentence is edited.
void FillWords(CPhrArr& sentence) {
  sentence.words.clear();
  for (int i = 0; i < sentence.GetSize(); ++i) {
    if (sentence.GetAt(i).GetSize() == 0) continue;
    CVar& chosen = sentence.GetAt(i).GetAt(0);
    for (int w = 0; w < chosen.GetSize(); ++w) sentence.words.push_back(&chosen.GetAt(w));
  }
}

TEST(TargetVariant, BuildingCutsTheTranslationIntoWords) {
  struct Case {
    const char* translation;
    std::vector<std::string> words;
  };
  // A hyphen splits a translation of one word ("česko-anglický" gives three words) but not one of
  // several words. End punctuation becomes one word of its own, so "!?" stays together. A
  // bracketed note such as "(-.p.)" stays whole despite its hyphen and stops.
  const Case cases[] = {
      {"česko-anglický", {"česko", "-", "anglický"}},
      {"(-.p.)", {"(-.p.)"}},
      {"dát-p", {"dát", "-", "p"}},
      // Kept whole: a command's option, a placeholder, a path, "-li", a
      // hyphen inside a phrase of words.
      {"--no-act", {"--no-act"}},
      {"%-10s", {"%-10s"}},
      {"/usr/lib/x-y", {"/usr/lib/x-y"}},
      {"chcete-li", {"chcete-li"}},
      {"dlouhý-krátký konec", {"dlouhý-krátký", "konec"}},
      {"konec.", {"konec", "."}},
      {"konec!?", {"konec", "!?"}},
      {"Abc.", {"Abc"}},  // too short to split; the word drops the stop
      {"  dům  a   zahrada ", {"dům", "a", "zahrada"}},
      {"", {}},
  };
  for (const Case& c : cases) {
    CVar variant = Build(c.translation);
    EXPECT_EQ(BaseTexts(variant), c.words) << c.translation;
  }
}

TEST(TargetVariant, WordFlagsAndFixedStatus) {
  CVar variant = Build("dům a zahrada.");
  ASSERT_EQ(variant.GetSize(), 4);
  // Flag 1 is on each word checked here, 2 marks the first word and 4 the last. The split-off full
  // stop is a word of its own, so it carries the 4.
  EXPECT_EQ(variant.GetAt(0).flags, 1 | 2);
  EXPECT_EQ(variant.GetAt(1).flags, 1);
  EXPECT_EQ(variant.GetAt(3).flags, 1 | 4);
  EXPECT_EQ(variant.GetAt(2).fixed, 0);
  EXPECT_EQ(variant.GetAt(3).fixed, 1);  // the split-off full stop
  EXPECT_EQ(variant.GetAt(0).value, 5);
  EXPECT_EQ(variant.GetAt(0).sourceWord, "word");

  struct Case {
    const char* translation;
    const char* classes;
    const char* sourceText;
    std::vector<int> fixed;
  };
  // The class "^" leaves the first word free and fixes the second, while "+" in the source text or
  // in a bracketed note fixes both. "konec." with "+" stays one word, so only one value is
  // expected.
  const Case cases[] = {
      {"dát pozor", "^", "", {0, 1}}, {"dát pozor", "", "+", {1, 1}},
      {"dát (+.p.)", "", "", {1, 1}}, {"konec.", "", "+", {1}},  // fixed words keep their punctuation
      {"dělal jsem", "", "", {1, 1}},                            // an analytic form is not inflected again
      {"budu dělat", "", "", {1, 1}},
  };
  for (const Case& c : cases) {
    CVar v = Build(c.translation, c.classes, c.sourceText);
    std::vector<int> fixed;
    for (int i = 0; i < v.GetSize(); ++i) fixed.push_back(v.GetAt(i).fixed);
    EXPECT_EQ(fixed, c.fixed) << c.translation << c.classes << c.sourceText;
  }
}

TEST(TargetVariant, SourceTextSplitsIntoFormAndTags) {
  // The source text is cut at "=": the form stands before it, and the tags after it keep their
  // blanks. A leading "=" has no form before it, so "=x" is taken whole as the form and the tags
  // stay empty.
  CVar variant = Build("pes", "A", "dog=NH N");
  EXPECT_EQ(variant.GetAt(0).sourceForm, "dog");
  EXPECT_EQ(variant.GetAt(0).sourceTags, "NH N");
  CVar leading = Build("pes", "A", "=x");
  EXPECT_EQ(leading.GetAt(0).sourceForm, "=x");
  EXPECT_EQ(leading.GetAt(0).sourceTags, "");
}

TEST(TargetVariant, LinksFollowTheTokensInOrder) {
  // "Pes" matches the link "pes" despite its capital and takes node 2. The second "pes" goes on to
  // the next matching link, node 3, rather than taking node 2 again.
  LinkList links = {{"x", "NP", 1, 0, 0}, {"pes", "NP", 2, 0, 1}, {"pes", "VP", 3, 0, 2}};
  CVar variant(nullptr, "dog", "Pes pes kočka", 1, 0, "", "", 0, 0, 0, &links);
  ASSERT_EQ(variant.GetSize(), 3);
  EXPECT_EQ(variant.GetAt(0).link.node, 2);
  EXPECT_EQ(variant.GetAt(1).link.node, 3);
  EXPECT_EQ(variant.GetAt(2).link.node, 1);  // no match: the first link
}

TEST(TargetVariant, GetTextJoinsShownTexts) {
  // The case note moves to the notes with a blank in front, "(x)" appears in neither text, and the
  // blank before the comma is dropped.
  CVar variant = Build("ano , ne (2.p.) (x)");
  std::string notes;
  EXPECT_EQ(Text(variant, &notes), "ano, ne");
  EXPECT_EQ(notes, " (2.p.)");
  variant.GetAt(0).output = "Ano";
  // GetText prefers output to savedText and savedText to the base text. GetBaseText passes over
  // output, so "Ano" is not in its result, but it does use savedText; it also keeps the blank
  // before the comma.
  variant.GetAt(2).savedText = "nee";
  EXPECT_EQ(Text(variant), "Ano, nee");
  std::string base, source, classes;
  int score = 0, value = 0;
  variant.GetBaseText(base, score, value, source, classes, notes);
  EXPECT_EQ(base, "ano , nee");
  EXPECT_EQ(score, 100);
  EXPECT_EQ(value, 5);
  // "(0.p.)" stands for a word with no translation and shows as nothing, while "(inf.)" is shown.
  EXPECT_EQ(Text(Build("(0.p.)")), "");
  EXPECT_EQ(Text(Build("(inf.)")), "(inf.)");
}

TEST(TargetVariant, FullTextsAreKeptForDisplay) {
  // Two words of 45 letters and a blank make 91 characters, and none may be cut off.
  const std::string longWord(45, 'x');
  CVar variant = Build(longWord + " " + longWord);
  EXPECT_EQ(Text(variant), longWord + " " + longWord);
}

TEST(TargetVariant, FreezeAndEditWords) {
  CVar variant = Build("pes spí");
  variant.GetAt(0).output = "psa";
  // Freezing turns the shown form into the base text and fixes the word, so it is not inflected
  // again. "spí" has no output and keeps the text it had.
  variant.FreezeWords();
  EXPECT_EQ(variant.GetAt(0).baseText, "psa");
  EXPECT_EQ(variant.GetAt(1).baseText, "spí");
  EXPECT_EQ(variant.GetAt(1).fixed, 1);

  // Both are set so that the sum checked after SetWords proves a reset. The score, in contrast,
  // must survive the new words.
  variant.marked = 1;
  variant.extra = 1;
  variant.SetWords("velký dům", 1);
  EXPECT_EQ(BaseTexts(variant), (std::vector<std::string>{"velký", "dům"}));
  EXPECT_EQ(variant.GetAt(1).fixed, 1);
  EXPECT_EQ(variant.score, 100);
  EXPECT_EQ(variant.marked + variant.extra, 0);

  // Appended text is cut up like a translation, so "tady." adds two words. That makes four, and
  // index 4 is past the end.
  variant.AppendWords("tady.");
  EXPECT_EQ(BaseTexts(variant), (std::vector<std::string>{"velký", "dům", "tady", "."}));
  EXPECT_THROW(variant.GetAt(4), PhraseIndexError);
}

TEST(TargetWord, DisplayLemmaAndVerbAgreement) {
  // The fields are filled one by one to show which text wins: output, then savedText, then
  // baseText. GetDisplayText(1) passes over output and gives "Jana" although "Jany" is there.
  CWrd word;
  word.baseText = "dům";
  EXPECT_EQ(word.GetLemma(), "dům");
  EXPECT_EQ(word.GetDisplayText(), "dům");
  word.savedText = "Jana";
  EXPECT_EQ(word.GetDisplayText(), "Jana");
  word.output = "Jany";
  EXPECT_EQ(word.GetDisplayText(), "Jany");
  EXPECT_EQ(word.GetDisplayText(1), "Jana");
  // Once a form is recorded, the lemma comes from the first form and no longer from the base text.
  word.formCount = 1;
  word.forms.resize(1);
  word.forms[0].text = "žena";
  EXPECT_EQ(word.GetLemma(), "žena");

  // Two alternatives go in and one comes out. The noun entry 0x1 is dropped; the verb entry keeps
  // its past bit 0x10000000 and its negation 0x100 and gains the person 0x8000 and the number
  // 0x200.
  word.agreement.Add(0x1).Add(0x10000000 | 0x10 | 0x100);
  word.SetVerbAgreement(0x8000, 0x200, 0);
  ASSERT_EQ(word.agreement.GetCount(), 1);
  EXPECT_EQ(word.agreement.GetAt(0), 0x10000000u | 0x100 | 0x8000 | 0x200 | 0x10);
  word.agreement.RemoveAll();
  word.agreement.Add(0x2);
  word.SetVerbAgreement(0, 0, 0);
  EXPECT_EQ(word.agreement.GetAt(0), 0x8000000u | 0x10);  // present when no form
}

TEST(TargetSentence, AddPhraseAdvancesCurrent) {
  CPhrArr sentence;
  EXPECT_EQ(sentence.current, -1);
  CFeatureSet features;
  // current is the index of the phrase added last, and -1 while there is none. AddVariant works on
  // that phrase, so after DeleteAll it has no place to write and throws.
  features.Add(0x401);
  for (int i = 0; i < 3; ++i) sentence.AddPhrase(features);
  EXPECT_EQ(sentence.current, 2);
  EXPECT_EQ(sentence.GetAt(2).features.GetAt(0), 0x401u);
  sentence.DeleteAll();
  EXPECT_EQ(sentence.current, -1);
  EXPECT_EQ(sentence.GetSize(), 0);
  EXPECT_THROW(sentence.AddVariant("w", "x", 1, 0, "", "", {}), PhraseIndexError);
}

// Every field of a word, one line.
std::string WordState(const CWrd& w) {
  auto set = [](const CFeatureSet& f) {
    std::string out = "{";
    for (int i = 0; i < f.GetCount(); ++i) out += std::to_string(f.GetAt(i)) + ",";
    return out + "}";
  };
  // Two sentences are compared through this text, so a field left out here is a field the reuse
  // tests cannot check. The owner is written only as present or absent, because its address
  // differs between two equal sentences.
  std::string out = std::to_string(w.flags) + "|" + w.sourceForm + "|" + w.classes + "|" + w.sourceTags +
                    "|" + w.sourceWord + "|" + std::to_string(w.value) + "|" + std::to_string(w.kind) + "|" +
                    w.origText + "|" + w.baseText + "|" + w.savedText + "|" + w.modelText + "|" + w.output +
                    "|" + std::to_string(w.formCount) + "|" + std::to_string(w.analysed) + "|" +
                    std::to_string(w.beforeSe) + std::to_string(w.afterPreposition) + "|" +
                    std::to_string(w.fixed) + "|" + set(w.ownFeatures) + set(w.phraseFeatures) +
                    set(w.agreement) + "|" + (w.owner == nullptr ? "-" : "owner") + "|" + w.link.word + "/" +
                    w.link.tag + "/" + std::to_string(w.link.node) + "/" + std::to_string(w.link.parent) +
                    "/" + std::to_string(w.link.index);
  return out;
}

std::string SentenceState(const CPhrArr& sentence) {
  // The dump shows only the base text, fixed status and flags of a word and leaves out the
  // reading, so the reading and the full word state are added.
  std::string out = DumpTargetSentence(sentence);
  for (int i = 0; i < sentence.GetSize(); ++i) {
    const CPhr& phrase = sentence.GetAt(i);
    for (int v = 0; v < phrase.GetSize(); ++v) {
      const CVar& variant = phrase.GetAt(v);
      out += "reading=" + variant.reading + "\n";
      for (int w = 0; w < variant.GetSize(); ++w) out += WordState(variant.GetAt(w)) + "\n";
    }
  }
  return out;
}

// What AddVariant needs for one variant, apart from the score and value, which AddSentence
// supplies.
struct SentenceVariant {
  const char* sourceWord;
  const char* translation;
  const char* sourceText;
  const char* classes;
  TargetVariantAttributes attrs;
};

void AddSentence(CPhrArr& sentence, const std::vector<std::vector<SentenceVariant>>& phrases) {
  // Each phrase gets another feature value, counting up from 0x401, and the scores in a phrase
  // fall from 100, so something left in the wrong place shows in the comparison.
  uint32_t feature = 0x401;
  for (const auto& variants : phrases) {
    CFeatureSet features;
    features.Add(feature++);
    sentence.AddPhrase(features);
    int score = 100;
    for (const SentenceVariant& v : variants)
      sentence.AddVariant(v.sourceWord, v.translation, score--, 3, v.sourceText, v.classes, v.attrs);
  }
}

// What the synthesis and the passes leave on the words and variants.
void LeaveSynthesisState(CPhrArr& sentence) {
  // Fills the fields with values that building does not give, such as fixed 2, score -7 and three
  // agreement entries. If a rebuild forgets to reset one, the sentence no longer equals a fresh
  // one.
  for (int i = 0; i < sentence.GetSize(); ++i) {
    CPhr& phrase = sentence.GetAt(i);
    for (int v = 0; v < phrase.GetSize(); ++v) {
      for (int w = 0; w < phrase.GetAt(v).GetSize(); ++w) {
        CWrd& word = phrase.GetAt(v).GetAt(w);
        word.output = "hotove slovo";
        word.savedText = "ulozeny";
        word.modelText = "vzor";
        word.forms.resize(2);
        word.forms[0].form = "kmen";
        word.formCount = 2;
        word.analysed = 1;
        word.beforeSe = true;
        word.afterPreposition = true;
        word.flags |= 8;
        word.fixed = 2;
        word.ownFeatures.Add(0x10).Add(0x20);
        word.phraseFeatures.Add(0x1);
        word.agreement.Add(0x401).Add(0x801).Add(0x1001);
      }
      phrase.GetAt(v).marked = 1;
      phrase.GetAt(v).score = -7;
    }
  }
}

// The phrases, variants and words of a sentence before are kept for the
// next one: what they held must not show through.
TEST(TargetSentence, ASentenceAfterAnotherIsBuiltAsAfresh) {
  // The links are held by address in the attributes, so the list has to outlive the AddVariant
  // calls that use it.
  LinkList links = {{"kniha", "NP", 4, 2, 7}};
  TargetVariantAttributes marked;
  marked.mark = 1;
  marked.extra = 1;
  marked.kind = 2;
  marked.reading = "VA V INF";
  marked.links = &links;
  TargetVariantAttributes fixed;
  fixed.fixed = 1;
  // Four phrases against three in the second sentence, with words and variants of other lengths,
  // so that kept objects have to shrink as well as take new texts.
  const std::vector<std::vector<SentenceVariant>> first = {
      {{"the", "", "the=DT", " ", marked}, {"a", "jeden dlouhý-krátký konec.", "a=DT+", "B^", fixed}},
      {{"books", "knihy", "books=NNS", "A4", marked}, {"book", "kniha se", "book", "C", {}}},
      {{"to", "", "to~", "", {}}},
      {{"long", "dlouhý text s mnoha slovy, který je opravdu dlouhý", "long=JJ", "B", marked}},
  };
  const std::vector<std::vector<SentenceVariant>> second = {
      {{"it", "to", "it=PRP", "I", {}}},
      {{"reads", "čte.", "reads=VBZ", "C", fixed}, {"reads", "se", "reads", "C", marked}},
      {{"dog", "pes", "dog=NN", "H", {}}},
  };

  // The order is that of real use: build, let the passes write, clear, build again. The fresh
  // sentence has seen none of this and is the measure.
  CPhrArr reused;
  AddSentence(reused, first);
  LeaveSynthesisState(reused);
  reused.DeleteAll();
  AddSentence(reused, second);
  CPhrArr fresh;
  AddSentence(fresh, second);
  EXPECT_EQ(SentenceState(reused), SentenceState(fresh));

  // A longer sentence after a shorter one: kept and new objects together.
  LeaveSynthesisState(reused);
  reused.DeleteAll();
  AddSentence(reused, first);
  CPhrArr freshFirst;
  AddSentence(freshFirst, first);
  EXPECT_EQ(SentenceState(reused), SentenceState(freshFirst));

  // Built again as a regeneration builds it, the words take their own texts
  // back; texts of the same lengths that differ are still written.
  const std::vector<std::vector<SentenceVariant>> similar = {
      {{"thy", "", "thy=DX", "!", marked}, {"e", "jedna dlouhý-krátký konec!", "e=DT+", "A^", fixed}},
      {{"booke", "knihy", "booke=NNX", "A3", marked}, {"boom", "kniha sa", "boom", "B", {}}},
      {{"to", "", "to~", "", {}}},
      {{"lone", "dlouhý text s mnoha slovy, který je opravdu dlouhá", "lone=JJ", "A", marked}},
  };
  // The reused sentence already holds the first texts, so the first round builds the same texts
  // over changed words. The second round writes others of equal length, and the third goes back
  // again.
  for (const auto* sentence : {&first, &similar, &first}) {
    LeaveSynthesisState(reused);
    reused.DeleteAll();
    AddSentence(reused, *sentence);
    CPhrArr again;
    AddSentence(again, *sentence);
    EXPECT_EQ(SentenceState(reused), SentenceState(again));
  }
}

TEST(TargetSentence, NewVariantsGetTheirCaseNote) {
  struct Case {
    const char* sourceWord;
    const char* translation;
    const char* classes;
    const char* text;
    const char* notes;
  };
  // A digit among the classes adds the matching note: "P3" gives "(3.p.)". A note already in the
  // translation wins, so "k (4.p.)" with class 3 keeps the 4 and gets no second note.
  const Case cases[] = {
      {"to", "k", "P3", "k", " (3.p.)"},
      {"to", "k (4.p.)", "3", "k", " (4.p.)"},
      {"with", "s", "7", "s", " (7.p.)"},
      {"with", "s", "A", "s", ""},
      {"The", "", "", "", ""},  // becomes "(0.p.)"
      {"dog", "", "", "", ""},
  };
  for (const Case& c : cases) {
    CPhrArr sentence;
    sentence.AddPhrase(CFeatureSet());
    sentence.AddVariant(c.sourceWord, c.translation, 1, 0, "", c.classes, {});
    const CVar& variant = sentence.GetAt(0).GetAt(0);
    std::string notes;
    EXPECT_EQ(Text(variant, &notes), c.text) << c.sourceWord << "|" << c.translation;
    EXPECT_EQ(notes, c.notes) << c.sourceWord << "|" << c.translation;
  }
  // Looks at the words themselves, because through GetText the "(0.p.)" word of an article and a
  // variant without words both show as nothing.
  CPhrArr sentence;
  sentence.AddPhrase(CFeatureSet());
  sentence.AddVariant("the", "", 1, 0, "", "", {});
  sentence.AddVariant("k", "k", 1, 0, "", "3", {});
  EXPECT_EQ(BaseTexts(sentence.GetAt(0).GetAt(0)), (std::vector<std::string>{"(0.p.)"}));
  EXPECT_EQ(BaseTexts(sentence.GetAt(0).GetAt(1)), (std::vector<std::string>{"k", "(3.p.)"}));
}

TEST(TargetSentence, EnglishToWithoutTranslationIsAnInfinitiveMark) {
  const char* saved = g_pszLangCode;
  // The language code is read while the variant is built, so it has to be set before each
  // constructor. It is put back before the checks.
  g_pszLangCode = "EN";
  CVar variant(nullptr, "to", "", 1, 0, "to", "", 0, 0, 0, nullptr);
  g_pszLangCode = "GR";
  CVar german(nullptr, "to", "", 1, 0, "to", "", 0, 0, 0, nullptr);
  g_pszLangCode = saved;
  // For English the missing translation becomes the word "(inf.)" and "~" is added to the source
  // text; with "GR" the variant stays without words.
  EXPECT_EQ(Text(variant), "(inf.)");
  EXPECT_EQ(variant.sourceText, "to~");
  EXPECT_EQ(german.GetSize(), 0);
}

TEST(TargetSentence, MarkGoesOnlyToVariantsWithWords) {
  CPhrArr sentence;
  sentence.AddPhrase(CFeatureSet());
  // Both variants get the same attributes. kind reaches the word as well, but the variant with no
  // translation must not take the mark.
  TargetVariantAttributes attrs;
  attrs.mark = 1;
  attrs.extra = 3;
  attrs.kind = 2;
  sentence.AddVariant("dog", "pes", 1, 0, "", "", attrs);
  sentence.AddVariant("dog", "", 1, 0, "", "", attrs);
  EXPECT_EQ(sentence.GetAt(0).GetAt(0).marked, 1);
  EXPECT_EQ(sentence.GetAt(0).GetAt(0).extra, 3);
  EXPECT_EQ(sentence.GetAt(0).GetAt(0).GetAt(0).kind, 2);
  EXPECT_EQ(sentence.GetAt(0).GetAt(1).marked, 0);
}

TEST(TargetSentence, ChooseVariantTable) {
  struct Case {
    int v, i;
    const char* first;
  };
  // v is the variant and i the phrase. Valid variants are 0 to 2, so 3 and -1 leave the first in
  // place, and so does a phrase that does not exist.
  const Case cases[] = {{0, 0, "p0v0"}, {3, 0, "p0v0"}, {-1, 0, "p0v0"}, {1, 0, "p0v1"},
                        {2, 0, "p0v2"}, {1, 1, "p0v0"}, {1, -1, "p0v0"}};
  for (const Case& c : cases) {
    CPhrArr sentence;
    AddPhraseWithVariants(sentence, 3);
    sentence.ChooseVariant(c.v, c.i, 0);
    EXPECT_EQ(Text(sentence.GetAt(0).GetAt(0)), c.first) << c.v << "," << c.i;
  }
  CPhrArr sentence;
  AddPhraseWithVariants(sentence, 2);
  sentence.GetAt(0).GetAt(1).GetAt(0).output = "tvar";
  // With the last argument 1 the chosen variant is frozen: its output "tvar" becomes the base text
  // and the word is fixed. The former first variant is then found at index 1.
  sentence.ChooseVariant(1, 0, 1);
  const CWrd& chosen = sentence.GetAt(0).GetAt(0).GetAt(0);
  EXPECT_EQ(chosen.fixed, 1);
  EXPECT_EQ(chosen.baseText, "tvar");
  EXPECT_EQ(Text(sentence.GetAt(0).GetAt(1)), "p0v0");
}

TEST(TargetSentence, ChooseEmptyVariant) {
  {
    CPhrArr sentence;
    AddPhraseWithVariants(sentence, 2);
    // A translation of one blank builds no words, which is what makes a variant empty. It already
    // exists here, so it moves to the front and the count stays 2.
    sentence.ReplaceVariant(1, 0, "w", " ", 5, 0, "", "", {});  // a blank second variant
    sentence.ChooseEmptyVariant(0);
    EXPECT_EQ(sentence.GetAt(0).GetSize(), 2);
    EXPECT_EQ(sentence.GetAt(0).GetAt(0).GetSize(), 0);
    EXPECT_EQ(Text(sentence.GetAt(0).GetAt(1)), "p0v0");
  }
  {
    CPhrArr sentence;
    AddPhraseWithVariants(sentence, 2, 200);
    // With scores 200 and 100 and no empty variant present, a new one is put in front with 220,
    // above the former best, and the count grows to 3.
    sentence.GetAt(0).GetAt(1).score = 100;
    sentence.ChooseEmptyVariant(0);
    ASSERT_EQ(sentence.GetAt(0).GetSize(), 3);
    const CVar& blank = sentence.GetAt(0).GetAt(0);
    EXPECT_EQ(blank.score, 220);
    EXPECT_EQ(blank.GetSize(), 0);
    EXPECT_EQ(blank.sourceText, " ");
    EXPECT_EQ(blank.classes, " ");
    sentence.ChooseEmptyVariant(0);  // the blank one is already first
    EXPECT_EQ(sentence.GetAt(0).GetSize(), 3);
  }
  {
    CPhrArr sentence;
    sentence.AddPhrase(CFeatureSet());
    // A phrase without variants has no score to start from, and its new empty variant gets 10000.
    sentence.ChooseEmptyVariant(0);
    sentence.ChooseEmptyVariant(1);  // no such phrase: nothing
    ASSERT_EQ(sentence.GetAt(0).GetSize(), 1);
    EXPECT_EQ(sentence.GetAt(0).GetAt(0).score, 10000);
  }
}

TEST(TargetSentence, ReplaceAndPrependKeepTheVariantCount) {
  CPhrArr sentence;
  AddPhraseWithVariants(sentence, 3);
  sentence.ReplaceVariant(1, 0, "w", "nový", 7, 9, "s", "B", {});
  EXPECT_EQ(Text(sentence.GetAt(0).GetAt(1)), "nový");
  EXPECT_EQ(sentence.GetAt(0).GetAt(1).value, 9);
  // Variant 2 is given up and the new one goes in front, so p0v2 disappears, the others move down
  // by one and the count stays 3. The first index is the variant, the second the phrase.
  sentence.PrependVariant(2, 0, "w", "první", 7, 9, "s", "B", {});
  ASSERT_EQ(sentence.GetAt(0).GetSize(), 3);
  EXPECT_EQ(Text(sentence.GetAt(0).GetAt(0)), "první");
  EXPECT_EQ(Text(sentence.GetAt(0).GetAt(1)), "p0v0");
  EXPECT_EQ(Text(sentence.GetAt(0).GetAt(2)), "nový");

  CPhrArr single;
  // With a single variant the new one simply takes its place.
  AddPhraseWithVariants(single, 1);
  single.PrependVariant(0, 0, "w", "jediný", 1, 0, "", "", {});
  ASSERT_EQ(single.GetAt(0).GetSize(), 1);
  EXPECT_EQ(Text(single.GetAt(0).GetAt(0)), "jediný");

  // Bad indexes change nothing.
  const int bad[][2] = {{3, 0}, {-1, 0}, {0, 1}, {0, -1}};
  // These calls ignore a bad variant or phrase index without throwing, unlike MovePhrase and
  // DeletePhrase.
  for (const auto& b : bad) {
    sentence.ReplaceVariant(b[0], b[1], "w", "x", 1, 0, "", "", {});
    sentence.PrependVariant(b[0], b[1], "w", "x", 1, 0, "", "", {});
    sentence.AppendToVariant(b[0], b[1], "x");
  }
  EXPECT_EQ(FirstTexts(sentence), "první ");
  EXPECT_EQ(sentence.GetAt(0).GetSize(), 3);
  CPhrArr empty;
  // With no variant to replace, neither call makes one, so the phrase stays empty.
  empty.AddPhrase(CFeatureSet());
  empty.PrependVariant(0, 0, "w", "x", 1, 0, "", "", {});
  empty.SetPhraseText(0, "x", 0);
  EXPECT_EQ(empty.GetAt(0).GetSize(), 0);
}

TEST(TargetSentence, MovesAndDeletesCheckBothIndexes) {
  CPhrArr sentence;
  for (int i = 0; i < 3; ++i) AddPhraseWithVariants(sentence, 1);
  // The phrase ends up at index 2 and the two behind it move forward by one.
  sentence.MovePhrase(0, 2);
  EXPECT_EQ(FirstTexts(sentence), "p1v0 p2v0 p0v0 ");
  const int bad[][2] = {{3, 0}, {-1, 0}, {0, 3}, {0, -1}};
  for (const auto& b : bad) EXPECT_THROW(sentence.MovePhrase(b[0], b[1]), PhraseIndexError);
  EXPECT_THROW(sentence.DeletePhrase(3), PhraseIndexError);
  // The failed calls threw before changing anything, so the order is still the one from the first
  // move.
  EXPECT_EQ(FirstTexts(sentence), "p1v0 p2v0 p0v0 ");
  sentence.DeletePhrase(1);
  EXPECT_EQ(FirstTexts(sentence), "p1v0 p0v0 ");
  std::string text, source, classes, notes;
  int score = 0, value = 0;
  // The phrase index comes first here and the variant second, the reverse of ChooseVariant. Phrase
  // 0 has only one variant, so variant 1 throws, while phrase 1 with variant 0 gives "p0v0".
  EXPECT_THROW(sentence.GetVariantText(0, 1, 0, text, score, value, source, classes, notes),
               PhraseIndexError);
  sentence.GetVariantText(1, 0, 1, text, score, value, source, classes, notes);
  EXPECT_EQ(text, "p0v0");
}

TEST(TargetSentence, EditsEmptyTheWordList) {
  // The word list points into the variants, and an edit can move or destroy what it points to.
  // Emptying the list keeps later code from following pointers that no longer hold.
  CPhrArr sentence;
  for (int i = 0; i < 2; ++i) AddPhraseWithVariants(sentence, 2);
  // The edits run one after another on the same sentence, and each has valid indexes so that it
  // really takes effect. DeletePhrase comes last because the move before it needs two phrases.
  auto edits = std::vector<std::function<void(CPhrArr&)>>{
      [](CPhrArr& s) { s.ChooseVariant(1, 0, 0); },
      [](CPhrArr& s) { s.ReplaceVariant(0, 1, "w", "x", 1, 0, "", "", {}); },
      [](CPhrArr& s) { s.PrependVariant(0, 1, "w", "x", 1, 0, "", "", {}); },
      [](CPhrArr& s) { s.SetPhraseText(0, "a b", 0); },
      [](CPhrArr& s) { s.AppendToVariant(0, 0, "c"); },
      [](CPhrArr& s) { s.ChooseEmptyVariant(1); },
      [](CPhrArr& s) { s.MovePhrase(0, 1); },
      [](CPhrArr& s) { s.DeletePhrase(0); },
  };
  for (size_t e = 0; e < edits.size(); ++e) {
    FillWords(sentence);
    // Without this check an edit could pass merely because the list was empty before it.
    ASSERT_FALSE(sentence.words.empty()) << e;
    edits[e](sentence);
    EXPECT_TRUE(sentence.words.empty()) << e;
  }
}

TEST(TargetPhrase, PruneVariants) {
  CPhr phrase;
  for (int i = 0; i < 3; ++i)
    phrase.Add(std::make_unique<CVar>(nullptr, "w", "stejný", 10 - i, i, "", "A", 0, 0, 0, nullptr));
  phrase.Add(std::make_unique<CVar>(nullptr, "w", "stejný", 1, 0, "", "B", 0, 0, 0, nullptr));
  phrase.PruneVariants(3);  // the fourth goes first
  ASSERT_EQ(phrase.GetSize(), 1);
  EXPECT_EQ(phrase.GetAt(0).score, 10);

  CPhr mixed;
  for (const char* text : {"a", "b", "a", "c", "b", "d"}) {
    mixed.Add(std::make_unique<CVar>(nullptr, "w", text, 1, 0, "", "", 0, 0, 0, nullptr));
  }
  // The cut comes before the duplicates: of a b a c b d the first five stay, and without repeats
  // they are "abc". Dropping repeats first would leave four texts, and "d" would survive.
  mixed.PruneVariants(5);
  std::string kept;
  for (int i = 0; i < mixed.GetSize(); ++i) kept += Text(mixed.GetAt(i));
  EXPECT_EQ(kept, "abc");
  // A limit of 0 removes every variant.
  mixed.PruneVariants(0);
  EXPECT_EQ(mixed.GetSize(), 0);
}

TEST(TargetSentence, CommaTokensAndClauseStarts) {
  struct Case {
    const char* text;
    int comma;
  };
  // A comma token is a comma or digits with a comma, with or without a closing quote. Letters
  // before the comma or a second comma rule it out.
  const Case cases[] = {{",", 1},  {",\"", 1}, {"12,", 1}, {"3,\"", 1},
                        {"12", 0}, {"", 0},    {",,", 0},  {"a,", 0}};
  for (const Case& c : cases) EXPECT_EQ(IsCommaToken(c.text), c.comma) << c.text;

  CPhrArr sentence;
  for (const char* word : {"He", ",", "\"", "came", "But", "now", "and"}) {
    sentence.AddPhrase(CFeatureSet());
    sentence.AddVariant(word, "x", 1, 0, "", "", {});
  }
  // IsClauseStart reads the word list, so it must be filled first. Each phrase has one word, so an
  // index in the list is also the phrase number.
  FillWords(sentence);
  sentence.words[6]->ownFeatures.Add(0x8080);
  // The quote after the comma is the start and the word behind it is not. "But" counts with no
  // comma before it, and so does "and" with the features just added; the first word of the
  // sentence does not.
  const int expected[] = {0, 0, 1, 0, 1, 0, 1};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(sentence.IsClauseStart(i), expected[i]) << i;
  // An index outside the list gives 0 instead of throwing.
  EXPECT_EQ(sentence.IsClauseStart(7), 0);
  EXPECT_EQ(sentence.IsClauseStart(-1), 0);
}

TEST(TargetSentence, WordTable) {
  // The empty string ends the table, so "or" behind it is never reached. Case is ignored, and a
  // null table contains nothing.
  const char* const table[] = {"and", "but", "", "or"};
  EXPECT_EQ(IsInWordTable("BUT", table), 1);
  EXPECT_EQ(IsInWordTable("or", table), 0);  // the table ended at ""
  EXPECT_EQ(IsInWordTable("and", nullptr), 0);
}

TEST(TargetSentence, DumpShowsPhrasesVariantsAndWords) {
  CPhrArr sentence;
  sentence.AddPhrase(CFeatureSet());
  sentence.AddVariant("to", "k", 5, 7, "to=IN", "3", {});
  const std::string dump = DumpTargetSentence(sentence);
  // The text is compared whole, so a change in the dump format has to be made here too. words=0
  // because nothing filled the word list. The note added for class 3 is a second word: flags 3 is
  // 1 | 2 for the first word, 5 is 1 | 4 for the last.
  EXPECT_EQ(dump,
            "target count=1 current=0 words=0\n"
            "phrase index=0 features={}\n"
            "  variant index=0 text=\"k\" notes=\" (3.p.)\" score=5 value=7 source=\"to=IN\" classes=\"3\" "
            "word=\"to\" marked=0 extra=0 kind=0\n"
            "    word index=0 base=\"k\" fixed=0 flags=3\n"
            "    word index=1 base=\"(3.p.)\" fixed=0 flags=5\n");
}

}  // namespace

#include "4-translation/phrase/phrase.h"

namespace {

TEST(TargetVariant, AttributesFromThePhrase) {
  CPhrase phrase;
  phrase.markLast = 1;
  phrase.fixed = 1;
  phrase.extra = 2;
  phrase.kind = 4;
  phrase.links.push_back({"dog", "NP", 1, 0, 0});
  const int variants = 3;
  for (int v = 0; v < variants; ++v) {
    const TargetVariantAttributes attrs = TargetAttributesOf(phrase, v, variants);
    // markLast marks only the last of the variants, here v = 2 of 3; the other attributes are the
    // same for each of them.
    EXPECT_EQ(attrs.mark, v == variants - 1 ? 1 : 0) << v;
    EXPECT_EQ(attrs.fixed, 1);
    EXPECT_EQ(attrs.extra, 2);
    EXPECT_EQ(attrs.kind, 4);
    // The attributes point to the phrase's own link list instead of copying it, so the phrase must
    // outlive them.
    EXPECT_EQ(attrs.links, &phrase.links);
  }
  phrase.markLast = 0;
  EXPECT_EQ(TargetAttributesOf(phrase, 2, variants).mark, 0);
}

TEST(TargetVariant, LinkAndRecordArraysThrowOurError) {
  LinkList links;
  EXPECT_THROW(links.ElementAt(0), PhraseIndexError);
  // Writing at index 2 of an empty list makes three records. Records 0 and 1 are filled in with
  // defaults, among them index -1. Growing works only upwards: a negative index throws.
  links.SetAtGrow(2, {"x", "NP", 1, 2, 3});
  ASSERT_EQ(links.GetSize(), 3);
  EXPECT_EQ(links.ElementAt(0).index, -1);  // new records keep their defaults
  EXPECT_EQ(links.ElementAt(2).word, "x");
  EXPECT_THROW(links.SetAtGrow(-1, {}), PhraseIndexError);
}

}  // namespace
