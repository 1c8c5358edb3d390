#include "6-cli/starter/trans_de_en.h"

#include <algorithm>

#include "6-cli/starter/source_text.h"

namespace {

// The text split at each separator outside brackets ("to read {read;
// read}" is one synonym).
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> parts;
  int depth = 0;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '{' || c == '(' || c == '[') ++depth;
    if ((c == '}' || c == ')' || c == ']') && depth > 0) --depth;
    if (depth == 0 && text.compare(i, separator.size(), separator) == 0) {
      parts.push_back(TrimField(text.substr(start, i - start)));
      start = i + separator.size();
      i = start - 1;
    }
  }
  parts.push_back(TrimField(text.substr(std::min(start, text.size()))));
  return parts;
}

// A synonym split into its words and its "{...}" marks; "(...)" and "[...]"
// notes are dropped.
struct Item {
  std::string words;                // blanks reduced
  std::vector<std::string> marks;   // "m", "pl", "vt", "adj" ...
  std::vector<std::string> labels;  // "comp.", "mus.", "ugs." ...
};

Item ReadItem(std::string_view text) {
  Item item;
  int depth = 0;
  std::string mark;
  bool inMark = false;
  std::string label;
  for (char c : text) {
    if (inMark) {
      if (c == '}') {
        item.marks.push_back(mark);
        mark.clear();
        inMark = false;
      } else {
        mark += c;
      }
    } else if (c == '{' && depth == 0) {
      inMark = true;
    } else if (c == '(' || c == '[') {
      ++depth;
      label.clear();
    } else if ((c == ')' || c == ']') && depth > 0) {
      --depth;
      if (c == ']' && depth == 0) item.labels.push_back(label);
    } else if (depth == 0) {
      if (c == ' ' && (item.words.empty() || item.words.back() == ' ')) continue;
      item.words += c;
    } else {
      label += c;
    }
  }
  while (!item.words.empty() && item.words.back() == ' ') item.words.pop_back();
  return item;
}

bool HasMark(const Item& item, std::string_view mark) {
  return std::find(item.marks.begin(), item.marks.end(), mark) != item.marks.end();
}

bool IsVerb(const Item& item) {
  return std::any_of(item.marks.begin(), item.marks.end(),
                     [](const std::string& m) { return m == "v" || m == "vt" || m == "vi" || m == "vr"; });
}

// The article's class and gender from the marks; false for marks the
// dictionary has no class for (prepositions, phrases, abbreviations).
bool ReadClass(const Item& item, PivotArticle& article) {
  for (const auto& [mark, gender] : {std::pair{"m", 'm'}, {"f", 'f'}, {"n", 'n'}}) {
    if (HasMark(item, mark)) {
      article.classes = "A";
      article.gender = gender;
      return true;
    }
  }
  if (HasMark(item, "pl")) {
    article.classes = "A";
    article.plural = true;
    return true;
  }
  if (IsVerb(item)) article.classes = "C";
  if (HasMark(item, "adj")) article.classes = "B";
  if (HasMark(item, "adv")) article.classes = "P";
  if (HasMark(item, "conj")) article.classes = "J";
  if (HasMark(item, "num")) article.classes = "N";
  return !article.classes.empty();
}

// A use the list labels as narrow: a field's ("[mus.]") or a register
// that is rarely what a text means ("[veraltet]", "[pej.]").
bool IsNarrowLabel(std::string_view label) {
  // Telecommunication's senses are those of networks and messages
  // ("empfangen": receive).
  if (label == "telco.") return false;
  for (std::string_view known : {"biochem.", "chem.", "dated", "fig.", "humor.", "med.", "obs.", "pej.", "pharm.",
                                 "poet.", "rare", "selten", "slang", "übtr.", "veraltet", "vulg."})
    if (label == known) return true;
  return IsFieldLabel(label);
}

bool HasNarrowLabel(const Item& item) {
  return std::any_of(item.labels.begin(), item.labels.end(), [](const std::string& l) { return IsNarrowLabel(l); });
}

bool IsPlaceholder(std::string_view word) {
  for (std::string_view known : {"sth.", "sb.", "sth./sb.", "sb./sth.", "etw.", "jdn.", "jdm.", "jds.", "etw./jdn.",
                                 "jdn./etw.", "jdm./etw.", "etw./jdm.", "sich", "(sich)"})
    if (word == known) return true;
  return false;
}

// The words without the placeholders of an object ("etw. löschen", "to
// delete sth."): what stays is the word itself.
std::string WithoutPlaceholders(const std::string& words) {
  std::string out;
  for (std::string_view word : Split(words, " ")) {
    if (word.empty() || IsPlaceholder(word)) continue;
    out += (out.empty() ? "" : " ") + std::string(word);
  }
  return out;
}

