#pragma once

// A fixture dictionary with its two index tags open, and a cursor on it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "4-translation/engine/dictionary/dictionary_cursor.h"
#include "1-platform/dbase/dbase.h"
#include "tests/engine/dictionary/dictionary_fixture.h"

class CursorFixture : public DictionaryFixture {
 protected:
  // Builds the tables, opens ANGL and CSKY tags on the main table and selects
  // the tag of the direction.
  void BuildIndexed(const std::vector<FixtureEntry>& entries, bool withPart = true, int languageIndex = 2,
                    int direction = 0) {
    Build(entries, withPart, languageIndex);
    const std::string index = (dir_ / "DICT.CDX").string();
    ASSERT_EQ(i4create(&code_, index, {{"ANGL", "ANGL"}, {"CSKY", "CSKY"}}), 0);
    ASSERT_NE(i4open(dict_.mainTable, index), nullptr) << code_.errorText;
    dict_.direction = direction;
    cursor_.dictionaryOpen = true;
    cursor_.SelectIndexTag(1);
  }

  void Delete(long record) {
    Go(record);
    ASSERT_EQ(d4delete(dict_.mainTable), 0);
    ASSERT_EQ(d4flush(dict_.mainTable), 0);
  }

  bool IsDeleted(long record) {
    Go(record);
    return d4deleted(dict_.mainTable) != 0;
  }

  void SetCind(long record, unsigned char code) {
    Go(record);
    ASSERT_EQ(f4assign(d4field(dict_.mainTable, "CIND"), std::string(1, static_cast<char>(code))), 0);
    ASSERT_EQ(d4flush(dict_.mainTable), 0);
  }

  long Rec() { return d4recNoLow(dict_.mainTable); }

  // The headword of the current entry, blanks removed.
  std::string Here() {
    std::string source, target, type, clen;
    dict_.ReadEntry(source, target, type, clen);
    source.erase(source.find_last_not_of(' ') + 1);
    return source;
  }

  DictionaryCursor cursor_{dict_};
};
