// trntool build-pivot-pair: builds a source language's pair into Czech
// through English: the main dictionary <XX>CZ.DBF (with its part table and
// index files) from the source-English FreeDict dictionary and the
// English-Czech senses, and the language's tables and lexicon in the
// morphology container, from the hand-written word lists and Hunspell's
// dictionary of the language. The container's other sub-files stay as
// they are; the output is the same for the same input.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "2-foundation/code_page.h"
#include "2-foundation/letters.h"
#include "2-foundation/morphology.h"
#include "2-foundation/packed_file.h"
#include "2-foundation/packed_writer.h"
#include "3-services/spelling/spell_checker.h"
#include "6-cli/command_registry.h"
#include "6-cli/starter/analyser_forms.h"
#include "6-cli/starter/czech_loan_words.h"
#include "6-cli/starter/czech_sense_class.h"
#include "6-cli/starter/dict_writer.h"
#include "6-cli/starter/dictd_reader.h"
#include "6-cli/starter/english_loan_words.h"
#include "6-cli/starter/freedict_sense.h"
#include "6-cli/starter/german_forms.h"
#include "6-cli/starter/hunspell_forms.h"
#include "6-cli/starter/lexicon_builder.h"
#include "6-cli/starter/morph_builder.h"
#include "6-cli/starter/pivot_senses.h"
#include "6-cli/starter/romance_cognates.h"
#include "6-cli/starter/romance_forms.h"
#include "6-cli/starter/romance_prefixed_verbs.h"
#include "6-cli/starter/russian_analyser.h"
#include "6-cli/starter/russian_cognates.h"
#include "6-cli/starter/russian_derivations.h"
#include "6-cli/starter/russian_forms.h"
#include "6-cli/starter/russian_participles.h"
#include "6-cli/starter/russian_verbal_nouns.h"
#include "6-cli/starter/sense_order.h"
#include "6-cli/starter/sense_order_sources.h"
#include "6-cli/starter/source_files.h"
#include "6-cli/starter/trans_de_en.h"
#include "6-cli/starter/transducer_listing.h"
#include "6-cli/starter/verb_cases.h"
#include "6-cli/value_options.h"

namespace {

namespace fs = std::filesystem;

// A source language the pivot builds.
struct PivotLanguage {
  const char* code;       // "GR"
  int langIndex;          // the dictionary's language index
  int kind;               // the morphology's language kind
  const char* dataName;   // prefix of its hand-written files: "de"
  const char* hunspell;   // "de_DE"
  const char* dictd;      // the FreeDict source-English dictionary
  const char* codePage;   // of the source side
  bool classless;         // its dictionary marks no word classes
  bool readBackwards;     // dictd is English-source, read from its translations
};

constexpr PivotLanguage kLanguages[] = {
    {"GR", 3, 2, "de", "de_DE", "/usr/share/dictd/freedict-deu-eng", "CP1250", false, false},
    {"FR", 6, 4, "fr", "fr_FR", "/usr/share/dictd/freedict-fra-eng", "CP1252", false, false},
    {"SP", 7, 5, "es", "es_ES", "/usr/share/dictd/freedict-spa-eng", "CP1252", true, false},
    {"IT", 5, 6, "it", "it_IT", "/usr/share/dictd/freedict-ita-eng", "CP1252", true, false},
    {"RU", 4, 3, "ru", "ru_RU", "/usr/share/dictd/freedict-eng-rus", "CP1251", false, true},
};

bool IsRomance(const PivotLanguage& language) {
  const std::string code = language.code;
  return code == "FR" || code == "SP" || code == "IT";
}

RomanceLanguage RomanceOf(const PivotLanguage& language) {
  const std::string code = language.code;
  return code == "FR" ? RomanceLanguage::kFrench : code == "SP" ? RomanceLanguage::kSpanish : RomanceLanguage::kItalian;
}

constexpr size_t kSensesPerHeadword = 5;
// Far more than a bilingual dictionary's entries: the cap only stops a
// transducer of patterns (web addresses, numbers) that is no word list.
constexpr size_t kBilingualPaths = 300'000;
// An analyser's forms without the pronouns joined to verbs: the Spanish
// one has about a million.
constexpr size_t kAnalyserPaths = 4'000'000;
// Every word of the Russian analyser's listing; its transducer of number
// patterns is cut short.
constexpr size_t kRussianAnalyserPaths = 1'000'000;

struct BuildPivotOptions {
  const PivotLanguage* language = nullptr;
  std::string dictd, englishDictd = "/usr/share/dictd/freedict-eng-ces",
                     backDictd = "/usr/share/dictd/freedict-ces-eng", hunspell = "/usr/share/hunspell";
  std::string reversedDictd;  // an English-source dictionary read backwards beside dictd
  std::string reversedVia;    // a middle-English dictionary when reversedDictd's headwords are in that language
  // A further one, read the same way for the headwords the others lack.
  std::string secondReversedDictd, secondReversedVia;
  // The last one, read only for the words that neither the sources above nor
  // the words derived from them translate.
  std::string thirdReversedDictd, thirdReversedVia;
  std::string bilingual;      // a bilingual transducer's listing (source to English) beside dictd
  std::string bilingualVia;   // one from source to a middle language whose listing above goes to English
  std::string analyser;       // a morphological analyser's listing (surface form to lemma and tags)
  fs::path dataDir, outDir;
  std::string explain;  // a headword whose English senses are shown
  std::string transDeEn = "/usr/share/trans/de-en";  // German only; "" for none
};

// Headword (UTF-8) -> the word classes of its senses.
using TranslatedWords = std::map<std::string, std::string>;

std::string Lower(std::string word) {
  for (char& c : word) c = static_cast<char>(ToLowerLetter(static_cast<unsigned char>(c), 0));
  return word;
}

// A word the lexicon can hold once lowered: letters of its alphabet only.
bool IsLexiconWord(const std::string& word) {
  if (word.size() < 2) return false;
  for (unsigned char c : word)
    if (c == '-' || LexiconRank(ToLowerLetter(c, 0)) == 0) return false;
  return true;
}

SenseOrder LoadSenseOrder(const BuildPivotOptions& options) {
  SenseOrder order = ReadSenseOrder(options.dataDir, options.backDictd);
  // German's, French's, Spanish's and Italian's English words are read as the
  // English pair reads a program's messages: "display" is "zobrazit" first.
  if (std::string(options.language->code) == "GR" || IsRomance(*options.language))
    order.AddFirstSenses(ReadText(options.dataDir / "dict" / "en_computing_senses.txt"));
  return order;
}

EnglishCzechSenses LoadEnglishSenses(const BuildPivotOptions& options, const SenseOrder& order) {
  return ReadEnglishCzechSenses(options.englishDictd, order);
}

// Every article of an English-source dictionary read backwards, by source
// word (UTF-8).
std::map<std::string, std::vector<PivotArticle>> LoadReversedArticles(const std::string& dictd) {
  std::map<std::string, std::vector<PivotArticle>> articles;
  for (const DictdEntry& entry : ReadDictd(dictd + ".index", dictd + ".dict.dz"))
    for (PivotArticle& article : ParseReversedArticle(entry.text))
      articles[article.headword].push_back(std::move(article));
  return articles;
}

// Every article of the source-English dictionary whose headword is one
// word, by headword (UTF-8), in the order of the dictionary.
std::map<std::string, std::vector<PivotArticle>> LoadSourceArticles(const std::string& dictd, bool classless) {
  const std::string index = ReadText(dictd + ".index");
  const std::string data = ReadGzipFile(dictd + ".dict.dz");
  std::map<std::string, std::vector<PivotArticle>> articles;
  std::string_view rest(index);
  while (!rest.empty()) {
    const size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    const size_t tab1 = line.find('\t');
    const size_t tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
    if (tab2 == std::string_view::npos) continue;
    const std::string_view head = line.substr(0, tab1);
    if (head.empty() || head.find(' ') != std::string_view::npos || head.starts_with("00")) continue;
    const long long offset = DecodeDictdNumber(line.substr(tab1 + 1, tab2 - tab1 - 1));
    const long long length = DecodeDictdNumber(line.substr(tab2 + 1));
    if (offset < 0 || length < 0 || static_cast<unsigned long long>(offset + length) > data.size())
      throw DictdError("an article of " + dictd + " lies outside its data");
    PivotArticle article;
    if (!ParsePivotArticle(std::string_view(data).substr(offset, length), article, classless)) continue;
    if (article.headword.find(' ') != std::string::npos) continue;
    articles[article.headword].push_back(std::move(article));
  }
  return articles;
}

// Whether a headword's articles lead to a Czech sense.
using TranslatesCheck = std::function<bool(const std::vector<PivotArticle>&)>;

// The headwords of a second dictionary the first lacks: a word the first
// has keeps its senses as they are (the larger lists bring rarer English
// words that would outvote its first sense), unless `translates` is given
// and says its articles lead nowhere ("gestion: management techniques").
void MergeArticles(std::map<std::string, std::vector<PivotArticle>>& articles,
                   std::map<std::string, std::vector<PivotArticle>> more, const TranslatesCheck& translates = nullptr) {
  for (auto& [headword, list] : more) {
    const auto [at, added] = articles.try_emplace(headword, std::move(list));
    if (!added && translates && !translates(at->second)) at->second = std::move(list);
  }
}

// The articles of the reversed dictionary: its headwords are English, or
// words of a middle language whose English words the middle language's
// dictionary gives (a source word of another alphabet must be spelt in it).
std::map<std::string, std::vector<PivotArticle>> ReversedArticles(const BuildPivotOptions& options, const std::string& dictd,
                                                                  const std::string& via) {
  auto articles = LoadReversedArticles(dictd);
  if (via.empty()) return articles;
  const auto middle = LoadSourceArticles(via, false);
  std::map<std::string, std::vector<PivotArticle>> through;
  for (auto& [headword, list] : articles) {
    std::string spelt;
    if (!ToCodePage(headword, spelt, options.language->codePage) || !IsLexiconWord(Lower(spelt))) continue;
    for (const PivotArticle& article : list) {
      const auto found = middle.find(article.english.front());
      if (found == middle.end()) continue;
      for (const PivotArticle& meaning : found->second) {
        PivotArticle composed = meaning;
        composed.headword = headword;
        composed.gender = 0;
        through[headword].push_back(std::move(composed));
      }
    }
  }
  return through;
}

// The articles of the bilingual listings: straight into English, or
// through the middle language.
std::map<std::string, std::vector<PivotArticle>> ListedArticles(const BuildPivotOptions& options) {
  auto articles = BilingualArticles(TransducerPaths(ReadText(options.bilingual), kBilingualPaths));
  if (options.bilingualVia.empty()) return articles;
  return ArticlesThrough(TransducerPaths(ReadText(options.bilingualVia), kBilingualPaths), articles);
}

bool HasClasses(const std::vector<PivotArticle>& articles) {
  return std::any_of(articles.begin(), articles.end(), [](const PivotArticle& a) { return !a.classes.empty(); });
}

// The container's sub-files as they are now.
std::vector<std::string> ReadContainer(const fs::path& path) {
  std::vector<std::string> subFiles;
  for (int16_t i = 0; OpenPackedSubFile(path.string(), i) != 0; ++i) {
    std::string bytes(static_cast<size_t>(g_nPackedTotal), '\0');
    for (size_t done = 0; done < bytes.size();) {
      const uint16_t step = static_cast<uint16_t>(std::min<size_t>(bytes.size() - done, 32768));
      if (ReadPackedData(static_cast<int32_t>(done), step, bytes.data() + done) == 0)
        throw std::runtime_error("cannot read " + path.string() + ": " + PackedReadError());
      done += step;
    }
    ClosePackedFile();
    subFiles.push_back(std::move(bytes));
  }
  if (subFiles.size() < 3)
    throw std::runtime_error(path.string() + " holds no Czech morphology (build the starter pair first): " +
                             PackedReadError());
  return subFiles;
}

// The longest beginning all forms share.
size_t CommonStem(const GermanForms& forms) {
  size_t stem = forms.front().first.size();
  for (const auto& [form, tag] : forms) {
    size_t common = 0;
    while (common < stem && common < form.size() && form[common] == forms.front().first[common]) ++common;
    stem = common;
  }
  return stem;
}

bool AnalysesTo(const std::string& form, const std::string& lemma) {
  std::vector<char> out(1024);
  AnalyzeWord(form, out.data(), static_cast<int>(out.size()));
  const std::string text(out.data());
  for (size_t start = 0; start < text.size();) {
    const size_t end = std::min(text.find('\n', start), text.size());
    const std::string line = text.substr(start, end - start);
    start = end + 1;
    const size_t star = line.rfind('*');
    if (star == std::string::npos) continue;
    const std::string bases = "," + line.substr(star + 1) + ",";
    if (bases.find("," + lemma + ",") != std::string::npos) return true;
  }
  return false;
}

// Lemmas of the hand-written list: "lemma/TAG form/TAG ..." lines.
std::vector<GermanForms> ParseWordForms(const std::string& utf8, const char* codePage) {
  std::vector<GermanForms> lemmas;
  std::istringstream in(utf8);
  int lineNo = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNo;
    if (line.empty() || line[0] == '#') continue;
    GermanForms forms;
    std::istringstream words(line);
    for (std::string item; words >> item;) {
      const size_t slash = item.find('/');
      if (slash == std::string::npos || slash == 0 || slash + 1 == item.size())
        throw std::runtime_error("word forms, line " + std::to_string(lineNo) + ": '" + item + "' is no form/TAG");
      forms.emplace_back(Utf8ToCodePage(item.substr(0, slash), codePage), item.substr(slash + 1));
    }
    if (!forms.empty()) lemmas.push_back(std::move(forms));
  }
  return lemmas;
}

