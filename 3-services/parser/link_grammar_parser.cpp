#include "3-services/parser/link_grammar_parser.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <mutex>
#include <string_view>

#include "2-foundation/code_page.h"
#include "2-foundation/letters.h"
#include "3-services/parser/english_base_forms.h"
#include "3-services/parser/isolated_worker.h"
#include "3-services/parser/linkage_readings.h"
#include "3-services/parser/parse_ahead_pool.h"

#if TRN_WITH_LINKGRAMMAR
#include "3-services/parser/link_grammar_library.h"

namespace {

// English text of the core is in this code page.
constexpr char kCodePage[] = "CP1250";
// Linkages compared when choosing one, and how much dearer than the
// cheapest one a preferred linkage may be.
constexpr int kLinkagesCompared = 12;
constexpr double kCostSlack = 0.75;
// The parser builds and ranks at most this many linkages of a sentence (a
// repeatable sample when it has more): 50 took 6% fewer instructions than
// 100 on real prose and scored as high on the quality checks; 24, 12 lower.
constexpr int kLinkagesRanked = 50;
// Most links span at most this many words: 6 took 15% fewer instructions
// than 8 on real prose and scored as high on the quality checks, though 2%
// fewer sentences get a complete linkage.
constexpr int kShortLinkWords = 6;

// A character that is neither a letter, a digit nor a blank: punctuation,
// a symbol (a copyright or section sign), a byte the code page leaves
// unassigned.
bool IsMark(char c) {
  const auto byte = static_cast<unsigned char>(c);
  if (byte <= 0x20 || byte == 0xA0) return false;
  if (byte < 0x80) return byte != 0x7F && !std::isalnum(byte);
  return !IsUpperChar(byte) && !IsLowerChar(byte);
}

// The splitter's tokenizer fails an assertion, and stops the process, on
// some runs of marks ("[|???,u", a copyright sign before ",'"): a run of
// three or more goes in with blanks between its marks, except an ellipsis,
// which prose has and the splitter reads.
std::string SpaceOutLongMarkRuns(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    std::size_t end = i;
    while (end < text.size() && IsMark(text[end])) ++end;
    if (end == i) {
      out += text[i++];
      continue;
    }
    const std::string_view run(text.data() + i, end - i);
    const bool ellipsis = run.find_first_not_of('.') == std::string_view::npos;
    for (std::size_t k = 0; k < run.size(); ++k) {
      if (k > 0 && run.size() >= 3 && !ellipsis) out += ' ';
      out += run[k];
    }
    i = end;
  }
  return out;
}

// Marks that words of ordinary prose hold inside them ("U.S.", "don't",
// "well-known"); the others are brackets, dashes, commas, symbols.
bool IsBlank(char c) { return c == ' ' || c == '\xA0'; }

bool IsWordMark(char c) { return c == '.' || c == '\'' || c == '-' || c == '\x92'; }

// The splitter's tokenizer also fails an assertion on some words (between
// blanks) that mix brackets, dashes and commas with letters ("a)p(,o-" with
// an en dash, "()o'p)-"); no simpler rule than this one covers all found:
// a word with a mark between two of its letters and two or more marks that
// are not word marks. Prose rarely has such a word ("(e.g.,"), and random
// text holds no other shape found to fail.
bool HasRiskyWord(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && IsBlank(text[i])) ++i;
    std::size_t end = i;
    while (end < text.size() && !IsBlank(text[end])) ++end;
    int otherMarks = 0;
    std::size_t firstLetter = end, lastLetter = end;
    for (std::size_t k = i; k < end; ++k) {
      if (!IsMark(text[k])) {
        if (firstLetter == end) firstLetter = k;
        lastLetter = k;
      } else if (!IsWordMark(text[k])) {
        ++otherMarks;
      }
    }
    if (otherMarks >= 2 && firstLetter != end) {
      for (std::size_t k = firstLetter + 1; k < lastLetter; ++k)
        if (IsMark(text[k])) return true;
    }
    i = end;
  }
  return false;
}

