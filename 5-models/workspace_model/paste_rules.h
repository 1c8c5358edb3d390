#pragma once

#include <string>
#include <string_view>

// What the clipboard offers a paste, by the desktop's formats.
struct PasteOffer {
  bool hasHtml = false;      // text/html
  bool hasRichText = false;  // rich text: our own or text/rtf
  bool hasText = false;      // text/plain
  std::string_view html;     // read only when the rules need it
  std::string_view text;
};

enum class PasteChoice { kNormal, kConvertHtml };

// Longer HTML beside rich text is pasted as the rich text it came with.
inline constexpr size_t kHtmlConversionLimit = 200001;

// HTML is turned into rich text by the program's own conversion when the
// offer lacks rich text or plain text; with both, only when the plain text
// lost characters ("??") or the HTML holds a script, whatever its size.
PasteChoice ChoosePaste(const PasteOffer& offer);

// Which of the formats a normal paste takes: the program's own rich text,
// then rich text of others, then plain text.
enum class PasteSource { kOwnRichText, kRichText, kPlainText, kNothing };
PasteSource ChooseNormalSource(bool ownRichText, bool richText, bool plainText);

// HTML with a clipboard header ("Version:" ... "StartHTML:") loses
// everything before its first "<html" (or "<HTML").
std::string CutClipboardHeader(std::string html);