std::vector<std::string> Lowered(const std::set<std::string>& forms) {
  std::vector<std::string> out;
  for (const std::string& form : forms) out.push_back(Lower(form));
  return out;
}

// The language's lexicon: the hand-written words, the verbs, nouns and
// adjectives of the dictionary with the forms the rules and the spelling
// dictionary give.
struct SourceLexicon {
  MorphTableBuilder tables;
  LexiconBuilder lexicon{tables};
  std::vector<std::string> formLines;  // lines of forms written one by one
  std::set<std::pair<std::string, std::string>> done;  // lemma, its tag
  long lemmas = 0;
};

// A lemma whose forms share a stem long enough for the look-up is
// inflected by a paradigm; a participle off that stem (German "ge-"), and
// every form of a lemma without one, get lines of their own.
void AddLemma(SourceLexicon& out, const GermanForms& forms) {
  if (forms.empty() || !out.done.emplace(forms.front().first, forms.front().second).second) return;
  for (const auto& form : forms)
    if (!IsLexiconWord(form.first)) return;
  const std::string& lemma = forms.front().first;
  const std::string& lemmaTag = forms.front().second;
  GermanForms inflected, alone;
  for (const auto& form : forms) (form.second == "Dp" ? alone : inflected).push_back(form);
  const size_t stem = CommonStem(inflected);
  std::erase_if(alone, [&](const auto& form) {
    // A participle spelled as another form ("erlaubt") keeps a line of its
    // own, so that both readings stay.
    const bool onStem = form.first.compare(0, stem, lemma, 0, stem) == 0 &&
                        std::none_of(inflected.begin(), inflected.end(),
                                     [&](const auto& other) { return other.first == form.first; });
    if (onStem) inflected.push_back(form);
    return onStem;
  });
  if (stem < 3) {
    alone = forms;
  } else {
    out.lexicon.AddInflected(std::string_view(lemma).substr(0, stem), inflected);
  }
  for (const auto& [form, tag] : alone) out.formLines.push_back(StoredFormLine(form, tag, lemma, lemmaTag));
  ++out.lemmas;
}

std::string SourceText(const BuildPivotOptions& options, const std::string& utf8) {
  return Utf8ToCodePage(utf8, options.language->codePage);
}

