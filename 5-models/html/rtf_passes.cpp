/*
 * Rewrites HTML toward RTF in separate passes, each of which reads the whole text from left to
 * right and returns a new string, sharing no state with the others. Apart from the two that work
 * byte by byte, a pass hands the bounds of each match to Rewrite and searches on behind it, so its
 * own replacements are not searched again until another pass runs. Order between passes matters:
 * ClassToColor writes the "color=" that ReplaceColorValue and ColouredCellsToFonts look for, and
 * RemoveTags takes whatever tags are left, so a pass that needs a tag has to run before it.
 */
#include "5-models/html/rtf_passes.h"

#include <algorithm>
#include <vector>

namespace {

// The largest size_t, so a missing place compares greater than any real position;
// ReplaceLinkStarts relies on this when it tests h < f.
constexpr size_t kNone = std::string_view::npos;

// Only ASCII letters change. Bytes of multi-byte UTF-8 characters pass through whatever the
// locale, and a lowered text keeps its length.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether the lower-case word stands at pos, letter case ignored.
bool At(std::string_view text, size_t pos, std::string_view lower) {
  // The first test keeps the unsigned subtraction in the second from wrapping when pos lies past
  // the end; callers do pass such positions, kNone among them.
  if (pos > text.size() || text.size() - pos < lower.size()) return false;
  for (size_t k = 0; k < lower.size(); ++k)
    if (Lower(text[pos + k]) != lower[k]) return false;
  return true;
}

// The first place at or after `from` where the lower-case word stands.
size_t Find(std::string_view text, std::string_view lower, size_t from) {
  // The word must not be empty, because lower[0] is read; it must already be in lower case,
  // because only the text's side is lowered. A start past the end of the text simply finds
  // nothing.
  for (size_t i = from; i + lower.size() <= text.size(); ++i)
    if (Lower(text[i]) == lower[0] && At(text, i, lower)) return i;
  return kNone;
}

// The result has as many bytes as the argument, so its size also serves as the length of the match
// in the original text.
std::string LowerText(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = Lower(c);
  return lower;
}

// The next place at or after a position where something stands, kept for
// searches whose positions only grow: each search goes over the text once,
// however many starts share its answer.
template <typename Search>
class Next {
 public:
  explicit Next(Search search) : search_(search) {}
  size_t From(size_t pos) {
    // A new search is needed only when the stored answer cannot hold for pos. If a search from 10
    // found 50, asking from 30 gives 50 at once, while asking from 51 or from 5 searches again. A
    // stored kNone stays good for every later position, which keeps repeated failures cheap.
    if (!known_ || pos < from_ || (found_ != kNone && found_ < pos)) {
      found_ = search_(pos);
      from_ = pos;
      known_ = true;
    }
    return found_;
  }

 private:
  Search search_;
  bool known_ = false;
  // Nothing stands between from_ and found_, and with found_ at kNone nothing stands from from_ to
  // the end of the text.
  size_t from_ = 0, found_ = kNone;
};

template <typename Search>
Next<Search> MakeNext(Search search) {
  return Next<Search>(search);
}

// The lambda copies the view, not the bytes, so the text must outlive the searcher.
auto NextByte(std::string_view text, char byte) {
  return MakeNext([text, byte](size_t pos) { return text.find(byte, pos); });
}

// The word is held as a view too: RemoveElements keeps its closing tag in a local string for this
// reason instead of passing a temporary.
auto NextWord(std::string_view text, std::string_view lower) {
  return MakeNext([text, lower](size_t pos) { return Find(text, lower, pos); });
}

// The end of the run of bytes of the set from pos.
size_t RunEnd(std::string_view text, size_t pos, std::string_view set) {
  while (pos < text.size() && set.find(text[pos]) != kNone) ++pos;
  return pos;
}

// Builds the result: the text between matches as it is, each match's
// replacement in its place.
class Rewrite {
 public:
  // Only a view of the text is kept, so the text must live until Done. The extra eighth merely
  // saves reallocations when replacements are longer than what they replace.
  explicit Rewrite(std::string_view text) : text_(text) { out_.reserve(text.size() + text.size() / 8); }
  // The match [start, end) becomes the replacement.
  void Replace(size_t start, size_t end, std::string_view replacement) {
    // Matches must come in ascending order without overlap: with start below copied_ the unsigned
    // difference would wrap and the rest of the text would be copied here.
    out_.append(text_.substr(copied_, start - copied_)).append(replacement);
    copied_ = end;
  }
  // Call it once, after the last Replace, since the result is moved out. With no match at all it
  // gives the text unchanged.
  std::string Done() {
    // substr throws for a start beyond the end, hence the min.
    out_.append(text_.substr(std::min(copied_, text_.size())));
    return std::move(out_);
  }

