#include "4-translation/passes/sentence_driver.h"

namespace {

constexpr SentenceDriverCalls kPassesDriver{
    &TranslateSentence,     &RegenerateAfterChange, &ApplyVariantChoice,      &ApplyUserTranslation,
    &ApplyEmptyTranslation, &ApplyPhraseMove,       &HasSeparableApostropheS,
};

// Constant-initialised, so it holds the passes before any other
// initialiser can ask for it.
constinit const SentenceDriverCalls* activeDriver = &kPassesDriver;

}  // namespace

const SentenceDriverCalls& EngineSentenceDriver() { return *activeDriver; }

void UseSentenceDriver(const SentenceDriverCalls* calls) {
  activeDriver = calls != nullptr ? calls : &kPassesDriver;
}