// A headword's articles that give its lemma: the dictionary's own where it
// has any. The list's many articles serve the senses; their genders would
// make rare nouns of common verb forms ("Lese" of "lese").
void BuildGermanLexicon(const BuildPivotOptions& options, const std::map<std::string, std::vector<PivotArticle>>& articles,
                        const std::map<std::string, size_t>& ownArticles, const TranslatedWords& translated,
                        const TransDeEnEntries& trans, SourceLexicon& out) {
  const fs::path morphDir = options.dataDir / "morph";
  std::map<std::string, GermanStrongVerb> strong;
  for (auto& [infinitive, verb] : ParseGermanStrongVerbs(ReadText(morphDir / "de_strong_verbs.txt"))) {
    GermanStrongVerb converted{SourceText(options, verb.infinitive), SourceText(options, verb.present2),
                               SourceText(options, verb.present3), SourceText(options, verb.past),
                               SourceText(options, verb.participle)};
    strong[converted.infinitive] = converted;
  }
  for (const auto& [infinitive, verb] : trans.verbs) {
    GermanStrongVerb converted{SourceText(options, verb.infinitive), SourceText(options, verb.present2),
                               SourceText(options, verb.present3), SourceText(options, verb.past),
                               SourceText(options, verb.participle)};
    strong.emplace(converted.infinitive, converted);
  }
  const std::string aff = SourceText(options, ReadText(options.hunspell + "/" + options.language->hunspell + ".aff"));
  const std::string dic = SourceText(options, ReadText(options.hunspell + "/" + options.language->hunspell + ".dic"));
  const HunspellForms spelling(aff, dic);
  for (const GermanForms& forms : ParseWordForms(ReadText(morphDir / "de_words.txt"), "CP1250")) AddLemma(out, forms);
  for (const auto& [infinitive, verb] : strong) AddLemma(out, GermanVerbForms(infinitive, strong));
  for (const auto& [headwordUtf8, list] : articles) {
    std::string headword;
    if (translated.count(headwordUtf8) == 0 || !ToCodePage(headwordUtf8, headword) || !IsLexiconWord(headword)) continue;
    std::set<std::string> classes;
    char gender = 0;
    const auto own = ownArticles.find(headwordUtf8);
    const size_t count = own == ownArticles.end() || own->second == 0 ? list.size() : own->second;
    for (const PivotArticle& article : std::span(list).first(std::min(count, list.size()))) {
      classes.insert(article.classes);
      if (article.gender != 0 && !article.plural) gender = article.gender;
    }
    const bool capital = IsUpperLetter(static_cast<unsigned char>(headword[0]), 0);
    if (capital && classes.count("A") != 0 && gender != 0) {
      std::set<std::string> forms = spelling.Forms(headword, "SPENTR");
      if (const auto plurals = trans.plurals.find(headwordUtf8); plurals != trans.plurals.end())
        for (const std::string& plural : plurals->second) forms.insert(SourceText(options, plural));
      AddLemma(out, GermanNounForms(Lower(headword), gender, Lowered(forms)));
    }
    if (capital) continue;
    if (classes.count("C") != 0 && headword.ends_with("n")) {
      const auto participle = trans.participles.find(headwordUtf8);
      AddLemma(out, participle == trans.participles.end()
                        ? GermanVerbForms(headword, strong)
                        : WithListedParticiple(GermanVerbForms(headword, strong), SourceText(options, participle->second)));
    }
    if (classes.count("B") != 0) AddLemma(out, GermanAdjectiveForms(headword, Lowered(spelling.Forms(headword, "A"))));
    if (classes.count("P") != 0) AddLemma(out, {{headword, "Y"}});
  }
}

// The word classes of a headword whose dictionary names none, from the
// Czech of its first sense: an infinitive ("-t", "-ci") is a verb, a hard
// or soft adjective ending an adjective, anything else a noun.
std::string ClassesFromCzech(const std::string& czech) {
  const std::string word = czech.substr(0, czech.find_first_of(" ("));
  if (word.ends_with("t") || word.ends_with("ci")) return "C";
  if (word.ends_with("ý") || word.ends_with("í")) return "B";
  return "A";
}

// An analyser's forms in the source's code page, those it cannot spell or
// the lexicon cannot hold left out; empty when the lemma is one of them.
GermanForms InCodePage(const RomanceForms& forms, const char* codePage) {
  GermanForms out;
  for (const auto& [utf8, tag] : forms) {
    std::string form;
    if (ToCodePage(utf8, form, codePage) && IsLexiconWord(form)) {
      out.emplace_back(std::move(form), tag);
    } else if (out.empty()) {
      return {};
    }
  }
  return out;
}

// A hand-written verb's forms with those the analyser adds (the
// subjunctive, the imperative, the persons the list leaves out); the
// list's own tags stay.
GermanForms WithAnalysedForms(GermanForms forms, const AnalyserLemmas& analysed, const char* codePage) {
  if (forms.front().second != "0") return forms;
  const auto found = analysed.find({CodePageToUtf8(forms.front().first, codePage), 'C'});
  if (found == analysed.end()) return forms;
  for (auto& form : InCodePage(found->second, codePage))
    if (std::none_of(forms.begin(), forms.end(), [&](const auto& listed) { return listed.first == form.first; }))
      forms.push_back(std::move(form));
  return forms;
}

// The English plural of a noun: "-s", "-es" after a hissing ending, "-ies"
// for a consonant's "-y".
std::string EnglishPlural(const std::string& noun) {
  if (noun.ends_with("s") || noun.ends_with("x") || noun.ends_with("z") || noun.ends_with("ch") || noun.ends_with("sh"))
    return noun + "es";
  if (noun.size() > 1 && noun.back() == 'y' && std::string_view("aeiou").find(noun[noun.size() - 2]) == std::string_view::npos)
    return noun.substr(0, noun.size() - 1) + "ies";
  return noun + "s";
}

// French, Spanish or Italian: the hand-written irregular words, then each
// translated headword with the forms the language's rules give its word
// classes; a verb only where the spelling dictionary knows its infinitive.
void BuildRomanceLexicon(const BuildPivotOptions& options, const std::map<std::string, std::vector<PivotArticle>>& articles,
                         const TranslatedWords& translated, const AnalyserLemmas& analysed,
                         const std::set<std::string>& cognates, const std::map<std::string, char>& englishTerms,
                         SourceLexicon& out) {
  const PivotLanguage& language = *options.language;
  const std::string words = std::string(language.dataName) + "_words.txt";
  for (const GermanForms& forms : ParseWordForms(ReadText(options.dataDir / "morph" / words), language.codePage))
    AddLemma(out, WithAnalysedForms(forms, analysed, language.codePage));
  const std::map<std::string, std::string> known = ParseDicWords(
      SourceText(options, ReadText(options.hunspell + "/" + language.hunspell + ".dic")));
  static const std::vector<PivotArticle> kNoArticles;
  // The translated headwords, then the words only a cognate translates.
  auto lemmaClasses = [&](const std::string& headwordUtf8, const std::vector<PivotArticle>& list) {
    const auto found = translated.find(headwordUtf8);
    std::string headword;
    if (found == translated.end() || !ToCodePage(headwordUtf8, headword, language.codePage) ||
        !IsLexiconWord(headword) || IsLangUpper(language.langIndex, static_cast<unsigned char>(headword[0]), true))
      return;
    std::string classes = found->second;
    for (const PivotArticle& article : list) classes += article.classes;
    const RomanceLanguage romance = RomanceOf(language);
    // The analyser's forms come first: they hold the irregular ones and
    // those the rules leave out; the rules serve the words it lacks.
    for (const char wordClass : {'C', 'A', 'B'})
      if (classes.find(wordClass) != std::string::npos)
        if (const auto found = analysed.find({headwordUtf8, wordClass}); found != analysed.end())
          AddLemma(out, InCodePage(found->second, language.codePage));
    if (classes.find('C') != std::string::npos && (known.count(headword) != 0 || cognates.count(headwordUtf8) != 0))
      AddLemma(out, RomanceVerbForms(romance, headword));
    if (classes.find('A') != std::string::npos) AddLemma(out, RomanceNounForms(romance, headword));
    if (classes.find('B') != std::string::npos) AddLemma(out, RomanceAdjectiveForms(romance, headword));
    if (classes.find('P') != std::string::npos) AddLemma(out, {{headword, "Y"}});
  };
  for (const auto& [headwordUtf8, list] : articles) lemmaClasses(headwordUtf8, list);
  for (const std::string& cognate : cognates)
    if (articles.count(cognate) == 0) lemmaClasses(cognate, kNoArticles);
  // A hand-written everyday word no dictionary gives ("puntatore") takes
  // its forms by the same rules, so its plural is found as well.
  const std::string everyday = std::string(language.dataName) + "_cs_words.txt";
  if (fs::exists(options.dataDir / "dict" / everyday))
    for (const FunctionWordEntry& entry : ParseFunctionWords(ReadText(options.dataDir / "dict" / everyday)))
      if (articles.count(entry.english) == 0 && cognates.count(entry.english) == 0)
        lemmaClasses(entry.english, kNoArticles);
  for (const auto& [term, wordClass] : englishTerms) {
    std::string word, plural;
    if (articles.count(term) != 0 || !ToCodePage(term, word, language.codePage) || !IsLexiconWord(word)) continue;
    if (wordClass == 'B')
      AddLemma(out, {{word, "A"}});
    else if (ToCodePage(EnglishPlural(term), plural, language.codePage) && IsLexiconWord(plural))
      AddLemma(out, {{word, "0"}, {plural, "S"}});
  }
}

