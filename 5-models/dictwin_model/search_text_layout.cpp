/*
 * Turns search result lists into words placed for drawing, and a selection over them into copied
 * text. BuildMarkup merges a list's items and hits into one cached string of words and display
 * codes, which GetLines and LayoutList both read token by token. LayoutAll stacks the lists, each
 * starting at the bottom of the one before. CollectSelection then walks those layouts line by
 * line, so it needs the width LayoutAll was given and a CBlck whose points use the same
 * coordinates.
 */
#include "5-models/dictwin_model/search_text_layout.h"

#include <algorithm>

#include "2-foundation/string_helpers.h"

namespace {

// Looks at the first byte alone; callers skip the whole token, so bytes glued behind a code would
// be dropped with it. That is why CodeToken puts a space on both sides.
bool IsCode(std::string_view token) {
  if (token.empty()) return false;
  const unsigned char c = static_cast<unsigned char>(token[0]);
  return c >= 1 && c <= 27;
}

// The views point into the given text, which must outlive them. Runs of spaces give no empty
// token, so callers may read token[0] unchecked.
std::vector<std::string_view> Tokens(std::string_view text) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    std::size_t j = i;
    while (j < text.size() && text[j] != ' ') ++j;
    if (j > i) out.push_back(text.substr(i, j - i));
    i = j;
  }
  return out;
}

// The members are filled by position in BuildMarkup. The sentence code has the font and colour of
// base but joins the next word to the one before: 17 goes with 1, and 21 with 3.
struct CodeSet {
  char base, word, joined, plain, sentence;
};

std::string CodeToken(char code) { return std::string(1, ' ') + code + ' '; }

// Blank or empty text counts as a sentence end too, so a caller that needs a real predecessor must
// test for empty itself.
bool EndsSentence(std::string_view text) {
  const std::size_t last = text.find_last_not_of(' ');
  return last == std::string_view::npos || std::string_view("!?.;:,").find(text[last]) != std::string_view::npos;
}

// Font and colour state of the layout.
struct DrawState {
  SearchFont font = SearchFont::kSource;
  SearchColour colour = SearchColour::kText1;
  // Holds for the next word only, while font and colour last until another code changes them.
  bool joined = false;
};

// Applies a display code; answers false for a code that breaks lines
// (handled by the caller) or does nothing.
void ApplyCode(unsigned char code, int direction, DrawState& s) {
  auto set = [&](SearchFont f, SearchColour c, bool joined) {
    s.font = f;
    s.colour = c;
    s.joined = joined;
  };
  switch (code) {
    case 1: set(SearchFont::kSource, SearchColour::kText1, false); break;
    case 2: set(SearchFont::kSourceBold, SearchColour::kWord, false); break;
    case 3: set(SearchFont::kTarget, SearchColour::kText2, false); break;
    case 4: set(SearchFont::kSourceBold, SearchColour::kWord, true); break;
    case 5:
      // In direction 0 this code leaves font, colour and joining as they were.
      if (direction != 0) set(SearchFont::kSource, SearchColour::kText1, false);
      break;
    case 6:
      if (direction != 0) {
        set(SearchFont::kTarget, SearchColour::kText2, false);
      } else {
        set(SearchFont::kSource, SearchColour::kText1, false);
      }
      break;
    case 15: set(SearchFont::kTargetBold, SearchColour::kWord, false); break;
    case 16: set(SearchFont::kTargetBold, SearchColour::kWord, true); break;
    case 17: set(SearchFont::kSource, SearchColour::kText1, true); break;
    case 21: set(SearchFont::kTarget, SearchColour::kText2, true); break;
    case 22: set(SearchFont::kSourceBold, SearchColour::kSyn, false); break;
    // Relies on kSentence1 to kSentence5 being consecutive in the enum: code 25 gives kSentence1 +
    // 2, which is kSentence3.
    case 23:
    case 24:
    case 25:
    case 26:
    case 27:
      set(SearchFont::kTarget, static_cast<SearchColour>(static_cast<int>(SearchColour::kSentence1) + code - 23),
          false);
      break;
    default: break;
  }
}

