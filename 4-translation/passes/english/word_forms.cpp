/*
 * Builds English inflected forms from a base form and recognises past forms, trying the tables of
 * irregular verbs before the spelling rules. Lookups and letter tests run on a lower-cased copy,
 * while results are cut from the text as written, so that its case carries over. The participle
 * falls back on the simple past, and the past test takes its word list from the same table of
 * pasts. The two tables of pairs are searched by halving, so a new verb must go in at its sorted
 * place or lookups can miss entries.
 */
#include "4-translation/passes/english/word_forms.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "2-foundation/letters.h"

namespace {

// Base form and simple past of the irregular verbs, sorted by base form.
constexpr std::pair<std::string_view, std::string_view> kIrregularPast[] = {
    {"arise", "arose"},   {"be", "was"},          {"bear", "bore"},       {"beat", "beat"},
    {"become", "became"}, {"begin", "began"},     {"bend", "bent"},       {"bet", "bet"},
    {"bind", "bound"},    {"bite", "bit"},        {"bleed", "bled"},      {"blow", "blew"},
    {"break", "broke"},   {"breed", "bred"},      {"bring", "brought"},   {"build", "built"},
    {"burn", "burnt"},    {"burst", "burst"},     {"buy", "bought"},      {"catch", "caught"},
    {"choose", "chose"},  {"cling", "clung"},     {"come", "came"},       {"cost", "cost"},
    {"creep", "crept"},   {"cut", "cut"},         {"deal", "dealt"},      {"dig", "dug"},
    {"do", "did"},        {"draw", "drew"},       {"dream", "dreamt"},    {"drink", "drank"},
    {"drive", "drove"},   {"eat", "ate"},         {"fall", "fell"},       {"feed", "fed"},
    {"feel", "felt"},     {"fight", "fought"},    {"find", "found"},      {"flee", "fled"},
    {"fling", "flung"},   {"fly", "flew"},        {"forbid", "forbade"},  {"forget", "forgot"},
    {"forgive", "forgave"}, {"freeze", "froze"},  {"get", "got"},         {"give", "gave"},
    {"go", "went"},       {"grind", "ground"},    {"grow", "grew"},       {"hang", "hung"},
    {"have", "had"},      {"hear", "heard"},      {"hide", "hid"},        {"hit", "hit"},
    {"hold", "held"},     {"hurt", "hurt"},       {"keep", "kept"},       {"kneel", "knelt"},
    {"know", "knew"},     {"lay", "laid"},        {"lead", "led"},        {"lean", "leant"},
    {"leap", "leapt"},    {"learn", "learnt"},    {"leave", "left"},      {"lend", "lent"},
    {"let", "let"},       {"lie", "lay"},         {"light", "lit"},       {"lose", "lost"},
    {"make", "made"},     {"mean", "meant"},      {"meet", "met"},        {"pay", "paid"},
    {"put", "put"},       {"quit", "quit"},       {"read", "read"},       {"ride", "rode"},
    {"ring", "rang"},     {"rise", "rose"},       {"run", "ran"},         {"say", "said"},
    {"see", "saw"},       {"seek", "sought"},     {"sell", "sold"},       {"send", "sent"},
    {"set", "set"},       {"shake", "shook"},     {"shine", "shone"},     {"shoot", "shot"},
    {"show", "showed"},   {"shrink", "shrank"},   {"shut", "shut"},       {"sing", "sang"},
    {"sink", "sank"},     {"sit", "sat"},         {"sleep", "slept"},     {"slide", "slid"},
    {"speak", "spoke"},   {"spend", "spent"},     {"spin", "spun"},       {"split", "split"},
    {"spread", "spread"}, {"spring", "sprang"},   {"stand", "stood"},     {"steal", "stole"},
    {"stick", "stuck"},   {"sting", "stung"},     {"strike", "struck"},   {"swear", "swore"},
    {"sweep", "swept"},   {"swim", "swam"},       {"swing", "swung"},     {"take", "took"},
    {"teach", "taught"},  {"tear", "tore"},       {"tell", "told"},       {"think", "thought"},
    {"throw", "threw"},   {"understand", "understood"}, {"wake", "woke"}, {"wear", "wore"},
    {"weep", "wept"},     {"win", "won"},         {"wind", "wound"},      {"write", "wrote"},
};

// Verbs whose base form ends in -ed: their text is not a past.
constexpr std::string_view kBasesEndingInEd[] = {"bed",   "bleed",   "breed",   "embed", "exceed", "feed",
                                                 "heed",  "need",    "proceed", "seed",  "shed",   "shred",
                                                 "speed", "succeed", "wed",     "weed"};

// Base form and past participle of the irregular verbs whose participle
// is not their simple past, sorted by base form.
constexpr std::pair<std::string_view, std::string_view> kIrregularParticiple[] = {
    {"arise", "arisen"},   {"be", "been"},         {"bear", "borne"},      {"beat", "beaten"},
    {"become", "become"},  {"begin", "begun"},     {"bite", "bitten"},     {"blow", "blown"},
    {"break", "broken"},   {"choose", "chosen"},   {"come", "come"},       {"do", "done"},
    {"draw", "drawn"},     {"drink", "drunk"},     {"drive", "driven"},    {"eat", "eaten"},
    {"fall", "fallen"},    {"fly", "flown"},       {"forbid", "forbidden"}, {"forget", "forgotten"},
    {"forgive", "forgiven"}, {"freeze", "frozen"}, {"get", "got"},         {"give", "given"},
    {"go", "gone"},        {"grow", "grown"},      {"hide", "hidden"},     {"know", "known"},
    {"lie", "lain"},       {"ride", "ridden"},     {"ring", "rung"},       {"rise", "risen"},
    {"run", "run"},        {"see", "seen"},        {"shake", "shaken"},    {"show", "shown"},
    {"shrink", "shrunk"},  {"sing", "sung"},       {"sink", "sunk"},       {"speak", "spoken"},
    {"spring", "sprung"},  {"steal", "stolen"},    {"swear", "sworn"},     {"swim", "swum"},
    {"take", "taken"},     {"tear", "torn"},       {"throw", "thrown"},    {"wake", "woken"},
    {"wear", "worn"},      {"write", "written"},
};

// Prefixes that leave a verb's forms as its stem's ("rewrite", "undo").
constexpr std::string_view kVerbPrefixes[] = {"re", "un", "over", "under", "with", "mis", "fore", "out", "up"};

std::string LowerEnglishWord(const std::string& text) {
  std::string lower = text;
  MakeLowerCase(lower);
  return lower;
}

// Expects a lower-case letter; "y" counts as a consonant, which the -y rules below rely on.
bool Vowel(char c) { return std::string_view("aeiou").find(c) != std::string_view::npos; }

// The size test comes first because the subtraction would wrap around when the ending is longer
// than the text.
bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The written case of the base carried over to an ending: an all-capital
// word takes a capital ending.
std::string Ending(const std::string& base, std::string_view ending) {
  std::string out(ending);
  // The last letter decides: "STOP" takes "ED", "Stop" takes "ed". A one-letter base says nothing
  // about the rest of the word, so its ending stays small.
  if (base.size() > 1 && LowerEnglishWord(base) != base &&
      IsUpperLetter(static_cast<unsigned char>(base.back()), 0)) {
    for (char& c : out) c = static_cast<char>(ToUpperLetter(static_cast<unsigned char>(c), 0));
  }
  return out;
}

// One syllable ending consonant-vowel-consonant (not w, x or y): the last
// consonant doubles ("stop" - "stopped").
bool DoublesLastConsonant(const std::string& w) {
  if (w.size() < 3) return false;
  const char last = w.back(), mid = w[w.size() - 2], before = w[w.size() - 3];
  // The letter before the vowel must be a consonant: "look" has "oo" before its "k" and keeps a
  // single one.
  if (Vowel(last) || std::string_view("wxy").find(last) != std::string_view::npos || !Vowel(mid) || Vowel(before))
    return false;
  // Each run of neighbouring vowels counts as one syllable. "stop" has one run and doubles; "open"
  // has two, so it becomes "opened" with a single "n".
  int groups = 0;
  for (size_t k = 0; k < w.size(); ++k)
    if (Vowel(w[k]) && (k == 0 || !Vowel(w[k - 1]))) ++groups;
  return groups == 1;
}

// Serves both the third person and the plural; `verb` switches on the rules that nouns don't
// share: "have", "be" and the -es after -o.
std::string SAddition(const std::string& base, bool verb) {
  const std::string w = LowerEnglishWord(base);
  if (w.empty()) return {};
  // Keeps the first two letters as written and drops "ve": "Have" gives "Has".
  if (verb && w == "have") return base.substr(0, 2) + Ending(base, "s");
  if (verb && w == "be") return Ending(base, "is");
  // Tested before the -y and -o rules; these endings need the extra syllable, as in "pass" -
  // "passes" and "watch" - "watches".
  if (EndsWith(w, "s") || EndsWith(w, "x") || EndsWith(w, "z") || EndsWith(w, "ch") || EndsWith(w, "sh"))
    return base + Ending(base, "es");
  // Only a "y" after a consonant changes: "copy" gives "copies", while "play" falls through to a
  // plain "s".
  if (w.size() > 1 && w.back() == 'y' && !Vowel(w[w.size() - 2]))
    return base.substr(0, base.size() - 1) + Ending(base, "ies");
  // "go" gives "goes" as a verb; a noun such as "photo" gets the plain "s" of the last line.
  if (verb && w.size() > 1 && w.back() == 'o' && !Vowel(w[w.size() - 2])) return base + Ending(base, "es");
  return base + Ending(base, "s");
}

}  // namespace