// Russian lemmas are the translated words in lower case, their forms all
// Hunspell's rules make of them and all the analyser's listing gives them
// (a verb's also under its reflexive lemma); the word class comes from the
// Czech senses and the ending.
void BuildRussianLexicon(const BuildPivotOptions& options, const TranslatedWords& translated,
                         const RussianAnalysedForms& analysed, const HunspellForms& spelling,
                         SourceLexicon& out) {
  const char* codePage = options.language->codePage;
  for (const GermanForms& forms : ParseWordForms(ReadText(options.dataDir / "morph" / "ru_words.txt"), codePage))
    AddLemma(out, forms);
  auto analysedForms = [&analysed](const std::string& lemma, char wordClass, std::set<std::string>& forms) {
    const auto found = analysed.find(lemma);
    if (found == analysed.end()) return;
    const auto ofClass = found->second.find(wordClass);
    if (ofClass != found->second.end()) forms.insert(ofClass->second.begin(), ofClass->second.end());
  };
  for (const auto& [headwordUtf8, classes] : translated) {
    std::string headword;
    if (!ToCodePage(headwordUtf8, headword, codePage) || IsUpperLetter(static_cast<unsigned char>(headword[0]), 1))
      continue;
    // The spelling dictionary has many words only with "е" for "ё" (byte
    // B8 of code page 1251), as most Russian text writes them.
    std::set<std::string> forms = spelling.Forms(headword);
    if (forms.empty()) {
      std::string plain = headword;
      std::replace(plain.begin(), plain.end(), '\xB8', '\xE5');
      forms = spelling.Forms(plain);
    }
    // A word in "-ь" declined with "-и" for it ("память": "памяти") is a
    // noun; no verb has such a form.
    const bool softNoun =
        headword.ends_with('\xFC') && forms.count(headword.substr(0, headword.size() - 1) + '\xE8') != 0;
    const auto analysedLemma = analysed.find(headword);
    const bool analysedNoun = analysedLemma != analysed.end() && analysedLemma->second.count('A') != 0;
    const char wordClass = RussianWordClass(headword, classes, analysedNoun || softNoun);
    if (wordClass == 0) continue;
    analysedForms(headword, wordClass, forms);
    // The analyser lists a reflexive verb under its own lemma.
    if (wordClass == 'C') analysedForms(RussianReflexive(headword), wordClass, forms);
    // A word no source inflects ("репозиторий") declines as its ending says.
    if (forms.empty()) forms = RussianRegularForms(headword, wordClass);
    AddLemma(out, RussianLemmaForms(headword, wordClass, forms));
  }
}

// Each word of `wordClass` in the records (UTF-8) with its first Czech
// sense (UTF-8, without a note): for a verb the infinitive a verbal noun or
// participle of the verb is made from.
std::map<std::string, std::string> SensesOfClass(const std::vector<DictRecord>& records, const char* codePage,
                                                 char wordClass) {
  std::map<std::string, std::string> senses;
  for (const DictRecord& record : records) {
    if (record.classes.find(wordClass) == std::string::npos) continue;
    const std::string czech = CodePageToUtf8(record.czech, "CP1250");
    senses.emplace(CodePageToUtf8(record.foreign, codePage), czech.substr(0, czech.find(" (")));
  }
  return senses;
}

std::map<std::string, std::string> VerbSenses(const std::vector<DictRecord>& records, const char* codePage) {
  return SensesOfClass(records, codePage, 'C');
}

// A record giving the Russian `word` (UTF-8) the Czech `czech` (UTF-8) in
// `wordClass`; false when either does not fit its code page.
bool DerivedRecord(const std::string& word, const std::string& czech, char wordClass, const char* codePage,
                   DictRecord& record) {
  if (!ToCodePage(word, record.foreign, codePage) || !ToCodePage(czech, record.czech)) return false;
  record.classes = std::string(1, wordClass);
  return true;
}

// Russian words no source translates, through a word one does: a
// perfective verb takes its imperfective partner's senses (Czech keeps the
// aspect of the partner: "выбрать" reads "vybírat"), a verb with the
// perfective prefix of a loan verb in "-ировать" the loan verb's or its
// Czech word of the same stock ("проигнорировать": "ignorovat"); an
// adjective made from a noun the Czech adjective of the noun's sense
// ("файловый": "souborový"); a word "не" negates the sense with "ne"
// ("небезопасный": "nebezpečný"). Each Czech word only where Czech knows it.
void AddRussianDerivedWords(const std::vector<std::string>& lemmas, const CzechWordCheck& knows,
                            const char* codePage, std::vector<DictRecord>& records, TranslatedWords& translated) {
  std::vector<DictRecord> derived;
  auto add = [&](const std::string& word, const std::string& czech, char wordClass) {
    DictRecord record;
    if (!DerivedRecord(word, czech, wordClass, codePage, record)) return false;
    translated[word] += record.classes;
    derived.push_back(std::move(record));
    return true;
  };
  const std::map<std::string, std::string> verbs = SensesOfClass(records, codePage, 'C');
  for (const std::string& verb : lemmas) {
    // A reflexive verb whose plain verb is translated is read as that verb's
    // form ("открылось" of "открыть"): its own lemma would hide it.
    constexpr std::string_view kReflexive = "ся";
    const bool plainTranslated =
        verb.ends_with(kReflexive) && translated.count(verb.substr(0, verb.size() - kReflexive.size())) != 0;
    if (translated.count(verb) != 0 || plainTranslated) continue;
    for (const std::string& partner : RussianImperfectivesOf(verb)) {
      const auto sense = verbs.find(partner);
      if (sense != verbs.end() && add(verb, sense->second, 'C')) break;
    }
  }
  for (const std::string& verb : lemmas) {
    if (translated.count(verb) != 0 || !verb.ends_with("ировать")) continue;
    for (std::string_view prefix : {"про", "от", "за", "пере", "с"}) {
      if (!verb.starts_with(prefix)) continue;
      const std::string base = verb.substr(prefix.size());
      const auto sense = verbs.find(base);
      if (sense != verbs.end() && add(verb, sense->second, 'C')) break;
      // The loan verb itself may be translated by its stock only.
      bool added = false;
      for (const std::string& czech : RussianCognateCandidates(base, 'C'))
        if (!added && knows(czech, 'C')) added = add(verb, czech, 'C');
      if (added) break;
    }
  }
  const std::map<std::string, std::string> nouns = SensesOfClass(records, codePage, 'A');
  for (const std::string& adjective : lemmas) {
    if (translated.count(adjective) != 0) continue;
    for (const std::string& noun : RussianNounsOfAdjective(adjective)) {
      const auto sense = nouns.find(noun);
      if (sense == nouns.end()) continue;
      const std::string czech = adjective.ends_with("ьский") ? CzechSkyAdjectiveOfNoun(sense->second)
                                                            : CzechAdjectiveOfNoun(sense->second);
      if (!czech.empty() && knows(czech, 'B') && add(adjective, czech, 'B')) break;
    }
  }
  const std::map<std::string, std::string> adjectives = SensesOfClass(records, codePage, 'B');
  const std::map<std::string, std::string> adverbs = SensesOfClass(records, codePage, 'P');
  for (const std::string& word : lemmas) {
    const std::string positive = RussianUnnegated(word);
    if (positive.empty() || translated.count(word) != 0) continue;
    for (const auto& [senses, wordClass] : {std::pair{&adjectives, 'B'}, std::pair{&adverbs, 'P'}}) {
      const auto sense = senses->find(positive);
      if (sense == senses->end() || sense->second.starts_with("ne") || sense->second.find(' ') != std::string::npos)
        continue;
      const std::string czech = "ne" + sense->second;
      if (knows(czech, wordClass) && add(word, czech, wordClass)) break;
    }
  }
  records.insert(records.end(), derived.begin(), derived.end());
}

// The Czech participle of a Russian participle's verb's first Czech sense,
// in the same voice, that Czech knows; a participle negated with "не" the
// positive one's sense with "ne" ("несуществующий": "neexistující"). Empty
// when there is none.
std::string PivotCzechParticipleOf(const std::string& participle,
                                   const std::map<std::string, std::string>& verbSenses,
                                   const std::map<std::string, std::string>& adjectiveSenses,
                                   const CzechWordCheck& knows) {
  constexpr std::string_view kNot = "не";
  const RussianParticipleVerbs of = RussianVerbsOfParticiple(participle);
  for (const std::string& verb : of.verbs) {
    const auto sense = verbSenses.find(verb);
    if (sense == verbSenses.end()) continue;
    for (const std::string& candidate : CzechParticiples(sense->second, of.voice))
      if (knows(candidate, 'B')) return candidate;
    break;
  }
  if (of.verbs.empty() || !participle.starts_with(kNot)) return {};
  const std::string positive = participle.substr(kNot.size());
  std::string czech;
  if (const auto sense = adjectiveSenses.find(positive); sense != adjectiveSenses.end()) {
    czech = sense->second;
  } else {
    czech = PivotCzechParticipleOf(positive, verbSenses, adjectiveSenses, knows);
  }
  if (czech.empty() || czech.starts_with("ne") || czech.find(' ') != std::string::npos) return {};
  return "ne" + czech;
}

