// The word passes on a real engine: its look-ups, lists and options.
#include <gtest/gtest.h>

#include "4-translation/engine/trn_engine.h"
#include "4-translation/passes/lookup/engine_lookups.h"
#include "4-translation/phrase/phrase_array.h"
#include "tests/engine/fake_lookup_table.h"
#include "tests/passes/word_services_fixture.h"
#include "tests/support/cp1250_literal.h"

namespace {

TEST(EngineWordRulesTest, WordsGetTheEnginesEntriesAndOptions) {
  // "sleeps" has an entry of its own beside "sleep", so the test can tell which of the two was
  // used.
  FakeTable table({{"cat", CP1250("kočka"), " ", "A"},
                   {"sleep", CP1250("spát"), " ", "C"},
                   {"sleeps", CP1250("spí"), " ", "C"},
                   {"the", " ", " ", "0"}});
  CTrnEngine engine;
  engine.Lookups().table = &table;
  engine.Options().untranslatedReplaceWith = "#";
  // "zorpex" has exactly six letters and so just reaches this minimum.
  engine.Options().untranslatedMinimumChars = 6;
  engine.Options().untranslatedNotContain = "q";
  engine.Options().capitalsForUntranslated = 0;
  // Lasts to the end of the test, so the part without a dictionary runs as English too.
  LanguageScope scope("EN");

  CPhraseArray& phrases = *engine.PhraseArray();
  phrases.DeleteAll();
  for (const char* word : {"The", "cat", "sleeps", "zorpex", "zorpq", "."}) {
    phrases.AddPhrase().SetToken(word, 1, -1);
  }
  // Title case and proper names are worked out on the bare tokens, before the word rules give them
  // variants.
  phrases.DetectTitleCase();
  EXPECT_EQ(phrases.FindProperNames(0), 1);
  phrases.ApplyWordRules();

  ASSERT_GT(phrases[1].GetVariantCount(), 0);
  EXPECT_EQ(phrases[1].GetVariantText(0), CP1250("kočka"));
  // Item 0 is the source entry, so item 1 is the same translation that GetVariantText(0) returns.
  // A record above 0 shows that it came from the table.
  EXPECT_GT(phrases[1].items.GetAt(1).record, 0);
  EXPECT_EQ(phrases[1].headword, "cat");
  EXPECT_EQ(phrases[2].GetVariantText(0), CP1250("spí"));
  // The mask repeats the replacement character once for each of the six letters.
  EXPECT_EQ(phrases[3].GetVariantText(0), "######");  // masked: long enough
  EXPECT_EQ(phrases[3].items.GetAt(1).score, 25000);
  EXPECT_EQ(phrases[4].GetVariantText(0), "zorpq");  // holds a character that keeps it
  EXPECT_EQ(phrases[5].GetVariantText(0), ".");
  for (int i = 0; i < phrases.GetSize(); ++i) EXPECT_GT(phrases[i].GetVariantCount(), 0) << i;

  // Without a dictionary every word still leaves with a variant, in capitals
  // when the options ask for it.
  engine.Lookups().table = nullptr;
  // The mask is cleared so that the capitals can be seen in the variants.
  engine.Options().untranslatedReplaceWith.clear();
  engine.Options().capitalsForUntranslated = 1;
  phrases.DeleteAll();
  for (const char* word : {"cat", "sleeps"}) phrases.AddPhrase().SetToken(word, 1, -1);
  phrases.FindProperNames(0);
  phrases.ApplyWordRules();
  EXPECT_EQ(phrases[0].GetVariantText(0), "CAT");
  EXPECT_EQ(phrases[1].GetVariantText(0), "SLEEPS");
}

}  // namespace
