#pragma once

#include <string>

class CPhraseArray;
class CPhrase;
struct s_LinkG;

// English sentence analysis. Stage 2 runs the sentence analyser once per
// sentence, keeps its bracketed parse in `parseCache` (owned by the sentence
// driver) and ties each parse word to its phrase with a link; stages 0 and 1
// read the dependency parser's lines into the phrases' parse notes, refine
// them by the cached parse and repair them. "TOOLS"/"INFO" = 60 switches the
// analysis off; 57 to 59 choose the diagnostic display. Always 0.
int AnalyzeSyntax(CPhraseArray& phrases, const std::string* text, std::string& parseCache, int stage);

// 1 when the English readings of the dependency parser are there to be used:
// English source, a parser installed, the analysis not switched off and the
// parser's last output for this sentence not empty. The selection passes
// take their own fallbacks otherwise.
int HasParserReadings(const CPhraseArray& phrases);

// The parser's lines (word form, base form, readings, tab-separated) spread
// over the phrases: each phrase's parse note is reset and takes the lines
// whose words make up its token.
void DistributeParserLines(CPhraseArray& phrases, const std::string& output);

// The bracketed parse read against the phrases. The constituent walk changes
// readings by the label of each word's constituent; the link walk appends a
// link per word to the phrase whose whole token it is.
void WalkConstituents(CPhraseArray& phrases, const std::string& parse);
void WalkLinks(CPhraseArray& phrases, const std::string& parse);
// `line` and `position`: where the word ended (an empty line when it ended
// the line).
void ApplyConstituentLabel(CPhrase& phrase, const s_LinkG& link, const std::string& line, int position);
// Verb and noun groups and noun runs found in the phrases' links, one per
// line; empty when there is none.
std::string ConstituentSummary(const CPhraseArray& phrases);

// The repair sweeps over the readings.
void RepairReadings(CPhraseArray& phrases, int stage);
// 1 when a phrase before i, back to the nearest comma, has a first variant
// whose classes hold a case digit 2 to 7.
int HasCaseDigitBefore(const CPhraseArray& phrases, int i);
