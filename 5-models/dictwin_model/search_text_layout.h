#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "5-models/dictwin_model/find_array.h"
#include "1-platform/ui/geometry.h"

// Layout of the grammar window's texts. Each result list becomes one
// display text: space-separated tokens, where a token whose first byte is a
// display code switches font and colour (or breaks the line) and any other
// token is a word. The layout places every word so that the window only
// draws; the selection and the copied text live in CBlck.

// Fonts of the grammar view: the source and target language, each normal
// and bold, and the two headings derived from fonts 1 and 3.
enum class SearchFont { kSource = 1, kSourceBold = 2, kTarget = 3, kTargetBold = 4, kHeadingA = 5, kHeadingB = 6 };

// The colour roles of the grammar view (grammar_view.h loads their values).
enum class SearchColour { kText1, kWord, kText2, kSyn, kSentence1, kSentence2, kSentence3, kSentence4, kSentence5 };

// Measures text in the grammar view's fonts. The front answers it with its
// fonts; tests with fixed widths. Text is 8-bit in the program's code page.
class SearchTextMeasurer {
 public:
  virtual ~SearchTextMeasurer() = default;
  virtual UiSize TextExtent(std::string_view text, SearchFont font) = 0;
};

// The selection of the grammar view: from a start point to an end point in
// reading order, and the text collected while drawing it.
class CBlck {
 public:
  void SetAnchor(int x, int y);
  void SetFocusPoint(int x, int y);
  // Overlap of a text line with the selection, 0 to 4; stored as state.
  int TestLine(int lineTop, int lineBottom);
  // The selected part of a line running from lineLeft to lineRight under
  // the last TestLine; false when nothing of it is selected.
  bool SelectedSpan(int lineLeft, int lineRight, int& from, int& to) const;
  void Collect(std::string_view text) {
    if (collecting) collected += text;
  }
  void EndLine() {
    if (state >= 1) collected += "\r\n";
  }

  // Start point (left, top) and end point (right, bottom).
  int left = 0, top = 0, right = 0, bottom = 0;
  std::string collected;
  int anchorX = 0, anchorY = 0;
  bool collecting = false;
  int state = 0;
};

// One word placed by the layout.
struct PlacedWord {
  int x = 0;
  int y = 0;  // top of its line
  int width = 0;
  SearchFont font = SearchFont::kSource;
  SearchColour colour = SearchColour::kText1;
  std::string text;
};

// The direction of the last grammar-view build: 0 foreign to Czech or
// Slovak; it chooses the fonts of display codes 5 and 6 and of notes.
struct SearchViewState {
  int direction = 0;
};

// The display text of a list, built once from its items and their hits.
const std::string& BuildMarkup(CFindArray& list, const SearchViewState& state);
// The list's plain text lines: codes dropped, lines broken at codes 7 and
// 10 (and a line feed that does not follow a code 7).
std::vector<std::string> GetLines(CFindArray& list, const SearchViewState& state);

// Line height: the largest height of "AAA" in fonts 1 to 4, plus 2.
int GetLineHeight(SearchTextMeasurer& measurer);

// The words placed by the last layout, per list.
struct ListLayout {
  std::vector<PlacedWord> words;
  int lineHeight = 0;
};

// Lays out one list from (left, top) within the view's width; answers the
// rectangle used and fills the placed words.
CFindArray::Rect LayoutList(CFindArray& list, const SearchViewState& state, SearchTextMeasurer& measurer,
                            int left, int top, int right, int lineHeight, ListLayout& out);

// Lays out every list of the all-results list in a view of the given width;
// the extent's bottom becomes the total height.
std::vector<ListLayout> LayoutAll(CFindArrayAll& all, const SearchViewState& state,
                                  SearchTextMeasurer& measurer, int width);

// The characters [first, last) of a placed word that lie between the
// selection's edges from and to, found by measuring growing prefixes; false
// when none do.
bool SelectedPart(const PlacedWord& word, int from, int to, SearchTextMeasurer& measurer, std::size_t& first,
                  std::size_t& last);

// Turns a collected part of a word into the copied text's form (the window
// gives UTF-8 in the word's code page); none keeps the bytes.
using SelectionConverter = std::function<std::string(std::string_view part, SearchFont font)>;

// The text the selection covers, lines ended by CR LF, collected into the
// block as the drawing would (words cut by the selection split by measuring
// growing prefixes).
std::string CollectSelection(CFindArrayAll& all, const std::vector<ListLayout>& layouts,
                             SearchTextMeasurer& measurer, int width, const SelectionConverter& convert = {});
