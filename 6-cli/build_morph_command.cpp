// trntool build-morph: builds the packed morphology container of the
// starter English-Czech pair from the hand-written Czech paradigms, the
// FreeDict dictionary's Czech words and Hunspell's dictionaries.
//   sub-files 0, 1, 2: Czech tables, Czech lexicon, (no) phrase rules
//   sub-files 3, 4, 5: English tables, English lexicon, the English phrase
//   rules of rules/en_phrase_rules.txt and rules/en_cs_phrase_rules.txt
// A Czech word gets the first paradigm of its class whose every form the
// Czech spelling dictionary accepts, else the one with the most accepted
// forms less the rejected ones (see below); a word the spelling dictionary
// holds with affix flags is judged by the forms those flags make, and the
// spelling dictionary's own words join the lexicon the same way.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "1-platform/files/replace_file.h"
#include "2-foundation/code_page.h"
#include "2-foundation/letters.h"
#include "2-foundation/morphology.h"
#include "2-foundation/packed_writer.h"
#include "6-cli/command_registry.h"
#include "6-cli/starter/czech_derived.h"
#include "6-cli/starter/dictd_reader.h"
#include "6-cli/starter/english_forms.h"
#include "6-cli/starter/freedict_sense.h"
#include "6-cli/starter/hunspell_forms.h"
#include "6-cli/starter/lexicon_builder.h"
#include "6-cli/starter/lexicon_check.h"
#include "6-cli/starter/morph_builder.h"
#include "6-cli/starter/paradigm_data.h"
#include "6-cli/starter/plural_translations.h"
#include "6-cli/starter/source_files.h"
#include "3-services/spelling/spell_checker.h"
#include "6-cli/value_options.h"

namespace {

std::string ToUtf8(const std::string& cp1250) { return CodePageToUtf8(cp1250, "CP1250"); }

// A Czech word the lexicon can hold: lower-case letters of the lexicon
// alphabet only.
bool IsPlainCzechWord(const std::string& word) {
  if (word.size() < 2) return false;
  for (unsigned char c : word)
    if (c == '-' || LexiconRank(c) == 0 || !IsLowerLetter(c, 0)) return false;
  return true;
}

std::string LowerFirst(std::string word) {
  if (!word.empty()) word[0] = static_cast<char>(ToLowerLetter(static_cast<unsigned char>(word[0]), 0));
  return word;
}

bool IsPlainEnglishWord(const std::string& word) {
  if (word.empty()) return false;
  for (char c : word)
    if (c < 'a' || c > 'z') return false;
  return true;
}

// The class of an untagged Czech word where its ending tells it.
std::string KindByEnding(const std::string& word) {
  if (word.ends_with("\xFD")) return "adj";  // -ý
  if (word.ends_with("t")) return "verb";
  if (word.ends_with("\xED")) return "";  // -í: adjective or noun alike
  return "noun";
}

// The kinds of paradigm a word of the spelling dictionary may take, by its
// ending: -ý/-í adjectives (jarní) or nouns (stavení), infinitives in -t or
// -ci, or nouns.
std::vector<const char*> KindsToTry(const std::string& word) {
  if (word.ends_with("\xFD") || word.ends_with("\xED")) return {"adj", "noun"};
  if (word.ends_with("t") || word.ends_with("ci")) return {"verb", "noun"};
  return {"noun"};
}

std::string KindOfClasses(const std::string& classes) {
  if (classes == "A") return "noun";
  if (classes == "B") return "adj";
  if (classes == "C") return "verb";
  return "";
}

class CachedSpeller {
 public:
  explicit CachedSpeller(const SpellChecker& checker) : checker_(checker) {}
  bool Check(const std::string& cp1250) {
    const auto found = cache_.find(cp1250);
    if (found != cache_.end()) return found->second;
    const bool ok = checker_.Check(ToUtf8(cp1250));
    cache_.emplace(cp1250, ok);
    return ok;
  }

