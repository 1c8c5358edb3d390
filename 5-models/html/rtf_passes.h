#pragma once

#include <string>
#include <string_view>

// The replacement passes of the HTML to RTF conversion, each written out by
// hand so that it takes linear time on any text. Each does what its
// regular expression (given above it, matched without regard to letter case
// as the conversion's are) does with a leftmost, non-overlapping search: a
// regular-expression library searches again from every position for a
// pattern like "<[^>]*>" or " *class=", which takes quadratic time on a page
// full of unfinished tags or long runs of blanks. The replacements are
// written as they come out ("\\par " is "\par " here).

// "([{|}])" -> "\\$1": braces and bars get a backslash.
std::string EscapeRtfBraces(std::string_view text);
// A literal found without regard to case, every occurrence replaced; with
// trailingBlanks the blanks after it too ("<B> *").
std::string ReplaceLiteral(std::string_view text, std::string_view literal, std::string_view replacement,
                           bool trailingBlanks = false);
// Every byte of the set replaced by one byte.
std::string ReplaceBytes(std::string_view text, std::string_view set, char replacement);
// "<NAME[^>]*>" (name given with its '<' or "</"); with trailingBlanks,
// the blanks, tabs and bars after it too ("<DIV[^>]*>[\t| ]*").
std::string ReplaceTagsStartingWith(std::string_view text, std::string_view prefix,
                                    std::string_view replacement, bool trailingBlanks = false);
// "< *P[^>]*>": a '<', blanks, then the prefix.
std::string ReplaceSpacedTagsStartingWith(std::string_view text, std::string_view prefix,
                                          std::string_view replacement);
// "< */ *NAME>" (closing) or "< *NAME>" (opening), blanks allowed where shown.
std::string ReplaceSpacedTag(std::string_view text, std::string_view name, bool closing,
                             std::string_view replacement);
// "Version.*<!DOCTYPE[^>]*>" -> "": the clipboard header.
std::string RemoveClipboardHeader(std::string_view text);
// "<!--.*?(-->)", "<SCRIPT[^>]*>.*?(</SCRIPT>)", "<STYLE[^>]*>.*?(</STYLE>)"
// -> "": an element (or comment) from its opening tag to its first end.
std::string RemoveComments(std::string_view text);
std::string RemoveElements(std::string_view text, std::string_view name);
// "(<BR>)* *< */ *TD *>" -> "\\tab " (the cell ends), and with `oneBlank`
// "(<BR>)* < */ *TH *>" (exactly one blank before the header cell's end).
std::string ReplaceCellEnds(std::string_view text, std::string_view name, bool oneBlank);
// "[\t| ]*</A>" -> "\\ul0\\cf0 \\ ".
std::string ReplaceLinkEnds(std::string_view text);
// "<A[^class=]*?(href=).*?(>) *" -> "\\b0\\cf1\\ul ".
std::string ReplaceLinkStarts(std::string_view text);
// "<TITLE>(.*)</TITLE>" -> "": from the first title to the last end of one.
std::string RemoveTitle(std::string_view text);
// "(<HEAD>|</HEAD>|</source>|<source([^>]*)>)" -> "".
std::string RemoveHeadAndSource(std::string_view text);
// " *class=([^ ]*)" -> " color=($1)".
std::string ClassToColor(std::string_view text);
// " *color=VALUE" (the value a prefix) -> replacement.
std::string ReplaceColorValue(std::string_view text, std::string_view value, std::string_view replacement);
// "< *TD *(color=[^ ]*)[^>]*>([^</TD>]*)</TD>" -> "<FONT ($1)>($2)</FONT>\\par  ".
std::string ColouredCellsToFonts(std::string_view text);
// "<FONT[^@|>]*>" -> "": a font tag without a converted attribute.
std::string RemovePlainFontTags(std::string_view text);
// "(<FONT[^>]*?(NAME=@([0-9]+))[^>]*>)" -> "($1)\\CODE($3) " (the tag kept),
// or with dropTag "<FONT[^>]*?(NAME=@([0-9]+))[^>]*>" -> "\\CODE($2) ".
std::string ApplyFontAttribute(std::string_view text, std::string_view name, std::string_view code,
                               bool dropTag);
// "</H.?>" -> replacement.
std::string ReplaceHeadingEnds(std::string_view text, std::string_view replacement);
// "<[^>]*>" -> "": every tag.
std::string RemoveTags(std::string_view text);
// "\\par(?:[ \t]|\\tab)*\\par(?:[ \t]|\\tab)*\\par" -> "\\par ".
std::string CollapseParagraphMarks(std::string_view text);
