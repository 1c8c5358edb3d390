/*
 * Builds a morphology container of six sub-files: paradigm tables, lexicon and empty phrase rules
 * for Slovak, then three taken from an existing container, the last of them replaced. The
 * paradigms enter the tables before the lexicon is made on top of them; stored and invariable
 * words come next, and the remaining lemmas are matched to a paradigm. The result is written to a
 * work file, loaded through the morphology reader and corrected in rounds, so that forms lead back
 * to their lemmas. The phrase rules' texts are translated separately, line by line.
 */
#include "6-cli/starter/slovak_morphology.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "2-foundation/morphology.h"
#include "2-foundation/packed_file.h"
#include "2-foundation/packed_writer.h"
#include "6-cli/starter/lexicon_builder.h"
#include "6-cli/starter/lexicon_check.h"
#include "6-cli/starter/morph_builder.h"
#include "6-cli/starter/slovak_genitive_plural.h"

namespace {

// Must fit the 16-bit count of ReadPackedData; a read that fills less than this ends the sub-file.
constexpr uint16_t kReadChunk = 32768;

// The look-up searches by the first min(n, 4) letters of a form, n being
// its stem length by the ending table (at least 3): so many letters must lie
// in the stem, and the whole analysis must come back to the lemma.
bool FindsLemma(const std::string& form, const std::string& lemma, size_t stem) {
  // With a table length of 5 the search takes 4 letters, so a stem of 3 fails; with a length of 2
  // it is raised to 3, and the same stem goes on to the analysis.
  const size_t n = std::max<int>(GetStemLength(form), 3);
  if (std::min<size_t>(n, 4) > stem) return false;
  return AnalysesTo(form, lemma);
}

LexiconBuilder::Forms WithLemma(const StoredWordSource& word) {
  LexiconBuilder::Forms forms{{word.lemma, word.lemmaTag}};
  forms.insert(forms.end(), word.forms.begin(), word.forms.end());
  return forms;
}

// A rule line with each quoted text given by the table.
std::string RuleLineInSlovak(const std::string& line, const std::map<std::string, std::string>& words) {
  std::string out;
  size_t at = 0;
  for (;;) {
    const size_t open = line.find('"', at);
    const size_t close = open == std::string::npos ? open : line.find('"', open + 1);
    if (close == std::string::npos) break;
    out.append(line, at, open + 1 - at);
    const std::string text = line.substr(open + 1, close - open - 1);
    // Each alternative between bars is looked up exactly as written, inner blanks included, so the
    // table's keys must match to the letter. An empty alternative counts as blank and keeps its
    // place.
    for (size_t start = 0;;) {
      const size_t bar = text.find('|', start);
      const std::string word = text.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
      const bool blank = word.find_first_not_of(' ') == std::string::npos;
      const auto found = words.find(word);
      if (!blank && found == words.end())
        throw std::runtime_error("the phrase rules' text \"" + word + "\" has no Slovak word");
      out += blank ? word : found->second;
      if (bar == std::string::npos) break;
      out += '|';
      start = bar + 1;
    }
    out += '"';
    // Continues behind the closing quote, which would otherwise be taken as the next opening one.
    // A quote without a partner ends the loop, and the tail is copied unchanged.
    at = close + 1;
  }
  out.append(line, at, std::string::npos);
  return out;
}

// The genitive plural with a lengthened stem that a noun's paradigm
// leaves out, where the spelling dictionary takes one of its candidates;
// empty for none.
std::string LengthenedGenitivePlural(const std::string& kind, const std::string& lemma,
                                     const LexiconBuilder::Forms& forms,
                                     const std::function<bool(const std::string&)>& accepts) {
  // The caller takes the fourth character of the first form's tag for the new form, so shorter
  // tags are turned away here.
  if (kind != "noun" || forms.empty() || forms.front().second.size() < 4) return {};
  for (const auto& [form, tag] : forms)
    if (tag.starts_with("S2p")) return {};
  for (const std::string& candidate : SlovakGenitivePluralCandidates(lemma))
    if (accepts(candidate)) return candidate;
  return {};
}

}  // namespace

std::vector<std::string> ReadSubFilesFrom(const std::filesystem::path& container, int first, int count) {
  std::vector<std::string> subFiles;
  for (int index = first; index < first + count; ++index) {
    // A sub-file that does not open is taken as the container's end; it becomes an error below if
    // it was the first one asked for.
    if (OpenPackedSubFile(container.string(), static_cast<int16_t>(index)) == 0) break;
    std::string bytes;
    std::vector<char> chunk(kReadChunk);
    for (;;) {
      uint16_t copied = 0;
      if (ReadPackedData(static_cast<int32_t>(bytes.size()), kReadChunk, chunk.data(), &copied) == 0) {
        ClosePackedFile();
        throw std::runtime_error("cannot read sub-file " + std::to_string(index) + " of " + container.string() +
                                 ": " + PackedReadError());
      }
      bytes.append(chunk.data(), copied);
      // The bytes gathered so far are the next offset: a sub-file of 40000 bytes takes two reads,
      // 32768 and then 7232, and the short one ends it.
      if (copied < kReadChunk) break;
    }
    ClosePackedFile();
    subFiles.push_back(std::move(bytes));
  }
  if (subFiles.empty())
    throw std::runtime_error("cannot read sub-file " + std::to_string(first) + " of " + container.string());
  return subFiles;
}