 private:
  const SpellChecker& checker_;
  std::unordered_map<std::string, bool> cache_;
};

// The form with the last long vowel of its first `stem` letters made short:
// Czech shortens a stem's vowel in some forms (práce, pracím; bůh, boha).
std::string ShortenedStem(std::string form, size_t stem) {
  static const std::pair<unsigned char, unsigned char> kShort[] = {
      {0xE1, 'a'}, {0xE9, 'e'}, {0xED, 'i'}, {0xFD, 'y'}, {0xF3, 'o'}, {0xFA, 'u'}, {0xF9, 'o'}};
  for (size_t i = std::min(stem, form.size()); i-- > 0;)
    for (const auto& [longVowel, shortVowel] : kShort)
      if (static_cast<unsigned char>(form[i]) == longVowel) {
        form[i] = static_cast<char>(shortVowel);
        return form;
      }
  return {};
}

// The forms of a lemma that no paradigm fits whole, form by form: of each
// paradigm form the spelling dictionary's spelling, as written or with the
// stem's vowel shortened; the paradigm that keeps most, at least half.
LexiconBuilder::Forms FormsOneByOne(const std::vector<ParadigmSource>& paradigms, const std::string& kind,
                                    const std::string& lemma, CachedSpeller& czech,
                                    const std::set<std::string>& othersForms) {
  LexiconBuilder::Forms best;
  for (const ParadigmSource& paradigm : paradigms) {
    if (paradigm.kind != kind) continue;
    const auto forms = GenerateForms(paradigm, lemma);
    if (forms.empty() || !czech.Check(lemma)) continue;
    const size_t stem = lemma.size() - paradigm.endings.front().ending.size();
    LexiconBuilder::Forms kept;
    std::set<std::string> distinct;
    for (const auto& [form, tag] : forms) {
      distinct.insert(form);
      // A form of another word (rada, radám beside ráda) is not this one's.
      if (czech.Check(form)) {
        if (othersForms.count(form) == 0) kept.emplace_back(form, tag);
      } else if (const std::string shortened = ShortenedStem(form, stem);
                 !shortened.empty() && czech.Check(shortened) && othersForms.count(shortened) == 0) {
        kept.emplace_back(shortened, tag);
      }
    }
    std::set<std::string> keptDistinct;
    for (const auto& form : kept) keptDistinct.insert(form.first);
    if (keptDistinct.size() * 2 >= distinct.size() && kept.size() > best.size()) best = std::move(kept);
  }
  return best;
}


bool IsImperativeTag(const std::string& tag) { return tag == "V2si" || tag == "V1pi" || tag == "V2pi"; }

size_t CommonPrefixLength(const std::string& a, const std::string& b) {
  size_t n = 0;
  while (n < a.size() && n < b.size() && a[n] == b[n]) ++n;
  return n;
}

// The paradigm's forms that `accepts` takes, an imperative it rejects
// with the stem's vowel shortened, and the length of the stem they all
// share; none when the lemma itself is rejected or no imperative shortens.
std::pair<LexiconBuilder::Forms, size_t> FormsWithShortImperatives(
    const ParadigmSource& paradigm, const std::string& lemma, const std::function<bool(const std::string&)>& accepts) {
  auto generated = GenerateForms(paradigm, lemma);
  if (generated.empty() || !accepts(lemma)) return {};
  size_t stem = lemma.size() - paradigm.endings.front().ending.size();
  const size_t ownStem = stem;
  LexiconBuilder::Forms kept;
  for (const auto& [form, tag] : generated) {
    if (accepts(form)) {
      kept.emplace_back(form, tag);
      continue;
    }
    if (!IsImperativeTag(tag)) continue;
    const std::string shortened = ShortenedStem(form, ownStem);
    if (shortened.empty() || !accepts(shortened)) continue;
    // A bare stem that ends in a hard consonant is most often a noun of its
    // own (seznámit: seznam), so only -me, -te and a soft ending count.
    if (tag == "V2si" && std::string_view("\x9D\xEF\xF2\x9E\x9A\xE8\xF8").find(shortened.back()) == std::string_view::npos)
      continue;
    kept.emplace_back(shortened, tag);
    stem = std::min(stem, CommonPrefixLength(lemma, shortened));
  }
  if (stem == ownStem) return {};
  return {kept, stem};
}

bool AllFormsPass(const LexiconBuilder::Forms& forms, CachedSpeller& speller, std::string* failed = nullptr) {
  for (const auto& form : forms) {
    if (!speller.Check(form.first)) {
      if (failed != nullptr) *failed = form.first;
      return false;
    }
  }
  return true;
}

struct Options {
  std::filesystem::path dataDir;
  std::filesystem::path out;
  std::string dictd = "/usr/share/dictd/freedict-eng-ces";
  std::string hunspell = "/usr/share/hunspell";
  std::string report;
};

// Whether the look-up finds a form's paradigm line: it searches for the
// first min(n, 4) letters of the word, n being the word's stem length by the
// ending table (at least 3), so that many letters must lie in the stem. The
// whole look-up is run as well on the model words, on every 16th lemma and
// on forms that are the bare stem: the look-up stops at a unit's end when
// the last line there is the same stem with another paradigm (svěř21 before
// svěř24), so such a lemma is written form by form.
bool FindsParadigmLine(const std::string& form, const std::string& lemma, size_t stem, size_t entry,
                       size_t fullCheckBelow) {
  const size_t n = std::max<int>(GetStemLength(form), 3);
  if (std::min<size_t>(n, 4) > stem) return false;
  if (entry < fullCheckBelow || entry % 16 == 0 || form.size() == stem) return AnalysesTo(form, lemma);
  return true;
}

// The length of the beginning every form shares with `reference`.
size_t SharedStemLength(const std::string& reference, const LexiconBuilder::Forms& forms) {
  size_t stem = reference.size();
  for (const auto& form : forms) {
    size_t common = 0;
    while (common < stem && common < form.first.size() && form.first[common] == reference[common]) ++common;
    stem = common;
  }
  return stem;
}

// One run of build-morph: the Czech lexicon built stage by stage (each
// stage takes only the words the ones before it left), then the English
// lexicon, then the container, checked and written, and the report.
class MorphBuild {
 public:
  explicit MorphBuild(const Options& options)
      : options_(options),
        morphDir_(options.dataDir / "morph"),
        paradigms_(ParseParadigms(ReadText(morphDir_ / "cs_paradigms.txt"))),
        thingParadigms_(ThingParadigms(paradigms_)),
        livingBeings_(ReadLivingBeings(morphDir_ / "cs_living_beings.txt")),
        stored_(ParseStoredWords(ReadText(morphDir_ / "cs_stored.txt"))),
        invariable_(ParseInvariableWords(ReadText(morphDir_ / "cs_invariable.txt"))),
        englishRules_(ParsePhraseRuleSource(ReadText(options.dataDir / "rules" / "en_phrase_rules.txt") +
                                            "\n" +
                                            ReadText(options.dataDir / "rules" / "en_cs_phrase_rules.txt"))),
        irregular_(ParseIrregularVerbs(ReadText(morphDir_ / "en_irregular.txt"))),
        irregularEnglish_(ParseIrregularForms(ReadText(morphDir_ / "en_forms.txt"))),
        articles_(ReadDictd(options.dictd + ".index", options.dictd + ".dict.dz")),
        czechChecker_(options.hunspell + "/cs_CZ.aff", options.hunspell + "/cs_CZ.dic"),
        czech_(czechChecker_),
        hunspellForms_(Utf8ToCodePage(ReadText(options.hunspell + "/cs_CZ.aff"), "CP1250"),
                       Utf8ToCodePage(ReadText(options.hunspell + "/cs_CZ.dic"), "CP1250")),
        czechLexicon_(czechTables_),
        englishLexicon_(englishTables_) {}