 private:
  std::string_view text_;
  std::string out_;
  size_t copied_ = 0;
};

// The end of "< */ *NAME *>" at pos (the blanks before '>' only with
// spaceBeforeEnd), or kNone.
size_t SpacedTagEnd(std::string_view text, size_t pos, std::string_view lowerName, bool closing,
                    bool spaceBeforeEnd) {
  if (pos >= text.size() || text[pos] != '<') return kNone;
  size_t i = RunEnd(text, pos + 1, " ");
  if (closing) {
    if (i >= text.size() || text[i] != '/') return kNone;
    i = RunEnd(text, i + 1, " ");
  }
  if (!At(text, i, lowerName)) return kNone;
  i += lowerName.size();
  if (spaceBeforeEnd) i = RunEnd(text, i, " ");
  // The name must be followed directly by '>', or by blanks and '>' if those are allowed, so
  // neither a longer name nor a tag with attributes matches.
  return i < text.size() && text[i] == '>' ? i + 1 : kNone;
}

// The end of a run of "<BR>" tags at pos (pos itself when none).
size_t BreaksEnd(std::string_view text, size_t pos) {
  while (At(text, pos, "<br>")) pos += 4;
  return pos;
}

}  // namespace

// Must run before any RTF group is added, since it cannot tell a brace of the markup from one of
// the text. It must also run only once: a second run would turn "\{" into "\\{".
std::string EscapeRtfBraces(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 16);
  for (char c : text) {
    if (c == '{' || c == '|' || c == '}') out += '\\';
    out += c;
  }
  return out;
}

std::string ReplaceLiteral(std::string_view text, std::string_view literal, std::string_view replacement,
                           bool trailingBlanks) {
  const std::string lower = LowerText(literal);
  Rewrite out(text);
  for (size_t at = Find(text, lower, 0); at != kNone;) {
    const size_t end = trailingBlanks ? RunEnd(text, at + lower.size(), " ") : at + lower.size();
    out.Replace(at, end, replacement);
    at = Find(text, lower, end);
  }
  return out.Done();
}

std::string ReplaceBytes(std::string_view text, std::string_view set, char replacement) {
  std::string out(text);
  for (char& c : out)
    if (set.find(c) != kNone) c = replacement;
  return out;
}

std::string ReplaceTagsStartingWith(std::string_view text, std::string_view prefix,
                                    std::string_view replacement, bool trailingBlanks) {
  const std::string lower = LowerText(prefix);
  auto close = NextByte(text, '>');
  Rewrite out(text);
  for (size_t at = Find(text, lower, 0); at != kNone; at = Find(text, lower, at)) {
    const size_t end = close.From(at + lower.size());
    if (end == kNone) break;  // no tag can end from here on
    const size_t after = trailingBlanks ? RunEnd(text, end + 1, "\t| ") : end + 1;
    out.Replace(at, after, replacement);
    at = after;
  }
  return out.Done();
}

// The prefix is not checked for the end of a name: "p" also takes "<pre>" and "<param ...>".
std::string ReplaceSpacedTagsStartingWith(std::string_view text, std::string_view prefix,
                                          std::string_view replacement) {
  const std::string lower = LowerText(prefix);
  auto close = NextByte(text, '>');
  Rewrite out(text);
  for (size_t at = text.find('<'); at != kNone;) {
    const size_t name = RunEnd(text, at + 1, " ");
    if (!At(text, name, lower)) {
      // Between this '<' and the name there were only blanks, so no other start can be missed by
      // going to the next '<'.
      at = text.find('<', at + 1);
      continue;
    }
    const size_t end = close.From(name + lower.size());
    if (end == kNone) break;
    out.Replace(at, end + 1, replacement);
    at = text.find('<', end + 1);
  }
  return out.Done();
}

