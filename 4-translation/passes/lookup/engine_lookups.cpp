/*
 * Connects the word passes to an engine by answering their look-up interface from that engine's
 * dictionary, lists, tables and options. Most methods forward the call and reduce the various
 * status codes to 1 for found and 0 for anything else. A process-wide registry maps each engine to
 * its services: asking for an engine without an entry creates the adapter and keeps it, while
 * registering other services replaces it. Registering null drops the entry, which has to happen
 * before the engine dies because the adapter refers to it.
 */
#include "4-translation/passes/lookup/engine_lookups.h"

#include <memory>
#include <utility>
#include <vector>

#include "4-translation/engine/corrections/correction_loading.h"
#include "4-translation/engine/corrections/correction_lookups.h"
#include "4-translation/engine/corrections/list_lookups.h"
#include "4-translation/engine/trn_engine.h"
#include "2-foundation/letters.h"
#include "3-services/parser/dependency_parser.h"

namespace {

// The engine's own dictionary, correction lists, tables and options.
class EngineWordServices : public WordServices {
 public:
  explicit EngineWordServices(CTrnEngine& engine) : engine_(engine) {}

  void LookupFirstEntry(const std::string& word, s_EntryLookup& out) override {
    engine_.LookupFirstEntry(word, out);
  }
  void LookupNextEntry(s_EntryLookup& out) override { engine_.LookupNextEntry(out); }
  bool MayStartMultiWordEntry(std::string_view text) override { return engine_.MayStartMultiWordEntry(text); }
  bool MayBeginMultiWordEntry(std::string_view text) override { return engine_.MayBeginMultiWordEntry(text); }
  const UnitStartSet* UnitStartsInUse() override { return engine_.UnitStartsInUse(); }
  // The list function reports its number through a short, so a local takes it and is copied to the
  // caller's int16_t.
  int LookupNumberList(int list, std::string_view word, std::string& text, int16_t& number) override {
    short found = 0;
    const short status = ::LookupNumberList(Lists(), list, word, "", text, found);
    number = found;
    return status == kCorGrmFound ? 1 : 0;
  }
  int LookupEndingList(int list, std::string_view word, std::string& text) override {
    return ::LookupEndingList(Lists(), list, word, "", text) == kCorGrmFound ? 1 : 0;
  }
  int LookupName(std::string_view word, std::string& text, std::string& code) override {
    if (!engine_.NamesTable().IsLoaded()) return 0;
    return ::LookupName(word, text, code, 0, engine_.NamesTable()) == 1 ? 1 : 0;
  }
  int IsCorLoaded() override { return ::IsCorLoaded(engine_.CorTable()) ? 1 : 0; }
  int LookupCor(std::string_view word, std::string& text) override {
    return ::LookupCor(word, text, 0, engine_.CorTable()) == 1 ? 1 : 0;
  }
  int ReplaceRuPrefix(std::string word, std::string text) override {
    return ::ReplaceRuPrefix(Lists(), word, text) == 1 ? 1 : 0;
  }
  // The shared set of lists leaves the X list out, so it is added here to a local copy for this
  // one look-up.
  int LookupXList(std::string_view word, std::string& text) override {
    CorrectionLists lists = Lists();
    lists.xList = engine_.XList();
    return ::LookupXList(lists, word, text) == kCorGrmFound ? 1 : 0;
  }
  int GetSplitOption() override { return engine_.GetSplitOption(); }
  int GetPairFrequency(const std::string& first, const std::string& second) override {
    return engine_.GetPairFrequency(first, second, nullptr);
  }
  int ReplacePjsPrefix(std::string& word) override {
    return ::ReplacePjsPrefix(Lists(), word) == kCorGrmFound ? 1 : 0;
  }
  int ReadTranslationEntry(int record, s_EntryLookup& out) override {
    return engine_.ReadTranslationEntry(record, out) != 0 ? 1 : 0;
  }
  const std::string& SubjectCodes() override { return engine_.GetSubjectCodes(); }
  // Long enough, a mask to write and none of the characters that keep a
  // word as it is.
  int ShouldReplaceUntranslated(std::string_view word) override {
    // The length is counted in bytes. With a minimum of 3, a two-byte word is refused before its
    // characters are looked at; an empty set of excluded characters excludes nothing.
    const EngineOptions& o = engine_.Options();
    if (static_cast<int>(word.size()) < o.untranslatedMinimumChars || o.untranslatedReplaceWith.empty())
      return 0;
    return word.find_first_of(o.untranslatedNotContain) == std::string_view::npos ? 1 : 0;
  }
  int GetUntranslatedUpper() override { return engine_.GetUntranslatedUpper(); }
  int GetCapitalsOption() override { return engine_.GetCapitalsOption(); }
  const std::string& UntranslatedReplaceWith() override { return engine_.Options().untranslatedReplaceWith; }