std::string EnglishThirdPerson(const std::string& base) { return SAddition(base, true); }

std::string EnglishPlural(const std::string& base) { return SAddition(base, false); }

std::string EnglishPast(const std::string& base) {
  const std::string w = LowerEnglishWord(base);
  if (w.empty()) return {};
  const auto* end = std::end(kIrregularPast);
  // The search finds the first entry not less than the key, which may be a different verb or the
  // table's end, so both are checked before the entry is used.
  const auto* at = std::lower_bound(std::begin(kIrregularPast), end, w,
                                    [](const auto& entry, const std::string& key) { return entry.first < key; });
  if (at != end && at->first == w) {
    // The table's text replaces the whole word, so the capital has to be put back by hand: "Go"
    // gives "Went".
    std::string past(at->second);
    if (IsUpperLetter(static_cast<unsigned char>(base[0]), 0))
      past[0] = static_cast<char>(ToUpperLetter(static_cast<unsigned char>(past[0]), 0));
    return past;
  }
  // The base already supplies the "e": "use" gives "used".
  if (w.back() == 'e') return base + Ending(base, "d");
  // "copy" gives "copied", but "play" keeps its "y" and reaches the last line as "played".
  if (w.size() > 1 && w.back() == 'y' && !Vowel(w[w.size() - 2]))
    return base.substr(0, base.size() - 1) + Ending(base, "ied");
  // The doubled letter is taken from the base, not from the lower-cased copy, so "STOP" gives
  // "STOPPED".
  if (DoublesLastConsonant(w)) return base + std::string(1, base.back()) + Ending(base, "ed");
  return base + Ending(base, "ed");
}

