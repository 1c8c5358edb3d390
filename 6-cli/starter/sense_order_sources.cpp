/*
 * Loads the data behind the choice of English-Czech senses. One function fills a SenseOrder from
 * three text files and a Czech-English dictionary; the other parses the English-Czech dictionary
 * and takes that finished order to arrange what it kept.
 */
#include "6-cli/starter/sense_order_sources.h"

#include <string_view>

#include "6-cli/starter/dictd_reader.h"
#include "6-cli/starter/freedict_sense.h"
#include "6-cli/starter/source_files.h"

SenseOrder ReadSenseOrder(const std::filesystem::path& dataDir, const std::string& backDictd) {
  SenseOrder order;
  order.AddFrequencies(ReadText(dataDir / "dict" / "cs_frequency.txt"));
  order.AddFirstSenses(ReadText(dataDir / "dict" / "en_first_senses.txt"));
  order.AddCzechFirstMeanings(ReadText(dataDir / "dict" / "cs_first_meanings.txt"));
  for (const DictdEntry& article : ReadDictd(backDictd + ".index", backDictd + ".dict.dz")) {
    // An article's first line is the Czech headword and the rest its English lines; one without a
    // line break has no English to link back.
    const size_t newline = article.text.find('\n');
    if (newline == std::string::npos) continue;
    order.AddBackLinks(std::string_view(article.text).substr(0, newline),
                       std::string_view(article.text).substr(newline + 1));
  }
  return order;
}

EnglishCzechSenses ReadEnglishCzechSenses(const std::string& dictd, const SenseOrder& order) {
  EnglishCzechSenses senses;
  for (const DictdEntry& article : ReadDictd(dictd + ".index", dictd + ".dict.dz")) {
    FreeDictSense sense;
    if (ParseFreeDictSense(article.text, sense) && !sense.coarse)
      senses.Add(sense.headword, sense.translation, ClassLettersForSense(sense));
  }
  // Ordering waits until the loop has added the senses of all articles.
  senses.Order(order);
  return senses;
}