  int Run() {
    AddCzechParadigms();
    AddModelWords();
    AddStoredWords();
    CollectDictionaryWords();
    AddDictionaryLemmas();
    handWritten_ = czechLexicon_.Count() - lemmasIn_;
    AddSpellingWords();
    AddFlaglessSpellingWords();
    const std::vector<LexiconBuilder::Forms> verbs = CzechVerbs();
    AddNegatedForms(verbs);
    AddShortPassives(verbs);
    AddShortAdjectives();
    AddAdverbsAndComparatives();
    AddInvariableWords();
    AddIrregularEnglishVerbs();
    AddRegularEnglishWords();
    WriteContainer();
    NoteCounts();
    std::fputs(report_.c_str(), stdout);
    if (!options_.report.empty() && !ReplaceFileContents(options_.report, report_))
      throw std::runtime_error("cannot write " + options_.report);
    return 0;
  }

 private:
  void Note(const std::string& line) { report_ += line + '\n'; }

  void AddByParadigm(const ParadigmSource& paradigm, const std::string& lemma,
                     const LexiconBuilder::Forms& forms) {
    czechLexicon_.AddInflected(lemma.substr(0, lemma.size() - paradigm.endings.front().ending.size()), forms);
  }

  // A verb that the chosen paradigm leaves without some forms may keep more
  // of another's when an imperative the spelling dictionary rejects takes
  // the stem's vowel shortened (vrátit, vrať; ukázat, ukaž): the paradigm
  // that keeps every form of the choice and most besides is taken, its stem
  // the part all forms share.
  void AddVerbByParadigm(const ParadigmChoice& choice, const std::string& lemma,
                         const std::function<bool(const std::string&)>& accepts) {
    LexiconBuilder::Forms best;
    size_t bestStem = 0;
    if (choice.leftOut > 0) {
      for (const ParadigmSource& paradigm : paradigms_) {
        if (paradigm.kind != "verb") continue;
        auto [forms, stem] = FormsWithShortImperatives(paradigm, lemma, accepts);
        const bool keepsChoice = std::all_of(choice.forms.begin(), choice.forms.end(), [&forms = forms](const auto& f) {
          return std::find(forms.begin(), forms.end(), f) != forms.end();
        });
        if (keepsChoice && forms.size() > best.size() && forms.size() > choice.forms.size()) {
          best = std::move(forms);
          bestStem = stem;
        }
      }
    }
    if (best.empty()) {
      AddByParadigm(*choice.paradigm, lemma, choice.forms);
    } else {
      czechLexicon_.AddInflected(lemma.substr(0, bestStem), best);
    }
  }

  void AddCzechParadigms() {
    for (const ParadigmSource& paradigm : paradigms_) {
      LexiconBuilder::Forms endings;
      for (const ParadigmEnding& ending : paradigm.endings)
        for (const std::string& tag : ending.tags) endings.emplace_back(ending.ending, tag);
      PutOwnReadingLast(endings);
      czechTables_.AddParadigm(endings);
    }
    czechLexicon_.SetFormLinesNameParadigm(true);
    czechLexicon_.SetOwnReadingLast(true);
  }

  // The hand-written model words, each with the paradigm it names.
  void AddModelWords() {
    std::map<std::string, const ParadigmSource*> byName;
    for (const ParadigmSource& paradigm : paradigms_) byName[paradigm.name] = &paradigm;
    std::istringstream models(ReadText(morphDir_ / "cs_lemmas.txt"));
    for (std::string line; std::getline(models, line);) {
      std::istringstream words(line.substr(0, line.find('#')));
      std::string lemmaUtf8, nameUtf8;
      if (!(words >> lemmaUtf8 >> nameUtf8)) continue;
      const std::string lemma = Utf8ToCodePage(lemmaUtf8, "CP1250");
      const auto paradigm = byName.find(Utf8ToCodePage(nameUtf8, "CP1250"));
      if (paradigm == byName.end() || GenerateForms(*paradigm->second, lemma).empty())
        throw std::runtime_error("cs_lemmas.txt: no paradigm '" + nameUtf8 + "' for " + lemmaUtf8);
      std::string failed;
      if (!AllFormsPass(GenerateForms(*paradigm->second, lemma), czech_, &failed))
        Note("model word " + lemmaUtf8 + ": the spelling dictionary rejects " + ToUtf8(failed));
      AddByParadigm(*paradigm->second, lemma, GenerateForms(*paradigm->second, lemma));
      czechDone_.insert(lemma);
    }
  }

  // The hand-written words written form by form.
  void AddStoredWords() {
    for (const StoredWordSource& word : stored_) {
      LexiconBuilder::Forms forms{{word.lemma, word.lemmaTag}};
      forms.insert(forms.end(), word.forms.begin(), word.forms.end());
      std::string failed;
      if (!AllFormsPass(forms, czech_, &failed))
        Note("stored word " + ToUtf8(word.lemma) + ": the spelling dictionary rejects " + ToUtf8(failed));
      czechLexicon_.AddStored(forms);
      czechDone_.insert(word.lemma);
    }
  }