// A verb given with its object and preposition ("jdn./etw. mit jdm./einer
// Sache vergleichen", "von etw. absehen"): the verb, the last word; "" when
// any other word is more than the object's placeholder, a preposition or
// "einer Sache", or the verb is reflexive ("sich an jdn. wenden": its own
// senses).
std::string VerbOfObjectPhrase(const std::string& words) {
  static constexpr std::string_view kBeside[] = {"an",  "auf", "aus", "bei", "durch", "für",   "gegen",
                                                 "in",  "mit", "nach", "über", "um",   "unter", "von",
                                                 "vor", "zu",  "zwischen", "und", "oder", "einer", "einem", "Sache"};
  const std::vector<std::string_view> parts = Split(words, " ");
  if (parts.size() < 2) return {};
  bool object = false;
  for (size_t i = 0; i + 1 < parts.size(); ++i) {
    const std::string_view word = parts[i];
    const bool placeholder = word != "sich" && word != "(sich)" &&
                             (IsPlaceholder(word) || word.find("jd") != std::string_view::npos ||
                              word.find("etw.") != std::string_view::npos);
    object = object || placeholder;
    if (!placeholder && std::find(std::begin(kBeside), std::end(kBeside), word) == std::end(kBeside)) return {};
  }
  const std::string_view verb = parts.back();
  if (!object || verb.empty() || verb.find_first_of("/.") != std::string_view::npos || IsPlaceholder(verb) ||
      !std::all_of(verb.begin(), verb.end(), [](char c) { return c < 'A' || c > 'Z'; }))
    return {};
  return std::string(verb);
}

// The words without the prepositions and conjunctions at their end
// ("compare with" -> "compare"); "" when none ends them or nothing else
// stays.
std::string WithoutTrailingPrepositions(std::string words) {
  static constexpr std::string_view kEnds[] = {"about", "against", "and", "as", "at", "by", "for", "from", "in",
                                               "into",  "of",      "on",  "or", "to", "with"};
  const size_t length = words.size();
  for (size_t blank = words.rfind(' '); blank != std::string::npos && blank > 0; blank = words.rfind(' ')) {
    const std::string_view last = std::string_view(words).substr(blank + 1);
    if (std::find(std::begin(kEnds), std::end(kEnds), last) == std::end(kEnds)) break;
    words.erase(blank);
  }
  return words.size() == length ? std::string() : words;
}

// The English words of a line's first part: "to " of a verb dropped, a
// phrase with a placeholder or a slash left out.
std::vector<std::string> EnglishWords(std::string_view part, bool verb) {
  std::vector<std::string> words;
  const auto add = [&words](std::string english) {
    if (english.empty() || english.find("sth") != std::string::npos || english.find("sb.") != std::string::npos ||
        english.find_first_of("/.…") != std::string::npos)
      return;
    if (std::find(words.begin(), words.end(), english) == words.end()) words.push_back(std::move(english));
  };
  for (std::string_view synonym : Split(part, "; ")) {
    const std::string written = ReadItem(synonym).words;
    std::string english = WithoutPlaceholders(written);
    if (verb && english.starts_with("to ")) english.erase(0, 3);
    // "to compare sb./sth. with sb./sth." leaves "compare with", which the
    // English pair may not have: the verb alone follows it.
    const std::string plain = verb && english != written ? WithoutTrailingPrepositions(english) : std::string();
    add(std::move(english));
    if (!plain.empty()) add(plain);
  }
  return words;
}

// The synonym `index` of a later part, when the part has one for each
// synonym of the first; a single word, without its person ("er/sie
// liest") and placeholders; "" when it is anything else.
std::string FormOf(const std::vector<std::string_view>& parts, size_t part, size_t index, size_t synonyms,
                   std::string_view person = {}) {
  if (part >= parts.size()) return {};
  const std::vector<std::string_view> forms = Split(parts[part], "; ");
  if (forms.size() != synonyms) return {};
  std::string_view form = forms[index];
  if (!person.empty()) {
    if (!form.starts_with(person) || form.size() <= person.size() + 1 || form[person.size()] != ' ') {
      if (form.find(' ') != std::string_view::npos) return {};
    } else {
      form.remove_prefix(person.size() + 1);
    }
  }
  const std::string word = WithoutPlaceholders(ReadItem(form).words);
  return word.empty() || word.find_first_of(" /") != std::string::npos ? std::string() : word;
}

