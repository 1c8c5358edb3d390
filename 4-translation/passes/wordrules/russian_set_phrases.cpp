#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "2-foundation/code_page.h"
#include "2-foundation/letters.h"
#include "4-translation/passes/lookup/language_guard.h"
#include "4-translation/passes/wordrules/word_rules.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

// Russian expressions of several words whose words, taken one by one, give
// no Czech a reader follows; each is said in Czech as a whole. Only those
// that govern no case of the word after them: that case would need their
// own rule. (UTF-8 here, turned into the code pages once.)
struct RussianSetPhraseText {
  const char* russian;
  const char* czech;
};
constexpr RussianSetPhraseText kRussianSetPhraseTexts[] = {
    {"по умолчанию", "ve výchozím nastavení"},
    {"потому что", "protože"},
    {"так что", "takže"},
    {"то есть", "to jest"},
    {"по крайней мере", "alespoň"},
    {"на самом деле", "ve skutečnosti"},
    {"тем не менее", "nicméně"},
    {"кроме того", "kromě toho"},
    {"до сих пор", "dosud"},
    {"в конце концов", "nakonec"},
    {"прежде всего", "především"},
    {"в первую очередь", "především"},
    {"в любом случае", "v každém případě"},
    {"во всяком случае", "v každém případě"},
    {"как правило", "zpravidla"},
    {"по возможности", "pokud možno"},
    {"в настоящее время", "v současné době"},
    {"в данный момент", "v tuto chvíli"},
    {"на данный момент", "v tuto chvíli"},
    {"с тех пор", "od té doby"},
    {"в то время как", "zatímco"},
    {"как будто", "jako by"},
    {"всё равно", "stejně"},
    {"все равно", "stejně"},
    {"так как", "protože"},
    {"как минимум", "nejméně"},
    {"как максимум", "nejvýše"},
    {"к сожалению", "bohužel"},
    {"к счастью", "naštěstí"},
    {"при этом", "přitom"},
    {"всё ещё", "stále"},
    {"все ещё", "stále"},
    {"все еще", "stále"},
    {"в противном случае", "jinak"},
    {"таким образом", "tímto způsobem"},
    {"ещё раз", "ještě jednou"},
    {"еще раз", "ještě jednou"},
    {"а также", "a také"},
    {"как раз", "právě"},
    {"пока что", "zatím"},
    {"на всякий случай", "pro jistotu"},
    {"тем самым", "tím"},
    {"тем временем", "mezitím"},
    {"как обычно", "jako obvykle"},
    {"в то же время", "zároveň"},
    {"более того", "navíc"},
    {"по сути", "v podstatě"},
    {"время от времени", "čas od času"},
    {"как можно скорее", "co nejdříve"},
    {"ни в коем случае", "v žádném případě"},
    {"с одной стороны", "na jedné straně"},
    {"с другой стороны", "na druhé straně"},
    // A database is one Czech word in each of its cases.
    {"база данных", "databáze"},
    {"базы данных", "databáze"},
    {"базе данных", "databázi"},
    {"базу данных", "databázi"},
    {"базой данных", "databází"},
    {"баз данных", "databází"},
    {"базах данных", "databázích"},
    {"базами данных", "databázemi"},
    // Passing authentication is authenticating oneself.
    {"пройти аутентификацию", "ověřit se"},
    {"пройдите аутентификацию", "ověřte se"},
    {"пройти проверку подлинности", "ověřit se"},
    {"пройдите проверку подлинности", "ověřte se"},
    // What the reader must do, said to them in the dative: Czech says it
    // with the verb ("Вам нужно указать файл": "Musíte uvést soubor").
    {"вам нужно", "musíte"},
    {"вам необходимо", "musíte"},
    {"вам надо", "musíte"},
    {"вам следует", "měli byste"},
    {"вам придётся", "budete muset"},
    {"вам придется", "budete muset"},
    {"имейте в виду", "mějte na paměti"},
    {"иметь в виду", "mít na paměti"},
    // Before an infinitive: what fails now ("Не удаётся открыть файл":
    // "Nedaří se otevřít soubor").
    {"не удаётся", "nedaří se"},
    {"не удается", "nedaří se"},
};

struct RussianSetPhrase {
  std::vector<std::string> words;  // code page 1251, lower case
  std::string czech;               // code page 1250
};

const std::vector<RussianSetPhrase>& RussianSetPhrases() {
  static const std::vector<RussianSetPhrase> phrases = [] {
    std::vector<RussianSetPhrase> made;
    for (const RussianSetPhraseText& text : kRussianSetPhraseTexts) {
      RussianSetPhrase phrase;
      const std::string russian = Utf8ToCodePage(text.russian, "CP1251");
      for (size_t start = 0; start < russian.size();) {
        const size_t blank = std::min(russian.find(' ', start), russian.size());
        phrase.words.push_back(russian.substr(start, blank - start));
        start = blank + 1;
      }
      phrase.czech = Utf8ToCodePage(text.czech, "CP1250");
      made.push_back(std::move(phrase));
    }
    return made;
  }();
  return phrases;
}

std::string LowerRussianSetWord(std::string word) {
  for (char& c : word) c = static_cast<char>(ToLowerLetter(static_cast<unsigned char>(c), 1));
  return word;
}

// Whether the phrases ending at `last` say `phrase`, none of them settled
// by an earlier rule.
bool EndsWithRussianSetPhrase(const CPhraseArray& phrases, int last, const RussianSetPhrase& phrase) {
  const int count = static_cast<int>(phrase.words.size());
  if (last + 1 < count) return false;
  for (int k = 0; k < count; ++k) {
    const CPhrase& word = phrases.GetAt(last - count + 1 + k);
    if (word.fixed != 0 || LowerRussianSetWord(word.codes[0]) != phrase.words[k]) return false;
  }
  return true;
}

}  // namespace

// The expression is judged at its last word, when all its words are looked
// up: the last says the Czech, the ones before it stay silent.
void ApplyRussianSetPhrases(WordRuleState& state) {
  CPhraseArray& phrases = state.phrases;
  const int i = state.i;
  if (IsReverseDirection() || !IsSourceLanguage("RU")) return;
  for (const RussianSetPhrase& phrase : RussianSetPhrases()) {
    if (!EndsWithRussianSetPhrase(phrases, i, phrase)) continue;
    const int first = i - static_cast<int>(phrase.words.size()) + 1;
    for (int k = first; k < i; ++k) {
      phrases.GetAt(k).SettleOn(" ", 21000, " ");
      phrases.GetAt(k).untranslated = 0;
    }
    CPhrase& last = phrases.GetAt(i);
    last.SettleOn(phrase.czech, 21000, " ");
    last.untranslated = 0;
    return;
  }
}