// A participle no source translates takes the Czech participle of its
// verb's first Czech sense; run again once every source is in, for the
// verbs only the later sources translate.
void AddRussianParticiples(const std::vector<std::string>& lemmas, const CzechWordCheck& knows,
                           const char* codePage, std::vector<DictRecord>& records,
                           TranslatedWords& translated) {
  const std::map<std::string, std::string> verbSenses = VerbSenses(records, codePage);
  const std::map<std::string, std::string> adjectiveSenses = SensesOfClass(records, codePage, 'B');
  std::vector<DictRecord> derived;
  for (const std::string& participle : lemmas) {
    if (translated.count(participle) != 0) continue;
    const std::string czech = PivotCzechParticipleOf(participle, verbSenses, adjectiveSenses, knows);
    DictRecord record;
    if (czech.empty() || !DerivedRecord(participle, czech, 'B', codePage, record)) continue;
    translated[participle] += "B";
    derived.push_back(std::move(record));
  }
  records.insert(records.end(), std::make_move_iterator(derived.begin()),
                 std::make_move_iterator(derived.end()));
}

// The record that gives a verbal noun the first verbal noun of its verb's
// Czech sense that Czech knows; false when there is none or a word does not
// fit its code page.
bool VerbalNounRecord(const std::string& noun, const std::string& czechVerb, const CzechWordCheck& knows,
                      const char* codePage, DictRecord& record) {
  std::string found;
  for (const std::string& candidate : CzechVerbalNouns(czechVerb))
    if (found.empty() && knows(candidate, 'A')) found = candidate;
  if (found.empty() || !ToCodePage(noun, record.foreign, codePage) || !ToCodePage(found, record.czech)) return false;
  record.classes = "A";
  return true;
}

// Russian verbal nouns and words of international stock that no source
// translates, from the Russian spelling dictionary's word list: a verbal
// noun with the Czech verbal noun of its verb's sense, a participle with
// the Czech participle of its verb's sense, a word of
// international stock with the Czech word of the same stock, each only
// where the Czech spelling dictionary knows it.
void AddRussianCognates(const BuildPivotOptions& options, const std::vector<std::string>& lemmas,
                        const CzechWordCheck& knows, std::vector<DictRecord>& records,
                        TranslatedWords& translated) {
  AddRussianDerivedWords(lemmas, knows, options.language->codePage, records, translated);
  // A verbal noun no source translates takes the verbal noun of its verb's
  // first Czech sense.
  const std::map<std::string, std::string> verbSenses = VerbSenses(records, options.language->codePage);
  std::vector<DictRecord> derived;
  for (const std::string& noun : lemmas) {
    for (const std::string& verb : RussianVerbsOfNoun(noun)) {
      const auto sense = verbSenses.find(verb);
      if (sense == verbSenses.end()) continue;
      DictRecord record;
      if (!VerbalNounRecord(noun, sense->second, knows, options.language->codePage, record)) break;
      translated[noun] += "A";
      derived.push_back(std::move(record));
      break;
    }
  }
  records.insert(records.end(), derived.begin(), derived.end());
  AddRussianParticiples(lemmas, knows, options.language->codePage, records, translated);
  for (const RussianCognate& cognate : RussianCognates(lemmas, knows)) {
    if (translated.count(cognate.russian) != 0) continue;
    DictRecord record;
    if (!ToCodePage(cognate.russian, record.foreign, options.language->codePage) ||
        !ToCodePage(cognate.czech, record.czech))
      continue;
    record.classes = std::string(1, cognate.wordClass);
    translated[cognate.russian] += record.classes;
    records.push_back(std::move(record));
  }
}

// The Czech active participles of an infinitive, the likelier first: a
// verb in "-ět" has "-ějící" beside "-ící" ("chybět": "chybějící", "vidět":
// "vidící"), which the Czech word list decides.
std::vector<std::string> CzechActiveParticiples(const std::string& infinitive) {
  std::vector<std::string> participles = CzechParticiples(infinitive, ParticipleVoice::kActive);
  constexpr std::string_view kSoftE = "ět";
  if (infinitive.ends_with(kSoftE))
    participles.insert(participles.begin(), infinitive.substr(0, infinitive.size() - kSoftE.size()) + "ějící");
  return participles;
}

// French, Spanish and Italian words of international stock that no source
// translates, from the spelling dictionary's word list and the analyser's
// lemmas: each with the Czech word of the same stock where the Czech
// spelling dictionary knows it.
constexpr size_t kShortestCzechVerb = 5;

std::set<std::string> AddRomanceCognates(const BuildPivotOptions& options, const AnalyserLemmas& analysed,
                                         std::vector<DictRecord>& records, TranslatedWords& translated) {
  std::set<std::string> added;
  std::set<std::string> words;
  for (std::string& word : SpellingListWords(ReadText(options.hunspell + "/" + options.language->hunspell + ".dic")))
    if (translated.count(word) == 0) words.insert(std::move(word));
  for (const auto& [key, forms] : analysed)
    if (translated.count(key.first) == 0) words.insert(key.first);
  // The Spanish list leaves derived words to its affix rules ("desactivar"
  // of "activar", "comprobación" of "comprobar"). The French and Italian
  // lists have most of them written out; the Italian rules' forms (verbs
  // with every joined pronoun) would cost minutes of the data build.
  std::set<std::string> derived;
  if (std::string(options.language->code) == "SP") {
    const std::string prefix = options.hunspell + "/" + options.language->hunspell;
    const HunspellForms spelling(SourceText(options, ReadText(prefix + ".aff")),
                                 SourceText(options, ReadText(prefix + ".dic")));
    const RomanceLanguage romance = RomanceOf(*options.language);
    for (const auto& [word, flags] : spelling.Words())
      for (const std::string& form : spelling.Forms(word)) {
        std::string utf8 = CodePageToUtf8(form, options.language->codePage);
        if (HasDerivedEnding(romance, utf8) && words.count(utf8) == 0 && translated.count(utf8) == 0)
          derived.insert(std::move(utf8));
      }
  }
  // A spelling-list word the analyser reads only as another lemma's form
  // ("devono" of "dovere") is no loan word, whatever its spelling suggests.
  const std::set<std::string> inflected = InflectedOnlyForms(analysed);
  std::vector<std::string> stockWords;
  for (const std::string& word : words)
    if (inflected.count(word) == 0) stockWords.push_back(word);
  const SpellChecker czech(options.hunspell + "/cs_CZ.aff", options.hunspell + "/cs_CZ.dic");
  for (const RomanceCognate& cognate : RomanceCognates(RomanceOf(*options.language), stockWords,
                                                       {derived.begin(), derived.end()}, CzechHeadwordCheck(czech))) {
    if (translated.count(cognate.word) != 0) continue;
    DictRecord record;
    if (!ToCodePage(cognate.word, record.foreign, options.language->codePage) || !ToCodePage(cognate.czech, record.czech))
      continue;
    record.classes = std::string(1, cognate.wordClass);
    translated[cognate.word] += record.classes;
    added.insert(cognate.word);
    records.push_back(std::move(record));
  }
  const size_t stock = added.size();
  const CzechWordCheck knows = CzechHeadwordCheck(czech);
  // A verb of an undoing or repeating prefix nothing else translates takes
  // its base verb's Czech ("desconectar": "odpojit").
  const std::map<std::string, std::string> baseSenses = VerbSenses(records, options.language->codePage);
  for (const std::set<std::string>* list : {&words, &derived})
    for (const std::string& verb : *list) {
      if (translated.count(verb) != 0) continue;
      DictRecord record;
      const std::string czech =
          CzechOfPrefixedRomanceVerb(RomanceOf(*options.language), verb, baseSenses, knows);
      if (czech.empty() || !ToCodePage(verb, record.foreign, options.language->codePage) ||
          !ToCodePage(czech, record.czech))
        continue;
      record.classes = "C";
      translated[verb] += "C";
      added.insert(verb);
      records.push_back(std::move(record));
    }
  const size_t prefixed = added.size() - stock;
  // A verbal noun nothing else translates takes the verbal noun of its
  // verb's first Czech sense ("comprobación" of "comprobar" "ověřit":
  // "ověření").
  const std::map<std::string, std::string> verbSenses = VerbSenses(records, options.language->codePage);
  for (const std::set<std::string>* list : {&words, &derived})
    for (const std::string& noun : *list) {
      if (translated.count(noun) != 0) continue;
      for (const std::string& verb : RomanceVerbsOfNoun(RomanceOf(*options.language), noun)) {
        const auto sense = verbSenses.find(verb);
        // A verb of one syllable ("jet", "mít") makes no verbal noun this way.
        if (sense == verbSenses.end() || sense->second.size() < kShortestCzechVerb) continue;
        DictRecord record;
        if (!VerbalNounRecord(noun, sense->second, knows, options.language->codePage, record)) break;
        translated[noun] += "A";
        added.insert(noun);
        records.push_back(std::move(record));
        break;
      }
    }
  const size_t verbal = added.size() - stock - prefixed;
  // A present participle nothing else translates takes the Czech active
  // participle of its verb's first Czech sense ("mancante" of "mancare"
  // "chybět": "chybějící").
  for (const std::set<std::string>* list : {&words, &derived})
    for (const std::string& word : *list) {
      if (translated.count(word) != 0) continue;
      for (const std::string& verb : RomanceVerbsOfPresentParticiple(RomanceOf(*options.language), word)) {
        const auto sense = verbSenses.find(verb);
        if (sense == verbSenses.end() || sense->second.size() < kShortestCzechVerb) continue;
        std::string found;
        for (const std::string& candidate : CzechActiveParticiples(sense->second))
          if (found.empty() && knows(candidate, 'B')) found = candidate;
        DictRecord record;
        if (found.empty() || !ToCodePage(word, record.foreign, options.language->codePage) ||
            !ToCodePage(found, record.czech))
          break;
        record.classes = "B";
        translated[word] += "B";
        added.insert(word);
        records.push_back(std::move(record));
        break;
      }
    }
  std::printf(
      "%s words of international stock: %zu, prefixed verbs: %zu, verbal nouns: %zu, present participles: "
      "%zu\n",
      options.language->code, stock, prefixed, verbal, added.size() - stock - prefixed - verbal);
  return added;
}

