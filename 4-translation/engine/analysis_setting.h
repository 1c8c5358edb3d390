#pragma once

// The "TOOLS" key "INFO" of the user's settings: whether English sentences
// go through the parser and the sentence analyser, and what the analysis
// display shows (57 to 59).

// The parser is not loaded; the rest of the analysis still runs.
inline constexpr int kInfoParserOff = 56;
// The whole analysis is off.
inline constexpr int kInfoAnalysisOff = 60;
// A settings file without the key (or no file at all) means what the
// template a new user's settings are made from says: the analysis off. It
// costs several times the translation's time for a small gain, and the
// command line and the window must translate alike before the window ever
// made a settings file.
inline constexpr int kInfoDefault = kInfoAnalysisOff;

// The key's value, kInfoDefault when it is missing.
int AnalysisInfoSetting();
// Whether the analysis runs (the key is not kInfoAnalysisOff).
bool SentenceAnalysisOn();
