/*
 * Parses a listing of transducers into arc tables, walks their loop-free paths from state 0 and
 * builds dictionary articles from the path texts. VisitTransducerPaths does the reading and hands
 * over each path; TransducerPaths collects them for BilingualArticles and ArticlesThrough. Those
 * two split both sides of a path with SplitTags and merge the results by headword and word class.
 * Nothing is kept between calls.
 */
#include "6-cli/starter/transducer_listing.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <utility>

namespace {

struct Arc {
  size_t to;
  std::string input, output;
};

std::vector<std::string_view> Fields(std::string_view line) {
  // Empty fields between tabs stay, so that positions hold; trailing ones are dropped: "3", tab,
  // end of line gives one field.
  std::vector<std::string_view> fields;
  for (size_t start = 0;;) {
    const size_t tab = line.find('\t', start);
    fields.push_back(
        line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
    if (tab == std::string_view::npos) break;
    start = tab + 1;
  }
  while (!fields.empty() && fields.back().empty()) fields.pop_back();
  return fields;
}

// The whole field must be the number: "12x" fails because the parse ends before the x. The bound
// of 2^26 matters because Grow sizes its tables by the state number.
bool ParseState(std::string_view text, size_t& state) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), state);
  return error == std::errc() && end == text.data() + text.size() && state < (size_t{1} << 26);
}

std::string Symbol(std::string_view text) { return text == "ε" ? std::string() : std::string(text); }


// Small letters of the source languages only: ASCII a-z and the two-byte
// UTF-8 letters from U+00DF to U+024F and the Cyrillic small letters.
bool IsSmallWord(const std::string& word) {
  // The size counts bytes: a lone "a" is refused, a lone two-byte letter is not.
  if (word.size() < 2) return false;
  for (size_t i = 0; i < word.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(word[i]);
    if (c >= 'a' && c <= 'z') continue;
    if (i + 1 >= word.size()) return false;
    // Joins the payload bits of two bytes: C3 A9 gives (3 << 6) | 0x29 = 0xE9, "é". The value
    // means something only if the lead byte passes the 110xxxxx test below.
    const unsigned code = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(word[i + 1]) & 0x3Fu);
    const bool latin = code >= 0xDF && code <= 0x24F && code != 0xF7;
    const bool cyrillic = (code >= 0x430 && code <= 0x44F) || code == 0x451;
    if ((c & 0xE0u) != 0xC0u || !(latin || cyrillic)) return false;
    ++i;
  }
  return true;
}

// Answers nullptr for a tag outside the four classes; callers must test for it before using the
// class.
const char* ClassOfTag(const std::string& tag) {
  if (tag == "n") return "A";
  if (tag == "adj") return "B";
  // Modal verbs, be and have are verbs as much as the lexical ones.
  if (tag == "vblex" || tag == "vbmod" || tag == "vbser" || tag == "vbhaver") return "C";
  if (tag == "adv") return "P";
  return nullptr;
}

}  // namespace

namespace {

// Both tables are indexed by state number and have the same length. Grow runs for both ends of an
// arc before it is stored, so VisitPaths can index by any arc's target unchecked.
struct Transducer {
  std::vector<std::vector<Arc>> arcs;
  std::vector<bool> final;

  void Grow(size_t state) {
    if (state >= arcs.size()) {
      arcs.resize(state + 1);
      final.resize(state + 1);
    }
  }
};

// Calls `visit` with each path of the transducer, at most `limit`; an arc
// whose output is `stop` is not followed.
void VisitPaths(const Transducer& transducer, size_t limit, std::string_view stop, const PathVisitor& visit) {
  if (transducer.arcs.empty() || limit == 0) return;
  size_t count = 0;
  // Depth-first with an explicit stack: a path can be as long as the
  // transducer has states.
  struct Step {
    // The sizes are the text lengths on arrival at the state. Cutting back to them removes what an
    // earlier branch added: after "ab" from a state reached with "a", the next arc starts from "a"
    // again.
    size_t state, nextArc, inputSize, outputSize;
  };
  std::vector<bool> onPath(transducer.arcs.size());
  std::vector<Step> stack{{0, 0, 0, 0}};
  onPath[0] = true;
  std::string input, output;
  if (transducer.final[0]) {
    visit(input, output);
    ++count;
  }
  while (!stack.empty() && count < limit) {
    // This reference points into the stack, so it must not be used after the push_back below,
    // which may move the steps.
    Step& top = stack.back();
    if (top.nextArc == transducer.arcs[top.state].size()) {
      // Only states on the current path are barred; once left, a state may be entered again by
      // another path.
      onPath[top.state] = false;
      stack.pop_back();
      continue;
    }
    // The index moves on before the arc is judged, else a skipped arc would be tried without end.
    const Arc& arc = transducer.arcs[top.state][top.nextArc++];
    if (onPath[arc.to] || (!stop.empty() && arc.output == stop)) continue;
    input.resize(top.inputSize);
    output.resize(top.outputSize);
    input += arc.input;
    output += arc.output;
    // A path is reported on arrival and the walk goes on beyond it, so a word comes before its
    // longer continuations. One turn adds at most one path, so the count cannot overshoot the
    // limit.
    if (transducer.final[arc.to]) {
      visit(input, output);
      ++count;
    }
    onPath[arc.to] = true;
    stack.push_back({arc.to, 0, input.size(), output.size()});
  }
}

}  // namespace

