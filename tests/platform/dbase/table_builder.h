#pragma once

// Small tables for the tests of the table layer, built through the layer.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "1-platform/dbase/dbase.h"

using Rows = std::vector<std::vector<std::string>>;

// Creates a table with the rows (one text per field) and closes it.
inline void MakeTable(const std::filesystem::path& path, const std::vector<FIELD4INFO>& fields,
                      const Rows& rows, int codePage = 1250) {
  CODE4 code;
  DATA4* data = d4create(&code, path.string(), fields, codePage);
  ASSERT_NE(data, nullptr) << code.errorText;
  for (const auto& row : rows) {
    ASSERT_EQ(d4appendStart(data), 0);
    ASSERT_EQ(d4blank(data), 0);
    for (size_t j = 0; j < row.size(); ++j) ASSERT_EQ(f4assign(d4fieldJ(data, int(j + 1)), row[j]), 0);
    ASSERT_EQ(d4append(data), 0) << code.errorText;
  }
  ASSERT_EQ(d4close(data), 0);
}

inline void MakeIndex(const std::filesystem::path& path, const std::vector<TAG4INFO>& tags) {
  CODE4 code;
  ASSERT_EQ(i4create(&code, path.string(), tags), 0) << code.errorText;
}

// The field's text with trailing blanks removed.
inline std::string Trimmed(DATA4* data, const char* name) {
  std::string text = f4str(d4field(data, name));
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}
