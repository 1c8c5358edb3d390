#pragma once

#include <string>
#include <string_view>

// Text written into an HTML page as text, never as markup: '<', the
// quotation marks and every '&' that does not begin a character reference
// become references. Without '<' no tag can start, so a translation whose
// references were decoded (a "&#60;" that became '<') cannot open an
// element, a script or the end of one, wherever it lands; without quotes it
// cannot end an attribute value. '>' stays: alone it makes no markup, and
// the scanner takes the '>' that ends a comment into the text it collects.
// References the text still holds ("&amp;", "&#20013;") stay as they are.
std::string EscapeHtmlText(std::string_view text);

// Whether the ';' at position `semicolon` of the text ends a character
// reference ("&lt;", "&#60;", "&#x3C;"): such a ';' is part of a word's
// markup, never a mark that ends a sentence.
bool EndsCharacterReference(std::string_view text, size_t semicolon);
