/*
 * Builds Czech cognates by rewriting Romance words: the first fitting ending in a table splits off
 * the stem, the stem is spelt letter by letter with its alternatives, and each spelling is joined
 * with each Czech ending. RomanceCognates runs this over two word lists and lets the callback
 * accept the first candidate it knows, so the order of table rows and of spellings is the order of
 * preference. The rewriting works on UTF-32, one element to a letter, while the verb tables at the
 * end cut UTF-8 bytes.
 */
#include "6-cli/starter/romance_cognates.h"

#include <set>
#include <string_view>
#include <utility>

namespace {

// Small letters only: a-z and the Latin-1 small letters with accents.
bool IsSmallWord(const std::u32string& word) {
  for (const char32_t c : word)
    if (!((c >= U'a' && c <= U'z') || (c >= U'à' && c <= U'ÿ' && c != U'÷'))) return false;
  // An empty word is refused, which lets RomanceCognateCandidates call word.back() later.
  return !word.empty();
}

bool IsRomanceVowel(char32_t c) {
  static constexpr std::u32string_view kVowels = U"aeiouyáàâäéèêëíìîïóòôöúùûü";
  return kVowels.find(c) != std::u32string_view::npos;
}

// Before these letters c is soft and the u of "gu" is silent; Letter asks for both reasons.
bool IsFront(char32_t c) {
  static constexpr std::u32string_view kFront = U"eiyéèêëíìîï";
  return kFront.find(c) != std::u32string_view::npos;
}

// One rewriting rule: `source` is cut off and each of `czech` is put in its place, the likelier
// first.
struct Ending {
  std::u32string_view source;
  std::vector<const char*> czech;
};

// Per language and class, the longer ending before the shorter: the first
// that fits decides. An empty or one-vowel ending is the plain word.
const std::vector<Ending>& RomanceEndings(RomanceLanguage language, char wordClass) {
  // The tables are built on the first call and handed out by reference. "energía" meets the row
  // "ía" and gives "energie"; with the row "a" placed higher it would give "energia". Rows of one
  // letter or none occur in the noun tables alone, at their end.
  static const std::vector<Ending> spanishNouns = {
      {U"ción", {"ce"}},     {U"sión", {"ze", "se"}}, {U"xión", {"xe"}},     {U"idad", {"ita"}},
      {U"ismo", {"ismus"}},  {U"ista", {"ista"}},     {U"logía", {"logie"}}, {U"grafía", {"grafie"}},
      {U"ía", {"ie"}},       {U"ia", {"ie"}},         {U"ura", {"ura"}},     {U"ema", {"ém"}},
      {U"ama", {"am"}},      {U"ica", {"ika"}},       {U"aje", {"áž"}},      {U"ento", {"ent"}},
      {U"ente", {"ent", "enta"}}, {U"ante", {"ant"}}, {U"o", {""}},          {U"a", {"a"}},
      {U"e", {""}},          {U"", {"", "a"}}};
  static const std::vector<Ending> spanishAdjectives = {
      {U"ístico", {"istický"}}, {U"ico", {"ický"}},   {U"ario", {"ární"}}, {U"al", {"ální"}},
      {U"ar", {"ární"}},        {U"ivo", {"ivní"}},   {U"ido", {"idní"}},  {U"ente", {"entní"}},
      {U"ante", {"antní"}},     {U"oso", {"ózní"}},   {U"ble", {"bilní"}}};
  // "organizar" matches "izar" and gives just "organizovat"; by the row "ar" its z would belong to
  // the stem and be tried as "c" too.
  static const std::vector<Ending> spanishVerbs = {
      {U"izar", {"izovat"}}, {U"ificar", {"ifikovat"}}, {U"ar", {"ovat"}}, {U"ir", {"ovat"}}};
  static const std::vector<Ending> frenchNouns = {
      {U"tion", {"ce"}},     {U"sion", {"ze", "se"}}, {U"xion", {"xe"}},      {U"ité", {"ita"}},
      {U"isme", {"ismus"}},  {U"iste", {"ista"}},     {U"logie", {"logie"}},  {U"graphie", {"grafie"}},
      {U"ie", {"ie"}},       {U"ure", {"ura"}},       {U"ème", {"ém"}},       {U"amme", {"am"}},
      {U"ique", {"ika"}},    {U"eur", {"or"}},        {U"age", {"áž"}},       {U"ent", {"ent"}},
      {U"ant", {"ant"}},     {U"e", {"", "a", "e"}},  {U"", {"", "a"}}};
  static const std::vector<Ending> frenchAdjectives = {
      {U"ique", {"ický"}}, {U"uel", {"uální"}},  {U"iel", {"iální"}}, {U"al", {"ální"}},
      {U"aire", {"ární"}}, {U"if", {"ivní"}},    {U"ide", {"idní"}},  {U"ent", {"entní"}},
      {U"ant", {"antní"}}, {U"eux", {"ózní"}},   {U"ible", {"ibilní"}}};
  static const std::vector<Ending> frenchVerbs = {{U"iser", {"izovat"}}, {U"ifier", {"ifikovat"}}, {U"er", {"ovat"}}};
  static const std::vector<Ending> italianNouns = {
      {U"zione", {"ce"}},    {U"sione", {"ze", "se"}}, {U"ità", {"ita"}},      {U"ismo", {"ismus"}},
      {U"ista", {"ista"}},   {U"logia", {"logie"}},    {U"grafia", {"grafie"}}, {U"ia", {"ie"}},
      {U"ura", {"ura"}},     {U"ema", {"ém"}},         {U"amma", {"am"}},      {U"ica", {"ika"}},
      {U"ore", {"or"}},      {U"aggio", {"áž"}},       {U"ento", {"ent"}},     {U"ente", {"ent", "enta"}},
      {U"ante", {"ant"}},    {U"o", {""}},             {U"a", {"a"}},          {U"e", {""}},
      {U"", {""}}};
  static const std::vector<Ending> italianAdjectives = {
      {U"ico", {"ický"}},  {U"ario", {"ární"}}, {U"ale", {"ální"}},   {U"are", {"ární"}},
      {U"ivo", {"ivní"}},  {U"ido", {"idní"}},  {U"ente", {"entní"}}, {U"ante", {"antní"}},
      {U"oso", {"ózní"}},  {U"ibile", {"ibilní"}}};
  static const std::vector<Ending> italianVerbs = {
      {U"izzare", {"izovat"}}, {U"ificare", {"ifikovat"}}, {U"are", {"ovat"}}, {U"ire", {"ovat"}}};
  // An unlisted class gets an empty table, so the callers' loops simply do nothing.
  static const std::vector<Ending> none;
  const bool french = language == RomanceLanguage::kFrench, spanish = language == RomanceLanguage::kSpanish;
  switch (wordClass) {
    case 'A': return french ? frenchNouns : spanish ? spanishNouns : italianNouns;
    case 'B': return french ? frenchAdjectives : spanish ? spanishAdjectives : italianAdjectives;
    case 'C': return french ? frenchVerbs : spanish ? spanishVerbs : italianVerbs;
    default: return none;
  }
}

// The Czech spellings of a letter at `i` of `word` (the likelier first) and
// how many letters they stand for.
std::pair<std::vector<std::string>, size_t> Letter(RomanceLanguage language, const std::u32string& word, size_t i) {
  const char32_t c = word[i];
  // Zero stands for the end of the word. It is in neither vowel set, so the tests on `next` and
  // `after` need no length check.
  const char32_t next = i + 1 < word.size() ? word[i + 1] : 0;
  const char32_t after = i + 2 < word.size() ? word[i + 2] : 0;
  // A doubled consonant is written once ("programma", "collezione"); "cc"
  // before a front vowel is "kc" ("acción" "akce").
  if (i > 0 && c == word[i - 1] && !IsRomanceVowel(c) && !(c == U'c' && IsFront(next))) return {{""}, 1};
  switch (c) {
    case U'á': return {{"a", "á"}, 1};
    case U'é': return {{"e", "é"}, 1};
    case U'í': return {{"i", "í", "y", "ý"}, 1};
    case U'ó': return {{"o", "ó"}, 1};
    case U'ú': return {{"u", "ú"}, 1};
    case U'à': case U'â': case U'ä': return {{"a"}, 1};
    case U'è': case U'ê': case U'ë': return {{"e"}, 1};
    case U'ì': case U'î': case U'ï': return {{"i", "y"}, 1};
    case U'ò': case U'ô': case U'ö': return {{"o"}, 1};
    case U'ù': case U'û': case U'ü': return {{"u"}, 1};
    case U'ñ': return {{"ň"}, 1};
    case U'ç': return {{"s", "c"}, 1};
    // At the end of the stem c counts as hard. In "accidente" the first c stands before a c and
    // gives "k", the second before i and gives "c": "akcident".
    case U'c':
      if (next == U'h') {
        if (language == RomanceLanguage::kSpanish) return {{"č"}, 2};
        if (language == RomanceLanguage::kFrench) return {{"ch", "š"}, 2};
        return {{"k"}, 2};
      }
      return {{IsFront(next) ? "c" : "k"}, 1};
    // The u goes with the q: "qualité" leaves the stem "qual", spelt "kval" first, and becomes
    // "kvalita".
    case U'q': return next == U'u' ? std::pair<std::vector<std::string>, size_t>{{"kv", "k"}, 2}
                                   : std::pair<std::vector<std::string>, size_t>{{"k"}, 1};
    case U'p': return next == U'h' ? std::pair<std::vector<std::string>, size_t>{{"f"}, 2}
                                   : std::pair<std::vector<std::string>, size_t>{{"p"}, 1};
    // Both letters of an Italian "tt" have to be taken in one step; otherwise the doubled
    // consonant rule would drop the second and "kt" could not arise.
    case U't':
      if (next == U'h') return {{"t"}, 2};
      // Italian "tt" is often Latin "ct" ("attivo" "aktivní", "progetto" "projekt").
      if (language == RomanceLanguage::kItalian && next == U't') return {{"kt", "t"}, 2};
      return {{"t"}, 1};
    // The silent u is skipped: "guerrilla" gives "gerila", its doubled r and l written once.
    case U'g': return next == U'u' && IsFront(after) ? std::pair<std::vector<std::string>, size_t>{{"g"}, 2}
                                                      : std::pair<std::vector<std::string>, size_t>{{"g"}, 1};
    case U'o':
      if (language == RomanceLanguage::kFrench && next == U'u') return {{"u"}, 2};
      return {{"o"}, 1};
    // Three letters are taken, so the vowel after the prefix is spelt in the next step. "dez" is
    // the second choice: "desorganizar" gives "deorganizovat", then "dezorganizovat".
    case U'd':
      // "des-"/"dés-"/"dis-" before a vowel undoes the verb, as Czech "de-"
      // does ("desactivar", "désactiver", "disattivare" "deaktivovat").
      if (i == 0 && after == U's' && i + 3 < word.size() && IsRomanceVowel(word[3]) &&
          ((language == RomanceLanguage::kSpanish && next == U'e') ||
           (language == RomanceLanguage::kFrench && next == U'é') ||
           (language == RomanceLanguage::kItalian && next == U'i')))
        return {{"de", "dez"}, 3};
      return {{"d"}, 1};
    // The "e" stays the first choice because some words keep it ("estética" "estetika").
    // "estructura" reaches "struktura" as its third candidate, after "estruktura" and
    // "eztruktura".
    case U'e':
      // Spanish puts an "e" before an "s" and a consonant at the start
      // ("estructura" "struktura", "estándar" "standard").
      if (language == RomanceLanguage::kSpanish && i == 0 && next == U's' && after != 0 && !IsRomanceVowel(after))
        return {{"e", ""}, 1};
      return {{"e"}, 1};
    // "música" needs the second choice to reach "muzika", after "musika".
    case U's': return {{"s", "z"}, 1};
    case U'i': return {{"i", "y"}, 1};
    case U'y': return {{"y", "i"}, 1};
    case U'z': return language == RomanceLanguage::kFrench ? std::pair<std::vector<std::string>, size_t>{{"z"}, 1}
                                                           : std::pair<std::vector<std::string>, size_t>{{"z", "c"}, 1};
    case U'j': return language == RomanceLanguage::kFrench ? std::pair<std::vector<std::string>, size_t>{{"ž", "j"}, 1}
                                                           : std::pair<std::vector<std::string>, size_t>{{"j"}, 1};
    case U'w': return {{"v", "w"}, 1};
    default: return {{Utf8OfLetters(std::u32string(1, c))}, 1};
  }
}

// Enough spellings for the likely ones; the rest are rarely Czech.
constexpr size_t kMostSpellings = 16;

std::vector<std::string> RomanceSpellings(RomanceLanguage language, const std::u32string& stem) {
  // The list starts with one empty spelling, as there must be a head to append the first choices
  // to.
  std::vector<std::string> out = {""};
  for (size_t i = 0; i < stem.size();) {
    const auto [choices, length] = Letter(language, stem, i);
    std::vector<std::string> next;
    for (const std::string& head : out)
      for (const std::string& choice : choices) next.push_back(head + choice);
    out = std::move(next);
    // The first letter's choice varies slowest, so the cut drops spellings that depart from the
    // likelier choice early in the word. Five letters with two choices each make 32 spellings, and
    // the 16 kept all have the first choice for the first of these letters.
    if (out.size() > kMostSpellings) out.resize(kMostSpellings);
    i += length;
  }
  return out;
}

// Too short a word is as often a native word that happens to spell a Czech
// one as a loan.
constexpr size_t kShortestStem = 3;
constexpr size_t kShortestPlainWord = 6;

// The source adverb of an adjective: Spanish and Italian "-o" "-amente",
// Italian "-le"/"-re" drops its "e", French "-ent" "-emment", "-ant"
// "-amment", "-el"/"-al" "-ellement"/"-alement", "-if" "-ivement", "-e" "-ement".
std::u32string SourceAdverb(RomanceLanguage language, const std::u32string& adjective) {
  auto cut = [&](size_t n) { return adjective.substr(0, adjective.size() - n); };
  if (language == RomanceLanguage::kFrench) {
    // The last three letters are replaced whole: "évident" becomes "évid" and then "évidemment".
    if (adjective.ends_with(U"ent")) return cut(3) + U"emment";
    if (adjective.ends_with(U"ant")) return cut(3) + U"amment";
    if (adjective.ends_with(U"el")) return adjective + U"lement";
    if (adjective.ends_with(U"al")) return adjective + U"ement";
    if (adjective.ends_with(U"if")) return cut(1) + U"vement";
    if (adjective.ends_with(U"e")) return adjective + U"ment";
    // Adjectives in "-eux" end up here; the empty result makes RomanceCognates leave out the
    // adverb.
    return {};
  }
  if (adjective.ends_with(U"o")) return cut(1) + U"amente";
  // The vowel test separates "digitale" "digitalmente" from "folle", which keeps its "e":
  // "follemente".
  if (language == RomanceLanguage::kItalian && (adjective.ends_with(U"le") || adjective.ends_with(U"re")) &&
      adjective.size() > 2 && IsRomanceVowel(adjective[adjective.size() - 3]))
    return cut(1) + U"mente";
  return adjective + U"mente";
}

}  // namespace

