#pragma once

class CPhraseArray;

// Czech grades an adjective by its own form, not by a word before it: an
// English "more" or "most" left as "více" or "nejvíce" before an adjective
// that has a comparative in the lexicon joins it ("more useful" ->
// "užitečnější", "most useful" -> "nejužitečnější"); the adjective keeps its
// agreement. "More" before a noun stays "více". 1 when it joined one.
// Into Slovak, a comparative after a verb becomes its adverb instead (see
// UseSlovakComparativeAdverbs).
int JoinGradingToAdjectives(CPhraseArray& phrases);
