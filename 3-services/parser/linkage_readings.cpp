/*
 * Turns a linkage of the link parser into the text its callers read, and scores linkages so that
 * one can be preferred. LinkageParserLines asks a ReadingBuilder for the base form and reading of
 * each word that has text; the builder decides from the entry's subscript, the word's links and
 * lookups in EnglishBaseForms. LinkageBracketedParse rewrites the constituent tree with the words
 * as written. LinkagePreferencePenalty works on words and links alone, because the parser calls it
 * on candidates whose tree is not made yet. A link whose other end is a wall has -1 as `other`, so
 * the index is checked before it is used.
 */
#include "3-services/parser/linkage_readings.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// English words of the link parser are compared in ASCII lower case; other
// bytes (UTF-8 sequences) stay as they are.
std::string AsciiLower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

bool OneOf(std::string_view word, std::initializer_list<std::string_view> list) {
  return std::find(list.begin(), list.end(), word) != list.end();
}

// The word must be longer than the ending: "n't" standing alone does not end with "n't", so
// NegatedBase returns nothing for it and Reading handles it as "not".
bool WordEndsWith(std::string_view word, std::string_view ending) {
  return word.size() > ending.size() && word.substr(word.size() - ending.size()) == ending;
}

// The subscript of an entry ("v-d" of "were.v-d"); empty when it has none.
std::string Subscript(const std::string& entry) {
  // The last dot counts, and one at either end does not: "." and "etc." have no subscript.
  const size_t dot = entry.rfind('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 >= entry.size()) return {};
  for (size_t k = dot + 1; k < entry.size(); ++k) {
    const char c = entry[k];
    // A capital after the dot means the dot belongs to the word: "U.S" stays whole.
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '#')) return {};
  }
  return entry.substr(dot + 1);
}

std::string WithoutSubscript(const std::string& entry) {
  const std::string sub = Subscript(entry);
  // The extra 1 is the dot: "were.v-d" has 8 characters and a subscript of 3, which leaves the
  // first 4, "were".
  return sub.empty() ? entry : entry.substr(0, entry.size() - sub.size() - 1);
}

// The link type: the label's leading capitals ("Pg" of "Pgfb" is type "P"
// with subtype "gfb").
std::string_view LinkType(std::string_view label) {
  size_t n = 0;
  while (n < label.size() && label[n] >= 'A' && label[n] <= 'Z') ++n;
  return label.substr(0, n);
}

std::string_view LinkSubtype(std::string_view label) { return label.substr(LinkType(label).size()); }

// Bits of a mask, so a search can take either side or both.
constexpr int kLeft = 1, kRight = 2;

// The first link of word i of that type (and subtype prefix) in the given
// directions; null when none.
const ParsedLink* FindLink(const ParsedWord& word, std::string_view type, int directions,
                            std::string_view subtype = {}) {
  for (const ParsedLink& link : word.links) {
    // The type must match whole, so "S" does not find a link of type "SI"; the subtype below is
    // only a prefix, and the empty default accepts any.
    if (LinkType(link.label) != type) continue;
    if (!LinkSubtype(link.label).starts_with(subtype)) continue;
    if ((link.toRight ? kRight : kLeft) & directions) return &link;
  }
  return nullptr;
}

constexpr std::array<std::string_view, 11> kModals = {"can",  "could", "may",   "might", "must", "shall",
                                                     "should", "will", "would", "'ll",  "ought"};
bool IsModal(std::string_view w) { return std::find(kModals.begin(), kModals.end(), w) != kModals.end(); }