  // Czech words of the dictionary, by the class its part-of-speech mark
  // gives, else by ending; its adverbs and its English headwords beside.
  void CollectDictionaryWords() {
    for (const DictdEntry& article : articles_) {
      FreeDictSense sense;
      if (!ParseFreeDictSense(article.text, sense)) continue;
      if (IsPlainEnglishWord(sense.headword)) englishHeadwords_.insert(sense.headword);
      const std::string lemma = Utf8ToCodePage(sense.translation, "CP1250");
      if (ToUtf8(lemma) != sense.translation || !IsPlainCzechWord(lemma)) continue;
      std::string kind = KindOfClasses(ClassLettersForPos(sense.pos));
      if (sense.pos == "adv") dictionaryAdverbs_.insert(lemma);
      if (kind.empty() && !sense.pos.empty()) continue;  // adverbs, pronouns: not inflected here
      if (kind.empty()) kind = KindByEnding(lemma);
      if (kind.empty()) continue;
      auto& known = candidates_[lemma];
      if (known.empty() || !sense.pos.empty()) known = kind;
      englishSources_[lemma].push_back(sense.headword);
    }
  }

  // A lemma whose paradigms all give some form the spelling dictionary
  // rejects keeps the best of them less those forms, rather than being
  // left out of the lexicon for one form (ChooseParadigm).
  // A word the spelling dictionary holds with affix flags takes, of the
  // paradigms its own affix forms allow, the one that says most of them.
  // A plural form given for an English plural is no lemma of its own when
  // the lexicon already holds it as a form of its lemma.
  void AddDictionaryLemmas() {
    const std::set<std::string> pluralForms =
        PluralFormsGivenAsLemmas(englishSources_, englishHeadwords_, hunspellForms_);
    for (const auto& [lemma, kind] : candidates_) {
      if (!czechDone_.count(lemma) && !pluralForms.count(lemma)) AddDictionaryLemma(lemma, kind);
    }
    std::set<std::string> knownForms;
    for (const LexiconBuilder::Forms* forms : czechLexicon_.Lemmas())
      for (const auto& form : *forms)
        if (pluralForms.count(form.first)) knownForms.insert(form.first);
    for (const std::string& lemma : pluralForms) {
      if (knownForms.count(lemma)) {
        ++pluralFormsLeftOut_;
      } else if (!czechDone_.count(lemma)) {
        AddDictionaryLemma(lemma, candidates_.at(lemma));
      }
    }
  }

  // A noun the spelling dictionary declines both as a thing and as a being
  // (balík, zavaděč) names the thing in the text translated here: it takes
  // an inanimate paradigm, so its accusative is its nominative. The words
  // whose usual sense is a person or animal keep the animate one.
  const std::vector<ParadigmSource>& ParadigmsFor(const std::string& word, const std::string& flags) const {
    if (FlagsDeclineThingAndBeing(flags) && !livingBeings_.count(word)) return thingParadigms_;
    return paradigms_;
  }

  static std::set<std::string> ReadLivingBeings(const std::filesystem::path& path) {
    std::set<std::string> words;
    std::istringstream lines(ReadText(path));
    std::string line;
    while (std::getline(lines, line)) {
      const std::string word = line.substr(0, line.find('#'));
      std::istringstream fields(word);
      std::string field;
      while (fields >> field) words.insert(Utf8ToCodePage(field, "CP1250"));
    }
    return words;
  }

  // The spelling dictionary lists some forms its affix rules cannot make as
  // words of their own without flags: the genitive plural with a mobile e
  // (barva, barev). They count as forms of the lemma a paradigm makes them for.
  bool IsFlaglessSpellingWord(const std::string& form) const {
    const auto entry = hunspellForms_.Words().find(form);
    return entry != hunspellForms_.Words().end() && entry->second.empty();
  }

  // A lemma whose affix forms leave a paradigm's form out (barva: no barev)
  // takes the paradigm those flagless words complete; one that its affix
  // forms already fit keeps its choice (konec, not otec for konce, konci),
  // unless the flagless word is a noun's genitive plural: the affix rules
  // drop the ending alone (kart, kráv), the dictionary lists the real
  // form with the mobile e or the short vowel (karet, krav).
  static bool ChooseWholeWithFlagless(const std::vector<ParadigmSource>& paradigms, std::string_view kind,
                                      const std::string& lemma,
                                      const std::function<bool(const std::string&)>& withFlagless,
                                      ParadigmChoice& choice) {
    if (choice.paradigm == nullptr || (choice.leftOut == 0 && kind != "noun")) return false;
    ParadigmChoice whole = ChooseParadigm(paradigms, kind, lemma, withFlagless, true);
    if (whole.paradigm == nullptr || whole.leftOut > 0) return false;
    if (choice.leftOut == 0 && !OnlyGenitivePluralDiffers(choice.forms, whole.forms)) return false;
    choice = whole;
    return true;
  }

  // Whether the forms `other` has and `forms` lacks are genitive plurals,
  // one at least.
  static bool OnlyGenitivePluralDiffers(const std::vector<std::pair<std::string, std::string>>& forms,
                                        const std::vector<std::pair<std::string, std::string>>& other) {
    bool differs = false;
    for (const auto& form : other) {
      const std::string& text = form.first;
      if (std::find_if(forms.begin(), forms.end(), [&text](const auto& f) { return f.first == text; }) !=
          forms.end())
        continue;
      if (!form.second.starts_with("S2p")) return false;
      differs = true;
    }
    return differs;
  }