// The sentence as the parser may take it, in UTF-8: every control
// character goes in as a blank (a NUL would end the text early, and the
// splitter is not safe on the others), and long runs of marks are spaced
// out. Bytes the code page leaves unassigned come out of the conversion as
// '?'.
std::string ParserInput(std::string_view text) {
  std::string blanked(text);
  for (char& c : blanked) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) c = ' ';
  }
  return CodePageToUtf8(SpaceOutLongMarkRuns(blanked), kCodePage);
}

// Words as written: runs of characters between blanks.
int WordCount(const std::string& text) {
  int count = 0;
  bool inWord = false;
  for (const char c : text) {
    const bool blank = c == ' ' || c == '\t' || c == '\n' || c == '\r';
    if (!blank && !inWord) ++count;
    inWord = !blank;
  }
  return count;
}

// A dictionary with parse options of its own: what one thread parses with.
// Risky sentences are split first in a guarded child.
class LinkGrammarCore {
 public:
  // Loads the dictionary; risky sentences go to a child of its own.
  explicit LinkGrammarCore(const std::string& dictionary)
      : lg_(InstalledLinkGrammarLibrary()), splitter_(ownSplitter_) {
    if (lg_ == nullptr) return;
    SilenceErrors();
    dictionary_ = lg_->dictionary_create_lang(dictionary.c_str());
    if (dictionary_ != nullptr) CreateOptions();
  }

  // Parses with the dictionary `owner` loaded, on another thread (the
  // library reads a loaded dictionary from several threads at once, each
  // with options of its own), and splits risky sentences in `owner`'s
  // child. Loading a dictionary for each worker cost more than half a
  // second of processor time each. `owner` outlives this core.
  explicit LinkGrammarCore(LinkGrammarCore& owner)
      : lg_(owner.lg_), dictionary_(owner.dictionary_), ownsDictionary_(false), splitter_(owner.splitter_) {
    if (lg_ == nullptr || dictionary_ == nullptr) return;
    SilenceErrors();
    CreateOptions();
  }

  ~LinkGrammarCore() {
    if (options_ != nullptr) lg_->parse_options_delete(options_);
    if (dictionary_ != nullptr && ownsDictionary_) lg_->dictionary_delete(dictionary_);
  }

  LinkGrammarCore(const LinkGrammarCore&) = delete;
  LinkGrammarCore& operator=(const LinkGrammarCore&) = delete;

  bool Loaded() const { return dictionary_ != nullptr; }
  IsolatedWorker& Splitter() { return splitter_; }
  bool Knows(const std::string& word) const {
    return dictionary_ != nullptr && lg_->dictionary_word_is_known(dictionary_, word.c_str());
  }

  // The chosen linkage of the UTF-8 sentence; false when the parser found
  // none in its time.
  bool Parse(const std::string& utf8, ParsedLinkage& out) {
    out = ParsedLinkage();
    if (!HasRiskyWord(Utf8ToCodePage(utf8, kCodePage)) || splitter_.Run(utf8)) ParseNow(utf8, out);
    return !out.words.empty();
  }

 private:
  // The parser reports a missing dictionary through its error handler (one
  // for each thread); the caller shows the fallback instead.
  void SilenceErrors() { lg_->lg_error_set_handler([](lg_errinfo*, void*) {}, nullptr); }

  void CreateOptions() {
    options_ = lg_->parse_options_create();
    lg_->parse_options_set_verbosity(options_, 0);
    // The time limit is only a safety net far above the parse time of a
    // sentence within the word bound, so a busy machine parses alike.
    lg_->parse_options_set_max_parse_time(options_, kLinkGrammarSafetySeconds);
    lg_->parse_options_set_linkage_limit(options_, kLinkagesRanked);
    lg_->parse_options_set_short_length(options_, kShortLinkWords);
    // Linkages sampled beyond the limit are the same on every run.
    lg_->parse_options_set_repeatable_rand(options_, true);
    lg_->parse_options_set_spell_guess(options_, 0);
  }

