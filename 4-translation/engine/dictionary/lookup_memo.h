#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "4-translation/engine/dictionary/pass_lookups.h"

// The main-dictionary look-ups, remembered: the passes look the same words
// up many times over (each a seek and a decode), within a sentence and
// from one sentence to the next. A remembered first entry, and the further
// candidates read after it, are answered without touching the table; the
// table's cursor then stays where the last real read left it, and is put
// where the walk stands (CatchUp) only when something needs it: a further
// candidate not yet remembered, or anyone else reading the cursor.
// What is remembered holds for one scope: the tables as they are, the
// direction, the subject codes and the search settings. A sentence started
// in another scope starts from nothing.
class LookupMemo {
 public:
  // What the answers depend on besides the word.
  struct Scope {
    const void* source = nullptr;  // the look-up table the passes read
    const void* table = nullptr;
    const void* order = nullptr;
    int direction = 0;
    std::string subjectCodes;
    int searchOn = 0;
    int searchCount = 0;
    std::string language;
    // d4changeCount: any table written, opened or closed since.
    unsigned long tableChanges = 0;
    bool operator==(const Scope&) const = default;
  };

  // Starts answering from memory, keeping what was remembered in the same
  // scope (up to a bound), else with nothing remembered.
  void Start(const Scope& scope);
  void Start() { Start(Scope{}); }
  // Answers every look-up from the table again until the next Start, and
  // keeps what it remembers for it.
  void Pause();
  // Forgets everything and answers every look-up from the table again.
  void Stop();
  bool Active() const { return active_; }

  void LookupFirstEntry(const PassLookupContext& context, const std::string& word, s_EntryLookup& entry);
  void LookupNextEntry(const PassLookupContext& context, s_EntryLookup& entry);

  // True for the words whose walks are kept for the scope, not only for the
  // sentence: a single word or two.
  static bool KeptForTheScope(std::string_view word);

  // True when the cursor is not where the walk of look-ups stands.
  bool CursorBehind() const { return cursorBehind_ && !held_; }
  // Moves the cursor to where the walk stands, by reading it again.
  void CatchUp(const PassLookupContext& context);

  // While one lives, the cursor counts as caught up: for a read that puts
  // the cursor back where it found it.
  class Hold {
   public:
    explicit Hold(LookupMemo& memo) : memo_(memo), was_(memo.held_) { memo_.held_ = true; }
    ~Hold() { memo_.held_ = was_; }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

   private:
    LookupMemo& memo_;
    bool was_;
  };

 private:
  // One answer of a walk: the first entry, or a further candidate with
  // what it did to the caller's score; end when no candidate followed.
  // MOVES counts the cursor's steps to the next candidate that reading it
  // took (the seek's entry none, passed-over entries one each), so that the
  // cursor is put back by stepping, without reading the entries again.
  struct Step {
    s_EntryLookup entry;
    ScoreChange change;
    bool end = false;
    int moves = 0;
  };
  using Walk = std::vector<Step>;

  bool active_ = false;
  bool held_ = false;
  Scope scope_;
  // The walks of single words and of pairs of words ("of the", "such as"
  // come back all through a text), kept in the scope; those of longer runs,
  // which seldom come back in another sentence, kept for the sentence; and
  // the sentence's own index of the walks it used: most look-ups repeat one
  // of the same sentence, and the small index answers them without the
  // cache misses of the large map.
  std::unordered_map<std::string, Walk> kept_;
  std::unordered_map<std::string, Walk> passing_;
  // The sentence's index: open addressing over a power-of-two table, each
  // slot the word's hash and the node of kept_ or passing_ it stands for
  // (null: empty). Emptied, not freed, from sentence to sentence.
  using WalkNode = std::pair<const std::string, Walk>;
  struct IndexSlot {
    std::size_t hash = 0;
    WalkNode* node = nullptr;
  };
  std::vector<IndexSlot> index_;
  std::size_t indexed_ = 0;
  WalkNode* FindIndexed(std::string_view word, std::size_t hash) const;
  void AddIndexed(WalkNode* node, std::size_t hash);
  // The walk the look-ups are on (null: none known), its word and the step
  // last answered. Map nodes stay where they are as the map grows.
  Walk* walk_ = nullptr;
  const std::string* walkWord_ = nullptr;
  std::size_t walkStep_ = 0;
  bool cursorBehind_ = false;
};