// Wider than the personal pronouns: indefinite and question words are in it too. Both Reading and
// MarkPronounPhrases use the list, so a word added here changes the readings and the phrase labels
// together.
bool IsPersonalPronoun(std::string_view w) {
  return OneOf(w, {"i", "you", "he", "she", "it", "we", "they", "me", "him", "her", "us", "them", "myself",
                   "yourself", "himself", "herself", "itself", "ourselves", "yourselves", "themselves",
                   "someone", "somebody", "something", "anyone", "anybody", "anything", "everyone",
                   "everybody", "everything", "nobody", "nothing", "one", "who", "whom", "what", "mine",
                   "yours", "hers", "ours", "theirs"});
}
bool IsThirdSingular(std::string_view w) {
  return OneOf(w, {"he", "she", "it", "him", "her", "himself", "herself", "itself", "this", "that", "someone",
                   "somebody", "something", "anyone", "anybody", "anything", "everyone", "everybody",
                   "everything", "nobody", "nothing", "one"});
}
bool IsPluralPronoun(std::string_view w) {
  return OneOf(w, {"we", "they", "us", "them", "these", "those", "ourselves", "themselves"});
}
bool IsPossessive(std::string_view w) { return OneOf(w, {"my", "your", "his", "her", "its", "our", "their"}); }
bool IsArticle(std::string_view w) { return OneOf(w, {"the", "a", "an"}); }
bool IsCoordinator(std::string_view w) { return OneOf(w, {"and", "or", "but", "nor"}); }
// Figures may hold separators, as in "1,250.5". The test for an empty word is needed because
// all_of is true of an empty range. "one" is not listed, since it may be a pronoun; Reading
// decides that by its link.
bool IsNumberWord(std::string_view w) {
  if (!w.empty() && std::all_of(w.begin(), w.end(), [](char c) { return (c >= '0' && c <= '9') || c == '.' || c == ','; }))
    return true;
  return OneOf(w, {"two", "three", "four", "five", "six", "seven", "eight", "nine", "ten", "eleven", "twelve",
                   "twenty", "thirty", "forty", "fifty", "hundred", "thousand", "million"});
}
bool HasLetterOrDigit(std::string_view w) {
  return std::any_of(w.begin(), w.end(), [](char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    // Bytes from 0x80 up are parts of UTF-8 sequences, so a word written wholly in accented
    // letters still counts as a word.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || u >= 0x80;
  });
}

bool IsBeForm(std::string_view w) {
  return OneOf(w, {"be", "is", "are", "am", "was", "were", "been", "being", "'s", "'re", "'m", "isn't",
                   "aren't", "wasn't", "weren't"});
}

// A negated form the parser keeps whole: "can't" -> "can", "won't" -> "will".
std::string NegatedBase(const std::string& w) {
  // An empty result means that the word is not negated. The whole words below are exceptions to
  // cutting off three characters, which would make "ca" of "can't"; "didn't" gives "did" by the
  // plain cut.
  if (!WordEndsWith(w, "n't")) return {};
  if (w == "won't") return "will";
  if (w == "can't") return "can";
  if (w == "shan't") return "shall";
  if (w == "ain't") return "be";
  return w.substr(0, w.size() - 3);
}

// The base form and the reading of one word; an empty reading means that no rule applied or that
// the word is only marks.
struct WordReading {
  std::string base;
  std::string reading;
};

// Keeps references to the linkage and the base forms, so both must outlive it. It holds no other
// state, and words can be asked for in any order.
class ReadingBuilder {
 public:
  ReadingBuilder(const ParsedLinkage& linkage, const EnglishBaseForms& bases) : linkage_(linkage), bases_(bases) {}

  WordReading For(int i) const {
    const ParsedWord& word = linkage_.words[i];
    const std::string w = AsciiLower(word.text);
    const std::string entry = AsciiLower(WithoutSubscript(word.entry));
    const std::string sub = Subscript(word.entry);
    WordReading out;
    // A first guess that Reading may replace through its reference parameter; words that no rule
    // gives a base keep the dictionary entry in lower case.
    out.base = entry.empty() ? w : entry;
    if (!HasLetterOrDigit(w)) return out;
    out.reading = Reading(i, w, entry, sub, out.base);
    // A piece split off the word before it is marked with "&": "n't" gets the base "not" and the
    // reading "&AH ADV".
    const bool piece = !w.empty() && (w[0] == '\'' || w == "n't");
    if (piece && !out.reading.empty()) out.reading = "&" + out.reading;
    return out;
  }