  void ParseNow(const std::string& utf8, ParsedLinkage& out) {
    // The splitter stops the process on a text without a word.
    const int words = WordCount(utf8);
    if (words == 0 || words > kLinkGrammarMostWords) return;
    Sentence sentence = lg_->sentence_create(utf8.c_str(), dictionary_);
    if (sentence == nullptr) return;
    lg_->parse_options_set_min_null_count(options_, 0);
    lg_->parse_options_set_max_null_count(options_, 0);
    if (lg_->sentence_split(sentence, options_) != 0) {
      lg_->sentence_delete(sentence);
      return;
    }
    // A sentence without a complete linkage (a fragment, a heading) gets no
    // analysis: readings around unlinked words mislead more than they help.
    const int count = lg_->sentence_parse(sentence, options_);
    if (count > 0 && !lg_->parse_options_timer_expired(options_)) Choose(sentence, utf8, count, out);
    lg_->sentence_delete(sentence);
  }

  // The preferred linkage among the first few within the cost slack; only
  // the chosen one's constituent tree is made, as only it is read.
  void Choose(Sentence sentence, const std::string& utf8, int count, ParsedLinkage& out) {
    const int compared = std::min(count, kLinkagesCompared);
    double cheapest = 0;
    int unused = 0, bestPenalty = 0;
    Linkage best = nullptr;
    for (int k = 0; k < compared; ++k) {
      Linkage raw = lg_->linkage_create(k, sentence, options_);
      if (raw == nullptr) continue;
      const double cost = lg_->linkage_disjunct_cost(raw);
      const int nulls = lg_->linkage_unused_word_cost(raw);
      if (best == nullptr) {
        cheapest = cost;
        unused = nulls;
      }
      if (best == nullptr || (nulls == unused && cost <= cheapest + kCostSlack)) {
        ParsedLinkage candidate = Read(raw, utf8);
        const int penalty = LinkagePreferencePenalty(candidate);
        if (best == nullptr || penalty < bestPenalty) {
          out = std::move(candidate);
          bestPenalty = penalty;
          std::swap(best, raw);
        }
      }
      if (raw != nullptr) lg_->linkage_delete(raw);
      if (best != nullptr && bestPenalty == 0) break;
    }
    if (best == nullptr) return;
    out.tree = ConstituentTree(best);
    lg_->linkage_delete(best);
  }

  ParsedLinkage Read(Linkage raw, const std::string& utf8) {
    ParsedLinkage linkage;
    const int n = lg_->linkage_get_num_words(raw);
    std::vector<int> index(n, -1);
    for (int w = 0; w < n; ++w) {
      std::string entry = lg_->linkage_get_word(raw, w);
      if (entry == "LEFT-WALL" || entry == "RIGHT-WALL") continue;
      if (entry.size() > 2 && entry.front() == '[' && entry.back() == ']') entry = entry.substr(1, entry.size() - 2);
      const int start = lg_->linkage_get_word_byte_start(raw, w);
      const int end = lg_->linkage_get_word_byte_end(raw, w);
      ParsedWord word;
      word.entry = entry;
      if (start >= 0 && end > start && static_cast<size_t>(end) <= utf8.size())
        word.text = utf8.substr(start, end - start);
      else
        word.text = entry;
      index[w] = static_cast<int>(linkage.words.size());
      linkage.words.push_back(std::move(word));
    }
    const int links = static_cast<int>(lg_->linkage_get_num_links(raw));
    for (int k = 0; k < links; ++k) {
      const int left = static_cast<int>(lg_->linkage_get_link_lword(raw, k));
      const int right = static_cast<int>(lg_->linkage_get_link_rword(raw, k));
      if (left < 0 || right < 0 || left >= n || right >= n) continue;
      const std::string label = lg_->linkage_get_link_label(raw, k);
      if (index[left] >= 0) linkage.words[index[left]].links.push_back({label, index[right], true});
      if (index[right] >= 0) linkage.words[index[right]].links.push_back({label, index[left], false});
    }
    return linkage;
  }