  void AddDictionaryLemma(const std::string& lemma, const std::string& kind) {
    ParadigmChoice choice;
    const auto entry = hunspellForms_.Words().find(lemma);
    std::set<std::string> own;
    std::function<bool(const std::string&)> accepts = [&own](const std::string& form) {
      return own.count(form) > 0;
    };
    if (entry != hunspellForms_.Words().end() && !entry->second.empty()) {
      own = hunspellForms_.Forms(lemma);
      choice = ChooseParadigm(ParadigmsFor(lemma, entry->second), kind, lemma, accepts, true);
      const std::function<bool(const std::string&)> withFlagless = [this, &own](const std::string& form) {
        return own.count(form) > 0 || IsFlaglessSpellingWord(form);
      };
      if (ChooseWholeWithFlagless(ParadigmsFor(lemma, entry->second), kind, lemma, withFlagless, choice))
        accepts = withFlagless;
    }
    if (choice.paradigm == nullptr) {
      accepts = [this](const std::string& form) { return czech_.Check(form); };
      choice = ChooseParadigm(paradigms_, kind, lemma, accepts);
    }
    if (choice.paradigm == nullptr) {
      ++(choice.fits ? rejected_ : noParadigm_);
      return;
    }
    if (kind == "verb") {
      AddVerbByParadigm(choice, lemma, accepts);
    } else {
      AddByParadigm(*choice.paradigm, lemma, choice.forms);
    }
    czechDone_.insert(lemma);
    if (choice.leftOut > 0) {
      ++reduced_;
      formsLeftOut_ += static_cast<int>(choice.leftOut);
    }
    ++lemmasIn_;
  }

  // The spelling dictionary's own Czech words that no translation gives
  // (přesto, schopný, zabývat): the analysis knows them as well. Each takes
  // the paradigm whose forms its affix flags make, checked against those
  // forms (HunspellForms) rather than word by word through Hunspell, which
  // would not fit the build's time. They have no dictionary entry; the
  // reverse look-up treats them as any word it lacks.
  void AddSpellingWords() {
    for (const auto& [entryWord, flags] : hunspellForms_.Words()) {
      // Place and personal names decline too (Praha, v Praze): the lexicon
      // holds them in lower case, as it holds every word.
      const bool name = entryWord.size() >= 3 && IsUpperLetter(static_cast<unsigned char>(entryWord[0]), 0);
      const std::string word = name ? LowerFirst(entryWord) : entryWord;
      if (flags.empty() || czechDone_.count(word) || !IsPlainCzechWord(word)) continue;
      // A name that is also a common word (Ráda, ráda) or whose forms are
      // (Moje) stays out: the common word keeps its own reading.
      if (name && czech_.Check(word)) continue;
      std::set<std::string> forms;
      for (const std::string& form : hunspellForms_.Forms(entryWord)) {
        if (!name) {
          forms.insert(form);
        } else if (const std::string lower = LowerFirst(form); !czech_.Check(lower)) {
          forms.insert(lower);
        }
      }
      std::function<bool(const std::string&)> accepts = [&forms](const std::string& form) {
        return forms.count(form) > 0;
      };
      ParadigmChoice choice;
      for (const char* kind : KindsToTry(word)) {
        choice = ChooseParadigm(ParadigmsFor(word, flags), kind, word, accepts, true);
        if (choice.paradigm != nullptr) break;
      }
      const std::function<bool(const std::string&)> withFlagless = [this, &forms](const std::string& form) {
        return forms.count(form) > 0 || IsFlaglessSpellingWord(form);
      };
      if (!name && choice.paradigm != nullptr &&
          ChooseWholeWithFlagless(ParadigmsFor(word, flags), choice.paradigm->kind, word, withFlagless,
                                  choice))
        accepts = withFlagless;
      if (choice.paradigm == nullptr) {
        ++spellingNoParadigm_;
        continue;
      }
      if (choice.paradigm->kind == "verb") {
        AddVerbByParadigm(choice, word, accepts);
      } else {
        AddByParadigm(*choice.paradigm, word, choice.forms);
      }
      czechDone_.insert(word);
      fromSpelling_.insert(word);
      if (name) ++names_;
      if (choice.leftOut > 0) {
        ++spellingReduced_;
        spellingFormsLeftOut_ += static_cast<int>(choice.leftOut);
      }
    }
  }

  // The spelling dictionary's words without affix flags: a noun or
  // adjective whose other forms it lists as words of their own (práce,
  // práci) keeps those of a paradigm's forms it lists; a word that is no
  // form of a lemma and fits no paradigm does not inflect (přece, mnohem).
  void AddFlaglessSpellingWords() {
    std::set<std::string> knownForms;
    for (const LexiconBuilder::Forms* forms : czechLexicon_.Lemmas())
      for (const auto& form : *forms) knownForms.insert(form.first);
    int flaglessInflected = 0, flaglessInvariable = 0;
    for (const auto& [word, flags] : hunspellForms_.Words()) {
      if (!flags.empty() || czechDone_.count(word) || knownForms.count(word) || !IsPlainCzechWord(word)) continue;
      ParadigmChoice choice;
      for (const char* kind : KindsToTry(word)) {
        choice = ChooseParadigm(
            paradigms_, kind, word, [this](const std::string& form) { return czech_.Check(form); }, false, 2);
        if (choice.paradigm != nullptr) break;
      }
      LexiconBuilder::Forms oneByOne;
      if (choice.paradigm == nullptr || choice.forms.size() <= 1)
        for (const char* kind : KindsToTry(word))
          if (oneByOne.empty()) oneByOne = FormsOneByOne(paradigms_, kind, word, czech_, knownForms);
      if (choice.paradigm != nullptr && choice.forms.size() > 1) {
        AddByParadigm(*choice.paradigm, word, choice.forms);
        ++flaglessInflected;
      } else if (oneByOne.size() > 1) {
        czechLexicon_.AddStored(oneByOne);
        ++flaglessInflected;
      } else {
        czechLexicon_.AddStored({{word, "D"}});
        ++flaglessInvariable;
      }
      czechDone_.insert(word);
    }
    Note("words of the spelling dictionary without affix flags: " + std::to_string(flaglessInflected) +
         " inflected by a paradigm, " + std::to_string(flaglessInvariable) + " as words that do not inflect; " +
         std::to_string(names_) + " names");
  }

