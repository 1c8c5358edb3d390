#pragma once

#include <string>
#include <string_view>

// Text written into an HTML page as text, never as markup: '<', '>', the
// quotation marks and every '&' that does not begin a character reference
// become references. The result is text both between tags and inside a
// quoted attribute value, so a translation whose references were decoded
// (a "&#60;" that became '<') cannot open a tag, end a comment, a script or
// an attribute value. References the text still holds ("&amp;", "&#20013;")
// stay as they are.
std::string EscapeHtmlText(std::string_view text);
