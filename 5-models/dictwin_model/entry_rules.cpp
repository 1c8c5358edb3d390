/*
 * Reduces an entry's codes for display, turns the edited texts into what is to be written, and
 * computes title, layout and placement from plain strings and numbers. MergeEditedEntry finds an
 * edit by comparing with the texts as shown, not with the stored ones, so the caller has to keep
 * the shown set unchanged until the merge. The functions keep no state between calls.
 */
#include "5-models/dictwin_model/entry_rules.h"

#include <algorithm>

#include "4-translation/engine/dictionary/dictionary_entries.h"
#include "2-foundation/letters.h"
#include "2-foundation/string_helpers.h"

namespace {

constexpr int kEditorMinWidth = 550;
constexpr int kEditorMinHeight = 155;

std::string CleanText(std::string text) {
  TrimRightSpaces(text);
  CollapseSpaces(text);
  return text;
}

// The user's TYPE: in small letters, "u" (the user's own) when empty.
std::string UserTypeCode(std::string_view type) {
  std::string lowered = LowerTypeCode(type);
  return lowered.empty() ? std::string("u") : lowered;
}

}  // namespace

std::array<std::string, 3> SplitClenCode(std::string_view clen) {
  std::array<std::string, 3> fields;
  // Stops at the shorter of the two, so "ab" gives "a", "b" and an empty third field.
  for (size_t i = 0; i < fields.size() && i < clen.size(); ++i) fields[i] = std::string(1, clen[i]);
  return fields;
}

std::string EditorTypeCode(std::string_view type, bool showSpecialTypes, bool capitals) {
  std::string shown(type);
  if (capitals) MakeUpperCase(shown);
  // An empty code counts as 0, which lies below the hidden range, and comes back empty from the
  // last return.
  const unsigned char first = shown.empty() ? 0 : static_cast<unsigned char>(shown[0]);
  if (!showSpecialTypes && first >= 0x21 && first <= 0x2F) return {};
  return shown;
}

std::string EditorClenCode(std::string_view clen, int languageIndex, bool showWholeClen) {
  // The empty test also guards the reading of clen[0] below.
  if (languageIndex == kLangEnglish || showWholeClen || clen.empty()) return std::string(clen);
  if (std::string_view("resmf").find(clen[0]) != std::string_view::npos) return std::string(1, clen[0]);
  return {};
}

std::string LowerTypeCode(std::string_view type) {
  std::string lowered(type);
  for (char& c : lowered) c = static_cast<char>(ToLowerLetter(static_cast<unsigned char>(c), 0));
  return lowered;
}

EntryWrite MergeEditedEntry(const StoredEntry& stored, const EntryTexts& shown, const EntryTexts& edited,
                            bool newEntry) {
  // A stored "n" shown as "N" and left alone equals its shown text, so "n" stays as it is.
  const bool headwordTouched = edited.headword != shown.headword;
  const bool translationTouched = edited.translation != shown.translation;
  const bool typeTouched = edited.type != shown.type;
  std::array<bool, 3> clenTouched{};
  bool anyClenTouched = false;
  for (size_t i = 0; i < clenTouched.size(); ++i) {
    clenTouched[i] = edited.clen[i] != shown.clen[i];
    anyClenTouched = anyClenTouched || clenTouched[i];
  }
  const bool anyTouched = headwordTouched || translationTouched || typeTouched || anyClenTouched;

  EntryWrite write;
  write.headword = headwordTouched ? CleanText(edited.headword) : stored.headword;
  write.translation = translationTouched ? CleanText(edited.translation) : stored.translation;
  // An existing entry with an untouched TYPE must keep its exact bytes; lowering it here would
  // change a code the user never edited.
  if (typeTouched)
    write.type = UserTypeCode(CleanText(edited.type));
  else if (newEntry && anyTouched)
    write.type = UserTypeCode(stored.type);
  else
    write.type = stored.type;
  write.clen.clear();
  if (anyClenTouched) {
    for (size_t i = 0; i < clenTouched.size(); ++i) {
      // Untouched places take the stored letter, not the shown one: stored "rab" shown as "r" with
      // the first field changed to "s" gives "sab". An emptied field adds nothing, so the letters
      // after it move up.
      if (clenTouched[i])
        write.clen += CleanText(edited.clen[i]);
      else if (i < stored.clen.size())
        write.clen += stored.clen[i];
    }
    // The size test is needed because substr(3) throws on a code shorter than three letters.
    if (stored.clen.size() > 3) write.clen += stored.clen.substr(3);
  } else {
    write.clen = stored.clen;
  }

  if (newEntry) {
    write.parts = kEntryAllParts;
  } else {
    // Both sides share one bit, so a change to either marks the pair; the untouched side then
    // carries its stored text.
    if (headwordTouched || translationTouched) write.parts |= kEntrySides;
    if (typeTouched) write.parts |= kEntryType;
    if (anyClenTouched) write.parts |= kEntryClen;
  }
  return write;
}