std::string ReplaceSpacedTag(std::string_view text, std::string_view name, bool closing,
                             std::string_view replacement) {
  const std::string lower = LowerText(name);
  Rewrite out(text);
  for (size_t at = text.find('<'); at != kNone;) {
    const size_t end = SpacedTagEnd(text, at, lower, closing, false);
    if (end == kNone) {
      at = text.find('<', at + 1);
      continue;
    }
    out.Replace(at, end, replacement);
    at = text.find('<', end);
  }
  return out.Done();
}

std::string RemoveClipboardHeader(std::string_view text) {
  // Greedy: from the first "Version" to the end of the last DOCTYPE
  // declaration that has an end. At most one match.
  const size_t version = Find(text, "version", 0);
  const size_t lastClose = text.rfind('>');
  if (version == kNone || lastClose == kNone) return std::string(text);
  size_t doctype = kNone;
  // A declaration counts only if some '>' stands behind its nine characters, so the search for its
  // end below cannot fail. In "Version:1 <!DOCTYPE html><p>" the declaration is at 10 and its '>'
  // at 24, which leaves "<p>". Text before "Version" stays.
  for (size_t at = Find(text, "<!doctype", version + 7); at != kNone && at + 9 <= lastClose;
       at = Find(text, "<!doctype", at + 1))
    doctype = at;
  if (doctype == kNone) return std::string(text);
  const size_t end = text.find('>', doctype + 9);
  Rewrite out(text);
  out.Replace(version, end + 1, "");
  return out.Done();
}

std::string RemoveComments(std::string_view text) {
  auto ends = NextWord(text, "-->");
  Rewrite out(text);
  for (size_t at = text.find("<!--"); at != kNone;) {
    // The end is sought behind the four opening characters, so the dashes of "<!-->" do not close
    // the comment they open.
    const size_t end = ends.From(at + 4);
    // An unclosed comment stays in the text with all that follows it; no later one can have an end
    // either.
    if (end == kNone) break;
    out.Replace(at, end + 3, "");
    at = text.find("<!--", end + 3);
  }
  return out.Done();
}

std::string RemoveElements(std::string_view text, std::string_view name) {
  const std::string open = "<" + LowerText(name), close = "</" + LowerText(name) + ">";
  auto tagEnd = NextByte(text, '>');
  auto ends = NextWord(text, close);
  Rewrite out(text);
  for (size_t at = Find(text, open, 0); at != kNone;) {
    // The opening tag's own '>' comes first, so that an end tag is only accepted behind it.
    const size_t gt = tagEnd.From(at + open.size());
    if (gt == kNone) break;
    const size_t end = ends.From(gt + 1);
    if (end == kNone) break;  // no later element has an end either
    out.Replace(at, end + close.size(), "");
    at = Find(text, open, end + close.size());
  }
  return out.Done();
}

std::string ReplaceCellEnds(std::string_view text, std::string_view name, bool oneBlank) {
  const std::string lower = LowerText(name);
  Rewrite out(text);
  size_t at = 0;
  while (at < text.size()) {
    // A match starts with the breaks, then (for a cell) the blanks, then
    // the end tag; every start inside a run that fails fails the same way.
    const size_t breaks = BreaksEnd(text, at);
    size_t tag;
    if (oneBlank) {
      tag = breaks < text.size() && text[breaks] == ' ' ? breaks + 1 : kNone;
    } else {
      tag = RunEnd(text, breaks, " ");
    }
    const size_t end = tag == kNone ? kNone : SpacedTagEnd(text, tag, lower, true, true);
    if (end != kNone) {
      out.Replace(at, end, "\\tab ");
      at = end;
    } else if (oneBlank) {
      // tag may be kNone here, and the max of the other branch would then leave the loop at once.
      // Skipping the breaks but not the blanks also matters: in "<BR>  </TH>" the start at the
      // first blank fails and the one at the second matches, giving "<BR> \tab ".
      at = breaks > at ? breaks : at + 1;
    } else {
      // The breaks and blanks just read are skipped together, as a start among them would meet the
      // same failing tag; at + 1 guarantees progress when there were none.
      at = std::max(at + 1, tag);
    }
  }
  return out.Done();
}