std::vector<std::string> RomanceCognateCandidates(RomanceLanguage language, const std::string& lemma, char wordClass,
                                                  bool plainEndings) {
  const std::u32string word = LettersOfUtf8(lemma);
  std::vector<std::string> candidates;
  if (!IsSmallWord(word)) return candidates;
  // The first ending that fits settles the matter: each test below leaves the loop on failure
  // instead of going on to a shorter ending.
  for (const Ending& ending : RomanceEndings(language, wordClass)) {
    if (!word.ends_with(ending.source)) continue;
    const bool plain = ending.source.size() <= 1;
    if (plain && !plainEndings) break;
    // A plain word needs six letters, and one taken whole must not end in a vowel or in s, the
    // usual mark of a plural. French "concert" passes and gives "koncert" and "koncerta".
    if (plain && (word.size() < kShortestPlainWord || (ending.source.empty() && (IsRomanceVowel(word.back()) || word.back() == U's'))))
      break;
    const std::u32string stem = word.substr(0, word.size() - ending.source.size());
    // "nación" leaves only "na" and gets no candidates.
    if (stem.size() < kShortestStem) break;
    // The Czech endings vary fastest: "versión" gives "verze" and then "verse".
    for (const std::string& spelt : RomanceSpellings(language, stem))
      for (const char* czech : ending.czech) candidates.push_back(spelt + czech);
    break;
  }
  return candidates;
}

