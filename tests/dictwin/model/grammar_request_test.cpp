// The grammar request's tidy query and the headword form its translations
// are matched by.
#include "5-models/dictwin_model/grammar_request.h"

#include <gtest/gtest.h>

#include "5-models/dictwin_model/collect_translations.h"

#include <string>

namespace {

// Each run of spaces shrinks to one, at the ends as well, so "  big   house " becomes " big house
// ". Spaces alone give an empty query, not a single space.
TEST(GrammarRequest, QueryIsJoinedBySingleSpacesKeepingOneAtEachEnd) {
  struct Case {
    const char* word;
    const char* query;
  };
  const Case cases[] = {
      {"house", "house"},
      {"  big   house ", " big house "},
      {"big house  ", "big house "},
      {"   ", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(NormalizeGrammarQuery(c.word), c.query) << '"' << c.word << '"';
}

// Everything from the bracket on is dropped, then the spaces before it. Only the first letter is
// lowered, so "big House" keeps its second capital, and a bare note leaves an empty key.
TEST(GrammarRequest, HeadwordsMatchWithoutTheirNoteAndFirstCapital) {
  struct Case {
    const char* headword;
    const char* matched;
  };
  const Case cases[] = {
      {"House", "house"},
      {"house (building) ", "house"},
      {"(note)", ""},
      {"big House", "big House"},
  };
  for (const Case& c : cases) EXPECT_EQ(HeadwordKey(c.headword), c.matched) << c.headword;
}

}  // namespace
