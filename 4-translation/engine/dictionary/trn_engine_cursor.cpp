// The engine's side of the dictionary cursor: its state as the cursor needs it.
#include "4-translation/engine/trn_engine.h"

DictionaryCursor& CTrnEngine::Cursor() {
  // Copied on every call: cheap, and never out of step with the engine.
  cursor_.dictionaryOpen = dictionary_.mainTable != nullptr && !dictionaryPath_.empty();
  cursor_.forwardIndexOpen = forwardIndexOpen_;
  cursor_.translationKind = translationKind_;
  cursor_.searchOn = searchOn_;
  cursor_.searchCount = searchCount_;
  cursor_.savedSearchOn = savedSearchOn_;
  cursor_.savedSearchCount = savedSearchCount_;
  CatchUpLookupCursor();
  return cursor_;
}