bool HasDerivedEnding(RomanceLanguage language, const std::string& word) {
  const std::u32string letters = LettersOfUtf8(word);
  // The class of the word is not known here, so the three are tried in turn. The size test leaves
  // out the one-letter rows and the empty one, which would fit any word.
  for (const char wordClass : {'C', 'B', 'A'})
    for (const Ending& ending : RomanceEndings(language, wordClass))
      if (ending.source.size() > 1 && letters.ends_with(ending.source)) return true;
  return !RomanceVerbsOfNoun(language, word).empty();
}

std::vector<RomanceCognate> RomanceCognates(RomanceLanguage language, const std::vector<std::string>& lemmas,
                                            const std::vector<std::string>& derived, const CzechWordCheck& czechKnows) {
  std::vector<RomanceCognate> found;
  std::set<std::string> seen;
  auto tryWord = [&](const std::string& word, bool plainEndings) {
    // A word is marked before it is tried, so a repeat costs nothing even if the first trial found
    // no cognate.
    if (!seen.insert(word).second) return;
    // A class without an accepted candidate falls through to the next: "similar" is tried as
    // "similovat" first and as "similární" after that.
    for (const char wordClass : {'C', 'B', 'A'}) {
      for (const std::string& czech : RomanceCognateCandidates(language, word, wordClass, plainEndings)) {
        if (!czechKnows(czech, wordClass)) continue;
        found.push_back({word, czech, wordClass});
        // The adverb is an extra entry right after its adjective, and its source form is built by
        // rule, not looked up in the lists.
        const std::string adverb = wordClass == 'B' ? CzechAdverbOf(czech) : std::string();
        const std::u32string sourceAdverb = wordClass == 'B' ? SourceAdverb(language, LettersOfUtf8(word)) : std::u32string();
        if (!adverb.empty() && !sourceAdverb.empty() && czechKnows(adverb, 'P'))
          found.push_back({Utf8OfLetters(sourceAdverb), adverb, 'P'});
        // One accepted candidate ends the search for the word, other classes included.
        return;
      }
    }
  };
  // Lemmas go first, so that a word in both lists is tried with the plain endings as well.
  for (const std::string& lemma : lemmas) tryWord(lemma, true);
  for (const std::string& word : derived) tryWord(word, false);
  return found;
}

