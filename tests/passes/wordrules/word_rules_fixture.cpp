/*
 * Reads phrase codes back for comparison, and runs the word rules with a temporary step log whose
 * entries are then checked.
 */
#include "tests/passes/wordrules/word_rules_fixture.h"

#include <gtest/gtest.h>

#include "4-translation/passes/wordrules/word_rules.h"

std::vector<std::string> Codes(CPhraseArray& phrases) {
  std::vector<std::string> codes;
  for (int i = 0; i < phrases.GetSize(); ++i) codes.push_back(phrases[i].codes[0]);
  return codes;
}

std::set<int> StepsRunInOrder(CPhraseArray& phrases) {
  std::vector<WordRuleStep> log;
  SetWordRuleStepLog(&log);
  phrases.ApplyWordRules();
  // The log is a local, so it is detached before this function returns.
  SetWordRuleStepLog(nullptr);
  std::set<int> seen;
  int lastPhrase = -1;
  int lastStep = 0;
  for (const WordRuleStep& entry : log) {
    // A new phrase may restart at a lower step: (0,5), (1,2) passes, but (0,5), (0,5) fails.
    if (entry.phrase == lastPhrase) {
      EXPECT_GT(entry.step, lastStep) << entry.phrase;
    }
    EXPECT_GE(entry.phrase, lastPhrase);
    lastPhrase = entry.phrase;
    lastStep = entry.step;
    seen.insert(entry.step);
  }
  return seen;
}
