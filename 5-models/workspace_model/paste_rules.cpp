#include "5-models/workspace_model/paste_rules.h"

PasteChoice ChoosePaste(const PasteOffer& offer) {
  if (!offer.hasHtml) return PasteChoice::kNormal;
  if (!offer.hasRichText || !offer.hasText) {
    // Rich text without plain text is kept for long HTML: converting it
    // would be slow and gain nothing.
    if (offer.hasRichText && offer.html.size() >= kHtmlConversionLimit) return PasteChoice::kNormal;
    return PasteChoice::kConvertHtml;
  }
  // Characters the source could not put in its plain text, or scripts that
  // its rich text may carry as text, make the HTML the better source.
  if (offer.text.find("??") != std::string_view::npos) return PasteChoice::kConvertHtml;
  if (offer.html.find("SCRIPT") != std::string_view::npos || offer.html.find("script") != std::string_view::npos)
    return PasteChoice::kConvertHtml;
  return PasteChoice::kNormal;
}

PasteSource ChooseNormalSource(bool ownRichText, bool richText, bool plainText) {
  if (ownRichText) return PasteSource::kOwnRichText;
  if (richText) return PasteSource::kRichText;
  if (plainText) return PasteSource::kPlainText;
  return PasteSource::kNothing;
}

std::string CutClipboardHeader(std::string html) {
  if (html.rfind("Version:", 0) != 0 || html.find("StartHTML:") == std::string::npos) return html;
  size_t start = html.find("<html");
  if (start == std::string::npos) start = html.find("<HTML");
  if (start != std::string::npos) html.erase(0, start);
  return html;
}