// Each transducer is walked as soon as its "--" is read, so a bad line further on throws after
// `visit` has already had the earlier paths.
void VisitTransducerPaths(std::string_view listing, size_t limit, std::string_view stop, const PathVisitor& visit) {
  Transducer transducer;
  size_t lineNo = 0;
  for (size_t start = 0; start < listing.size();) {
    const size_t end = std::min(listing.find('\n', start), listing.size());
    const std::string_view line = listing.substr(start, end - start);
    start = end + 1;
    ++lineNo;
    if (line == "--") {
      VisitPaths(transducer, limit, stop, visit);
      // State numbers start afresh after "--"; keeping the old arcs would mix two transducers.
      transducer = Transducer();
      continue;
    }
    if (line.empty()) continue;
    const std::vector<std::string_view> fields = Fields(line);
    size_t from = 0, to = 0;
    // The field count tells the kinds apart: one or two fields are a final state, four or more an
    // arc. Weights are not read.
    if (fields.size() <= 2 && ParseState(fields[0], from)) {
      transducer.Grow(from);
      transducer.final[from] = true;
    } else if (fields.size() >= 4 && ParseState(fields[0], from) && ParseState(fields[1], to)) {
      transducer.Grow(std::max(from, to));
      transducer.arcs[from].push_back({to, Symbol(fields[2]), Symbol(fields[3])});
    } else {
      throw std::runtime_error("transducer listing, line " + std::to_string(lineNo) +
                               " is no arc or final state");
    }
  }
  // The last transducer needs no "--" after it; if one stands there, the table is empty and
  // nothing is visited.
  VisitPaths(transducer, limit, stop, visit);
}

std::vector<TransducerPath> TransducerPaths(std::string_view listing, size_t limit) {
  std::vector<TransducerPath> paths;
  VisitTransducerPaths(listing, limit, {}, [&](const std::string& input, const std::string& output) {
    paths.push_back({input, output});
  });
  return paths;
}

namespace {

// The article of `word` with the class of its first tag, made when there is
// none; nullptr for a word or class that is not taken.
PivotArticle* ArticleFor(std::map<std::string, std::vector<PivotArticle>>& articles, const std::string& word,
                         const std::vector<std::string>& tags) {
  // Needs at least one tag, which a successful SplitTags guarantees.
  const char* classes = ClassOfTag(tags.front());
  if (classes == nullptr || !IsSmallWord(word)) return nullptr;
  // The map entry is made only after the checks, so refused words leave no empty lists behind.
  std::vector<PivotArticle>& list = articles[word];
  auto article =
      std::find_if(list.begin(), list.end(), [&](const PivotArticle& a) { return a.classes == classes; });
  // The pointer goes into the word's vector and holds only until another article is added there.
  if (article != list.end()) return &*article;
  PivotArticle added;
  added.headword = word;
  added.classes = classes;
  // Gender is set when the article is made; later paths with another gender do not change it.
  if (added.classes == "A" && tags.size() > 1 && (tags[1] == "m" || tags[1] == "f"))
    added.gender = tags[1][0];
  list.push_back(std::move(added));
  return &list.back();
}

void AddEnglish(PivotArticle& article, const std::string& english) {
  if (std::find(article.english.begin(), article.english.end(), english) == article.english.end())
    article.english.push_back(english);
}

}  // namespace

std::map<std::string, std::vector<PivotArticle>> ArticlesThrough(
    const std::vector<TransducerPath>& paths,
    const std::map<std::string, std::vector<PivotArticle>>& middle) {
  std::map<std::string, std::vector<PivotArticle>> articles;
  std::string word, middleWord;
  std::vector<std::string> tags, middleTags;
  for (const TransducerPath& path : paths) {
    if (!SplitTags(path.input, word, tags) || !SplitTags(path.output, middleWord, middleTags)) continue;
    const auto found = middle.find(middleWord);
    // The source word's class picks the middle article; the middle word's own tags only have to
    // parse.
    const char* classes = ClassOfTag(tags.front());
    if (found == middle.end() || classes == nullptr) continue;
    for (const PivotArticle& through : found->second) {
      if (through.classes != classes) continue;
      PivotArticle* article = ArticleFor(articles, word, tags);
      // Refusal depends on the word and its tags alone, so the remaining middle articles would
      // fare the same.
      if (article == nullptr) break;
      for (const std::string& english : through.english) AddEnglish(*article, english);
    }
  }
  return articles;
}

std::map<std::string, std::vector<PivotArticle>> BilingualArticles(const std::vector<TransducerPath>& paths) {
  std::map<std::string, std::vector<PivotArticle>> articles;
  std::string word, english;
  std::vector<std::string> tags, englishTags;
  for (const TransducerPath& path : paths) {
    if (!SplitTags(path.input, word, tags) || !SplitTags(path.output, english, englishTags)) continue;
    if (english.find(' ') != std::string::npos) continue;
    if (PivotArticle* article = ArticleFor(articles, word, tags)) AddEnglish(*article, english);
  }
  return articles;
}

// "casa<n><f>" gives "casa" with the tags "n" and "f". On false, `word` and `tags` may already be
// overwritten, so they count only after true.
bool SplitTags(const std::string& text, std::string& word, std::vector<std::string>& tags) {
  const size_t open = text.find('<');
  if (open == std::string::npos || open == 0) return false;
  word = text.substr(0, open);
  tags.clear();
  for (size_t at = open; at < text.size();) {
    const size_t close = text.find('>', at);
    if (text[at] != '<' || close == std::string::npos) return false;
    tags.push_back(text.substr(at + 1, close - at - 1));
    at = close + 1;
  }
  return true;
}
