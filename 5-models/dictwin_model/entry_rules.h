#pragma once

#include <array>
#include <string>
#include <string_view>

// The entry editor's rules without its window: how an entry's texts are
// shown in the six fields, what OK writes back, the title, the layout and
// the placement.

// The six texts of the editor: headword, translation, TYPE and the CLEN
// code as up to three one-letter fields.
struct EntryTexts {
  std::string headword;
  std::string translation;
  std::string type;
  std::array<std::string, 3> clen;
};

// An entry as read from the dictionary, each text trimmed of trailing
// spaces.
struct StoredEntry {
  std::string headword;
  std::string translation;
  std::string type;
  std::string clen;
};

// The CLEN code over the three fields, one letter each; letters from the
// fourth on are not shown (they are kept when the entry is written).
std::array<std::string, 3> SplitClenCode(std::string_view clen);

// TYPE as the edit command shows it: in capitals (with capitals set) and,
// unless special types are shown, empty for a code beginning with one of
// the 15 marks "!" to "/" of the translation passes.
std::string EditorTypeCode(std::string_view type, bool showSpecialTypes, bool capitals);
// CLEN as the edit command shows it: whole for English (index 2) or when
// the whole code is asked for; otherwise a code beginning with a letter of
// "resmf" is cut to that letter and any other emptied.
std::string EditorClenCode(std::string_view clen, int languageIndex, bool showWholeClen);

// A TYPE code in small letters through the Central European letter
// tables, so that Czech capitals are lowered too.
std::string LowerTypeCode(std::string_view type);

// What OK writes. A field the user did not touch (its text is still the
// one it was shown with) keeps its stored bytes, so the reductions of the
// display never reach the dictionary: parts names what is written (the
// kEntry... bits of 4-translation/engine/dictionary/dictionary_entries.h), and a plain OK
// writes nothing. A touched text is trimmed and its inner spaces
// collapsed; a touched TYPE goes into small letters, "u" when emptied; a
// touched CLEN letter takes its place in the stored code, whose letters
// beyond the third stay. A new entry is written whole; when any of its
// fields was touched its TYPE is marked as the user's as above.
struct EntryWrite {
  unsigned parts = 0;
  std::string headword;
  std::string translation;
  std::string type;
  std::string clen;
};
EntryWrite MergeEditedEntry(const StoredEntry& stored, const EntryTexts& shown, const EntryTexts& edited,
                            bool newEntry);

// The editor's title for its focused field (1 headword, 2 translation, 3
// TYPE, 4-6 CLEN): the caption up to its first ':' and ": " and the
// field's label. A side's label is its language's name and the word
// label; the headword side is the foreign language forward and the home
// language in reverse.
struct EditorTitleTexts {
  std::string foreignName;  // empty when the language is not known
  std::string homeName;
  std::string wordLabel;  // after a language's name
  std::string typeLabel;
  std::string clenLabel;
};
std::string EditorTitle(std::string_view caption, int field, int direction, const EditorTitleTexts& texts);

// The editor's geometry: the CLEN fields from the left, the headword and
// translation fields sharing the rest equally, TYPE after them, and the
// Help, Cancel and OK buttons centred below.
struct EditorLayoutInput {
  int clientWidth = 0;
  int typeWidth = 0;        // the TYPE field's width
  int clenWidth = 0;        // one CLEN field's width (0 without CLEN)
  bool extraClen = false;   // the second and third CLEN fields are shown
  int buttonWidths = 0;     // of the three buttons together
};
struct EditorLayout {
  int clenLeft[3] = {0, 0, 0};
  int headwordLeft = 0, headwordWidth = 0;
  int translationLeft = 0, translationWidth = 0;
  int typeLeft = 0;
  int firstButtonLeft = 0;
};
EditorLayout LayOutEntryEditor(const EditorLayoutInput& in);

// The editor's size from "DICEDIT": cut to the work area, then at least
// 550 by 155; a position that would leave the window off the screen
// becomes 0.
struct EditorPlacement {
  int x = 0, y = 0, width = 0, height = 0;
};
EditorPlacement ClampEditorPlacement(EditorPlacement p, int areaWidth, int areaHeight, int screenWidth,
                                     int screenHeight);