// English words inside a French, Spanish or Italian text ("software",
// "checksum", "repository") that nothing else translates: a noun Czech
// writes as English does is kept as written, as a name is, any other noun
// or adjective takes its first English-Czech sense, where the word is
// technical, frequent or of the same stock (EnglishLoan). A word the
// source's spelling dictionary knows only where it is a term of technical
// English (the English pair's computing lists).
std::map<std::string, char> AddEnglishTerms(const BuildPivotOptions& options, const EnglishCzechSenses& english,
                                            std::vector<DictRecord>& records, TranslatedWords& translated) {
  const std::string prefix = options.hunspell + "/" + options.language->hunspell;
  const SpellChecker source(prefix + ".aff", prefix + ".dic");
  const SpellChecker czech(options.hunspell + "/cs_CZ.aff", options.hunspell + "/cs_CZ.dic");
  // The computing lists' words the English senses lack come with the
  // lists' own senses.
  std::map<std::string, std::vector<PivotCzechSense>> technical =
      EnglishSenseList(ReadText(options.dataDir / "dict" / "en_computing_senses.txt"));
  technical.merge(EnglishSenseList(ReadText(options.dataDir / "dict" / "en_computing_subject_senses.txt")));
  const std::map<std::string, std::vector<PivotCzechSense>> frequent =
      EnglishSenseList(ReadText(options.dataDir / "dict" / "en_first_senses.txt"));
  const auto czechWrites = [&czech](const std::string& word) { return czech.Check(word); };
  std::map<std::string, char> added;
  size_t kept = 0;
  auto consider = [&](const std::string& word, const std::vector<PivotCzechSense>& senses) {
    if (translated.count(word) != 0) return;
    const EnglishWordStanding standing{source.Check(word), technical.count(word) != 0, frequent.count(word) != 0};
    const std::optional<EnglishLoanWord> loan = EnglishLoan(word, senses, standing, czechWrites);
    DictRecord record;
    if (!loan || !ToCodePage(word, record.foreign, options.language->codePage) || !ToCodePage(loan->czech, record.czech))
      return;
    record.classes = std::string(1, loan->wordClass);
    translated[word] += record.classes;
    added.emplace(word, loan->wordClass);
    kept += loan->czech == word ? 1 : 0;
    records.push_back(std::move(record));
  };
  // A computing list's senses lead: they are the ones technical text means.
  english.ForEach([&](const std::string& word, const std::vector<PivotCzechSense>& senses) {
    const auto listed = technical.find(word);
    if (listed == technical.end()) return consider(word, senses);
    std::vector<PivotCzechSense> both = listed->second;
    both.insert(both.end(), senses.begin(), senses.end());
    consider(word, both);
  });
  for (const auto& [word, senses] : technical)
    if (english.Find(word) == nullptr) consider(word, senses);
  std::printf("%s English words: %zu, kept as written: %zu\n", options.language->code, added.size(), kept);
  return added;
}

// The verb articles of the listed bilingual dictionary for the headwords the
// analyser reads as verbs.
std::map<std::string, PivotArticle> AnalysedVerbArticles(const std::map<std::string, std::vector<PivotArticle>>& listed,
                                                         const AnalyserLemmas& analysed) {
  std::map<std::string, PivotArticle> verbs;
  for (const auto& [headword, list] : listed) {
    if (analysed.count({headword, 'C'}) == 0) continue;
    for (const PivotArticle& article : list)
      if (article.classes == "C") verbs.emplace(headword, article);
  }
  return verbs;
}

// Whether a Russian word (code page 1251) is a verb and no noun: the
// analyser reads it as a verb alone, or the spelling dictionary gives an
// infinitive in "-ть" its past in "-л" ("считать": "считал"), which no
// noun in "-ть" ("сеть", "печать") has.
bool IsRussianVerbLemma(const std::string& lemma, const RussianAnalysedForms& analysed,
                        const HunspellForms& spelling) {
  if (const auto found = analysed.find(lemma); found != analysed.end())
    return found->second.count('C') != 0 && found->second.count('A') == 0;
  static constexpr std::string_view kTi = "\xF2\xFC";  // "ть"
  if (!lemma.ends_with(kTi)) return false;
  return spelling.Forms(lemma).count(lemma.substr(0, lemma.size() - kTi.size()) + '\xEB') != 0;
}

// The Russian verbs among the headwords, with the English words of their
// articles that mark no word class read as verbs: "считать" ("account,
// consider, count") is "považovat", not "účet".
std::map<std::string, PivotArticle> RussianVerbArticles(
    const std::map<std::string, std::vector<PivotArticle>>& articles, const RussianAnalysedForms& analysed,
    const HunspellForms& spelling, const char* codePage) {
  std::map<std::string, PivotArticle> verbs;
  for (const auto& [headword, list] : articles) {
    std::string lemma;
    if (!ToCodePage(headword, lemma, codePage) || !IsRussianVerbLemma(lemma, analysed, spelling)) continue;
    PivotArticle verb;
    verb.headword = headword;
    verb.classes = "C";
    for (const PivotArticle& article : list) {
      if (!article.classes.empty() && article.classes != "C") continue;
      for (const std::string& word : article.english)
        if (std::find(verb.english.begin(), verb.english.end(), word) == verb.english.end())
          verb.english.push_back(word);
    }
    if (!verb.english.empty()) verbs.emplace(headword, std::move(verb));
  }
  return verbs;
}

// Whether the headword is one of the comma-separated words to explain.
bool Explained(const std::string& explain, const std::string& headword) {
  return !explain.empty() && ("," + explain + ",").find("," + headword + ",") != std::string::npos;
}