std::string EnglishPastParticiple(const std::string& base) {
  const std::string w = LowerEnglishWord(base);
  if (w.empty()) return {};
  // Returns a pointer into the constant table, valid for the whole run, or null when the verb
  // isn't listed.
  const auto find = [](std::string_view key) -> const std::pair<std::string_view, std::string_view>* {
    const auto* end = std::end(kIrregularParticiple);
    const auto* at = std::lower_bound(std::begin(kIrregularParticiple), end, key,
                                      [](const auto& entry, std::string_view k) { return entry.first < k; });
    return at != end && at->first == key ? at : nullptr;
  };
  const auto* found = find(w);
  size_t prefix = 0;
  // Runs only when the whole word isn't listed, so "forget" is never taken apart, and stops at the
  // first prefix whose stem is listed.
  for (size_t k = 0; found == nullptr && k < std::size(kVerbPrefixes); ++k) {
    const std::string_view p = kVerbPrefixes[k];
    // At least two letters must remain after the prefix: "redo" leaves "do" and gives "redone".
    if (w.size() > p.size() + 1 && std::string_view(w).substr(0, p.size()) == p) {
      found = find(std::string_view(w).substr(p.size()));
      if (found != nullptr) prefix = p.size();
    }
  }
  if (found == nullptr) {
    // A prefixed irregular verb's simple past is its stem's ("rebuild").
    for (const std::string_view p : kVerbPrefixes) {
      // The table of participles omits verbs whose participle equals their past, so these stems
      // are still unresolved here.
      if (w.size() <= p.size() + 1 || std::string_view(w).substr(0, p.size()) != p) continue;
      const std::string stem = base.substr(p.size());
      const std::string past = EnglishPast(stem);
      // A past built by the spelling rules ends in -ed and is passed over, so the next prefix gets
      // its turn. "understand" first loses "un", and "derstand" yields "derstanded", which is
      // skipped; then "under" leaves "stand", and "stood" gives "understood".
      if (!past.empty() && !EndsWith(LowerEnglishWord(past), "ed")) return base.substr(0, p.size()) + past;
    }
    // Reached by regular verbs and by irregular ones with equal past and participle: "open" gives
    // "opened", "keep" gives "kept".
    return EnglishPast(base);
  }
  // The prefix is copied from the base as written; its length is 0 when the whole word was found.
  // "rewrite" joins "re" and "written".
  std::string participle = base.substr(0, prefix) + std::string(found->second);
  if (IsUpperLetter(static_cast<unsigned char>(base[0]), 0))
    participle[0] = static_cast<char>(ToUpperLetter(static_cast<unsigned char>(participle[0]), 0));
  return participle;
}

