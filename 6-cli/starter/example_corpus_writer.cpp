/*
 * Turns sentence pairs into dBase tables that can be searched by word from either language.
 * WriteExampleCorpus cuts each pair into fixed-width records and notes, for each word CorpusWords
 * finds, the number of the pair's first record. WriteSide then stores these numbers as one run per
 * word in a pool, with the start and length of the run in the word index. Tables are written one
 * after another, and the first failure ends the work with the files already written left in place.
 */
#include "6-cli/starter/example_corpus_writer.h"

#include <map>
#include <set>

#include "4-translation/engine/more_wrd.h"
#include "2-foundation/letters.h"
#include "1-platform/dbase/dbase.h"

namespace {

constexpr int kSentenceWidth = 100;
constexpr int kWordWidth = 30;
// A packed number takes three bytes, so a pool record holds whole numbers and none is split
// between two records.
constexpr int kPoolWidth = 3 * kOccurrencesPerRecord;

bool Fail(std::string* error, const std::string& what, const CODE4& code) {
  if (error != nullptr) *error = what + ": " + code.errorText;
  return false;
}

using Row = std::vector<std::pair<const char*, std::string>>;

bool WriteTable(const std::filesystem::path& path, const std::vector<FIELD4INFO>& fields, const std::vector<Row>& rows,
                std::string* error) {
  CODE4 code;
  DATA4* table = d4create(&code, path.string(), fields);
  if (table == nullptr) return Fail(error, path.string(), code);
  for (const Row& row : rows) {
    if (d4appendStart(table) != 0 || d4blank(table) != 0) break;
    for (const auto& [name, value] : row) f4assign(d4field(table, name), value);
    if (d4append(table) != 0) break;
  }
  // The result is taken before the table is closed, so it tells how the appending went. A break in
  // the loop above also lands here, which lets the table be closed on failure too.
  const bool ok = code.errorCode >= 0;
  d4close(table);
  return ok ? true : Fail(error, path.string(), code);
}

bool WriteIndex(const std::filesystem::path& path, const char* field, std::string* error) {
  CODE4 code;
  if (i4create(&code, path.string(), {{field, field}}) != 0) return Fail(error, path.string(), code);
  return true;
}

std::string Packed(long value) {
  unsigned char bytes[3] = {0, 0, 0};
  WritePackedNumber(value, bytes);
  // The length is given because a packed number may contain a zero byte, which would end a C
  // string early.
  return std::string(reinterpret_cast<const char*>(bytes), 3);
}

// One side: the word index and its occurrence pool.
bool WriteSide(const std::filesystem::path& index, const std::filesystem::path& pool,
               const std::map<std::string, std::vector<long>>& words, std::string* error) {
  std::vector<Row> indexRows;
  std::string entries;
  // Positions in the pool count from 1. If "a" occurs in records 2 and 5 and "b" in 3, "a" gets OD
  // 1 and POCET 2, and "b" gets OD 3 and POCET 1.
  long next = 1;
  for (const auto& [word, sentences] : words) {
    indexRows.push_back({{"SLOVO", word}, {"OD", Packed(next)}, {"POCET", Packed(static_cast<long>(sentences.size()))}});
    for (long s : sentences) entries += Packed(s);
    next += static_cast<long>(sentences.size());
  }
  std::vector<Row> poolRows;
  // Runs follow each other without padding, so a word's run may begin in the middle of a pool
  // record and go on into the next.
  for (std::size_t at = 0; at < entries.size(); at += kPoolWidth) poolRows.push_back({{"VETA", entries.substr(at, kPoolWidth)}});
  const std::vector<FIELD4INFO> wordFields = {{"SLOVO", 'C', kWordWidth, 0}, {"OD", 'C', 3, 0}, {"POCET", 'C', 3, 0}};
  std::filesystem::path cdx = index;
  cdx.replace_extension(".CDX");
  return WriteTable(index, wordFields, indexRows, error) && WriteIndex(cdx, "SLOVO", error) &&
         WriteTable(pool, {{"VETA", 'C', kPoolWidth, 0}}, poolRows, error);
}

}  // namespace