 private:
  // A verb the wall links as the head of an imperative ("Wi", or "Wg" of
  // the same sentence read as a bare command), with no subject before it;
  // verbs joined by a conjunction ("VJ") share the conjunction's link.
  bool Imperative(const ParsedWord& word) const {
    // A subject to the left rules out a command even when the wall link would allow one.
    if (FindLink(word, "S", kLeft)) return false;
    if (HeadsCommand(word)) return true;
    for (const ParsedLink& link : word.links) {
      if (LinkType(link.label) != "VJ" || link.other < 0) continue;
      if (HeadsCommand(linkage_.words[link.other])) return true;
    }
    return false;
  }
  static bool HeadsCommand(const ParsedWord& word) {
    for (const ParsedLink& link : word.links) {
      // Walls are not among the words, so a leftward link with a negative index is the one to the
      // left wall.
      if (link.toRight || link.other >= 0 || LinkType(link.label) != "W") continue;
      const std::string_view subtype = LinkSubtype(link.label);
      if (subtype.starts_with("i") || subtype.starts_with("g")) return true;
    }
    return false;
  }

  bool IsVerb(const std::string& sub) const {
    return !sub.empty() && (sub[0] == 'v' || sub[0] == 'w' || sub[0] == 'q');
  }

  // Sets `base` as well as returning the reading. Negated forms are judged by what is left without
  // the negation, so "doesn't" is looked up and given a tense as "does".
  std::string VerbReading(int i, const std::string& w, const std::string& sub, std::string& base) const {
    const ParsedWord& word = linkage_.words[i];
    std::string negated = NegatedBase(w);
    base = !negated.empty() ? bases_.BaseOf(negated, 'v') : bases_.BaseOf(w, 'v');
    // A following participle (link "PP") tells the senses apart: "'d" is "have" in "he'd gone" and
    // "will" in "he'd go"; "'s" is "have" or "be" in the same way.
    if (w == "'s" || w == "'d") base = FindLink(word, "PP", kRight) ? "have" : (w == "'d" ? "will" : "be");
    // "'s" is left out because the line above may have made it "have", though IsBeForm accepts it.
    if (w == "'re" || w == "'m" || (w != "'s" && IsBeForm(negated.empty() ? w : negated))) base = "be";
    if (w == "'ve") base = "have";
    if (w == "'ll") base = "will";
    const std::string& form = negated.empty() ? w : negated;
    const unsigned roles = bases_.IrregularVerbRoles(form);

    // Participles and -ing forms take their role from the link before them.
    // A participle after "have" is the main verb of a perfect; after "be",
    // a passive participle.
    if (FindLink(word, "PP", kLeft)) return "VA EN";
    if (FindLink(word, "P", kLeft, "v")) return "VP EN";
    // The ending alone is not enough: "bring" also ends in "ing". The form must be a known -ing
    // role or differ from its base, as "running" does from "run".
    if (WordEndsWith(form, "ing") && (roles & EnglishBaseForms::kIng || base != form)) {
      if (FindLink(word, "A", kRight)) return ">N ING";
      return "VA ING";
    }
    // Must come before the tenses, where the same "-d" subscript would make a participle before
    // its noun a past tense.
    if (sub.find("-d") != std::string::npos && FindLink(word, "A", kRight)) return ">N EN";

    // A link to a verb form on the right makes this word an auxiliary: "does" in "does go" links
    // to the infinitive by "I".
    const bool auxiliary = FindLink(word, "PP", kRight) || FindLink(word, "P", kRight, "g") ||
                           FindLink(word, "P", kRight, "v") || FindLink(word, "I", kRight) ||
                           FindLink(word, "IV", kRight);
    const bool modal = IsModal(form) || (w == "'d" && base == "will");
    std::string tense;
    // The first match wins. Modals, commands and infinitives come before the tests of form, which
    // could not tell them from a present. The "-ed" ending counts only when the form has no
    // irregular role. For "'d" in "he'd gone" the base is "have", so it is no modal; it falls to
    // PAST and gives "AUX V PAST".
    if (modal) {
      tense = "AUXMOD";
    } else if (Imperative(word)) {
      tense = "IMP";
    } else if (FindLink(word, "I", kLeft) || FindLink(word, "TO", kLeft)) {
      tense = "INF";
    } else if (form == "was" || form == "were" || sub.find("-d") != std::string::npos ||
               (roles & EnglishBaseForms::kPast) || (w == "'d") || (!roles && WordEndsWith(form, "ed"))) {
      tense = "PAST";
    } else if (form == "is" || form == "has" || form == "does" || w == "'s" ||
               (form != base && WordEndsWith(form, "s") && !IsBeForm(form))) {
      tense = "PRES SG3";
    } else {
      tense = "PRES";
    }
    // An auxiliary carries no number: the walk reads a verb phrase word with
    // a number as the main verb, and the verb group needs it as auxiliary.
    if (auxiliary && tense == "PRES SG3") tense = "PRES";
    return std::string(auxiliary || modal ? "AUX" : "VA") + " V " + tense;
  }

