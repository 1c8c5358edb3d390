// The entry editor's rules, the quick-edit key machine and the type set of
// the search-type dialog, without a window.
#include <gtest/gtest.h>

#include "5-models/dictwin_model/entry_rules.h"
#include "5-models/dictwin_model/quick_edit_keys.h"
#include "5-models/dictwin_model/type_set.h"
#include "4-translation/engine/dictionary/dictionary_entries.h"
#include "tests/support/cp1250_literal.h"

namespace {

EntryTexts Shown(const StoredEntry& stored, const std::string& shownType, const std::string& shownClen) {
  return {stored.headword, stored.translation, shownType, SplitClenCode(shownClen)};
}

TEST(EntryRulesTest, TheDisplayReducesCodesButAPlainOkWritesNothing) {
  // A special TYPE and a long CLEN as stored; the editor shows them cut.
  const StoredEntry stored{"bank", "banka", "!e", "nqxz"};
  const std::string type = EditorTypeCode(stored.type, false, true);
  const std::string clen = EditorClenCode(stored.clen, 3, false);
  EXPECT_EQ(type, "");
  EXPECT_EQ(clen, "");
  const EntryTexts shown = Shown(stored, type, clen);

  const EntryWrite plain = MergeEditedEntry(stored, shown, shown, false);
  EXPECT_EQ(plain.parts, 0u);

  // Touching the translation writes the sides only: TYPE and all four CLEN
  // letters keep their stored bytes.
  EntryTexts edited = shown;
  edited.translation = CP1250("banka  (peněžní)  ");
  const EntryWrite sides = MergeEditedEntry(stored, shown, edited, false);
  EXPECT_EQ(sides.parts, kEntrySides);
  EXPECT_EQ(sides.translation, CP1250("banka (peněžní)"));
  EXPECT_EQ(sides.type, "!e");
  EXPECT_EQ(sides.clen, "nqxz");
}

TEST(EntryRulesTest, TouchedCodesAreTheUsersOwn) {
  const StoredEntry stored{"bank", "banka", "E", "nqxz"};
  const EntryTexts shown = Shown(stored, "E", "nqxz");
  struct Case {
    const char* type;  // as the user left it
    const char* clen2;
    const char* wantType;
    const char* wantClen;
    unsigned parts;
  } cases[] = {
      {"", "q", "u", "nqxz", kEntryType},             // emptied TYPE: the user's "u"
      {CP1250("Ř"), "q", CP1250("ř"), "nqxz", kEntryType},  // a Czech capital lowered
      {"E", "p", "E", "npxz", kEntryClen},            // one CLEN letter; the fourth stays
      {"E", "", "E", "nxz", kEntryClen},              // an emptied letter drops out
  };
  for (const Case& c : cases) {
    EntryTexts edited = shown;
    edited.type = c.type;
    edited.clen[1] = c.clen2;
    const EntryWrite write = MergeEditedEntry(stored, shown, edited, false);
    EXPECT_EQ(write.parts, c.parts) << c.type << c.clen2;
    EXPECT_EQ(write.type, c.wantType) << c.type << c.clen2;
    EXPECT_EQ(write.clen, c.wantClen) << c.type << c.clen2;
  }
}

TEST(EntryRulesTest, ANewEntryIsWrittenWholeAndMarkedWhenTouched) {
  const StoredEntry stored{"bank", "", "", ""};
  const EntryTexts shown = Shown(stored, "", "");
  EntryTexts edited = shown;
  edited.translation = "banka";
  const EntryWrite write = MergeEditedEntry(stored, shown, edited, true);
  EXPECT_EQ(write.parts, kEntryAllParts);
  EXPECT_EQ(write.headword, "bank");
  EXPECT_EQ(write.type, "u");
}

TEST(EntryRulesTest, ClenCodesAsTheEditCommandShowsThem) {
  struct Case {
    const char* clen;
    int language;
    bool whole;
    const char* shown;
  } cases[] = {
      {"na", 2, false, "na"},  // English keeps both letters
      {"ra", 3, false, "r"},   // a gender letter is kept alone
      {"na", 3, false, ""},    // anything else is emptied
      {"na", 3, true, "na"},   // the CLEN option shows it whole
  };
  for (const Case& c : cases) EXPECT_EQ(EditorClenCode(c.clen, c.language, c.whole), c.shown) << c.clen;
  EXPECT_EQ(SplitClenCode("abcd")[2], "c");
  EXPECT_EQ(EditorTypeCode("!x", true, true), "!X");
}

TEST(EntryRulesTest, EditorGeometry) {
  const EditorPlacement placed = ClampEditorPlacement({-1400, 10, 2000, 400}, 1280, 1000, 1280, 1000);
  EXPECT_EQ(placed.width, 1280);
  EXPECT_EQ(placed.x, 0);
  EXPECT_EQ(ClampEditorPlacement({10, 10, 300, 40}, 1280, 1000, 1280, 1000).width, 550);
  EXPECT_EQ(ClampEditorPlacement({10, 10, 300, 40}, 1280, 1000, 1280, 1000).height, 155);

  const EditorLayout layout = LayOutEntryEditor({600, 30, 20, true, 240});
  EXPECT_EQ(layout.clenLeft[1], 40);
  EXPECT_EQ(layout.headwordLeft, 100);
  EXPECT_EQ(layout.headwordWidth, (600 - 30 - 60 - 70) / 2);
  EXPECT_EQ(layout.typeLeft, layout.translationLeft + layout.translationWidth + 10);
  EXPECT_EQ(layout.firstButtonLeft, (600 - 240 - 50) / 2);
}

TEST(QuickEditKeysTest, KeyTableWithTimes) {
  using A = QuickEditAction;
  const QuickKeyDown f3{3, 0, false}, f4{4, 0, false}, f5{5, 0, false}, f8{8, 0, false}, f9{9, 0, false};
  const QuickKeyDown n{0, 'N', false}, two{0, '2', false}, shift{0, 0, true}, enter{0, 0, false};
  struct Step {
    QuickKeyDown key;
    long long at;
    A::Kind kind;
    const char* text;
  };
  const std::vector<std::vector<Step>> scripts = {
      {{f3, 0, A::kSetType, ""}},
      {{f5, 0, A::kSetClen, "A"}},
      {{f8, 0, A::kSetClen, ""}},
      // F4, Shift (neither counts nor ends the wait), N within 1.5 s.
      {{f4, 0, A::kWait, ""}, {shift, 100, A::kNone, ""}, {n, 1400, A::kSetType, "N"}},
      // F9 then 2 after 2 s: a plain key.
      {{f9, 0, A::kWait, ""}, {two, 2000, A::kNone, ""}},
      {{f9, 0, A::kWait, ""}, {two, 10, A::kAppendClen, "2"}},
      // A timed-out F4 and then F3 clears TYPE.
      {{f4, 0, A::kWait, ""}, {f3, 1600, A::kSetType, ""}},
      // A key without a character ends the wait and is a key of its own.
      {{f4, 0, A::kWait, ""}, {enter, 10, A::kNone, ""}, {n, 20, A::kNone, ""}},
  };
  for (size_t s = 0; s < scripts.size(); ++s) {
    CQuickEditKeys keys;
    for (const Step& step : scripts[s]) {
      const A action = keys.OnKeyDown(step.key, step.at);
      EXPECT_EQ(action.kind, step.kind) << "script " << s << " at " << step.at;
      EXPECT_EQ(action.text, step.text) << "script " << s << " at " << step.at;
    }
  }
}

TEST(TypeSetTest, TypedAndGroups) {
  EXPECT_EQ(BuildTypeSet("AaB", false, false, false), "AaaBb");
  const std::string both = BuildTypeSet("", true, true, false);
  EXPECT_EQ(both, BuildTypeSet("", true, false, false));
  EXPECT_EQ(both.substr(0, 3), " Uu");
  EXPECT_NE(both.find('0'), std::string::npos);
  EXPECT_NE(both.find('z'), std::string::npos);
  EXPECT_EQ(BuildTypeSet("", false, false, true), "0123456789abcdefghijklmnopqrstuvwxyz");
  // Czech capitals have their small letters too.
  EXPECT_EQ(BuildTypeSet(CP1250("Ž"), false, false, false), CP1250("Žž"));
}

}  // namespace