std::string PhraseRulesInSlovak(const std::string& rulesUtf8, const std::map<std::string, std::string>& words) {
  std::istringstream in(rulesUtf8);
  std::string out;
  for (std::string line; std::getline(in, line);) {
    const size_t first = line.find_first_not_of(" \t");
    // Comment lines pass untouched, so a quoted text in them needs no entry in the table.
    const bool comment = first != std::string::npos && line.compare(first, 2, "//") == 0;
    out += comment ? line : RuleLineInSlovak(line, words);
    out += '\n';
  }
  return out;
}

SlovakLexiconReport BuildSlovakContainer(const SlovakLexiconSource& source,
                                         const std::function<bool(const std::string&)>& accepts,
                                         const std::filesystem::path& sourceContainer,
                                         const std::string& sourceRules, const std::filesystem::path& out) {
  SlovakLexiconReport report;
  MorphTableBuilder tables;
  for (const ParadigmSource& paradigm : source.paradigms) {
    LexiconBuilder::Forms endings;
    // An ending with several tags becomes one entry per tag, in the source's order.
    for (const ParadigmEnding& ending : paradigm.endings)
      for (const std::string& tag : ending.tags) endings.emplace_back(ending.ending, tag);
    tables.AddParadigm(endings);
  }
  LexiconBuilder lexicon(tables);
  lexicon.SetFormLinesNameParadigm(true);
  // Lemmas already written from the stored or invariable lists; these take precedence, and no
  // paradigm is chosen for them below.
  std::set<std::string> done;
  for (const StoredWordSource& word : source.stored) {
    lexicon.AddStored(WithLemma(word));
    done.insert(word.lemma);
  }
  // Prepositions and conjunctions: readings of their own, also of words
  // that inflect as well.
  for (const StoredWordSource& word : source.invariable) lexicon.AddStored(WithLemma(word));
  for (const StoredWordSource& word : source.invariable) done.insert(word.lemma);
  for (const auto& [lemma, kind] : source.lemmas) {
    if (done.count(lemma)) continue;
    const ParadigmChoice choice = ChooseParadigm(source.paradigms, kind, lemma, accepts);
    if (choice.paradigm == nullptr) {
      ++report.noParadigm;
      continue;
    }
    if (const std::string genitive = LengthenedGenitivePlural(kind, lemma, choice.forms, accepts);
        !genitive.empty()) {
      // Its stem is not the paradigm's: the lemma is written form by form.
      LexiconBuilder::Forms forms = choice.forms;
      // The new tag keeps the fourth character of the lemma's tag: if that is "f", the form is
      // tagged "S2pf".
      forms.emplace_back(genitive, "S2p" + forms.front().second.substr(3, 1));
      lexicon.AddStored(forms);
    } else {
      // The paradigm's first ending must be the lemma's own, since its length is cut off to get
      // the stem: "chyba" with the ending "a" gives "chyb".
      lexicon.AddInflected(lemma.substr(0, lemma.size() - choice.paradigm->endings.front().ending.size()),
                           choice.forms);
    }
    done.insert(lemma);
    ++report.inflected;
  }

  std::vector<std::string> subFiles{tables.Encode(), EncodeLexicon(lexicon.Lines()), EncodeEmptyPhraseRules()};
  std::vector<std::string> sourceSubFiles = ReadSubFilesFrom(sourceContainer, 3, 3);  // the English three only
  if (sourceSubFiles.size() < 3) throw std::runtime_error(sourceContainer.string() + " has no English phrase rules");
  // Index 2 here is sub-file 5, as the list starts at sub-file 3. The rules go in as given,
  // without conversion from text.
  sourceSubFiles[2] = sourceRules;
  std::vector<bool> isLexicon;
  // Encodes the lexicon anew at each call, because the check below changes its lines. Of the six
  // sub-files, 1 and 4 are marked as lexicons.
  auto encode = [&]() {
    subFiles[1] = EncodeLexicon(lexicon.Lines());
    std::vector<std::string> all = subFiles;
    all.insert(all.end(), sourceSubFiles.begin(), sourceSubFiles.end());
    isLexicon.assign(all.size(), false);
    for (size_t i = 1; i < all.size(); i += 3) isLexicon[i] = true;
    return EncodeMorphContainer(all, isLexicon);
  };
  // Checked by analysing every form through the reader until nothing changes.
  const std::filesystem::path work = out.string() + ".check";
  // Storing words by form changes the lexicon that the next round reads, hence the repetition, at
  // most three times; a round without changes ends it early.
  for (int round = 0; round < 3; ++round) {
    if (!WritePackedFile(work, encode())) throw std::runtime_error("cannot write " + work.string());
    if (!InitMorphology("EN", work.string(), 0)) throw std::runtime_error("the built container does not load");
    SetReverseDirection(0);
    SelectLexicon(1);
    const int changed = lexicon.StoreWhereAnalysisFails(
        [](const std::string& form, const std::string& lemma, size_t stem, size_t) {
          return FindsLemma(form, lemma, stem);
        });
    // Released before the next round writes to the same path and before the work file is removed.
    FreeMorphology();
    report.writtenByForm += changed;
    if (changed == 0) break;
  }
  std::filesystem::remove(work);
  // Encoded once more, so that words stored in the last round are in the final file too.
  if (!WritePackedFile(out, encode())) throw std::runtime_error("cannot write " + out.string());
  return report;
}