std::string ReplaceLinkEnds(std::string_view text) {
  Rewrite out(text);
  size_t at = 0;
  while (at < text.size()) {
    const size_t tag = RunEnd(text, at, "\t| ");
    if (At(text, tag, "</a>")) {
      out.Replace(at, tag + 4, "\\ul0\\cf0 \\ ");
      at = tag + 4;
    } else {
      // A run that does not lead to "</A>" is skipped whole, which keeps long runs of blanks from
      // being read again from each of their bytes.
      at = std::max(at + 1, tag);
    }
  }
  return out.Done();
}

std::string ReplaceLinkStarts(std::string_view text) {
  // [^class=]*? stops at the first of these (letter case ignored).
  auto forbidden = MakeNext([text](size_t pos) {
    for (size_t i = pos; i < text.size(); ++i)
      if (std::string_view("clas=").find(Lower(text[i])) != kNone) return i;
    return kNone;
  });
  auto href = NextWord(text, "href=");
  auto close = NextByte(text, '>');
  Rewrite out(text);
  for (size_t at = Find(text, "<a", 0); at != kNone;) {
    const size_t h = href.From(at + 2);
    if (h == kNone) break;
    const size_t f = forbidden.From(at + 2);
    // "href=" has to begin before the first of the forbidden letters. In '<a href="x">' it is at 3
    // and the first forbidden byte is its own '=' at 7, so the tag matches; in '<a class="m"
    // href="x">' the 'c' at 3 comes first and the tag stays.
    const size_t gt = h < f ? close.From(h + 5) : kNone;
    if (gt == kNone) {
      // Only this start has failed, so the search goes on; the three searchers keep their answers
      // and do not read the text again for it.
      at = Find(text, "<a", at + 1);
      continue;
    }
    const size_t end = RunEnd(text, gt + 1, " ");
    out.Replace(at, end, "\\b0\\cf1\\ul ");
    at = Find(text, "<a", end);
  }
  return out.Done();
}

std::string RemoveTitle(std::string_view text) {
  const size_t open = Find(text, "<title>", 0);
  if (open == kNone) return std::string(text);
  size_t last = kNone;
  // The search runs on to the last end tag, so everything between two titles goes as well. Without
  // an end tag the text is returned as it is.
  for (size_t at = Find(text, "</title>", open + 7); at != kNone; at = Find(text, "</title>", at + 1))
    last = at;
  if (last == kNone) return std::string(text);
  Rewrite out(text);
  out.Replace(open, last + 8, "");
  return out.Done();
}

std::string RemoveHeadAndSource(std::string_view text) {
  auto close = NextByte(text, '>');
  Rewrite out(text);
  for (size_t at = text.find('<'); at != kNone;) {
    size_t end = kNone;
    if (At(text, at, "<head>")) {
      end = at + 6;
    } else if (At(text, at, "</head>")) {
      end = at + 7;
    } else if (At(text, at, "</source>")) {
      end = at + 9;
    } else if (At(text, at, "<source")) {
      const size_t gt = close.From(at + 7);
      // An unfinished "<source" stays, but the loop must go on, because the fixed tags need no
      // further '>' and may still follow.
      if (gt != kNone) end = gt + 1;
    }
    if (end == kNone) {
      at = text.find('<', at + 1);
      continue;
    }
    out.Replace(at, end, "");
    at = text.find('<', end);
  }
  return out.Done();
}

std::string ClassToColor(std::string_view text) {
  Rewrite out(text);
  size_t at = 0;
  while (at < text.size()) {
    const size_t name = RunEnd(text, at, " ");
    if (At(text, name, "class=")) {
      // The value ends only at a blank or at the end of the text, not at '>'. "<td  class=red>Hi
      // you" thus has the value "red>Hi" and becomes "<td color=red>Hi you", the blanks before the
      // name shrinking to one. ColouredCellsToFonts allows for such long values.
      const size_t valueEnd = std::min(text.find(' ', name + 6), text.size());
      out.Replace(at, valueEnd, " color=" + std::string(text.substr(name + 6, valueEnd - name - 6)));
      at = valueEnd;
    } else {
      at = std::max(at + 1, name);
    }
  }
  return out.Done();
}