std::string EditorTitle(std::string_view caption, int field, int direction, const EditorTitleTexts& texts) {
  std::string title(caption.substr(0, caption.find(':')));
  TrimRight(title);
  std::string label;
  if (field == 1 || field == 2) {
    // Forward (direction 0) field 1 is foreign and field 2 home; in any other direction the two
    // comparisons differ the other way round and the names swap.
    const bool foreign = (field == 1) == (direction == 0);
    label = foreign ? texts.foreignName : texts.homeName;
    if (!label.empty()) label += " " + texts.wordLabel;
  } else if (field == 3) {
    label = texts.typeLabel;
  } else {
    label = texts.clenLabel;
  }
  return title + ": " + label;
}

EditorLayout LayOutEntryEditor(const EditorLayoutInput& in) {
  EditorLayout out;
  const int w = in.clenWidth;
  int next = 10;
  // Fields are 10 apart: with a width of 30 the three CLEN fields start at 10, 50 and 90 and the
  // headword at 130.
  if (w > 0) {
    out.clenLeft[0] = 10;
    if (in.extraClen) {
      out.clenLeft[1] = w + 20;
      out.clenLeft[2] = 2 * w + 30;
      next = 3 * w + 40;
    } else {
      next = w + 20;
    }
  }
  const int clenTotal = w * (in.extraClen ? 3 : 1);
  // The 70 is seven margins and gaps of 10; one CLEN field needs two fewer. Client 600, TYPE 60
  // and three fields of 30 leave 380, so each side gets 190 and TYPE ends at 590. A window too
  // narrow gives 0, not a negative width.
  const int shared = std::max(0, (in.clientWidth - in.typeWidth - clenTotal - 70 + (in.extraClen ? 0 : 20)) / 2);
  out.headwordLeft = next;
  out.headwordWidth = shared;
  out.translationLeft = next + shared + 10;
  out.translationWidth = shared;
  out.typeLeft = out.translationLeft + shared + 10;
  out.firstButtonLeft = (in.clientWidth - in.buttonWidths - 50) / 2;
  return out;
}

EditorPlacement ClampEditorPlacement(EditorPlacement p, int areaWidth, int areaHeight, int screenWidth,
                                     int screenHeight) {
  // The minimum is applied last and so wins over a smaller work area: 500 wide still gives 550.
  // The position tests below need this final size.
  p.width = std::max(std::min(p.width, areaWidth), kEditorMinWidth);
  p.height = std::max(std::min(p.height, areaHeight), kEditorMinHeight);
  // A far edge that just touches the screen's edge also resets: width 600 on a screen of 1024
  // keeps x = 423 but turns 424 into 0. A negative x stays while part of the window shows.
  if (p.x + p.width <= 0 || p.x + p.width >= screenWidth) p.x = 0;
  if (p.y + p.height <= 0 || p.y + p.height >= screenHeight) p.y = 0;
  return p;
}