// The verbs are built by rule and not checked: "vérification" gives "vérifier" but also
// "vérifiquer", so the caller has to look them up. Longer endings stand first, since "ation" would
// make "vérificer" of the same noun.
std::vector<std::string> RomanceVerbsOfNoun(RomanceLanguage language, const std::string& noun) {
  struct Derivation {
    const char* noun;
    std::vector<const char*> verbs;
  };
  static const std::vector<Derivation> spanish = {
      {"ación", {"ar"}}, {"ición", {"ir", "er"}}, {"amiento", {"ar"}}, {"imiento", {"er", "ir"}}};
  static const std::vector<Derivation> french = {
      {"ication", {"ier", "iquer"}}, {"ation", {"er"}}, {"issement", {"ir"}}, {"ement", {"er"}}};
  static const std::vector<Derivation> italian = {
      {"azione", {"are"}}, {"izione", {"ire"}}, {"amento", {"are"}}, {"imento", {"ire", "ere"}}};
  const auto& table = language == RomanceLanguage::kFrench    ? french
                      : language == RomanceLanguage::kSpanish ? spanish
                                                              : italian;
  std::vector<std::string> verbs;
  for (const Derivation& derivation : table) {
    const std::string_view ending = derivation.noun;
    if (!noun.ends_with(ending) || noun.size() < ending.size() + kShortestStem) continue;
    for (const char* verb : derivation.verbs) verbs.push_back(noun.substr(0, noun.size() - ending.size()) + verb);
    break;
  }
  return verbs;
}