  std::string ConstituentTree(Linkage raw) {
    std::string text;
    if (char* tree = lg_->linkage_print_constituent_tree(raw, SINGLE_LINE)) {
      text = tree;
      lg_->linkage_free_constituent_tree_str(tree);
    }
    return text;
  }

  // Null when the library cannot be opened; the dictionary then stays
  // unloaded.
  const LinkGrammarLibrary* lg_;
  Dictionary dictionary_ = nullptr;
  bool ownsDictionary_ = true;
  Parse_Options options_ = nullptr;
  // Sentences with a word of the shape the splitter may stop the process
  // on are split in a child first.
  IsolatedWorker ownSplitter_{[this](const std::string& utf8) {
    Sentence sentence = lg_->sentence_create(utf8.c_str(), dictionary_);
    if (sentence == nullptr) return;
    lg_->sentence_split(sentence, options_);
    lg_->sentence_delete(sentence);
  }};
  IsolatedWorker& splitter_;
};

// The parser of a dictionary shared by the parser and the analyser of every
// engine: loading takes most of a second. Sentences handed to ParseAhead
// are parsed on worker threads, each with a dictionary of its own.
class LinkGrammarSession {
 public:
  static std::shared_ptr<LinkGrammarSession> Shared(const std::string& dictionary) {
    static std::mutex mutex;
    // Never torn down: freeing a loaded dictionary when the process ends
    // costs about a tenth of what loading it did, for nothing.
    static auto* sessions = new std::map<std::string, std::shared_ptr<LinkGrammarSession>>();
    std::lock_guard<std::mutex> lock(mutex);
    auto found = sessions->find(dictionary);
    if (found != sessions->end()) return found->second;
    std::shared_ptr<LinkGrammarSession> session(new LinkGrammarSession(dictionary));
    if (!session->core_.Loaded()) session.reset();
    (*sessions)[dictionary] = session;  // a failed load is not tried again
    return session;
  }

  const EnglishBaseForms& Bases() const { return bases_; }

  // The chosen linkage of the UTF-8 sentence; false when the parser found
  // none in its time.
  bool Parse(const std::string& utf8, ParsedLinkage& out) {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const auto& [text, linkage] : recent_) {
      if (text == utf8) {
        out = linkage;
        return !linkage.words.empty();
      }
    }
    ParsedLinkage result;
    if (!pool_ || !pool_->Take(utf8, result)) core_.Parse(utf8, result);
    recent_[recentNext_] = {utf8, result};
    recentNext_ = (recentNext_ + 1) % recent_.size();
    out = result;
    return !result.words.empty();
  }

  // A worker pool for the parser's dictionary, not started until the
  // first sentences are submitted.
  // The workers parse with this session's dictionary (sessions live as
  // long as the process) and split their risky sentences in this
  // session's child, forked here, before they start: a child forked from a
  // process whose threads go on filling new memory costs far more than it
  // saves.
  std::unique_ptr<ParseAheadPool> MakePool() {
    const int workers = ParseAheadPool::WorkersForThisMachine();
    if (workers == 0) return nullptr;
    core_.Splitter().Prepare();
    return std::make_unique<ParseAheadPool>(workers, [owner = &core_] {
      auto core = std::make_shared<LinkGrammarCore>(*owner);
      ParseAheadPool::ParseFunction parse;
      if (core->Loaded())
        parse = [core](const std::string& text, ParsedLinkage& out) { core->Parse(text, out); };
      return parse;
    });
  }

  // Parses answer from the pool's results while it is attached.
  void Attach(ParseAheadPool* pool) {
    std::lock_guard<std::mutex> lock(mutex_);
    pool_ = pool;
  }
  void Detach(const ParseAheadPool* pool) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (pool_ == pool) pool_ = nullptr;
  }

 private:
  explicit LinkGrammarSession(const std::string& dictionary)
      : core_(dictionary), bases_([this](const std::string& word) {
          return core_.Knows(word);
        }) {}

  LinkGrammarCore core_;
  EnglishBaseForms bases_;
  std::mutex mutex_;
  // The last sentences parsed: the parser and the analyser ask for the
  // same sentence one after the other.
  std::array<std::pair<std::string, ParsedLinkage>, 4> recent_;
  size_t recentNext_ = 0;
  ParseAheadPool* pool_ = nullptr;
};