// The dictionary's records: the hand-written function words, then each
// headword's senses through English.
std::vector<DictRecord> BuildRecords(const BuildPivotOptions& options,
                                     const std::map<std::string, std::vector<PivotArticle>>& articles,
                                     const EnglishCzechSenses& english, const SenseOrder& order,
                                     const std::map<std::string, PivotArticle>& verbArticles,
                                     const std::map<std::string, ConfirmedEnglish>& confirmed, size_t& handWritten,
                                     TranslatedWords& translated) {
  std::vector<DictRecord> records;
  std::set<std::string> written;
  const std::string name = std::string(options.language->dataName) + "_cs_function_words.txt";
  for (const FunctionWordEntry& entry : ParseFunctionWords(ReadText(options.dataDir / "dict" / name))) {
    written.insert(entry.english);
    records.push_back(HandWrittenRecord(entry, name, options.language->codePage));
  }
  // Everyday words where the source dictionary is thin, inflected as the
  // dictionary's own words are.
  const std::string everyday = std::string(options.language->dataName) + "_cs_words.txt";
  if (fs::exists(options.dataDir / "dict" / everyday)) {
    for (const FunctionWordEntry& entry : ParseFunctionWords(ReadText(options.dataDir / "dict" / everyday))) {
      written.insert(entry.english);
      translated[entry.english] += entry.classes;
      records.push_back(HandWrittenRecord(entry, everyday, options.language->codePage));
    }
  }
  handWritten = records.size();
  for (const auto& [headword, list] : articles) {
    std::string foreign;
    if (Explained(options.explain, headword)) {
      for (const PivotArticle& article : list) {
        std::fprintf(stderr, "%s <%s>%s%s:", headword.c_str(), article.classes.c_str(),
                     article.labelled ? " labelled" : "", article.computing ? " computing" : "");
        if (const auto c = confirmed.find(headword); c != confirmed.end())
          for (const auto& [word, count] : c->second) std::fprintf(stderr, " {%s %d}", word.c_str(), count);
        for (const std::string& word : article.english) {
          std::fprintf(stderr, " %s [", word.c_str());
          if (const auto* senses = english.Find(word))
            for (const PivotCzechSense& sense : *senses)
              std::fprintf(stderr, "%s%s/%s", &sense == &senses->front() ? "" : ", ", sense.czech.c_str(),
                           order.LeadsBack(sense.czech.substr(0, sense.czech.find(" (")), word) ? "back" : "-");
          std::fprintf(stderr, "]");
        }
        std::fprintf(stderr, "\n");
      }
    }
    if (written.count(headword) != 0 || !ToCodePage(headword, foreign, options.language->codePage)) continue;
    // German's dictionary lists a word's articles in the order of their
    // English words, so no one article's senses lead.
    const bool german = std::string(options.language->code) == "GR";
    const PivotRanking ranking{IsRomance(*options.language) || german, german, german};
    // A Romance headword no other source gives is ranked the same way, by
    // its own English words' agreement.
    static const ConfirmedEnglish kNone;
    const auto confirmedHere = confirmed.find(headword);
    const ConfirmedEnglish* confirms = confirmedHere != confirmed.end() ? &confirmedHere->second
                                       : IsRomance(*options.language) ? &kNone
                                                                      : nullptr;
    std::vector<PivotCzechSense> senses = PivotSenses(list, english, order, kSensesPerHeadword, ranking, confirms);
    if (const auto verb = verbArticles.find(headword); verb != verbArticles.end()) {
      // A Russian verb's articles mark no class: its English words' verb
      // senses are sought past their other senses ("open": "otevřít").
      PivotRanking verbRanking = ranking;
      if (options.language->readBackwards) verbRanking.withinClass = verbRanking.verbsByForm = true;
      senses = WithVerbSensesFirst(std::move(senses), verb->second, english, order, kSensesPerHeadword,
                                   verbRanking, confirms);
    }
    // Of a Russian word's senses, the one of its own stock comes first where
    // it is of the leading sense's class, unless the leading sense already
    // begins as the word does: then it is of the same root, and the other
    // the rarer word ("велико": "velký", not "veliký").
    constexpr size_t kSameRoot = 3;
    if (options.language->readBackwards && !senses.empty() &&
        SharedStockLetters(headword, senses.front().czech) < kSameRoot) {
      const std::string& word = headword;
      const auto same = std::find_if(senses.begin(), senses.end(), [&](const PivotCzechSense& sense) {
        return sense.classes == senses.front().classes && IsSameStock(word, sense.czech);
      });
      if (same != senses.end()) std::rotate(senses.begin(), same, same + 1);
    }
    if (Explained(options.explain, headword)) {
      if (const auto verb = verbArticles.find(headword); verb != verbArticles.end())
        std::fprintf(stderr, "read as a verb: %zu English words\n", verb->second.english.size());
      std::fprintf(stderr, "senses:");
      for (const PivotCzechSense& sense : senses)
        std::fprintf(stderr, " %s <%s>;", sense.czech.c_str(), sense.classes.c_str());
      std::fprintf(stderr, "\n");
    }
    for (const PivotCzechSense& sense : senses) {
      DictRecord record;
      if (!ToCodePage(sense.czech, record.czech)) continue;
      record.foreign = foreign;
      record.classes = sense.classes;
      std::string& classes = translated[headword];
      if (options.language->classless || !HasClasses(list)) {
        classes += sense.classes.empty() ? ClassesFromCzech(sense.czech) : sense.classes;
      } else if (options.language->readBackwards) {
        classes += sense.classes;
      }
      records.push_back(std::move(record));
    }
  }
  return records;
}

// The container with the language's sub-files put in, each lemma checked
// through the reader: one the look-up cannot find by its stem is written
// form by form.
std::string BuildContainer(const BuildPivotOptions& options, std::vector<std::string> subFiles, SourceLexicon& source,
                           long& storedByForm) {
  const size_t first = static_cast<size_t>(options.language->kind) * 3;
  if (subFiles.size() < first + 3) subFiles.resize(first + 3);
  auto encode = [&]() {
    subFiles[first] = source.tables.Encode();
    std::vector<std::string> lines = source.lexicon.Lines();
    lines.insert(lines.end(), source.formLines.begin(), source.formLines.end());
    subFiles[first + 1] = EncodeLexicon(std::move(lines));
    subFiles[first + 2] = EncodeEmptyPhraseRules();
    std::vector<bool> isLexicon(subFiles.size());
    for (size_t i = 0; i < isLexicon.size(); ++i) isLexicon[i] = i % 3 == 1;
    return EncodeMorphContainer(subFiles, isLexicon);
  };
  const fs::path work = options.outDir / (std::string(options.language->code) + "-morph.check");
  storedByForm = 0;
  std::string bytes;
  for (int round = 0; round < 2; ++round) {
    bytes = encode();
    if (!WritePackedFile(work, bytes)) throw std::runtime_error("cannot write " + work.string());
    if (!InitMorphology(options.language->code, work.string(), 0))
      throw std::runtime_error("the built container does not load: " + MorphologyError());
    SetReverseDirection(0);
    SelectLexicon(2);
    const int changed = source.lexicon.StoreWhereAnalysisFails(
        [](const std::string& form, const std::string& lemma, size_t stem, size_t entry) {
          const size_t n = std::max<int>(GetStemLength(form), 3);
          if (std::min<size_t>(n, 4) > stem) return false;
          return entry % 16 != 0 || AnalysesTo(form, lemma);
        });
    FreeMorphology();
    storedByForm += changed;
    if (changed == 0) break;
    bytes.clear();
  }
  fs::remove(work);
  return bytes.empty() ? encode() : bytes;
}

