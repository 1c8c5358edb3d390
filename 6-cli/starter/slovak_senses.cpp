#include "6-cli/starter/slovak_senses.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <utility>

#include "6-cli/starter/source_text.h"


namespace {

// Splits at commas outside parentheses.
std::vector<std::string> SplitList(std::string_view text) {
  std::vector<std::string> parts;
  int depth = 0;
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    const char c = i < text.size() ? text[i] : ',';
    if (c == '(') ++depth;
    if (c == ')' && depth > 0) --depth;
    if (c != ',' || depth > 0) continue;
    const std::string_view part = TrimField(text.substr(start, i - start));
    if (!part.empty()) parts.emplace_back(part);
    start = i + 1;
  }
  return parts;
}

// The letter with its accent dropped, for the Slovak and Czech letters in
// UTF-8 (two bytes each); other text as it is.
std::string Unaccented(std::string_view utf8) {
  static const std::map<std::string, char> kPlain = {
      {"á", 'a'}, {"ä", 'a'}, {"č", 'c'}, {"ď", 'd'}, {"é", 'e'}, {"ě", 'e'}, {"í", 'i'}, {"ĺ", 'l'},
      {"ľ", 'l'}, {"ň", 'n'}, {"ó", 'o'}, {"ô", 'o'}, {"ŕ", 'r'}, {"ř", 'r'}, {"š", 's'}, {"ť", 't'},
      {"ú", 'u'}, {"ů", 'u'}, {"ý", 'y'}, {"ž", 'z'}};
  std::string out;
  for (size_t i = 0; i < utf8.size();) {
    if (i + 1 < utf8.size()) {
      const auto found = kPlain.find(std::string(utf8.substr(i, 2)));
      if (found != kPlain.end()) {
        out += found->second;
        i += 2;
        continue;
      }
    }
    out += utf8[i++];
  }
  return out;
}

}  // namespace

bool ParseSlovakArticle(std::string_view article, SlovakArticle& parsed) {
  parsed = SlovakArticle{};
  const size_t newline = article.find('\n');
  if (newline == std::string_view::npos) return false;
  std::string_view head = article.substr(0, newline);
  const size_t slash = head.find(" /");
  if (slash != std::string_view::npos) head = head.substr(0, slash);
  head = TrimField(head);
  if (head.empty()) return false;
  parsed.slovak = std::string(head);
  std::string_view rest = article.substr(newline + 1);
  // The translation is the first line; a note may follow it.
  const size_t end = rest.find('\n');
  parsed.english = SplitList(rest.substr(0, end));
  return !parsed.english.empty();
}

bool LooksLikeCzech(std::string_view slovakUtf8, std::string_view czechUtf8) {
  // Vowels differ most between the two (kôň, kůň; kľúč, klíč): the
  // consonants of the first three letters decide.
  const auto skeleton = [](std::string_view utf8) {
    std::string text = Unaccented(utf8).substr(0, 3);
    for (char& c : text)
      if (std::string_view("aeiouy").find(c) != std::string_view::npos) c = '*';
    return text;
  };
  const std::string a = skeleton(slovakUtf8);
  return !a.empty() && a == skeleton(czechUtf8);
}

std::string SlovakClassLetters(std::string_view slovakUtf8, std::string_view englishUtf8) {
  if (slovakUtf8.empty() || slovakUtf8.find(' ') != std::string_view::npos) return "";
  // Nouns in -osť, -esť and -asť (radosť, bolesť, časť) and the numerals in
  // -násť and -dsať end as infinitives do (niesť, rásť).
  if (slovakUtf8.ends_with("osť") || (slovakUtf8.ends_with("esť") && !slovakUtf8.ends_with("iesť")) ||
      (slovakUtf8.ends_with("asť") && !slovakUtf8.ends_with("dsať")))
    return "A";
  if (slovakUtf8.ends_with("násť") || slovakUtf8.ends_with("dsať")) return "N";
  if (slovakUtf8.ends_with("ť")) return "C";
  if (slovakUtf8.ends_with("ý") || slovakUtf8.ends_with("í")) return "B";
  // Adjectives after a long syllable end in -y as plural nouns do.
  if (slovakUtf8.ends_with("y")) return "";
  if ((slovakUtf8.ends_with("o") || slovakUtf8.ends_with("e")) && englishUtf8.ends_with("ly")) return "P";
  return "A";
}

std::vector<ReversedSense> ReverseArticles(const std::vector<SlovakArticle>& articles,
                                           const std::function<std::string(const std::string&)>& czechFirstSense) {
  std::vector<ReversedSense> senses;
  std::set<std::pair<std::string, std::string>> seen;
  for (const SlovakArticle& article : articles) {
    for (size_t i = 0; i < article.english.size(); ++i) {
      if (!seen.emplace(article.english[i], article.slovak).second) continue;
      senses.push_back({article.english[i], article.slovak, static_cast<int>(i),
                        static_cast<int>(article.english.size())});
    }
  }
  std::map<std::string, std::string> czech;
  for (const ReversedSense& sense : senses)
    if (!czech.count(sense.english)) czech[sense.english] = czechFirstSense(sense.english);
  auto key = [&czech](const ReversedSense& sense) {
    const std::string& first = czech[sense.english];
    const int unlike = first.empty() || !LooksLikeCzech(sense.slovak, first) ? 1 : 0;
    return std::make_tuple(unlike, sense.position == 0 ? 0 : 1, sense.articleSize, sense.position);
  };
  std::stable_sort(senses.begin(), senses.end(), [&](const ReversedSense& a, const ReversedSense& b) {
    if (a.english != b.english) return a.english < b.english;
    const auto ka = key(a), kb = key(b);
    if (ka != kb) return ka < kb;
    return a.slovak < b.slovak;
  });
  return senses;
}