  // Whether the spelling dictionary takes a form of a lemma: by the
  // lemma's own affix forms where the lemma came from it, else by asking it.
  std::function<bool(const std::string&)> AcceptsFormOf(const std::string& lemma) {
    if (!fromSpelling_.count(lemma)) return [this](const std::string& form) { return czech_.Check(form); };
    auto forms = std::make_shared<std::set<std::string>>(hunspellForms_.Forms(lemma));
    return [forms](const std::string& form) { return forms->count(form) > 0; };
  }

  std::vector<LexiconBuilder::Forms> CzechVerbs() const {
    std::vector<LexiconBuilder::Forms> verbs;
    for (const LexiconBuilder::Forms* forms : czechLexicon_.Lemmas())
      if (forms->front().second == "V0") verbs.push_back(*forms);
    return verbs;
  }

  // Negated verb forms: "ne" before each form of every verb (nemá, nejsou,
  // nebyl), analysed to the verb itself with the negation mark in the tag;
  // cs_negated.txt holds those that are made otherwise (není).
  void AddNegatedForms(const std::vector<LexiconBuilder::Forms>& verbs) {
    const NegatedExceptions negatedExceptions = ParseNegatedExceptions(ReadText(morphDir_ / "cs_negated.txt"));
    for (const LexiconBuilder::Forms& forms : verbs) {
      LexiconBuilder::Forms kept;
      const auto accepts = AcceptsFormOf(forms.front().first);
      for (const auto& form : NegatedForms(forms, negatedExceptions)) {
        if (!accepts(form.first)) {
          ++negatedLeftOut_;
          continue;
        }
        kept.push_back(form);
      }
      if (kept.empty()) continue;
      const size_t stem = SharedStemLength(kept.front().first, kept);
      czechLexicon_.AddPrefixed(std::string_view(kept.front().first).substr(0, stem), kept, forms.front().first,
                                forms.front().second);
      ++negatedVerbs_;
    }
  }

  // The short passive participle (udělán, napsána, přijato), analysed to
  // its verb like the negated forms, where the spelling dictionary's
  // passive flag makes it.
  void AddShortPassives(const std::vector<LexiconBuilder::Forms>& verbs) {
    for (const LexiconBuilder::Forms& forms : verbs) {
      const std::string& verb = forms.front().first;
      if (!hunspellForms_.HasFlag(verb, 'T')) continue;
      std::set<std::string> words = hunspellForms_.Forms(verb, "T");
      words.erase(verb);
      const LexiconBuilder::Forms passive = PassiveForms(words);
      if (passive.empty()) continue;
      const size_t stem = SharedStemLength(passive.front().first, passive);
      czechLexicon_.AddPrefixed(std::string_view(passive.front().first).substr(0, stem), passive, verb, "V0");
      ++passiveVerbs_;
    }
  }

  // Short forms of adjectives (schopen, schopna; bohat), analysed to the
  // long adjective, where the spelling dictionary holds the short
  // masculine with its flag for the other short forms.
  void AddShortAdjectives() {
    std::set<std::string> adjectives;
    for (const LexiconBuilder::Forms* forms : czechLexicon_.Lemmas())
      if (forms->front().second == "A1sm") adjectives.insert(forms->front().first);
    for (const auto& [word, flags] : hunspellForms_.Words()) {
      if (flags.find('O') == std::string::npos || word.ends_with("\xFD") || !IsPlainCzechWord(word)) continue;
      const std::string adjective = LongAdjectiveOf(
          word, [&adjectives](const std::string& long_) { return adjectives.count(long_) > 0; });
      if (adjective.empty()) continue;
      const LexiconBuilder::Forms forms = ShortAdjectiveForms(word, hunspellForms_.Forms(word, "O"));
      if (forms.empty()) continue;
      const size_t stem = SharedStemLength(word, forms);
      czechLexicon_.AddPrefixed(std::string_view(word).substr(0, stem), forms, adjective, "A1sm");
      ++shortAdjectives_;
    }
  }

  // Adverbs, each a lemma of its own: those of the adjectives (přímý >
  // přímo, přímě; dobrý > dobře) that the spelling dictionary derives from
  // the adjective, and the dictionary's own adverbs that it accepts.
  // Comparatives of the adjectives (nový > novější, mladý > mladší), each
  // an adjective lemma of its own where the spelling dictionary knows it
  // (it holds them as words of their own, not derived from the adjective).
  void AddAdverbsAndComparatives() {
    for (const LexiconBuilder::Forms* forms : czechLexicon_.Lemmas()) {
      const auto& [lemma, tag] = forms->front();
      if (tag != "A1sm") continue;
      if (fromSpelling_.count(lemma)) {
        // The affix flags make the adverb from the adjective itself.
        const std::set<std::string> own = hunspellForms_.Forms(lemma);
        for (const std::string& candidate : AdverbCandidates(lemma))
          if (!czechDone_.count(candidate) && own.count(candidate)) adverbs_.insert(candidate);
        continue;
      }
      for (const std::string& candidate : AdverbCandidates(lemma)) {
        if (czechDone_.count(candidate) || !czech_.Check(candidate)) continue;
        const auto stems = czechChecker_.Stems(ToUtf8(candidate));
        if (std::find(stems.begin(), stems.end(), ToUtf8(lemma)) != stems.end()) adverbs_.insert(candidate);
      }
    }
    for (const LexiconBuilder::Forms* forms : czechLexicon_.Lemmas()) {
      const auto& [lemma, tag] = forms->front();
      // The spelling dictionary holds comparatives as words of their own,
      // taken above.
      if (tag != "A1sm" || fromSpelling_.count(lemma)) continue;
      for (const std::string& candidate : ComparativeCandidates(lemma))
        if (!czechDone_.count(candidate) && czech_.Check(candidate)) comparatives_.insert(candidate);
    }
    for (const std::string& comparative : comparatives_) {
      const ParadigmChoice choice = ChooseParadigm(paradigms_, "adj", comparative,
                                                   [this](const std::string& form) { return czech_.Check(form); });
      if (choice.paradigm == nullptr) continue;
      AddByParadigm(*choice.paradigm, comparative, choice.forms);
      czechDone_.insert(comparative);
    }
    for (const std::string& adverb : dictionaryAdverbs_)
      if (!czechDone_.count(adverb) && czech_.Check(adverb)) adverbs_.insert(adverb);
    for (const std::string& adverb : adverbs_) {
      czechLexicon_.AddStored({{adverb, "D"}});
      czechDone_.insert(adverb);
    }
  }