  std::string NounReading(int i, const std::string& w, const std::string& sub, std::string& base) const {
    const ParsedWord& word = linkage_.words[i];
    base = bases_.BaseOf(w, 'n');
    // A base that differs from the word suggests a plural, unless the subscript starts with "s" or
    // "n-u"; such a word stays singular although it may look like a plural.
    const bool plural = sub.starts_with("p") || (base != w && !sub.starts_with("s") && !sub.starts_with("n-u"));
    const bool modifier = FindLink(word, "AN", kRight) || FindLink(word, "G", kRight) ||
                          FindLink(word, "YS", kRight) || FindLink(word, "YP", kRight);
    // A singular keeps its written form as base, even where the lookup gave a shorter one.
    if (!plural) base = sub.starts_with("s") || sub.starts_with("n-u") || base == w ? w : base;
    return std::string(modifier ? ">N" : "NH") + " N " + (plural ? "PL" : "SG");
  }

  // The tests run from the most particular to the most general and the first match decides, so
  // moving one changes readings. Words are tested before most subscripts, and the noun reading
  // comes last because nearly any subscript leads to it.
  std::string Reading(int i, const std::string& w, const std::string& entry, const std::string& sub,
                      std::string& base) const {
    const ParsedWord& word = linkage_.words[i];
    if (w == "not" || w == "n't") {
      base = "not";
      return "AH ADV";
    }
    if (IsVerb(sub) || IsModal(w) || !NegatedBase(w).empty() || OneOf(w, {"'re", "'m", "'ve", "'d"}) ||
        (w == "'s" && IsVerb(sub)))
      return VerbReading(i, w, sub, base);
    // Comes after the verb test, so an "'s" with a verb subscript has already been read as "be" or
    // "have"; what is left is the possessive.
    if (w == "'s" || w == "'") {
      base = "'s";
      return "GEN";
    }
    // Without one of these links "to" falls through to the later tests, where an object to its
    // right makes it a preposition.
    if (w == "to" && (FindLink(word, "I", kRight) || FindLink(word, "TO", kLeft))) return "INFMARK> INFMARK";
    if (IsArticle(w)) return "DET";
    // The determiner link separates the two uses of "her": in "her cat" it is possessive here, in
    // "saw her" it goes on to the pronoun test.
    if (IsPossessive(w) && FindLink(word, "D", kRight)) return std::string(">N PRON") + (IsThirdSingular(w) ? " SG3" : "") + " GEN";
    // A demonstrative standing alone ("this.p" of "This is good.").
    if (sub == "p" && OneOf(w, {"this", "that", "these", "those"}))
      return std::string("NH PRON") + (IsPluralPronoun(w) ? " PL" : " SG3");
    // "one" before its noun ("one cat") counts, as "two" does.
    const bool countingOne = w == "one" && FindLink(word, "D", kRight);
    if (IsPersonalPronoun(w) && !IsVerb(sub) && sub.find('a') != 0 && !countingOne) {
      base = w;
      std::string reading = "NH PRON";
      if (IsThirdSingular(w)) reading += " SG3";
      if (IsPluralPronoun(w)) reading += " PL";
      return reading;
    }
    if (IsNumberWord(w) || countingOne || sub.starts_with("#")) {
      // Before its noun the number is a modifier: "two" in "two cats" gives ">N NUM CARD", and
      // standing alone "NH NUM CARD".
      const bool pre = FindLink(word, "D", kRight) || FindLink(word, "AN", kRight) || FindLink(word, "NN", kRight);
      return std::string(pre ? ">N" : "NH") + " NUM CARD";
    }
    // Determiners linked to their noun: "this.d", "that.j-d", "every.d", "no.e".
    if (OneOf(sub, {"", "d", "j-d", "e"}) && FindLink(word, "D", kRight)) return "DET";
    if (sub.starts_with("a")) {
      base = bases_.BaseOf(w, 'a');
      // Other adjective subscripts count as the plain degree: "bigger.a-c" before a noun gives ">N
      // A CMP", and a bare "a" gives "ABS".
      const char* degree = sub == "a-c" ? "CMP" : sub == "a-s" ? "SUP" : "ABS";
      return std::string(FindLink(word, "A", kRight) ? ">N" : "NH") + " A " + degree;
    }
    if (sub.starts_with("g")) {
      base = bases_.BaseOf(w, 'v');
      return "NH ING";
    }
    if (sub.starts_with("j") || IsCoordinator(w)) return sub.starts_with("j-c") ? "CS CS" : "CC CC";
    // The particle link "K" is tested before the preposition link, so "up" in "gave up" is an
    // adverb.
    if (sub == "e" || FindLink(word, "K", kLeft)) return "AH ADV";
    // A preposition has its object to the right; when "M" also ties it to a word on its left it
    // modifies that word, otherwise it is adverbial.
    if (FindLink(word, "J", kRight)) return FindLink(word, "M", kLeft) ? "N< PREP" : "AH PREP";
    if (sub == "r") return "AH ADV";
    if (FindLink(word, "C", kRight) || FindLink(word, "CO", kRight)) return "CS CS";
    if (!sub.empty() || FindLink(word, "D", kLeft) || FindLink(word, "S", kRight) || FindLink(word, "O", kLeft) ||
        FindLink(word, "J", kLeft))
      return NounReading(i, w, sub, base);
    (void)entry;
    // No subscript and no link that tells anything: the reading stays empty, and the word's line
    // has two fields instead of three.
    return {};
  }