int Build(const BuildPivotOptions& options) {
  // The container comes first: without it nothing else is worth reading.
  std::vector<std::string> subFiles = ReadContainer(options.outDir / "MORPH.DAT");
  const SenseOrder order = LoadSenseOrder(options);
  const EnglishCzechSenses english = LoadEnglishSenses(options, order);
  auto articles = options.language->readBackwards ? LoadReversedArticles(options.dictd)
                                                  : LoadSourceArticles(options.dictd, options.language->classless);
  // A French, Spanish or Italian headword whose own dictionary leads to no
  // Czech sense takes the next source's articles.
  TranslatesCheck translates;
  if (IsRomance(*options.language))
    translates = [&](const std::vector<PivotArticle>& list) {
      return !PivotSenses(list, english, order, 1, true).empty();
    };
  // English words the other sources give a Romance headword as well.
  std::map<std::string, ConfirmedEnglish> confirmed;
  const auto confirm = [&](const std::map<std::string, std::vector<PivotArticle>>& more, int weight) {
    if (!IsRomance(*options.language)) return;
    for (const auto& [headword, list] : more) {
      std::set<std::string> words;
      for (const PivotArticle& article : list) words.insert(article.english.begin(), article.english.end());
      for (const std::string& word : words) confirmed[headword][word] += weight;
    }
  };
  if (!options.reversedDictd.empty()) {
    auto reversed = ReversedArticles(options, options.reversedDictd, options.reversedVia);
    confirm(reversed, 1);
    MergeArticles(articles, std::move(reversed), translates);
  }
  if (!options.secondReversedDictd.empty())
    MergeArticles(articles, ReversedArticles(options, options.secondReversedDictd, options.secondReversedVia),
                  translates);
  // The analyser's lemmas serve the verb senses, the cognates and the lexicon.
  const AnalyserLemmas analysed = !IsRomance(*options.language) || options.analyser.empty()
                                      ? AnalyserLemmas()
                                      : AnalyserLemmaForms(ReadText(options.analyser), kAnalyserPaths);
  // The Russian analyser's words and the spelling dictionary's forms serve
  // the verb senses and the lexicon.
  RussianAnalysedForms russianAnalysed;
  std::optional<HunspellForms> russianSpelling;
  std::map<std::string, PivotArticle> verbArticles;
  if (options.language->readBackwards) {
    if (!options.analyser.empty())
      russianAnalysed =
          RussianAnalyserForms(TransducerPaths(ReadText(options.analyser), kRussianAnalyserPaths));
    const std::string prefix = options.hunspell + "/" + options.language->hunspell;
    russianSpelling.emplace(Utf8ToCodePage(ReadText(prefix + ".aff"), options.language->codePage),
                            Utf8ToCodePage(ReadText(prefix + ".dic"), options.language->codePage));
    verbArticles =
        RussianVerbArticles(articles, russianAnalysed, *russianSpelling, options.language->codePage);
  }
  if (!options.bilingual.empty()) {
    auto listed = ListedArticles(options);
    confirm(listed, 2);
    verbArticles = AnalysedVerbArticles(listed, analysed);
    MergeArticles(articles, std::move(listed), translates);
  }
  // English words both other sources give a headword join its own articles.
  if (!options.reversedDictd.empty() && !options.bilingual.empty())
    for (auto& [headword, list] : articles)
      if (const auto c = confirmed.find(headword); c != confirmed.end()) AddVouchedEnglish(list, c->second);
  TransDeEnEntries trans;
  std::map<std::string, size_t> ownArticles;
  if (std::string(options.language->code) == "GR" && !options.transDeEn.empty()) {
    trans = ParseTransDeEn(ReadText(options.transDeEn));
    for (const auto& [headword, list] : articles) ownArticles.emplace_hint(ownArticles.end(), headword, list.size());
    AddListArticles(trans, articles);
  }
  size_t handWritten = 0;
  TranslatedWords translated;
  std::vector<DictRecord> records =
      BuildRecords(options, articles, english, order, verbArticles, confirmed, handWritten, translated);
  // The Russian spelling list's words no source translates, and the Czech
  // check of the words made for them.
  std::vector<std::string> russianLemmas;
  std::optional<SpellChecker> czechSpelling;
  CzechWordCheck czechKnows;
  if (std::string(options.language->code) == "RU") {
    for (std::string& word :
         SpellingListWords(ReadText(options.hunspell + "/" + options.language->hunspell + ".dic")))
      if (translated.count(word) == 0) russianLemmas.push_back(std::move(word));
    czechSpelling.emplace(options.hunspell + "/cs_CZ.aff", options.hunspell + "/cs_CZ.dic");
    czechKnows = CzechHeadwordCheck(*czechSpelling);
    AddRussianCognates(options, russianLemmas, czechKnows, records, translated);
  }
  // German senses of the Czech verbs whose object is not in the accusative
  // ("entsprechen": "odpovídat" + dative) carry the case, as the English
  // pair's do.
  if (std::string(options.language->code) == "GR")
    AddVerbCases(records, 0, ParseVerbCases(ReadText(options.dataDir / "dict" / "cs_verb_cases.txt")));
  if (!options.thirdReversedDictd.empty()) {
    auto last = ReversedArticles(options, options.thirdReversedDictd, options.thirdReversedVia);
    std::erase_if(last, [&](const auto& entry) { return translated.count(entry.first) != 0; });
    size_t lastHandWritten = 0;
    TranslatedWords lastTranslated;
    std::vector<DictRecord> more = BuildRecords(options, last, english, order, {}, {}, lastHandWritten, lastTranslated);
    // The hand-written words are in already.
    records.insert(records.end(), std::make_move_iterator(more.begin() + static_cast<long>(lastHandWritten)),
                   std::make_move_iterator(more.end()));
    for (auto& [word, classes] : lastTranslated) translated.try_emplace(word, std::move(classes));
    articles.merge(last);
  }
  if (czechKnows)
    AddRussianParticiples(russianLemmas, czechKnows, options.language->codePage, records, translated);
  const std::set<std::string> cognates =
      IsRomance(*options.language) ? AddRomanceCognates(options, analysed, records, translated) : std::set<std::string>();
  const std::map<std::string, char> englishTerms = IsRomance(*options.language)
                                                       ? AddEnglishTerms(options, english, records, translated)
                                                       : std::map<std::string, char>();
  if (IsRomance(*options.language)) {
    const size_t classified = ClassifyClasslessSenses(options.outDir / "MORPH.DAT", records);
    std::printf("%s senses given their Czech word's class: %zu\n", options.language->code, classified);
  }
  fs::create_directories(options.outDir);
  const std::string base = std::string(options.language->code) + "CZ";
  const DictWriteResult written = WriteDictionary(options.outDir, base, options.language->langIndex, records);

  SourceLexicon source;
  if (std::string(options.language->code) == "GR") {
    BuildGermanLexicon(options, articles, ownArticles, translated, trans, source);
  } else if (options.language->readBackwards) {
    BuildRussianLexicon(options, translated, russianAnalysed, *russianSpelling, source);
  } else {
    BuildRomanceLexicon(options, articles, translated, analysed, cognates, englishTerms, source);
  }
  long storedByForm = 0;
  const std::string container = BuildContainer(options, std::move(subFiles), source, storedByForm);
  if (!WritePackedFile(options.outDir / "MORPH.DAT", container))
    throw std::runtime_error("cannot write " + (options.outDir / "MORPH.DAT").string());
  std::printf(
      "%s dictionary: %ld entries (%zu hand-written) of %zu headwords, %ld part records, %ld over-long left "
      "out; lexicon: %ld lemmas, %ld written form by form, %d paradigms\n",
      base.c_str(), written.records, handWritten, articles.size(), written.partRecords, written.skipped,
      source.lemmas, storedByForm, source.tables.Count());
  return 0;
}

int RunBuildPivotPair(const std::vector<std::string>& args) {
  BuildPivotOptions options;
  std::string language;
  const std::vector<std::string> rest =
      TakeValueOptions(args, {{"--lang", &language},
                              {"--dictd", &options.dictd},
                              {"--english-dictd", &options.englishDictd},
                              {"--reversed-dictd", &options.reversedDictd},
                              {"--reversed-via", &options.reversedVia},
                              {"--second-reversed-dictd", &options.secondReversedDictd},
                              {"--second-reversed-via", &options.secondReversedVia},
                              {"--third-reversed-dictd", &options.thirdReversedDictd},
                              {"--third-reversed-via", &options.thirdReversedVia},
                              {"--bilingual", &options.bilingual},
                              {"--bilingual-via", &options.bilingualVia},
                              {"--analyser", &options.analyser},
                              {"--back-dictd", &options.backDictd},
                              {"--explain", &options.explain},
                              {"--trans", &options.transDeEn},
                              {"--hunspell", &options.hunspell}});
  PairCode pair;
  if (ParsePairCode(language + "-CZ", pair)) {
    for (const PivotLanguage& known : kLanguages)
      if (pair.source == known.code) options.language = &known;
  }
  if (rest.size() != 2 || options.language == nullptr) {
    std::fprintf(stderr,
                 "usage: trntool build-pivot-pair --lang GR|FR|SP|IT|RU [--dictd PREFIX] [--english-dictd PREFIX] "
                 "[--back-dictd PREFIX] [--reversed-dictd PREFIX [--reversed-via PREFIX]]\n"
                 "       [--second-reversed-dictd PREFIX [--second-reversed-via PREFIX]]\n"
                 "       [--third-reversed-dictd PREFIX [--third-reversed-via PREFIX]]\n"
                 "       [--bilingual LISTING [--bilingual-via LISTING]] [--analyser LISTING] [--trans FILE]\n"
                 "       [--hunspell DIR] DATADIR OUTDIR\n");
    return 2;
  }
  if (options.dictd.empty()) options.dictd = options.language->dictd;
  options.dataDir = rest[0];
  options.outDir = rest[1];
  try {
    return Build(options);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "trntool build-pivot-pair: %s\n", error.what());
    return 1;
  }
}

}  // namespace

TRN_COMMAND(build_pivot_pair, "build-pivot-pair",
            "--lang GR|FR|SP|IT|RU [--dictd PREFIX] [--english-dictd PREFIX] [--back-dictd PREFIX]\n"
            "      [--reversed-dictd PREFIX [--reversed-via PREFIX]] [--bilingual LISTING [--bilingual-via LISTING]]\n"
            "      [--second-reversed-dictd PREFIX [--second-reversed-via PREFIX]]\n"
            "      [--third-reversed-dictd PREFIX [--third-reversed-via PREFIX]]\n"
            "      [--analyser LISTING] [--trans FILE] [--hunspell DIR]\n"
            "      DATADIR OUTDIR  (a source language's pair into Czech through English; --analyser is\n"
            "      an analyser's listing as lt-print writes it; --trans is the\n"
            "      German-English word list of trans-de-en, \"\" for none; OUTDIR holds the\n"
            "      morphology container the language's sub-files go into)",
            RunBuildPivotPair);
