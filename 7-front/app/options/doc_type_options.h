#pragma once

#include <QByteArray>

// What the application keeps per kind of document while documents of
// different types are edited: the bar layouts of the main window and of
// the embedded window, and the word-wrap mode.
struct CDocTypeOptions {
  QByteArray primaryBars;    // main window's toolbar layout
  QByteArray auxiliaryBars;  // the other frame's toolbar layout
  int wordWrap = 0;
  int defaultWordWrap = 0;
};

inline constexpr int kDocTypeOptionCount = 6;

// The record a document type (0..10) uses: 0 and 1 share the second, 3 and
// 4 the third, 5 the fourth, 6 and 7 the first, 10 the fifth; any other
// type the sixth (default) record. Answers the record's index.
int DocTypeOptionsIndex(int docType);