  const ParsedLinkage& linkage_;
  const EnglishBaseForms& bases_;
};

// A noun phrase of a personal pronoun alone is labelled "NP-PRO": the
// walk's noun-phrase rule would turn the pronoun into a noun reading.
std::string MarkPronounPhrases(const std::string& parse) {
  std::string out;
  size_t from = 0;
  for (size_t at = parse.find("(NP ", from); at != std::string::npos; at = parse.find("(NP ", from)) {
    // The phrase may hold just one word, so the first blank or bracket after it must be a closing
    // one. "(NP he)" becomes "(NP-PRO he)", while "(NP he there)" stays.
    const size_t word = at + 4;
    const size_t end = parse.find_first_of(" ()", word);
    out += parse.substr(from, word - 1 - from);
    if (end != std::string::npos && parse[end] == ')' && IsPersonalPronoun(AsciiLower(parse.substr(word, end - word))))
      out += "-PRO";
    // Continues from the blank after the label, which is not copied yet; the search thus also
    // finds a phrase nested directly inside, as in "(NP (NP he) there)".
    from = word - 1;
  }
  return out + parse.substr(from);
}

}  // namespace

// Fields are parted by tabs and lines by a newline, with none after the last. "The" gives "The",
// "the" and "DET": the word keeps its capitals, its base does not.
std::string LinkageParserLines(const ParsedLinkage& linkage, const EnglishBaseForms& bases) {
  ReadingBuilder builder(linkage, bases);
  std::string lines;
  for (int i = 0; i < static_cast<int>(linkage.words.size()); ++i) {
    const ParsedWord& word = linkage.words[i];
    if (word.text.empty()) continue;
    const WordReading r = builder.For(i);
    if (!lines.empty()) lines += '\n';
    lines += word.text + '\t' + r.base;
    if (!r.reading.empty()) lines += '\t' + r.reading;
  }
  return lines;
}