// "lesen | lesend | gelesen | du liest | er/sie liest | ich/er/sie las"
// or "löschen | löschend | gelöscht | löscht | löschte": the participle
// follows the present participle; the present and the past follow it.
void ReadVerbForms(const std::string& infinitive, const std::vector<std::string_view>& parts, size_t index,
                   size_t synonyms, TransDeEnEntries& out) {
  if (!FormOf(parts, 1, index, synonyms).ends_with("end")) return;
  const std::string participle = FormOf(parts, 2, index, synonyms);
  if (participle.empty()) return;
  out.participles.emplace(infinitive, participle);
  size_t next = 3;
  std::string present2 = FormOf(parts, next, index, synonyms, "du");
  if (!present2.empty() && parts[next].starts_with("du ")) {
    ++next;
  } else {
    present2.clear();
  }
  const std::string present3 = FormOf(parts, next, index, synonyms, "er/sie");
  const std::string past = FormOf(parts, next + 1, index, synonyms, "ich/er/sie");
  if (present3.empty() || past.empty() || !present3.ends_with("t") || out.verbs.count(infinitive) != 0) return;
  if (present2.empty()) {
    // "liest": a stem in s, ß, x or z has its "du" form in -t as well.
    const std::string stem = present3.substr(0, present3.size() - 1);
    const bool sibilant =
        stem.ends_with("s") || stem.ends_with("\xC3\x9F") || stem.ends_with("x") || stem.ends_with("z");
    present2 = sibilant ? present3 : stem + "st";
  }
  out.verbs[infinitive] = {infinitive, present2, present3, past, participle};
}

void ReadPlurals(const std::string& noun, const std::vector<std::string_view>& parts, TransDeEnEntries& out) {
  if (parts.size() < 2) return;
  for (std::string_view synonym : Split(parts[1], "; ")) {
    const Item item = ReadItem(synonym);
    if (!HasMark(item, "pl") || item.words.empty() || item.words.find(' ') != std::string::npos) continue;
    // A noun with two plurals ("Worte; Wörter") has both.
    std::vector<std::string>& plurals = out.plurals[noun];
    if (std::find(plurals.begin(), plurals.end(), item.words) == plurals.end()) plurals.push_back(item.words);
  }
}

void ReadLine(std::string_view line, TransDeEnEntries& out) {
  const size_t middle = line.find(" :: ");
  if (line.empty() || line[0] == '#' || middle == std::string_view::npos) return;
  const std::vector<std::string_view> german = Split(line.substr(0, middle), " | ");
  const std::vector<std::string_view> english = Split(line.substr(middle + 4), " | ");
  const std::vector<std::string_view> synonyms = Split(german[0], "; ");
  std::vector<Item> items;
  for (std::string_view synonym : synonyms) items.push_back(ReadItem(synonym));
  // "etw. kaufen; einkaufen {vt}": a synonym without marks shares those
  // of the next one that has them.
  // Labels likewise: "etw. ausgeben; darstellen {vt} [comp.]".
  for (size_t i = items.size(); i-- > 1;) {
    if (items[i - 1].marks.empty()) items[i - 1].marks = items[i].marks;
    if (items[i - 1].labels.empty()) items[i - 1].labels = items[i].labels;
  }
  for (size_t i = 0; i < items.size(); ++i) {
    Item& item = items[i];
    const std::string verb = IsVerb(item) ? VerbOfObjectPhrase(item.words) : std::string();
    item.words = verb.empty() ? WithoutPlaceholders(item.words) : verb;
    PivotArticle article;
    // A plural of the first part is most often another noun's plural,
    // which that noun's forms give.
    if (item.words.empty() || item.words.find(' ') != std::string::npos || !ReadClass(item, article) ||
        article.plural)
      continue;
    article.headword = item.words;
    article.labelled = HasNarrowLabel(item);
    article.computing = std::find(item.labels.begin(), item.labels.end(), "comp.") != item.labels.end();
    article.english = EnglishWords(english[0], article.classes == "C");
    if (article.classes == "C") ReadVerbForms(article.headword, german, i, synonyms.size(), out);
    if (synonyms.size() == 1 && article.gender != 0) ReadPlurals(article.headword, german, out);
    if (!article.english.empty()) out.articles[article.headword].push_back(std::move(article));
  }
}

}  // namespace

TransDeEnEntries ParseTransDeEn(std::string_view text) {
  TransDeEnEntries out;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    ReadLine(TrimField(text.substr(0, end)), out);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return out;
}

void AddListArticles(const TransDeEnEntries& entries, std::map<std::string, std::vector<PivotArticle>>& articles) {
  for (const auto& [headword, list] : entries.articles) {
    std::vector<PivotArticle>& added = articles[headword];
    const size_t own = added.size();
    for (const PivotArticle& article : list) {
      const auto same = std::find_if(added.begin(), added.begin() + static_cast<long>(own), [&](const PivotArticle& a) {
        return a.english == article.english && a.classes == article.classes;
      });
      if (same == added.begin() + static_cast<long>(own)) {
        // Beside a dictionary's own articles only computing's: its everyday
        // senses are the dictionary's, and more articles of rare uses
        // ("tipple") would outvote them.
        if (own == 0 || article.computing) added.push_back(article);
        continue;
      }
      same->labelled = article.labelled;
      same->computing = article.computing;
    }
  }
}

GermanForms WithListedParticiple(GermanForms forms, const std::string& participle) {
  for (auto& [form, tag] : forms)
    if (tag == "Dp") form = participle;
  return forms;
}