std::vector<std::string> CorpusWords(const std::string& sentence) {
  std::vector<std::string> out;
  std::string word;
  // The added blank closes a word that ends the sentence. A hyphen separates words, so
  // "well-known" gives two.
  for (char c : sentence + ' ') {
    const unsigned char u = static_cast<unsigned char>(c);
    if (IsLangWordChar(0, u, false) && c != '-') {
      word += c;
    } else if (!word.empty()) {
      // Cut to the width of SLOVO, so that words alike in their first 30 bytes share one index row
      // instead of making two equal keys.
      if (word.size() > static_cast<std::size_t>(kWordWidth)) word.resize(kWordWidth);
      out.push_back(word);
      word.clear();
    }
  }
  return out;
}

bool WriteExampleCorpus(const std::filesystem::path& folder, const std::string& code,
                        const std::vector<ExamplePair>& pairs, const std::vector<CorpusForm>& forms,
                        const std::vector<CorpusSynonym>& synonyms, std::string* error) {
  std::vector<Row> sentenceRows;
  std::map<std::string, std::vector<long>> foreignWords;
  std::map<std::string, std::vector<long>> czechWords;
  for (const ExamplePair& pair : pairs) {
    // Each pair starts a record of its own, so its number is that record.
    const long number = static_cast<long>(sentenceRows.size()) + 1;
    // The two marks end the foreign and the Czech text, and they make even an empty pair take one
    // record. Texts of 60 bytes each give 122 bytes and two records, so a pair numbered 1 is
    // followed by number 3.
    const std::string text = pair.foreign + '\x01' + pair.czech + '\x02';
    for (std::size_t at = 0; at < text.size(); at += kSentenceWidth) {
      sentenceRows.push_back({{"VETA", text.substr(at, kSentenceWidth)}, {"BARVA", pair.marked ? "1" : ""}});
    }
    auto add = [&](std::map<std::string, std::vector<long>>& words, const std::string& sentence) {
      std::set<std::string> seen;
      for (const std::string& w : CorpusWords(sentence)) {
        // A word repeated within a sentence is noted once, so POCET counts sentences. Pairs are
        // taken in order, which keeps each word's numbers ascending.
        if (seen.insert(w).second) words[w].push_back(number);
      }
    };
    add(foreignWords, pair.foreign);
    add(czechWords, pair.czech);
  }
  const std::filesystem::path f = folder;
  if (!WriteTable(f / (code + "TCX70.DBF"), {{"VETA", 'C', kSentenceWidth, 0}, {"BARVA", 'C', 1, 0}}, sentenceRows,
                  error) ||
      !WriteSide(f / ("CS" + code + "TCX.DBF"), f / ("CS" + code + "TCX2.DBF"), czechWords, error) ||
      !WriteSide(f / (code + "CSTCX.DBF"), f / (code + "CSTCX2.DBF"), foreignWords, error)) {
    return false;
  }
  // With no forms these files are left untouched, and one from an earlier run stays. The table has
  // two index files, for lookup by inflected form and by base form.
  if (!forms.empty()) {
    std::vector<Row> rows;
    for (const CorpusForm& form : forms) rows.push_back({{"ORIG", form.orig}, {"TRANSL", form.transl}});
    if (!WriteTable(f / "COR4EN.DBF", {{"ORIG", 'C', kWordWidth, 0}, {"TRANSL", 'C', 40, 0}}, rows, error) ||
        !WriteIndex(f / "COR4EN.CDX", "ORIG", error) || !WriteIndex(f / "COR4EN2.CDX", "TRANSL", error)) {
      return false;
    }
  }
  if (!synonyms.empty()) {
    std::vector<Row> rows;
    for (const CorpusSynonym& s : synonyms) rows.push_back({{"SLOVO", s.word}, {"CISLO", s.group}});
    if (!WriteTable(f / "SYNON.DBF", {{"SLOVO", 'C', kWordWidth, 0}, {"CISLO", 'C', 6, 0}}, rows, error) ||
        !WriteIndex(f / "SYNON1.CDX", "SLOVO", error) || !WriteIndex(f / "SYNON2.CDX", "CISLO", error)) {
      return false;
    }
  }
  return true;
}