std::string FrenchPlural(const std::string& word) {
  const std::string w = LowerEnglishWord(word);
  if (w.empty()) return {};
  // The result here is empty rather than the unchanged word, so a caller must not take it for a
  // plural.
  if (EndsWith(w, "s") || EndsWith(w, "x") || EndsWith(w, "z")) return {};
  return word + "s";
}

namespace {

// The irregular past forms that are not their base form too, sorted: the
// auxiliary pass asks for every word of a sentence.
const std::vector<std::string_view>& PastFormsUnlikeBase() {
  // Built once, on the first call. The views point at the table's string literals, so they stay
  // valid without copies.
  static const std::vector<std::string_view> forms = [] {
    std::vector<std::string_view> list;
    // Drops verbs such as "cut" and "read", whose text alone can't show a past.
    for (const auto& [base, past] : kIrregularPast)
      if (past != base) list.push_back(past);
    // The source table is ordered by base form, which leaves the pasts unordered ("arose", "was",
    // "bore"); the binary search needs them sorted by themselves.
    std::sort(list.begin(), list.end());
    return list;
  }();
  return forms;
}

}  // namespace

int IsEnglishPastWord(const std::string& word) {
  const std::string w = LowerEnglishWord(word);
  // Any word of the text ending in -ed, but not a verb whose base form ends
  // so ("need", "succeed").
  for (size_t start = 0; start < w.size();) {
    size_t stop = w.find(' ', start);
    // The last word has no blank behind it; its end is the end of the text, and the step past it
    // then ends the loop.
    if (stop == std::string::npos) stop = w.size();
    const std::string_view part = std::string_view(w).substr(start, stop - start);
    // Two blanks in a row give an empty part, which the size test keeps away from the substr. In
    // "need started", "need" is skipped as a base form and "started" answers 1.
    if (part.size() > 1 && part.substr(part.size() - 2) == "ed" &&
        std::find(std::begin(kBasesEndingInEd), std::end(kBasesEndingInEd), part) ==
            std::end(kBasesEndingInEd))
      return 1;
    start = stop + 1;
  }
  const std::vector<std::string_view>& forms = PastFormsUnlikeBase();
  // The irregular forms are compared with the whole text, not word by word: "went" matches, "went
  // out" doesn't.
  return std::binary_search(forms.begin(), forms.end(), std::string_view(w)) ? 1 : 0;
}