class LinkGrammarParser final : public DependencyParser {
 public:
  explicit LinkGrammarParser(std::shared_ptr<LinkGrammarSession> session) : session_(std::move(session)) {}
  ~LinkGrammarParser() override {
    if (pool_) session_->Detach(pool_.get());
  }
  std::string Parse(const std::string& text) override {
    ParsedLinkage linkage;
    if (!session_->Parse(ParserInput(text), linkage)) return {};
    return Utf8ToCodePage(LinkageParserLines(linkage, session_->Bases()), kCodePage);
  }
  void ParseAhead(const std::vector<std::string>& sentences) override {
    if (sentences.size() < 2 && !pool_) return;
    if (!pool_) {
      pool_ = session_->MakePool();
      if (!pool_) return;
      session_->Attach(pool_.get());
    }
    std::vector<std::string> inputs;
    inputs.reserve(sentences.size());
    for (const std::string& sentence : sentences) inputs.push_back(ParserInput(sentence));
    pool_->Submit(inputs);
  }
  void ForgetAhead() override {
    if (pool_) pool_->Forget();
  }
  long FoundAhead() const override { return pool_ ? pool_->Found() : 0; }

 private:
  std::shared_ptr<LinkGrammarSession> session_;
  // Workers of the sentences parsed ahead; they stop with the parser.
  std::unique_ptr<ParseAheadPool> pool_;
};

class LinkGrammarAnalyser final : public SentenceAnalyser {
 public:
  explicit LinkGrammarAnalyser(std::string dictionary) : dictionary_(std::move(dictionary)) {}
  // The data file of the analyser is the parser's own dictionary, found by
  // its language; the path is not needed.
  bool Create(const std::string&) override {
    session_ = LinkGrammarSession::Shared(dictionary_);
    return session_ != nullptr;
  }
  bool IsCreated() const override { return session_ != nullptr; }
  int ProcessSentence(const std::string& sentence, std::string& first, std::string& parse) override {
    first.clear();
    parse.clear();
    if (!session_) return 0;
    ParsedLinkage linkage;
    if (!session_->Parse(ParserInput(sentence), linkage)) return 0;
    std::string entries;
    for (const ParsedWord& word : linkage.words) entries += (entries.empty() ? "" : " ") + word.entry;
    first = Utf8ToCodePage(entries, kCodePage);
    parse = Utf8ToCodePage(LinkageBracketedParse(linkage), kCodePage);
    return parse.empty() ? 0 : 1;
  }

 private:
  std::string dictionary_;
  std::shared_ptr<LinkGrammarSession> session_;
};

}  // namespace

std::unique_ptr<DependencyParser> MakeLinkGrammarParser(const std::string& dictionary) {
  auto session = LinkGrammarSession::Shared(dictionary);
  if (!session) return nullptr;
  return std::make_unique<LinkGrammarParser>(std::move(session));
}

std::unique_ptr<SentenceAnalyser> MakeLinkGrammarAnalyser(const std::string& dictionary) {
  return std::make_unique<LinkGrammarAnalyser>(dictionary);
}

bool LinkGrammarAvailable(const std::string& dictionary) { return LinkGrammarSession::Shared(dictionary) != nullptr; }

#else

std::unique_ptr<DependencyParser> MakeLinkGrammarParser(const std::string&) { return nullptr; }
std::unique_ptr<SentenceAnalyser> MakeLinkGrammarAnalyser(const std::string&) { return nullptr; }
bool LinkGrammarAvailable(const std::string&) { return false; }

#endif