  // Prepositions, conjunctions and particles: readings of their own, also
  // of words that inflect as well (místo, the noun and the preposition).
  void AddInvariableWords() {
    for (const StoredWordSource& word : invariable_) {
      LexiconBuilder::Forms forms{{word.lemma, word.lemmaTag}};
      forms.insert(forms.end(), word.forms.begin(), word.forms.end());
      czechLexicon_.AddStored(forms);
    }
  }

  void AddIrregularEnglishVerbs() {
    for (const IrregularVerb& verb : irregular_) {
      auto& forms = irregularForms_[verb.base];
      if (forms.empty()) forms.emplace_back(verb.base, "0");
      for (const auto& form :
           LexiconBuilder::Forms{{verb.third, "S"}, {verb.ing, "G"}, {verb.past, "D"}, {verb.participle, "Dp"}})
        if (std::find(forms.begin(), forms.end(), form) == forms.end()) forms.push_back(form);
    }
    for (const auto& [base, forms] : irregularForms_) englishLexicon_.AddStored(forms);
  }

  // Regular forms by the spelling dictionary's suffix rules (S plural and
  // third person, D past, G -ing, R comparative, T superlative), with the
  // irregular plurals and degrees of en_forms.txt beside them.
  void AddRegularEnglishWords() {
    const SpellChecker englishChecker(options_.hunspell + "/en_US.aff", options_.hunspell + "/en_US.dic");
    const std::string aff = ReadText(options_.hunspell + "/en_US.aff");
    const auto rules = ParseSuffixRules(aff, "SDGRT");
    auto dicWords = ParseDicWords(ReadText(options_.hunspell + "/en_US.dic"));
    // "recommend", "uninstall", "reconnect": the spelling dictionary makes
    // them with a prefix of a word it lists.
    AddPrefixedWords(aff, dicWords);
    std::set<std::string> englishWords(englishHeadwords_);
    for (const auto& [word, extra] : irregularEnglish_) englishWords.insert(word);
    for (const std::string& word : englishWords) {
      if (irregularForms_.count(word)) continue;
      const auto extra = irregularEnglish_.find(word);
      const auto dic = dicWords.find(word);
      if (extra == irregularEnglish_.end() && (dic == dicWords.end() || !englishChecker.Check(word))) {
        ++englishOut_;
        continue;
      }
      LexiconBuilder::Forms forms{{word, "0"}};
      auto add = [&](char flag, std::initializer_list<const char*> tags) {
        if (dic == dicWords.end() || dic->second.find(flag) == std::string::npos) return;
        const auto group = rules.find(flag);
        if (group == rules.end()) return;
        const std::string form = ApplySuffixRules(word, group->second);
        if (form.empty()) return;
        for (const char* tag : tags) forms.emplace_back(form, tag);
      };
      add('S', {"S"});
      add('D', {"D", "Dp"});
      add('G', {"G"});
      add('R', {"Ar"});
      add('T', {"At"});
      if (extra != irregularEnglish_.end()) {
        for (const auto& form : extra->second)
          if (std::find(forms.begin(), forms.end(), form) == forms.end()) forms.push_back(form);
      }
      const size_t stem = SharedStemLength(word, forms);
      englishLexicon_.AddInflected(std::string_view(word).substr(0, stem), forms);
      ++englishIn_;
    }
  }

  std::string EncodeContainer() const {
    static const std::vector<bool> isLexicon{false, true, false, false, true, false};
    return EncodeMorphContainer(
        {czechTables_.Encode(), EncodeLexicon(czechLexicon_.Lines()), EncodeEmptyPhraseRules(),
         englishTables_.Encode(), EncodeLexicon(englishLexicon_.Lines()), EncodePhraseRuleSubFile(englishRules_)},
        isLexicon);
  }

  // The container, checked by analysing every form through the reader: a
  // lemma the look-up would miss is written form by form, and the check
  // runs again on what that changed.
  void WriteContainer() {
    const std::filesystem::path work = options_.out.string() + ".check";
    for (int round = 0; round < 2; ++round) {
      if (!WritePackedFile(work, EncodeContainer())) throw std::runtime_error("cannot write " + work.string());
      if (!InitMorphology("EN", work.string(), 0))
        throw std::runtime_error("the built container does not load");
      SetReverseDirection(0);
      SelectLexicon(1);
      const int czechChanged = czechLexicon_.StoreWhereAnalysisFails(
          [&](const std::string& form, const std::string& lemma, size_t stem, size_t entry) {
            return FindsParadigmLine(form, lemma, stem, entry, handWritten_);
          });
      SelectLexicon(2);
      const int englishChanged = englishLexicon_.StoreWhereAnalysisFails(
          [&](const std::string& form, const std::string& lemma, size_t stem, size_t entry) {
            return FindsParadigmLine(form, lemma, stem, entry, irregularForms_.size());
          });
      FreeMorphology();
      storedCzech_ += czechChanged;
      storedEnglish_ += englishChanged;
      if (czechChanged == 0 && englishChanged == 0) break;
    }
    std::filesystem::remove(work);
    if (!WritePackedFile(options_.out, EncodeContainer()))
      throw std::runtime_error("cannot write " + options_.out.string());
  }

