// Reading the word lists of a transducer printed as text: its paths, with
// loops walked once, and the bilingual articles taken from them.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "6-cli/starter/transducer_listing.h"

namespace {

// Checks how a transducer printed as text becomes paths, and how tagged paths become dictionary
// articles. The listing tests run TransducerPaths on raw text and compare its result in the flat
// input:output form built here, so the order of the paths counts as well as their content. The
// article tests write their paths by hand for BilingualArticles, whose result also serves as the
// middle map that ArticlesThrough looks words up in.
std::vector<std::string> Joined(const std::vector<TransducerPath>& paths) {
  std::vector<std::string> out;
  for (const TransducerPath& path : paths) out.push_back(path.input + ":" + path.output);
  return out;
}

// "ab" and "ac" share their start; "d" loops on a state of its own; a
// second transducer follows "--".
constexpr const char* kListing =
    "0\t1\ta\ta\t0.000000\t\n"
    "1\t2\tb\tx\t0.000000\t\n"
    "1\t2\tc\tε\t0.000000\t\n"
    "0\t3\td\td\t0.000000\t\n"
    "3\t3\td\td\t0.000000\t\n"
    "3\t2\t<n>\t<n>\t0.000000\t\n"
    "2\t0.000000\n"
    "--\n"
    "0\t1\tz\tz\t0.000000\t\n"
    "1\t0.000000\n";

// States 0-1-2 give ab:ax and ac:a, since ε adds nothing to the output. The arc from 3 back to 3
// adds no second d, so d<n> comes out but dd<n> does not.
TEST(TransducerListingTest, GivesEveryPathOnceAndStopsAtALoop) {
  EXPECT_EQ(Joined(TransducerPaths(kListing, 100)),
            (std::vector<std::string>{"ab:ax", "ac:a", "d<n>:d<n>", "z:z"}));
  // The cap holds for each transducer on its own.
  EXPECT_EQ(Joined(TransducerPaths(kListing, 1)), (std::vector<std::string>{"ab:ax", "z:z"}));
  EXPECT_TRUE(TransducerPaths("", 10).empty());
}

TEST(TransducerListingTest, RefusesALineThatIsNoArc) {
  // In turn: an arc cut short after its input, a final state that is no number, a negative target
  // state, and a target too large for 32 bits.
  for (const char* bad : {"0\t1\ta\n", "x\t0.0\n", "0\t-1\ta\ta\t0.0\n", "0\t99999999999\ta\ta\t0.0\n"})
    EXPECT_THROW(TransducerPaths(bad, 10), std::runtime_error) << bad;
}

TEST(TransducerListingTest, BilingualArticlesKeepWordsOfTheTakenClasses) {
  const std::vector<TransducerPath> paths = {
      {"eliminar<vblex>", "delete<vblex>"},  {"eliminar<vblex>", "remove<vblex>"},
      {"eliminar<vblex>", "delete<vblex>"},  {"fichero<n><m>", "file<n>"},
      {"rápido<adj>", "fast<adj>"},          {"rápido<adv>", "quickly<adv>"},
      {"Madrid<np><loc>", "Madrid<np><loc>"}, {"dar<vblex>", "give up<vblex>"},
      {"10<num>", "10<num>"},                {"sin tags", "nothing"},
      {"ESPAÑA<n>", "Spain<n>"},             {"de<pr>", "of<pr>"},
      {"poder<vbmod>", "can<vbmod>"},        {"ser<vbser>", "be<vbser>"},
      {"haber<vbhaver>", "have<vbhaver>"}};
  const auto articles = BilingualArticles(paths);
  // Left are eliminar, fichero, rápido, poder, ser and haber. ESPAÑA is missing although it
  // carries the same <n> tag as fichero, and dar although it is a <vblex> like eliminar.
  ASSERT_EQ(articles.size(), 6u);
  // Modal verbs, be and have are verbs.
  for (const char* verbWord : {"poder", "ser", "haber"}) EXPECT_EQ(articles.at(verbWord).front().classes, "C");
  const PivotArticle& verb = articles.at("eliminar").front();
  EXPECT_EQ(verb.classes, "C");
  // The repeated delete path adds nothing, and the translations stay in the order they were first
  // met.
  EXPECT_EQ(verb.english, (std::vector<std::string>{"delete", "remove"}));
  EXPECT_EQ(articles.at("fichero").front().gender, 'm');
  // One headword holds an article for each word class; the size is asserted first because the
  // lines below index both.
  ASSERT_EQ(articles.at("rápido").size(), 2u);
  EXPECT_EQ(articles.at("rápido")[0].classes, "B");
  EXPECT_EQ(articles.at("rápido")[1].classes, "P");
}

}  // namespace

namespace {

TEST(TransducerListingTest, ArticlesThroughAMiddleLanguageKeepTheWordClass) {
  const auto middle = BilingualArticles({{"fichero<n><m>", "file<n>"},
                                         {"archivo<n><m>", "archive<n>"},
                                         {"archivo<n><m>", "file<n>"},
                                         {"archivar<vblex>", "file<vblex>"}});
  const auto articles = ArticlesThrough({{"fichier<n><m>", "fichero<n><m>"},
                                         {"fichier<n><m>", "archivo<n><m>"},
                                         {"classer<vblex>", "archivar<vblex>"},
                                         {"ranger<vblex>", "archivo<n><m>"},
                                         {"inconnu<adj>", "desconocido<adj>"}},
                                        middle);
  // ranger drops out because it is a verb while archivo is a noun in the middle map, and inconnu
  // because desconocido has no entry there.
  ASSERT_EQ(articles.size(), 2u);
  const PivotArticle& noun = articles.at("fichier").front();
  EXPECT_EQ(noun.classes, "A");
  EXPECT_EQ(noun.gender, 'm');
  // fichero brings file, then archivo brings archive and file again; the second file is dropped.
  EXPECT_EQ(noun.english, (std::vector<std::string>{"file", "archive"}));
  EXPECT_EQ(articles.at("classer").front().english, (std::vector<std::string>{"file"}));
}

}  // namespace
