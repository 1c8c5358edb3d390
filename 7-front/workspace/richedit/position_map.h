#pragma once

#include <vector>

class QTextDocument;

// Positions as the editors' operations count them (every paragraph break
// two characters, CR LF) against Qt's positions (one paragraph separator).
// Built from the lengths of the paragraphs' texts, without the breaks.
class CPositionMap {
 public:
  CPositionMap() : CPositionMap(std::vector<int>{0}) {}
  explicit CPositionMap(std::vector<int> paragraphLengths);
  static CPositionMap FromDocument(const QTextDocument& document);

  // Length of the text with CR LF breaks.
  int Length() const { return length_; }
  int QtLength() const { return qtLength_; }
  // Positions outside the text are held to its ends. A position between
  // the CR and the LF of a break maps to the start of the next paragraph.
  int ToQt(int position) const;
  int FromQt(int qtPosition) const;

 private:
  std::vector<int> qtStarts_;
  std::vector<int> lengths_;
  int length_ = 0;
  int qtLength_ = 0;
};