  void NoteCounts() {
    Note("Czech lexicon: " +
         std::to_string(czechLexicon_.Count() - negatedVerbs_ - passiveVerbs_ - shortAdjectives_) + " lemmas (" +
         std::to_string(lemmasIn_) + " from the dictionary, " + std::to_string(reduced_) + " of them without " +
         std::to_string(formsLeftOut_) +
         " forms the spelling dictionary rejects); left out: " + std::to_string(rejected_) +
         " whose forms the spelling dictionary rejects, " + std::to_string(noParadigm_) +
         " whose ending no paradigm has, " + std::to_string(pluralFormsLeftOut_) +
         " plural forms given for English plurals; " + std::to_string(storedCzech_) + " written form by form");
    Note("Czech words of the spelling dictionary that no translation gives: " +
         std::to_string(fromSpelling_.size()) + " lemmas (" + std::to_string(spellingReduced_) +
         " of them without " + std::to_string(spellingFormsLeftOut_) +
         " forms its affix rules do not make); left out: " + std::to_string(spellingNoParadigm_) +
         " that no paradigm fits");
    Note("Czech negated forms: " + std::to_string(negatedVerbs_) + " verbs (" + std::to_string(negatedLeftOut_) +
         " negated forms the spelling dictionary rejects left out); short passives: " +
         std::to_string(passiveVerbs_) + " verbs; short adjectives: " + std::to_string(shortAdjectives_) +
         "; adverbs: " + std::to_string(adverbs_.size()) + "; comparatives: " +
         std::to_string(comparatives_.size()) + "; paradigms: " + std::to_string(czechTables_.Count()));
    Note("English lexicon: " + std::to_string(englishLexicon_.Count()) + " lemmas (" +
         std::to_string(irregularForms_.size()) + " irregular verbs); left out: " + std::to_string(englishOut_) +
         " not in the spelling dictionary; " + std::to_string(storedEnglish_) + " written form by form");
  }

  const Options& options_;
  const std::filesystem::path morphDir_;
  const std::vector<ParadigmSource> paradigms_;
  const std::vector<ParadigmSource> thingParadigms_;
  const std::set<std::string> livingBeings_;  // code page 1250
  const std::vector<StoredWordSource> stored_;
  const std::vector<StoredWordSource> invariable_;
  const std::vector<std::string> englishRules_;
  const std::vector<IrregularVerb> irregular_;
  const std::map<std::string, LexiconBuilder::Forms> irregularEnglish_;
  const std::vector<DictdEntry> articles_;
  const SpellChecker czechChecker_;
  CachedSpeller czech_;
  const HunspellForms hunspellForms_;
  std::string report_;

  MorphTableBuilder czechTables_;
  LexiconBuilder czechLexicon_;
  std::set<std::string> czechDone_;      // lemmas the Czech lexicon holds
  std::set<std::string> fromSpelling_;   // of them, those the spelling dictionary's affix flags inflect
  std::map<std::string, std::string> candidates_;  // the dictionary's Czech lemmas -> kind
  std::map<std::string, std::vector<std::string>> englishSources_;  // Czech lemma -> its English headwords
  std::set<std::string> dictionaryAdverbs_;
  std::set<std::string> englishHeadwords_;
  std::set<std::string> adverbs_;
  std::set<std::string> comparatives_;
  size_t handWritten_ = 0;
  int lemmasIn_ = 0, noParadigm_ = 0, rejected_ = 0, reduced_ = 0, formsLeftOut_ = 0, pluralFormsLeftOut_ = 0;
  int spellingReduced_ = 0, spellingFormsLeftOut_ = 0, spellingNoParadigm_ = 0, names_ = 0;
  int negatedVerbs_ = 0, negatedLeftOut_ = 0, passiveVerbs_ = 0, shortAdjectives_ = 0;
  int storedCzech_ = 0, storedEnglish_ = 0;

  MorphTableBuilder englishTables_;
  LexiconBuilder englishLexicon_;
  std::map<std::string, LexiconBuilder::Forms> irregularForms_;
  int englishIn_ = 0, englishOut_ = 0;
};

int RunBuildMorph(const std::vector<std::string>& args) {
  Options options;
  const std::vector<std::string> rest = TakeValueOptions(
      args, {{"--dictd", &options.dictd}, {"--hunspell", &options.hunspell}, {"--report", &options.report}});
  if (rest.size() != 2) {
    std::fprintf(
        stderr, "usage: trntool build-morph [--dictd PREFIX] [--hunspell DIR] [--report FILE] DATADIR OUT\n");
    return 2;
  }
  options.dataDir = rest[0];
  options.out = rest[1];
  try {
    return MorphBuild(options).Run();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "trntool build-morph: %s\n", error.what());
    return 1;
  }
}

}  // namespace

TRN_COMMAND(build_morph, "build-morph",
            "[--dictd PREFIX] [--hunspell DIR] [--report FILE] DATADIR OUT  (the starter pair's morphology "
            "container)",
            RunBuildMorph);