// Works like RomanceVerbsOfNoun, and the order of rows matters as much: "finissant" gives "finir"
// by "issant" but would give "finisser" by "ant".
std::vector<std::string> RomanceVerbsOfPresentParticiple(RomanceLanguage language, const std::string& word) {
  struct Derivation {
    const char* participle;
    std::vector<const char*> verbs;
  };
  static const std::vector<Derivation> spanish = {{"ante", {"ar"}}, {"iente", {"er", "ir"}}, {"ente", {"ir", "er"}}};
  static const std::vector<Derivation> french = {{"issant", {"ir"}}, {"ant", {"er"}}};
  static const std::vector<Derivation> italian = {{"ante", {"are"}}, {"ente", {"ere", "ire"}}};
  const auto& table = language == RomanceLanguage::kFrench    ? french
                      : language == RomanceLanguage::kSpanish ? spanish
                                                              : italian;
  std::vector<std::string> verbs;
  for (const Derivation& derivation : table) {
    const std::string_view ending = derivation.participle;
    // The stem is measured in bytes, so an accented letter counts as two. A stem that is too short
    // moves on to the next row: "puissant" leaves "pu" before "issant" and is then cut at "ant" to
    // give "puisser".
    if (!word.ends_with(ending) || word.size() < ending.size() + kShortestStem) continue;
    for (const char* verb : derivation.verbs) verbs.push_back(word.substr(0, word.size() - ending.size()) + verb);
    break;
  }
  return verbs;
}
