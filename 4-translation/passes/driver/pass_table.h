#pragma once

#include <functional>
#include <string>
#include <utility>

#include "4-translation/passes/driver/pass_list.h"
#include "4-translation/passes/driver/swap_phrase.h"

class CFormatArray;
class CPhraseArray;
class CTrnEngine;

// Every pass the sentence driver and the regeneration routines call, in one
// table, so that the order of the driver is fixed in one place and the
// tests can watch or replace any pass. Each entry is an operation on the
// engine's phrase array; a non-zero result reports a change. The entries,
// their kinds and which of them regenerate the target sentence after a
// change come from one list (4-translation/passes/driver/pass_list.h).
//
// The table also holds the few services the driver's own steps need from
// parts of the program that answer them elsewhere (the synthesis of the
// target sentence, the general correction table, the inflected-form
// look-up). All of it runs on the user-interface thread.

// One entry: the operation, its name, and whether a change it reports
// regenerates the target sentence. Assigning an operation replaces only
// the operation (tests that let a real pass run, or record one).
template <class Fn>
struct PassSlot {
  Fn run;
  const char* name = "";
  bool regenerates = false;

  PassSlot& operator=(Fn operation) {
    run = std::move(operation);
    return *this;
  }
  template <class... Args>
  auto operator()(Args&&... args) const {
    return run(std::forward<Args>(args)...);
  }
  explicit operator bool() const { return static_cast<bool>(run); }
};

struct PassTable {
  using Pass = std::function<int(CPhraseArray&)>;
  using ModePass = std::function<int(CPhraseArray&, int)>;
  using TextPass = std::function<int(CPhraseArray&, std::string&)>;
  // text null: the analysis works on the phrases only.
  using SyntaxPass = std::function<int(CPhraseArray&, std::string* text, std::string& parse, int stage)>;
  using RunsPass = std::function<int(CPhraseArray&, int index, CFormatArray* runs, int flags)>;
  using TokenizePass =
      std::function<void(CPhraseArray&, const std::string& text, const CFormatArray* runs, int flags)>;
  using MovePass = std::function<int(CPhraseArray&, SwapPhraseList&)>;
  using EngineStep = std::function<void(CTrnEngine*)>;
  using MoveStep = std::function<void(CTrnEngine*, int from, int to)>;
  // 1 when the main dictionary holds the word or a form of it.
  using FormService = std::function<int(CPhraseArray&, const std::string& word)>;
  using LoadedService = std::function<int(CTrnEngine*)>;
  using OpenService = std::function<int(CTrnEngine*, int languageNumber)>;
  using LookupService = std::function<int(CTrnEngine*, const std::string& text, std::string& out, int place)>;

  static constexpr bool kRegenerate = true;
  static constexpr bool kKeep = false;

#define TRN_PASS_FIELD(PASS, KIND, REGENERATES, IMPLEMENTATION) PassSlot<KIND> PASS;
  TRN_PASS_TABLE(TRN_PASS_FIELD)
#undef TRN_PASS_FIELD
};

// The table of the program: the passes built so far, and for the others an
// entry that reports no change.
const PassTable& BuiltInPassTable();

// The table the driver and the regeneration routines use; the built-in one
// unless a ScopedPassTable is alive.
const PassTable& ActivePassTable();

// Makes another table active for its lifetime (tests that watch or replace
// passes). Not for nesting across threads: everything here runs on the
// user-interface thread.
class ScopedPassTable {
 public:
  explicit ScopedPassTable(const PassTable& table);
  ~ScopedPassTable();
  ScopedPassTable(const ScopedPassTable&) = delete;
  ScopedPassTable& operator=(const ScopedPassTable&) = delete;

 private:
  const PassTable* previous_;
};