std::string LinkageBracketedParse(const ParsedLinkage& linkage) {
  // Leaves come in the order of the words; a leaf the words do not explain
  // (a word the linkage left out) keeps its own text without subscript.
  std::string out;
  // The search for a leaf starts after the last word matched, so the second "the" of a sentence
  // finds its own word and not the first one. A leaf without a match does not move it.
  size_t next = 0;
  const std::string& tree = linkage.tree;
  size_t k = 0;
  auto appendToken = [&](const std::string& token) {
    if (!out.empty() && out.back() != '(' && token != ")") out += ' ';
    out += token;
  };
  while (k < tree.size()) {
    const char c = tree[k];
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
      ++k;
    } else if (c == '(') {
      appendToken("(");
      ++k;
      // The label follows its bracket directly and is copied as it is, so it does not pass through
      // the word matching below.
      size_t end = k;
      while (end < tree.size() && tree[end] != ' ' && tree[end] != '(' && tree[end] != ')') ++end;
      out += tree.substr(k, end - k);
      k = end;
    } else if (c == ')') {
      out += ')';
      ++k;
    } else {
      size_t end = k;
      while (end < tree.size() && tree[end] != ' ' && tree[end] != ')' && tree[end] != '(') ++end;
      const std::string leaf = tree.substr(k, end - k);
      k = end;
      const std::string bare = AsciiLower(WithoutSubscript(leaf));
      std::string text = WithoutSubscript(leaf);
      for (size_t j = next; j < linkage.words.size(); ++j) {
        // The leaf is compared with both the entry and the written text, since either may be what
        // the tree shows.
        if (AsciiLower(WithoutSubscript(linkage.words[j].entry)) == bare || AsciiLower(linkage.words[j].text) == bare) {
          text = linkage.words[j].text;
          next = j + 1;
          break;
        }
      }
      appendToken(text);
    }
  }
  // Comes last because it tests the written words: "(S (NP He) (VP ran.v-d))" has by now become
  // "(S (NP He) (VP ran))", and ends as "(S (NP-PRO He) (VP ran))".
  return MarkPronounPhrases(out);
}

// Counts the -ing words linked as the object of a form of "be", as when "running" in "is running"
// is taken for a thing. Lower is better, and the parser stops comparing linkages once one scores
// 0.
int LinkagePreferencePenalty(const ParsedLinkage& linkage) {
  int penalty = 0;
  for (const ParsedWord& word : linkage.words) {
    // A gerund, or an -ing verb the parser still links as an object.
    const std::string sub = Subscript(word.entry);
    if (!sub.starts_with("g") && !(sub.starts_with("v") && WordEndsWith(AsciiLower(word.text), "ing"))) continue;
    const ParsedLink* object = FindLink(word, "O", kLeft);
    if (object != nullptr && object->other >= 0 &&
        IsBeForm(AsciiLower(WithoutSubscript(linkage.words[object->other].entry))))
      ++penalty;
  }
  return penalty;
}