  int LookupFList(std::string_view selector, std::string_view word, std::vector<std::string>& collocates,
                  std::vector<std::string>& translations) override {
    const CCorGrmF* list = engine_.FList();
    if (list == nullptr) return 0;
    // Selector and word are joined without a separator and lowered together, so the case of either
    // makes no difference to the key.
    std::string key = std::string(selector) + std::string(word);
    MakeLowerCase(key);
    return list->LookupAll(key, collocates, translations) == kCorGrmFound ? 1 : 0;
  }
  int GetPhraseDictSource(int which) override {
    return ::GetPhraseDictSource(static_cast<short>(which), engine_.PhraseDictionary(0), engine_.PhraseDictionary(1));
  }
  int LookupPhraseDict(std::string_view text, std::string& out, int place, int which) override {
    return ::LookupPhraseDict(text, out, place, static_cast<short>(which), engine_.PhraseDictionary(0),
                              engine_.PhraseDictionary(1)) == 1
               ? 1
               : 0;
  }
  bool PhraseDictMayBegin(std::string_view text, int which) override {
    return engine_.PhraseDictionary(which).MayBeginKey(text);
  }
  int HasDependencyParser() override { return engine_.Parser() != nullptr ? 1 : 0; }

 private:
  // List index 0 holds the pair's first language, which the passes read as
  // list 1; index 1 the second.
  CorrectionLists Lists() {
    // Built anew for each look-up, so every call works with the lists the engine hands out at that
    // moment.
    CorrectionLists lists;
    lists.numberLists[0] = engine_.NumberList(0);
    lists.numberLists[1] = engine_.NumberList(1);
    lists.endingLists[0] = engine_.EndingList(0);
    lists.endingLists[1] = engine_.EndingList(1);
    lists.ruList = engine_.RuList();
    lists.pjsList = engine_.PjsList();
    return lists;
  }

  CTrnEngine& engine_;
};

// The engine pointer is only a key for comparison. services is what callers receive; own is filled
// only for an adapter created here, and then both point to the same object. For services
// registered from outside own stays null, and their owner must keep them alive while they are
// registered.
struct Registration {
  const CTrnEngine* engine;
  WordServices* services;
  std::unique_ptr<WordServices> own;
};

// A static inside the function is built at the first call, so the registry is ready even if it is
// used during the start-up of other static objects.
std::vector<Registration>& Registry() {
  static std::vector<Registration> registry;
  return registry;
}

}  // namespace

WordServices* GetWordServices(CTrnEngine* engine) {
  // The search comes before the null test, so services registered under a null engine are still
  // found.
  for (const Registration& entry : Registry()) {
    if (entry.engine == engine) return entry.services;
  }
  if (engine == nullptr) return nullptr;
  auto own = std::make_unique<EngineWordServices>(*engine);
  // The raw pointer is taken before own is moved into the registry. The adapter lives on the heap,
  // so the pointer stays good when the vector grows and moves its entries.
  WordServices* services = own.get();
  Registry().push_back({engine, services, std::move(own)});
  return services;
}

// Replacing or removing an entry destroys an adapter created here, so a pointer fetched earlier
// for this engine must not be used afterwards.
void SetWordServices(const CTrnEngine* engine, WordServices* services) {
  auto& registry = Registry();
  for (auto it = registry.begin(); it != registry.end(); ++it) {
    if (it->engine == engine) {
      if (services == nullptr) {
        // Erasing invalidates the iterator, and the return below leaves the loop before it is used
        // again. Without the removal, a later engine at the same address would be given the
        // services of the old one.
        registry.erase(it);
      } else {
        it->services = services;
        it->own.reset();
      }
      return;
    }
  }
  // Null for an engine without an entry changes nothing, so the call is harmless for an engine
  // whose services were never asked for.
  if (services != nullptr) registry.push_back({engine, services, nullptr});
}