// The fonts a list of this kind draws with: headings replace fonts 1 and 3.
SearchFont ListFont(SearchFont font, int listKind) {
  if (listKind == 0 && font == SearchFont::kSource) return SearchFont::kHeadingA;
  if (listKind == 1 && font == SearchFont::kTarget) return SearchFont::kHeadingB;
  return font;
}

int FirstItemKind(const CFindArray& list) {
  const CFindItem* item = list.GetAt(0);
  return item != nullptr ? item->kind : 0;
}

}  // namespace

void CBlck::SetAnchor(int x, int y) {
  anchorX = x;
  anchorY = y;
  left = right = x;
  top = bottom = y;
  state = 0;
}

// Orders the two points by y first, so left may be greater than right. The anchor itself stays
// put, which lets the moving point cross it in either direction.
void CBlck::SetFocusPoint(int x, int y) {
  if (y < anchorY || (y == anchorY && x < anchorX)) {
    left = x, top = y, right = anchorX, bottom = anchorY;
  } else {
    left = anchorX, top = anchorY, right = x, bottom = y;
  }
}

int CBlck::TestLine(int lineTop, int lineBottom) {
  const bool startsAbove = top < lineTop;
  const bool startsInside = top >= lineTop && top < lineBottom;
  const bool endsBelow = bottom >= lineBottom;
  const bool endsInside = bottom >= lineTop && bottom < lineBottom;
  if (startsAbove && endsBelow) {
    state = 1;
  } else if (startsAbove && endsInside) {
    state = 2;
  } else if (startsInside && endsBelow) {
    state = 3;
  } else if (startsInside && endsInside && left != right) {
    state = 4;
  } else {
    state = 0;
  }
  return state;
}

// Uses the state left by TestLine, so that must have run for this same line first.
bool CBlck::SelectedSpan(int lineLeft, int lineRight, int& from, int& to) const {
  switch (state) {
    case 1: from = lineLeft, to = lineRight; return true;
    case 2: from = lineLeft, to = right; return to > from;
    case 3: from = left, to = lineRight; return to > from;
    // Both points lie in this line, but their order came from y: anchor (80, 22) and end point
    // (30, 25) leave left at 80 and right at 30, hence the min and max.
    case 4: from = std::min(left, right), to = std::max(left, right); return true;
    default: return false;
  }
}

const std::string& BuildMarkup(CFindArray& list, const SearchViewState& state) {
  // The cached text is returned even when the direction differs from the one it was built with;
  // markupBuilt must be cleared to get a new one.
  if (list.markupBuilt) return list.markup;
  list.markupBuilt = true;
  std::string& text = list.markup;
  text.clear();
  const CFindItem* first = list.GetAt(0);
  if (first == nullptr) return text;
  // The first item decides the code set for the whole list.
  const bool note = first->kind == kGrammarFile && state.direction == 0;
  const CodeSet set = note ? CodeSet{3, 15, 16, 1, 21} : CodeSet{1, 2, 4, 3, 17};
  text += note ? '\x03' : '\x01';
  text += ' ';
  for (const auto& item : list.items) {
    text += CodeToken(item->code != 0 ? static_cast<char>(item->code) : set.base);
    const std::string& s = item->text;
    std::size_t at = 0;
    for (int k = item->FirstHit(); k >= 0; k = item->NextHit(k)) {
      const s_KeyWord& key = item->keys[static_cast<std::size_t>(k)];
      // A position past the end is cut to the text's length, and a negative length counts as 0, so
      // the slices below stay inside the text.
      const std::size_t pos = std::min<std::size_t>(static_cast<std::size_t>(key.position), s.size());
      if (pos < at) continue;  // overlapping hits: the earlier one stands
      const std::size_t end = std::min(s.size(), pos + static_cast<std::size_t>(std::max(key.length, 0)));
      const std::string_view before(s.data() + at, pos - at);
      char code = static_cast<char>(key.code);
      // A code set on the hit itself wins; otherwise it is chosen from the text before the hit.
      // The sentence test comes first, so a hit after "end. " gets 22 and not the word code.
      if (code == 0) {
        const std::string_view lead(s.data(), pos);
        const bool wordStart = lead.empty() || lead.back() == ' ';
        if (EndsSentence(lead) && key.length > 0 && !lead.empty()) {
          code = 22;
        } else {
          code = wordStart ? set.word : set.joined;
        }
      }
      // With the codes 1, 2, 4, 17 and the hit "happi" in "unhappily" (position 2, length 5), the
      // tokens become un, 4, happi, 17, ly, and both joined codes keep the word in one piece.
      text += before;
      text += CodeToken(code);
      text.append(s, pos, end - pos);
      // Text that goes on inside the same word stays joined to the hit.
      const bool inWord = end < s.size() && s[end] != ' ';
      text += CodeToken(inWord ? set.sentence : set.base);
      at = end;
    }
    text.append(s, at, std::string::npos);
  }
  text += CodeToken(EndsSentence(text) ? set.sentence : set.base);
  return text;
}