std::string ReplaceColorValue(std::string_view text, std::string_view value, std::string_view replacement) {
  const std::string lower = "color=" + LowerText(value);
  Rewrite out(text);
  size_t at = 0;
  while (at < text.size()) {
    const size_t name = RunEnd(text, at, " ");
    if (At(text, name, lower)) {
      // The blanks before "color=" go too, so a replacement that needs a separator must bring it.
      // What follows the prefix stays: with the value "red", "color=reddish" leaves "dish" behind
      // the replacement.
      out.Replace(at, name + lower.size(), replacement);
      at = name + lower.size();
    } else {
      at = std::max(at + 1, name);
    }
  }
  return out.Done();
}

std::string ColouredCellsToFonts(std::string_view text) {
  // After "color=" the value runs to the next blank; the regular expression
  // gives it back from its end until the rest matches: a '>' (the first at
  // or after the value's end), a cell text without '<', '/', 'T', 'D' or
  // '>', and "</TD>". The longest value that leaves a match wins. The
  // answer depends on the value's run only, so starts that share a run
  // share it.
  size_t runStart = kNone, runEnd = kNone, best = kNone, bestClose = kNone;
  // Takes the position of a '>' and gives that of the "</TD>" closing the cell text, or kNone. The
  // set holds the letters t and d themselves, so a cell text containing either is no match.
  auto cellEnd = [text](size_t gt) {
    size_t i = gt + 1;
    while (i < text.size() && std::string_view("</td>").find(Lower(text[i])) == kNone) ++i;
    return At(text, i, "</td>") ? i : kNone;
  };
  Rewrite out(text);
  for (size_t at = text.find('<'); at != kNone;) {
    size_t i = RunEnd(text, at + 1, " ");
    size_t value = kNone;
    if (At(text, i, "td")) {
      i = RunEnd(text, i + 2, " ");
      if (At(text, i, "color=")) value = i;
    }
    if (value == kNone) {
      at = text.find('<', at + 1);
      continue;
    }
    const size_t end = std::min(text.find(' ', value + 6), text.size());
    if (end != runEnd) {
      runStart = value;
      runEnd = end;
      best = bestClose = kNone;
      // The value may end at the run's end, or just before a '>' in it.
      const size_t after = text.find('>', end);
      // With a blank after the value, as in "<td color=red width=5>Hi</td>", the tag's '>' comes
      // later; the value is then the whole run and the other attributes are dropped.
      if (after != kNone && cellEnd(after) != kNone) {
        best = end;
        bestClose = after;
      } else {
        // Goes backwards so that the longest value wins. In "<td color=red>Hi</td>" the run
        // reaches the end at 21; the '>' at 20 has no cell behind it, the one at 13 has, and the
        // result is "<FONT color=red>Hi</FONT>\par  ". The bound stops right behind "color=", so
        // an empty value is possible.
        for (size_t gt = end; gt > runStart + 6;) {
          --gt;
          if (text[gt] == '>' && cellEnd(gt) != kNone) {
            best = bestClose = gt;
            break;
          }
        }
      }
    }
    // The shared answer may lie before this start's own value, when an earlier start opened the
    // run; then this start has no match.
    if (best == kNone || best < value + 6) {
      at = text.find('<', at + 1);
      continue;
    }
    const size_t closeTag = cellEnd(bestClose);
    out.Replace(at, closeTag + 5,
                "<FONT " + std::string(text.substr(value, best - value)) + ">" +
                    std::string(text.substr(bestClose + 1, closeTag - bestClose - 1)) + "</FONT>\\par  ");
    at = text.find('<', closeTag + 5);
  }
  return out.Done();
}

std::string RemovePlainFontTags(std::string_view text) {
  auto stop = MakeNext([text](size_t pos) { return text.find_first_of("@|>", pos); });
  Rewrite out(text);
  for (size_t at = Find(text, "<font", 0); at != kNone;) {
    const size_t end = stop.From(at + 5);
    if (end == kNone) break;
    // An '@' or a bar came before the '>', so the tag is kept: "<font size=@24>" stays for
    // ApplyFontAttribute, while "<font size=3>" goes.
    if (text[end] != '>') {
      at = Find(text, "<font", at + 1);
      continue;
    }
    out.Replace(at, end + 1, "");
    at = Find(text, "<font", end + 1);
  }
  return out.Done();
}

