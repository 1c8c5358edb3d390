#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

class CPhraseArray;

// German writes the "zu" of a verb with a separable particle inside the
// word ("fortzufahren", "herunterzuladen"): the particle, "zu", the verb.
// The infinitive the word stands for ("fortfahren"), or empty when the word
// is no such form; `isWord` says whether the lexicon knows a form.
std::string GermanZuInfinitive(const std::string& word, const std::function<bool(const std::string&)>& isWord);

// The separable particles a verb can open with, the longer of two that
// share a start first ("herunter" before "her").
std::span<const std::string_view> GermanSeparableParticles();

// Cuts each such word into "zu" and its infinitive right after the
// tokenizer, so the passes that read "zu" + infinitive see both.
void SplitGermanZuInfinitives(CPhraseArray& phrases);
