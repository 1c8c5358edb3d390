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
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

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
#include "6-cli/starter/source_files.h"
#include "6-cli/starter/spell_checker.h"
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

int Build(const Options& options) {
  const auto morphDir = options.dataDir / "morph";
  const std::vector<ParadigmSource> paradigms = ParseParadigms(ReadText(morphDir / "cs_paradigms.txt"));
  const std::vector<StoredWordSource> stored = ParseStoredWords(ReadText(morphDir / "cs_stored.txt"));
  const std::vector<StoredWordSource> invariable = ParseInvariableWords(ReadText(morphDir / "cs_invariable.txt"));
  const std::vector<std::string> englishRules =
      ParsePhraseRuleSource(ReadText(options.dataDir / "rules" / "en_phrase_rules.txt") + "\n" +
                            ReadText(options.dataDir / "rules" / "en_cs_phrase_rules.txt"));
  const std::vector<IrregularVerb> irregular = ParseIrregularVerbs(ReadText(morphDir / "en_irregular.txt"));
  const auto irregularEnglish = ParseIrregularForms(ReadText(morphDir / "en_forms.txt"));
  const std::vector<DictdEntry> articles = ReadDictd(options.dictd + ".index", options.dictd + ".dict.dz");
  const SpellChecker czechChecker(options.hunspell + "/cs_CZ.aff", options.hunspell + "/cs_CZ.dic");
  CachedSpeller czech(czechChecker);
  std::string report;
  auto note = [&report](const std::string& line) { report += line + '\n'; };

  // ---- Czech ----
  MorphTableBuilder czechTables;
  for (const ParadigmSource& paradigm : paradigms) {
    LexiconBuilder::Forms endings;
    for (const ParadigmEnding& ending : paradigm.endings)
      for (const std::string& tag : ending.tags) endings.emplace_back(ending.ending, tag);
    czechTables.AddParadigm(endings);
  }
  LexiconBuilder czechLexicon(czechTables);
  czechLexicon.SetFormLinesNameParadigm(true);
  std::set<std::string> czechDone;
  auto addByParadigm = [&](const ParadigmSource& paradigm, const std::string& lemma) {
    const auto forms = GenerateForms(paradigm, lemma);
    czechLexicon.AddInflected(lemma.substr(0, lemma.size() - paradigm.endings.front().ending.size()), forms);
    czechDone.insert(lemma);
  };

  std::map<std::string, const ParadigmSource*> byName;
  for (const ParadigmSource& paradigm : paradigms) byName[paradigm.name] = &paradigm;
  std::istringstream models(ReadText(morphDir / "cs_lemmas.txt"));
  for (std::string line; std::getline(models, line);) {
    std::istringstream words(line.substr(0, line.find('#')));
    std::string lemmaUtf8, nameUtf8;
    if (!(words >> lemmaUtf8 >> nameUtf8)) continue;
    const std::string lemma = Utf8ToCodePage(lemmaUtf8, "CP1250");
    const auto paradigm = byName.find(Utf8ToCodePage(nameUtf8, "CP1250"));
    if (paradigm == byName.end() || GenerateForms(*paradigm->second, lemma).empty())
      throw std::runtime_error("cs_lemmas.txt: no paradigm '" + nameUtf8 + "' for " + lemmaUtf8);
    std::string failed;
    if (!AllFormsPass(GenerateForms(*paradigm->second, lemma), czech, &failed))
      note("model word " + lemmaUtf8 + ": the spelling dictionary rejects " + ToUtf8(failed));
    addByParadigm(*paradigm->second, lemma);
  }
  for (const StoredWordSource& word : stored) {
    LexiconBuilder::Forms forms{{word.lemma, word.lemmaTag}};
    forms.insert(forms.end(), word.forms.begin(), word.forms.end());
    std::string failed;
    if (!AllFormsPass(forms, czech, &failed))
      note("stored word " + ToUtf8(word.lemma) + ": the spelling dictionary rejects " + ToUtf8(failed));
    czechLexicon.AddStored(forms);
    czechDone.insert(word.lemma);
  }

  // Czech words of the dictionary, by the class its part-of-speech mark
  // gives, else by ending.
  std::map<std::string, std::string> candidates;  // lemma -> kind
  std::set<std::string> dictionaryAdverbs;
  std::set<std::string> englishHeadwords;
  for (const DictdEntry& article : articles) {
    FreeDictSense sense;
    if (!ParseFreeDictSense(article.text, sense)) continue;
    if (IsPlainEnglishWord(sense.headword)) englishHeadwords.insert(sense.headword);
    const std::string lemma = Utf8ToCodePage(sense.translation, "CP1250");
    if (ToUtf8(lemma) != sense.translation || !IsPlainCzechWord(lemma)) continue;
    std::string kind = KindOfClasses(ClassLettersForPos(sense.pos));
    if (sense.pos == "adv") dictionaryAdverbs.insert(lemma);
    if (kind.empty() && !sense.pos.empty()) continue;  // adverbs, pronouns: not inflected here
    if (kind.empty()) kind = KindByEnding(lemma);
    if (kind.empty()) continue;
    auto& known = candidates[lemma];
    if (known.empty() || !sense.pos.empty()) known = kind;
  }
  // A lemma whose paradigms all give some form the spelling dictionary
  // rejects keeps the best of them less those forms, rather than being
  // left out of the lexicon for one form (ChooseParadigm).
  // A word the spelling dictionary holds with affix flags takes, of the
  // paradigms its own affix forms allow, the one that says most of them.
  const HunspellForms hunspellForms(Utf8ToCodePage(ReadText(options.hunspell + "/cs_CZ.aff"), "CP1250"),
                                    Utf8ToCodePage(ReadText(options.hunspell + "/cs_CZ.dic"), "CP1250"));
  int lemmasIn = 0, noParadigm = 0, rejected = 0, reduced = 0, formsLeftOut = 0;
  for (const auto& [lemma, kind] : candidates) {
    if (czechDone.count(lemma)) continue;
    ParadigmChoice choice;
    const auto entry = hunspellForms.Words().find(lemma);
    if (entry != hunspellForms.Words().end() && !entry->second.empty()) {
      const std::set<std::string> own = hunspellForms.Forms(lemma);
      choice = ChooseParadigm(
          paradigms, kind, lemma, [&own](const std::string& form) { return own.count(form) > 0; }, true);
    }
    if (choice.paradigm == nullptr)
      choice = ChooseParadigm(paradigms, kind, lemma,
                              [&czech](const std::string& form) { return czech.Check(form); });
    if (choice.paradigm == nullptr) {
      ++(choice.fits ? rejected : noParadigm);
      continue;
    }
    czechLexicon.AddInflected(lemma.substr(0, lemma.size() - choice.paradigm->endings.front().ending.size()),
                              choice.forms);
    czechDone.insert(lemma);
    if (choice.leftOut > 0) {
      ++reduced;
      formsLeftOut += static_cast<int>(choice.leftOut);
    }
    ++lemmasIn;
  }

  const size_t handWritten = czechLexicon.Count() - lemmasIn;

  // The spelling dictionary's own Czech words that no translation gives
  // (přesto, schopný, zabývat): the analysis knows them as well. Each takes
  // the paradigm whose forms its affix flags make, checked against those
  // forms (HunspellForms) rather than word by word through Hunspell, which
  // would not fit the build's time. They have no dictionary entry; the
  // reverse look-up treats them as any word it lacks.
  std::set<std::string> fromSpelling;
  int spellingReduced = 0, spellingFormsLeftOut = 0, spellingNoParadigm = 0;
  int names = 0;
  for (const auto& [entryWord, flags] : hunspellForms.Words()) {
    // Place and personal names decline too (Praha, v Praze): the lexicon
    // holds them in lower case, as it holds every word.
    const bool name = entryWord.size() >= 3 && IsUpperLetter(static_cast<unsigned char>(entryWord[0]), 0);
    const std::string word = name ? LowerFirst(entryWord) : entryWord;
    if (flags.empty() || czechDone.count(word) || !IsPlainCzechWord(word)) continue;
    // A name that is also a common word (Ráda, ráda) or whose forms are
    // (Moje) stays out: the common word keeps its own reading.
    if (name && czech.Check(word)) continue;
    std::set<std::string> forms;
    for (const std::string& form : hunspellForms.Forms(entryWord)) {
      if (!name) {
        forms.insert(form);
      } else if (const std::string lower = LowerFirst(form); !czech.Check(lower)) {
        forms.insert(lower);
      }
    }
    const auto accepts = [&forms](const std::string& form) { return forms.count(form) > 0; };
    ParadigmChoice choice;
    for (const char* kind : KindsToTry(word)) {
      choice = ChooseParadigm(paradigms, kind, word, accepts, true);
      if (choice.paradigm != nullptr) break;
    }
    if (choice.paradigm == nullptr) {
      ++spellingNoParadigm;
      continue;
    }
    czechLexicon.AddInflected(word.substr(0, word.size() - choice.paradigm->endings.front().ending.size()),
                              choice.forms);
    czechDone.insert(word);
    fromSpelling.insert(word);
    if (name) ++names;
    if (choice.leftOut > 0) {
      ++spellingReduced;
      spellingFormsLeftOut += static_cast<int>(choice.leftOut);
    }
  }
  // The spelling dictionary's words without affix flags: a noun or
  // adjective whose other forms it lists as words of their own (práce,
  // práci) keeps those of a paradigm's forms it lists; a word that is no
  // form of a lemma and fits no paradigm does not inflect (přece, mnohem).
  std::set<std::string> knownForms;
  for (const LexiconBuilder::Forms* forms : czechLexicon.Lemmas())
    for (const auto& form : *forms) knownForms.insert(form.first);
  int flaglessInflected = 0, flaglessInvariable = 0;
  for (const auto& [word, flags] : hunspellForms.Words()) {
    if (!flags.empty() || czechDone.count(word) || knownForms.count(word) || !IsPlainCzechWord(word)) continue;
    ParadigmChoice choice;
    for (const char* kind : KindsToTry(word)) {
      choice = ChooseParadigm(
          paradigms, kind, word, [&czech](const std::string& form) { return czech.Check(form); }, false, 2);
      if (choice.paradigm != nullptr) break;
    }
    LexiconBuilder::Forms oneByOne;
    if (choice.paradigm == nullptr || choice.forms.size() <= 1)
      for (const char* kind : KindsToTry(word))
        if (oneByOne.empty()) oneByOne = FormsOneByOne(paradigms, kind, word, czech, knownForms);
    if (choice.paradigm != nullptr && choice.forms.size() > 1) {
      czechLexicon.AddInflected(word.substr(0, word.size() - choice.paradigm->endings.front().ending.size()),
                                choice.forms);
      ++flaglessInflected;
    } else if (oneByOne.size() > 1) {
      czechLexicon.AddStored(oneByOne);
      ++flaglessInflected;
    } else {
      czechLexicon.AddStored({{word, "D"}});
      ++flaglessInvariable;
    }
    czechDone.insert(word);
  }
  note("words of the spelling dictionary without affix flags: " + std::to_string(flaglessInflected) +
       " inflected by a paradigm, " + std::to_string(flaglessInvariable) + " as words that do not inflect; " +
       std::to_string(names) + " names");

  // Whether the spelling dictionary takes a form of a lemma: by the
  // lemma's own affix forms where the lemma came from it, else by asking it.
  auto acceptsFormOf = [&](const std::string& lemma) -> std::function<bool(const std::string&)> {
    if (!fromSpelling.count(lemma)) return [&czech](const std::string& form) { return czech.Check(form); };
    auto forms = std::make_shared<std::set<std::string>>(hunspellForms.Forms(lemma));
    return [forms](const std::string& form) { return forms->count(form) > 0; };
  };

  // Negated verb forms: "ne" before each form of every verb (nemá, nejsou,
  // nebyl), analysed to the verb itself with the negation mark in the tag;
  // cs_negated.txt holds those that are made otherwise (není).
  const NegatedExceptions negatedExceptions = ParseNegatedExceptions(ReadText(morphDir / "cs_negated.txt"));
  std::vector<LexiconBuilder::Forms> verbs;
  for (const LexiconBuilder::Forms* forms : czechLexicon.Lemmas())
    if (forms->front().second == "V0") verbs.push_back(*forms);
  int negatedVerbs = 0, negatedLeftOut = 0;
  for (const LexiconBuilder::Forms& forms : verbs) {
    LexiconBuilder::Forms kept;
    const auto accepts = acceptsFormOf(forms.front().first);
    for (const auto& form : NegatedForms(forms, negatedExceptions)) {
      if (!accepts(form.first)) {
        ++negatedLeftOut;
        continue;
      }
      kept.push_back(form);
    }
    if (kept.empty()) continue;
    size_t stem = kept.front().first.size();
    for (const auto& form : kept) {
      size_t common = 0;
      while (common < stem && common < form.first.size() && form.first[common] == kept.front().first[common])
        ++common;
      stem = common;
    }
    czechLexicon.AddPrefixed(std::string_view(kept.front().first).substr(0, stem), kept, forms.front().first,
                             forms.front().second);
    ++negatedVerbs;
  }

  // The short passive participle (udělán, napsána, přijato), analysed to
  // its verb like the negated forms, where the spelling dictionary's
  // passive flag makes it.
  int passiveVerbs = 0;
  for (const LexiconBuilder::Forms& forms : verbs) {
    const std::string& verb = forms.front().first;
    if (!hunspellForms.HasFlag(verb, 'T')) continue;
    std::set<std::string> words = hunspellForms.Forms(verb, "T");
    words.erase(verb);
    const LexiconBuilder::Forms passive = PassiveForms(words);
    if (passive.empty()) continue;
    size_t stem = passive.front().first.size();
    for (const auto& form : passive) {
      size_t common = 0;
      while (common < stem && common < form.first.size() &&
             form.first[common] == passive.front().first[common])
        ++common;
      stem = common;
    }
    czechLexicon.AddPrefixed(std::string_view(passive.front().first).substr(0, stem), passive, verb, "V0");
    ++passiveVerbs;
  }

  // Short forms of adjectives (schopen, schopna; bohat), analysed to the
  // long adjective, where the spelling dictionary holds the short
  // masculine with its flag for the other short forms.
  std::set<std::string> adjectives;
  for (const LexiconBuilder::Forms* forms : czechLexicon.Lemmas())
    if (forms->front().second == "A1sm") adjectives.insert(forms->front().first);
  int shortAdjectives = 0;
  for (const auto& [word, flags] : hunspellForms.Words()) {
    if (flags.find('O') == std::string::npos || word.ends_with("\xFD") || !IsPlainCzechWord(word)) continue;
    const std::string adjective = LongAdjectiveOf(
        word, [&adjectives](const std::string& long_) { return adjectives.count(long_) > 0; });
    if (adjective.empty()) continue;
    const LexiconBuilder::Forms forms = ShortAdjectiveForms(word, hunspellForms.Forms(word, "O"));
    if (forms.empty()) continue;
    size_t stem = word.size();
    for (const auto& form : forms) {
      size_t common = 0;
      while (common < stem && common < form.first.size() && form.first[common] == word[common]) ++common;
      stem = common;
    }
    czechLexicon.AddPrefixed(std::string_view(word).substr(0, stem), forms, adjective, "A1sm");
    ++shortAdjectives;
  }

  // Adverbs, each a lemma of its own: those of the adjectives (přímý >
  // přímo, přímě; dobrý > dobře) that the spelling dictionary derives from
  // the adjective, and the dictionary's own adverbs that it accepts.
  std::set<std::string> adverbs;
  for (const LexiconBuilder::Forms* forms : czechLexicon.Lemmas()) {
    const auto& [lemma, tag] = forms->front();
    if (tag != "A1sm") continue;
    if (fromSpelling.count(lemma)) {
      // The affix flags make the adverb from the adjective itself.
      const std::set<std::string> own = hunspellForms.Forms(lemma);
      for (const std::string& candidate : AdverbCandidates(lemma))
        if (!czechDone.count(candidate) && own.count(candidate)) adverbs.insert(candidate);
      continue;
    }
    for (const std::string& candidate : AdverbCandidates(lemma)) {
      if (czechDone.count(candidate) || !czech.Check(candidate)) continue;
      const auto stems = czechChecker.Stems(ToUtf8(candidate));
      if (std::find(stems.begin(), stems.end(), ToUtf8(lemma)) != stems.end()) adverbs.insert(candidate);
    }
  }
  // Comparatives of the adjectives (nový > novější, mladý > mladší), each
  // an adjective lemma of its own where the spelling dictionary knows it
  // (it holds them as words of their own, not derived from the adjective).
  std::set<std::string> comparatives;
  for (const LexiconBuilder::Forms* forms : czechLexicon.Lemmas()) {
    const auto& [lemma, tag] = forms->front();
    // The spelling dictionary holds comparatives as words of their own,
    // taken above.
    if (tag != "A1sm" || fromSpelling.count(lemma)) continue;
    for (const std::string& candidate : ComparativeCandidates(lemma))
      if (!czechDone.count(candidate) && czech.Check(candidate)) comparatives.insert(candidate);
  }
  for (const std::string& comparative : comparatives) {
    const ParadigmChoice choice = ChooseParadigm(paradigms, "adj", comparative,
                                                 [&czech](const std::string& form) { return czech.Check(form); });
    if (choice.paradigm == nullptr) continue;
    czechLexicon.AddInflected(
        comparative.substr(0, comparative.size() - choice.paradigm->endings.front().ending.size()), choice.forms);
    czechDone.insert(comparative);
  }
  for (const std::string& adverb : dictionaryAdverbs)
    if (!czechDone.count(adverb) && czech.Check(adverb)) adverbs.insert(adverb);
  for (const std::string& adverb : adverbs) {
    czechLexicon.AddStored({{adverb, "D"}});
    czechDone.insert(adverb);
  }

  // Prepositions, conjunctions and particles: readings of their own, also
  // of words that inflect as well (místo, the noun and the preposition).
  for (const StoredWordSource& word : invariable) {
    LexiconBuilder::Forms forms{{word.lemma, word.lemmaTag}};
    forms.insert(forms.end(), word.forms.begin(), word.forms.end());
    czechLexicon.AddStored(forms);
  }

  // ---- English ----
  const SpellChecker englishChecker(options.hunspell + "/en_US.aff", options.hunspell + "/en_US.dic");
  const auto rules = ParseSuffixRules(ReadText(options.hunspell + "/en_US.aff"), "SDGRT");
  const auto dicWords = ParseDicWords(ReadText(options.hunspell + "/en_US.dic"));
  MorphTableBuilder englishTables;
  LexiconBuilder englishLexicon(englishTables);
  std::map<std::string, LexiconBuilder::Forms> irregularForms;
  for (const IrregularVerb& verb : irregular) {
    auto& forms = irregularForms[verb.base];
    if (forms.empty()) forms.emplace_back(verb.base, "0");
    for (const auto& form :
         LexiconBuilder::Forms{{verb.third, "S"}, {verb.ing, "G"}, {verb.past, "D"}, {verb.participle, "Dp"}})
      if (std::find(forms.begin(), forms.end(), form) == forms.end()) forms.push_back(form);
  }
  for (const auto& [base, forms] : irregularForms) englishLexicon.AddStored(forms);
  // Regular forms by the spelling dictionary's suffix rules (S plural and
  // third person, D past, G -ing, R comparative, T superlative), with the
  // irregular plurals and degrees of en_forms.txt beside them.
  int englishIn = 0, englishOut = 0;
  std::set<std::string> englishWords(englishHeadwords);
  for (const auto& [word, extra] : irregularEnglish) englishWords.insert(word);
  for (const std::string& word : englishWords) {
    if (irregularForms.count(word)) continue;
    const auto extra = irregularEnglish.find(word);
    const auto dic = dicWords.find(word);
    if (extra == irregularEnglish.end() && (dic == dicWords.end() || !englishChecker.Check(word))) {
      ++englishOut;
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
    if (extra != irregularEnglish.end()) {
      for (const auto& form : extra->second)
        if (std::find(forms.begin(), forms.end(), form) == forms.end()) forms.push_back(form);
    }
    size_t stem = word.size();
    for (const auto& form : forms) {
      size_t common = 0;
      while (common < stem && common < form.first.size() && form.first[common] == word[common]) ++common;
      stem = common;
    }
    englishLexicon.AddInflected(std::string_view(word).substr(0, stem), forms);
    ++englishIn;
  }

  // ---- Container, checked by analysing every form through the reader ----
  const std::vector<bool> isLexicon{false, true, false, false, true, false};
  auto encode = [&]() {
    return EncodeMorphContainer(
        {czechTables.Encode(), EncodeLexicon(czechLexicon.Lines()), EncodeEmptyPhraseRules(),
         englishTables.Encode(), EncodeLexicon(englishLexicon.Lines()), EncodePhraseRuleSubFile(englishRules)},
        isLexicon);
  };
  const std::filesystem::path work = options.out.string() + ".check";
  int storedCzech = 0, storedEnglish = 0;
  for (int round = 0; round < 2; ++round) {
    if (!WritePackedFile(work, encode())) throw std::runtime_error("cannot write " + work.string());
    if (!InitMorphology("EN", work.string(), 0))
      throw std::runtime_error("the built container does not load");
    SetReverseDirection(0);
    SelectLexicon(1);
    const int czechChanged = czechLexicon.StoreWhereAnalysisFails(
        [&](const std::string& form, const std::string& lemma, size_t stem, size_t entry) {
          return FindsParadigmLine(form, lemma, stem, entry, handWritten);
        });
    SelectLexicon(2);
    const int englishChanged = englishLexicon.StoreWhereAnalysisFails(
        [&](const std::string& form, const std::string& lemma, size_t stem, size_t entry) {
          return FindsParadigmLine(form, lemma, stem, entry, irregularForms.size());
        });
    FreeMorphology();
    storedCzech += czechChanged;
    storedEnglish += englishChanged;
    if (czechChanged == 0 && englishChanged == 0) break;
  }
  std::filesystem::remove(work);
  if (!WritePackedFile(options.out, encode()))
    throw std::runtime_error("cannot write " + options.out.string());

  note("Czech lexicon: " +
       std::to_string(czechLexicon.Count() - negatedVerbs - passiveVerbs - shortAdjectives) + " lemmas (" +
       std::to_string(lemmasIn) + " from the dictionary, " + std::to_string(reduced) + " of them without " +
       std::to_string(formsLeftOut) +
       " forms the spelling dictionary rejects); left out: " + std::to_string(rejected) +
       " whose forms the spelling dictionary rejects, " + std::to_string(noParadigm) +
       " whose ending no paradigm has; " + std::to_string(storedCzech) + " written form by form");
  note("Czech words of the spelling dictionary that no translation gives: " +
       std::to_string(fromSpelling.size()) + " lemmas (" + std::to_string(spellingReduced) +
       " of them without " + std::to_string(spellingFormsLeftOut) +
       " forms its affix rules do not make); left out: " + std::to_string(spellingNoParadigm) +
       " that no paradigm fits");
  note("Czech negated forms: " + std::to_string(negatedVerbs) + " verbs (" + std::to_string(negatedLeftOut) +
       " negated forms the spelling dictionary rejects left out); short passives: " +
       std::to_string(passiveVerbs) + " verbs; short adjectives: " + std::to_string(shortAdjectives) +
       "; adverbs: " + std::to_string(adverbs.size()) + "; comparatives: " +
       std::to_string(comparatives.size()) + "; paradigms: " + std::to_string(czechTables.Count()));
  note("English lexicon: " + std::to_string(englishLexicon.Count()) + " lemmas (" +
       std::to_string(irregularForms.size()) + " irregular verbs); left out: " + std::to_string(englishOut) +
       " not in the spelling dictionary; " + std::to_string(storedEnglish) + " written form by form");
  std::fputs(report.c_str(), stdout);
  if (!options.report.empty()) {
    std::ofstream out(options.report, std::ios::binary);
    out << report;
  }
  return 0;
}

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
    return Build(options);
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