// Follows the same break and joining rules as LayoutList but measures nothing, so long lines are
// not wrapped. Empty lines at the end are removed, and a list without words gives no lines at all.
std::vector<std::string> GetLines(CFindArray& list, const SearchViewState& state) {
  std::vector<std::string> lines(1);
  unsigned char previous = 0;
  bool joined = false;
  for (std::string_view token : Tokens(BuildMarkup(list, state))) {
    const unsigned char c = static_cast<unsigned char>(token[0]);
    if (IsCode(token)) {
      if (c == kCodeNewLine || (c == kCodeLineFeed && previous != kCodeNewLine)) {
        lines.emplace_back();
      } else if (c == kCodeParagraph) {
        lines.emplace_back();
        lines.emplace_back();
      } else {
        // A fresh state each time, because only its joined flag matters here; a code that sets
        // nothing leaves the next word unjoined.
        DrawState s;
        ApplyCode(c, state.direction, s);
        joined = s.joined;
      }
      previous = c;
      continue;
    }
    // A word between the two break codes ends the pair, so a line feed after it breaks the line
    // again.
    previous = 0;
    if (!lines.back().empty() && !joined) lines.back() += ' ';
    joined = false;
    lines.back() += token;
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

int GetLineHeight(SearchTextMeasurer& measurer) {
  int height = 0;
  for (SearchFont f : {SearchFont::kSource, SearchFont::kSourceBold, SearchFont::kTarget, SearchFont::kTargetBold}) {
    height = std::max(height, measurer.TextExtent("AAA", f).cy);
  }
  return height + 2;
}

CFindArray::Rect LayoutList(CFindArray& list, const SearchViewState& state, SearchTextMeasurer& measurer,
                            int left, int top, int right, int lineHeight, ListLayout& out) {
  out.words.clear();
  out.lineHeight = lineHeight;
  DrawState s;
  int x = left;
  int y = top;
  int pendingSpace = 0;  // the space after the last word, unless the next is joined
  unsigned char previous = 0;
  for (std::string_view token : Tokens(BuildMarkup(list, state))) {
    const unsigned char c = static_cast<unsigned char>(token[0]);
    if (IsCode(token)) {
      // A record's CR LF makes one line break; a lone LF breaks on its own.
      if (c == kCodeNewLine || (c == kCodeLineFeed && previous != kCodeNewLine)) {
        y += lineHeight, x = left, pendingSpace = 0;
      } else if (c == kCodeParagraph) {
        y += 2 * lineHeight, x = left, pendingSpace = 0;
      } else {
        ApplyCode(c, state.direction, s);
      }
      previous = c;
      continue;
    }
    previous = 0;
    const SearchFont font = ListFont(s.font, list.kind);
    const int width = measurer.TextExtent(token, font).cx;
    // The space is added only now because the code before this word decides whether it is joined.
    // With right at 100, x at 60 and a space of 5, a word 34 wide ends at 99 and stays, while one
    // 35 wide reaches 100 and wraps.
    if (!s.joined) x += pendingSpace;
    // A word wider than the view stands alone on its line.
    if (x > left && x + width >= right) y += lineHeight, x = left;
    out.words.push_back({x, y, width, font, s.colour, std::string(token)});
    x += width;
    pendingSpace = measurer.TextExtent(" ", font).cx;
    s.joined = false;
  }
  // A list that ends in a line break has already moved y down, so no further line is added; an
  // empty list has no height.
  const int bottom = x > left ? y + lineHeight : y;
  return {left, top, right, bottom};
}

// The returned layouts have the same indexes as the lists. Each list's rectangle and the total
// extent are updated as well.
std::vector<ListLayout> LayoutAll(CFindArrayAll& all, const SearchViewState& state, SearchTextMeasurer& measurer,
                                  int width) {
  all.extent = {};
  std::vector<ListLayout> layouts(static_cast<std::size_t>(all.GetSize()));
  const int lineHeight = GetLineHeight(measurer);
  int y = 0;
  int previousKind = -1;
  for (int i = 0; i < all.GetSize(); ++i) {
    CFindArray& list = *all.GetAt(i);
    const int kind = FirstItemKind(list);
    // Results of another file kind are set off by an empty line.
    if (previousKind > 0 && kind > 0 && kind != previousKind) y += lineHeight;
    // An empty list stores 0 here, so no empty line is put before the list after it, even if the
    // kinds on either side differ.
    previousKind = kind;
    list.layout = LayoutList(list, state, measurer, 0, y, width, lineHeight, layouts[static_cast<std::size_t>(i)]);
    y = list.layout.bottom;
    all.extent.right = width;
    all.extent.bottom = std::max(all.extent.bottom, list.layout.bottom);
  }
  return layouts;
}

// Characters that are only partly covered are included. With characters 10 wide and "abcd" at x 0,
// the edges 15 and 25 give first 1 and last 3, which is "bc".
bool SelectedPart(const PlacedWord& word, int from, int to, SearchTextMeasurer& measurer, std::size_t& first,
                  std::size_t& last) {
  const std::string_view text(word.text);
  first = 0;
  last = text.size();
  while (first < text.size() && word.x + measurer.TextExtent(text.substr(0, first + 1), word.font).cx <= from) {
    ++first;
  }
  while (last > first && word.x + measurer.TextExtent(text.substr(0, last - 1), word.font).cx >= to) --last;
  return last > first;
}

std::string CollectSelection(CFindArrayAll& all, const std::vector<ListLayout>& layouts,
                             SearchTextMeasurer& measurer, int width, const SelectionConverter& convert) {
  CBlck& block = *all.block;
  block.collected.clear();
  // CBlck::Collect drops its text unless this is set.
  block.collecting = true;
  bool collected = false;  // a line break goes before the next selected line
  for (const ListLayout& layout : layouts) {
    int lineTop = -1;
    bool lineHasText = false;
    for (const PlacedWord& word : layout.words) {
      if (word.y != lineTop) {
        lineTop = word.y;
        if (lineHasText) collected = true;
        lineHasText = false;
        // TestLine must stay on the left of the &&: it has to run for every line, since
        // SelectedSpan below reads the state it stores. The pending break is written only once a
        // later line touches the selection.
        if (block.TestLine(lineTop, lineTop + layout.lineHeight) >= 1 && collected) {
          block.EndLine();
          collected = false;
        }
      }
      int from = 0;
      int to = 0;
      if (!block.SelectedSpan(0, width, from, to)) continue;
      std::size_t first = 0;
      std::size_t last = 0;
      if (!SelectedPart(word, from, to, measurer, first, last)) continue;
      if (lineHasText) block.Collect(" ");
      const std::string_view part = std::string_view(word.text).substr(first, last - first);
      if (convert) {
        block.Collect(convert(part, word.font));
      } else {
        block.Collect(part);
      }
      lineHasText = true;
    }
    // The loop notices a finished line only when the next one starts, so the last line of each
    // list is accounted for here.
    if (lineHasText) collected = true;
  }
  block.collecting = false;
  return block.collected;
}
