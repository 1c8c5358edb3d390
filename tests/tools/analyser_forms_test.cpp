// The forms of an analyser's listing grouped by lemma under the tags the
// source analysis reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "6-cli/starter/analyser_forms.h"
#include "6-cli/starter/transducer_listing.h"

namespace {

// One arc per word for brevity (lt-print writes one per letter): state 1
// is final; "hablarlo" goes on through "+" to the joined pronoun.
std::string Listing(const std::vector<std::pair<std::string, std::string>>& words) {
  std::string listing;
  for (const auto& [form, analysis] : words) listing += "0\t1\t" + form + "\t" + analysis + "\t0.000000\t\n";
  // Every word ends in state 1, so each one also has a longer path through this arc, with "lo"
  // added to its form.
  listing += "1\t2\tlo\t+\t0.000000\t\n";
  // The ε reads no letter and only writes the pronoun's analysis, so the form stays "hablarlo" up
  // to state 3.
  listing += "2\t3\tε\tlo<prn><enc><p3><m><sg>\t0.000000\t\n";
  // Lines of two fields name the final states, 1 for the bare word and 3 for the word with its
  // pronoun.
  listing += "1\t0.000000\n3\t0.000000\n";
  return listing;
}

// SourceTagOf answers the tag and hands back the word class through its second argument: 'C' for
// verbs, 'A' for nouns, 'B' for adjectives. The tag depends on the whole analysis: a present verb
// gets "S" only in the third person singular, while a noun gets it in the plural.
TEST(AnalyserFormsTest, TagsOfVerbsNounsAndAdjectives) {
  struct Case {
    std::vector<std::string> tags;
    const char* tag;  // nullptr: not taken
    char wordClass;
  };
  const Case cases[] = {
      {{"vblex", "inf"}, "0", 'C'},
      {{"vblex", "pri", "p3", "sg"}, "S", 'C'},
      {{"vblex", "pri", "p3", "pl"}, "0", 'C'},
      {{"vblex", "pri", "p1", "sg"}, "0", 'C'},
      {{"vbmod", "ifi", "p3", "sg"}, "D", 'C'},
      {{"vblex", "pii", "p1", "pl"}, "D", 'C'},
      {{"vblex", "prs", "p3", "sg"}, "0", 'C'},
      {{"vblex", "pp", "f", "sg"}, "Dp", 'C'},
      {{"vblex", "ger"}, "G", 'C'},
      {{"vblex", "pprs"}, "G", 'C'},
      {{"n", "m", "sg"}, "0", 'A'},
      {{"n", "f", "pl"}, "S", 'A'},
      {{"n", "mf", "sp"}, "0", 'A'},
      {{"adj", "m", "sg"}, "A", 'B'},
      {{"adj", "mf", "sg"}, "A", 'B'},
      {{"adj", "f", "sg"}, "Af", 'B'},
      {{"adj", "f", "pl"}, "Ap", 'B'},
      {{"adj", "sup", "m", "sg"}, nullptr, 0},
      {{"vblex"}, nullptr, 'C'},
      {{"prn", "tn", "p3"}, nullptr, 0},
      {{"vbser", "pri", "p3", "sg"}, nullptr, 0},
      {{}, nullptr, 0},
  };
  for (const Case& c : cases) {
    // Reset for each case, so that a class left by the case before cannot pass for this one's.
    char wordClass = 0;
    const char* tag = SourceTagOf(c.tags, wordClass);
    // Gives the first tag and the number of tags, such as "vblex/4" for a present third person
    // singular; several cases share a name.
    const std::string where = c.tags.empty() ? "(none)" : c.tags.front() + "/" + std::to_string(c.tags.size());
    // For a refused analysis only the null answer is checked; the class in its row is not
    // compared.
    if (c.tag == nullptr) {
      EXPECT_EQ(tag, nullptr) << where;
    } else {
      // Ends the test here, before the null pointer is compared as text.
      ASSERT_NE(tag, nullptr) << where;
      EXPECT_STREQ(tag, c.tag) << where;
      EXPECT_EQ(wordClass, c.wordClass) << where;
    }
  }
}

TEST(AnalyserFormsTest, GroupsFormsByLemmaWithTheLemmaFirst) {
  // "hablar" comes seventh in the listing but must lead its forms; the others keep the order in
  // which they first appear, and the repeated "habla" gives one entry. "hablamos" is listed first
  // as a past form and then as a present one, and ends up with the present's "0".
  const AnalyserLemmas lemmas = AnalyserLemmaForms(
      Listing({{"habla", "hablar<vblex><pri><p3><sg>"},
               {"hablo", "hablar<vblex><pri><p1><sg>"},
               {"habla", "hablar<vblex><pri><p3><sg>"},
               {"habla", "hablar<vblex><imp><p2><sg>"},
               {"hablamos", "hablar<vblex><ifi><p1><pl>"},
               {"hablamos", "hablar<vblex><pri><p1><pl>"},
               {"hablar", "hablar<vblex><inf>"},
               {"hablada", "hablar<vblex><pp><f><sg>"},
               {"ficheros", "fichero<n><m><pl>"},
               {"rápidas", "rápido<adj><f><pl>"},
               {"rapidísimo", "rápido<adj><sup><m><sg>"},
               {"Madrid", "Madrid<np><loc>"},
               {"echo", "echar<vblex><pri><p1><sg># de menos"},
               {"al", "a<pr>+el<det><def><m><sg>"},
               {"hola", "hola"},
               {"x", "x<n><m><sg>"}}),
      100);
  // Only hablar, fichero and rápido remain. The proper name, the phrase with "# de menos", the
  // contraction joined by "+", the word without tags and the one-letter noun leave no lemma.
  ASSERT_EQ(lemmas.size(), 3u);
  // "habla" is also the imperative: the third person keeps it.
  EXPECT_EQ(lemmas.at({"hablar", 'C'}),
            (RomanceForms{{"hablar", "0"}, {"habla", "S"}, {"hablo", "0"}, {"hablamos", "0"}, {"hablada", "Dp"}}));
  // A lemma the analyser gives no form of its own still leads.
  EXPECT_EQ(lemmas.at({"fichero", 'A'}), (RomanceForms{{"fichero", "0"}, {"ficheros", "S"}}));
  // The added lemma takes the basic tag of its class, "A" for an adjective where a noun has "0".
  // The superlative "rapidísimo" is dropped although its lemma is kept.
  EXPECT_EQ(lemmas.at({"rápido", 'B'}), (RomanceForms{{"rápido", "A"}, {"rápidas", "Ap"}}));
}

// A subjunctive spelt as another verb's indicative gives way to it; one
// that is also its own verb's indicative, or no other verb's form, stays.
TEST(AnalyserFormsTest, SubjunctiveGivesWayToAnotherVerbsIndicative) {
  // The two verbs mirror each other: "cree" is the subjunctive of crear and the indicative of
  // creer, "crea" the other way round. Each verb must keep its indicative and lose the spelling it
  // shares with the other's.
  const AnalyserLemmas lemmas = AnalyserLemmaForms(
      Listing({{"crear", "crear<vblex><inf>"},
               {"crea", "crear<vblex><pri><p3><sg>"},
               {"crean", "crear<vblex><pri><p3><pl>"},
               {"cree", "crear<vblex><prs><p3><sg>"},
               {"creer", "creer<vblex><inf>"},
               {"cree", "creer<vblex><pri><p3><sg>"},
               {"crea", "creer<vblex><prs><p3><sg>"},
               {"crean", "creer<vblex><prs><p3><pl>"},
               {"creamos", "creer<vblex><prs><p1><pl>"},
               {"come", "comer<vblex><pri><p3><sg>"},
               {"come", "comer<vblex><prs><p3><sg>"}}),
      100);
  // "creamos" stays with creer because this listing has no such form of crear; "come" stays
  // because both of its moods belong to comer.
  struct Case {
    const char* verb;
    const char* form;
    bool kept;
  } cases[] = {
      {"crear", "crea", true},   {"crear", "crean", true}, {"crear", "cree", false},
      {"creer", "cree", true},   {"creer", "crea", false}, {"creer", "crean", false},
      {"creer", "creamos", true}, {"comer", "come", true},
  };
  for (const Case& c : cases) {
    // A verb missing altogether makes at() throw, which fails the test even for a row that expects
    // the form to be gone.
    const RomanceForms& forms = lemmas.at({c.verb, 'C'});
    const bool kept = std::any_of(forms.begin(), forms.end(), [&](const auto& f) { return f.first == c.form; });
    EXPECT_EQ(kept, c.kept) << c.verb << " " << c.form;
  }
}

// Walks one listing twice, without and with a stop symbol, and then checks that grouping by lemma
// leaves out the joined form as well.
TEST(AnalyserFormsTest, DoesNotWalkPastAJoinedPronoun) {
  const std::string listing = Listing({{"hablar", "hablar<vblex><inf>"}});
  std::vector<std::string> walked, stopped;
  VisitTransducerPaths(listing, 100, {}, [&](const std::string& in, const std::string& out) {
    walked.push_back(in + ":" + out);
  });
  // With "+" as the stop, the arc from state 1 to state 2 is not followed, so only the path that
  // ends in state 1 is reported.
  VisitTransducerPaths(listing, 100, "+", [&](const std::string& in, const std::string& out) {
    stopped.push_back(in + ":" + out);
  });
  // State 1 is final and also has an arc onwards, so the short path is reported before the longer
  // one that continues it.
  EXPECT_EQ(walked, (std::vector<std::string>{"hablar:hablar<vblex><inf>",
                                              "hablarlo:hablar<vblex><inf>+lo<prn><enc><p3><m><sg>"}));
  EXPECT_EQ(stopped, (std::vector<std::string>{"hablar:hablar<vblex><inf>"}));
  EXPECT_EQ(AnalyserLemmaForms(listing, 100).at({"hablar", 'C'}), (RomanceForms{{"hablar", "0"}}));
  // An arc line with three fields has no output side, and is refused with an exception rather than
  // skipped.
  EXPECT_THROW(AnalyserLemmaForms("0\t1\thabla\n", 100), std::runtime_error);
}

}  // namespace

TEST(AnalyserFormsTest, InflectedOnlyFormsAreNoLemmaOfTheirOwn) {
  // The lemmas of all classes count together: "stato" is a participle of essere, yet it is left
  // out of the result because the noun has it as its lemma. "dovere" is a lemma twice, as verb and
  // as noun.
  const AnalyserLemmas lemmas = AnalyserLemmaForms(
      Listing({{"devono", "dovere<vblex><pri><p3><pl>"},
               {"dovere", "dovere<vblex><inf>"},
               {"dovere", "dovere<n><m><sg>"},
               {"doveri", "dovere<n><m><pl>"},
               {"stato", "essere<vblex><pp><m><sg>"},
               {"stato", "stato<n><m><sg>"},
               {"stati", "stato<n><m><pl>"}}),
      100);
  // "dovere" and "stato" are lemmas as well as forms; "devono", "doveri"
  // and "stati" only forms.
  EXPECT_EQ(InflectedOnlyForms(lemmas), (std::set<std::string>{"devono", "doveri", "stati"}));
  // Without lemmas there are no forms to report, and the answer is an empty set.
  EXPECT_TRUE(InflectedOnlyForms({}).empty());
}