std::string ApplyFontAttribute(std::string_view text, std::string_view name, std::string_view code,
                               bool dropTag) {
  const std::string lower = LowerText(name) + "=@";
  // "NAME=@" with at least one digit after it.
  auto attribute = MakeNext([text, lower](size_t pos) {
    for (size_t at = Find(text, lower, pos); at != kNone; at = Find(text, lower, at + 1)) {
      const size_t digit = at + lower.size();
      if (digit < text.size() && text[digit] >= '0' && text[digit] <= '9') return at;
    }
    return kNone;
  });
  auto close = NextByte(text, '>');
  Rewrite out(text);
  for (size_t at = Find(text, "<font", 0); at != kNone;) {
    const size_t gt = close.From(at + 5);
    if (gt == kNone) break;
    const size_t found = attribute.From(at + 5);
    // The next attribute lies behind this tag's '>', so it belongs to something later and this tag
    // is left alone.
    if (found == kNone || found > gt) {
      at = Find(text, "<font", at + 1);
      continue;
    }
    size_t digits = found + lower.size();
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
    const std::string number(text.substr(found + lower.size(), digits - found - lower.size()));
    const std::string switchText = "\\" + std::string(code) + number + " ";
    // Keeping the tag lets a further call read another attribute from it. "<font face=@10
    // size=@24>" with "face" and "f" gets "\f10 " behind it; a second call with "size", "fs" and
    // dropTag then leaves "\fs24 \f10 ".
    out.Replace(at, gt + 1, dropTag ? switchText : std::string(text.substr(at, gt + 1 - at)) + switchText);
    at = Find(text, "<font", gt + 1);
  }
  return out.Done();
}

std::string ReplaceHeadingEnds(std::string_view text, std::string_view replacement) {
  Rewrite out(text);
  for (size_t at = Find(text, "</h", 0); at != kNone;) {
    size_t end = kNone;
    // The longer form is tried first, so any one byte may stand before the '>': "</h1>" matches,
    // and so does "</hr>", but "</head>" and "</html>" do not. The other branch takes a bare
    // "</h>".
    if (at + 4 < text.size() && text[at + 4] == '>')
      end = at + 5;
    else if (at + 3 < text.size() && text[at + 3] == '>')
      end = at + 4;
    if (end == kNone) {
      at = Find(text, "</h", at + 1);
      continue;
    }
    out.Replace(at, end, replacement);
    at = Find(text, "</h", end);
  }
  return out.Done();
}

std::string RemoveTags(std::string_view text) {
  Rewrite out(text);
  for (size_t at = text.find('<'); at != kNone;) {
    const size_t end = text.find('>', at + 1);
    // Without a '>' ahead no later tag can end, so the rest stays as text, its '<' included.
    if (end == kNone) break;
    out.Replace(at, end + 1, "");
    at = text.find('<', end + 1);
  }
  return out.Done();
}

std::string CollapseParagraphMarks(std::string_view text) {
  // Blanks, tabs and "\tab" between the marks.
  auto separators = [text](size_t i) {
    for (;;) {
      if (i < text.size() && (text[i] == ' ' || text[i] == '\t')) {
        ++i;
      } else if (At(text, i, "\\tab")) {
        i += 4;
      } else {
        return i;
      }
    }
  };
  Rewrite out(text);
  for (size_t at = Find(text, "\\par", 0); at != kNone;) {
    const size_t second = separators(at + 4);
    if (At(text, second, "\\par")) {
      const size_t third = separators(second + 4);
      if (At(text, third, "\\par")) {
        // Three marks become one, while one or two stay as they are. The search goes on behind the
        // third, so four marks in a row, "\par\par\par\par", give "\par \par" and are not
        // collapsed further.
        out.Replace(at, third + 4, "\\par ");
        at = Find(text, "\\par", third + 4);
        continue;
      }
    }
    // Only the first mark is given up; the second may still begin a group of three.
    at = Find(text, "\\par", at + 1);
  }
  return out.Done();
}
