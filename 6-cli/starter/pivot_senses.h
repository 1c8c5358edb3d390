#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "6-cli/starter/sense_order.h"

// Czech senses of a source language's words found through English: the
// source-English dictionary gives English words, the English-Czech senses
// (in the order the English pair puts them) give Czech ones. All text UTF-8.

struct PivotCzechSense {
  std::string czech;    // may end in a parenthesised note
  std::string classes;  // word-class letters, "" when unknown
};

// An English word's Czech senses in the English pair's order.
class EnglishCzechSenses {
 public:
  // Senses in dictionary order; a repeated sense is dropped.
  void Add(const std::string& english, const std::string& czech, const std::string& classes);
  // Adds each word's listed first senses it lacks and puts every word's
  // senses in the order the sense order chooses.
  void Order(const SenseOrder& order);
  const std::vector<PivotCzechSense>* Find(const std::string& english) const;
  // Every English word with its senses, in the words' order.
  template <typename Visit>
  void ForEach(Visit visit) const {
    for (const auto& [english, senses] : senses_) visit(english, senses);
  }

 private:
  std::map<std::string, std::vector<PivotCzechSense>> senses_;
};

// One article of a FreeDict source-English dictionary:
// "Haus /haʊs/ <neut, n, sg>\nhouse <n>, home <n>\n   ...".
struct PivotArticle {
  std::string headword;
  std::string classes;  // "A" noun, "B" adjective, "C" verb, "P" adverb, "J" conjunction, "N" numeral
  char gender = 0;      // 'm', 'f' or 'n' for a noun whose article says
  bool plural = false;  // a plural-only noun, or an article of the plural form
  bool labelled = false;  // its translation line opens with a field's label ("[mus.] stave"):
                          // a sense of that field only
  bool computing = false;  // labelled as computing's sense ("[comp.] delete"): it leads, as computing's
                           // senses lead in the English pair
  std::vector<std::string> english;  // the English words of the translation line, in order
};

// True for the label of a field whose senses are a word's specialist use
// ("mus.", "sport", "jur."); computing's and those of fields that name
// things ("zool.") are everyday senses, so no such field.
bool IsFieldLabel(std::string_view label);

// False when the article has no word class, no translation line or no
// English word standing alone (a phrase with "sth." or a slash is left out).
// A dictionary that marks no word class at all is read with `classless`:
// its articles are taken without one.
bool ParsePivotArticle(std::string_view article, PivotArticle& out, bool classless = false);

// The articles an English-source FreeDict article gives read backwards:
// "house /haʊs/\n1. дом, здание\n2. ..." gives one article per source word
// of one word, each with the English headword as its only English word and
// no word class (the dictionary marks none). Empty for the database's own
// articles and for an English headword of more than one word.
std::vector<PivotArticle> ParseReversedArticle(std::string_view article);

// The Czech senses of one headword from its articles. A sense is kept
// where it is an English word's first sense in the English pair, where it
// leads back to the English word (the Czech-English dictionary gives that
// word for it) or where two English words of the headword agree on it; a
// sense whose word class the article contradicts is left out. Senses that
// an article without a field label gives come before those only labelled
// ones give; then senses that are an English word's first, then those that
// lead back, the more English words agree the earlier, then the more
// frequent Czech word. With `rankWithinClass`, an English word's senses are
// ranked among those of the article's word class alone: "corriger <v>:
// correct" then takes "opravit", the first verb, though "správný" comes
// before it.
//
// With `PivotRanking::byAgreement` the senses are ranked by how many
// articles and English words agree on them, each weighing the more the
// earlier its English word lists the sense, before any one English word's
// order: a source dictionary lists a word's articles in no order of
// meaning, so one rare English word's first sense ("geben": "will be" ->
// "bude") must not win over the sense that the common words give. A sense
// that only English phrases give ("set piece", "show off") comes after those
// single English words give; "be" with a word ("be located") counts as one
// word. A sense two articles give is kept as one two English words give.
//
// With `PivotRanking::verbsByForm` a verb article takes, of the Czech senses
// whose word class the English pair leaves unmarked, only those written as a
// Czech infinitive ("signal <v>" gives "dát znamení", not "znamení"); when
// that leaves the headword no sense, the unmarked senses are taken as before.
//
// With `confirmed`, for the English words of the headword, how much other
// sources (the English-source dictionary read backwards, a bilingual
// transducer) vouch for each: "liste" gives "table", "list" and "index",
// but only "list" comes back from both others, so its sense "seznam" leads
// over "stůl". Each English word's first two senses score one and its
// vouching, twice over for its first sense, summed over the English words;
// the higher the score the earlier a sense comes, after the senses of
// unlabelled articles and before the other orders above.
struct PivotRanking {
  bool withinClass = false;
  bool byAgreement = false;
  bool verbsByForm = false;
};
using ConfirmedEnglish = std::map<std::string, int>;
// The vouching of an English word both other sources give a headword: the
// reversed dictionary counts one, the bilingual transducer two.
constexpr int kVouchedByBoth = 3;
std::vector<PivotCzechSense> PivotSenses(const std::vector<PivotArticle>& articles,
                                         const EnglishCzechSenses& english, const SenseOrder& order,
                                         size_t limit, PivotRanking ranking,
                                         const ConfirmedEnglish* confirmed = nullptr);
inline std::vector<PivotCzechSense> PivotSenses(const std::vector<PivotArticle>& articles,
                                                const EnglishCzechSenses& english, const SenseOrder& order,
                                                size_t limit, bool rankWithinClass = false) {
  return PivotSenses(articles, english, order, limit, PivotRanking{rankWithinClass, false});
}

// The senses of a headword the analysis reads as a verb: where `senses`
// are not led by a verb (a dictionary that marks no classes gives "poder"
// only "ability"), the senses of its `verb` article come first, then the others
// up to `limit`; `senses` as they are when the verb article gives none.
std::vector<PivotCzechSense> WithVerbSensesFirst(std::vector<PivotCzechSense> senses, const PivotArticle& verb,
                                                 const EnglishCzechSenses& english, const SenseOrder& order,
                                                 size_t limit, PivotRanking ranking,
                                                 const ConfirmedEnglish* confirmed = nullptr);

// Adds to a headword's articles one more, of the first article's word class,
// holding the English words both other sources give that none of them
// gives: the source dictionary may miss a word's plainest sense ("objeto"
// lists "aim", "goal", "target" and "thing", not "object"). Its senses then
// take part in the ranking as any article's do.
void AddVouchedEnglish(std::vector<PivotArticle>& articles, const ConfirmedEnglish& confirmed);
