#pragma once

#include <string>
#include <vector>

struct FileError;

// The document types: the file format a pane's text was read from and will
// be written in, and how it is read (a plain file, an OEM file or a
// converter). Numbers are the rows of g_DocTypes.
inline constexpr int kDocTypeWrite6 = 0;
inline constexpr int kDocTypeRtf = 1;
inline constexpr int kDocTypeWordDos = 2;
inline constexpr int kDocTypeWordSummary = 3;
inline constexpr int kDocTypeWord = 4;
inline constexpr int kDocTypeWrite = 5;
inline constexpr int kDocTypeText = 6;
inline constexpr int kDocTypeOemText = 7;
inline constexpr int kDocTypeAll = 8;
inline constexpr int kDocTypeProgram = 9;
inline constexpr int kDocTypeEmbedded = 10;
inline constexpr int kDocTypeCount = 11;

// Converter libraries by the names the types know them by.
inline constexpr const char kWordConverter[] = "MSWD6_32.WPC";
inline constexpr const char kWriteConverter[] = "WRITE32.WPC";

struct s_DocType {
  int nType;
  int nNameId;  // "save name\nopen name\npattern"
  int bRead;
  int bWrite;
  int bDup;
  const char* pszConverter;
};

extern s_DocType g_DocTypes[kDocTypeCount];

// Marks the types whose converter is not installed as neither readable nor
// writable; runs once until the set of converters changes.
void InitDocTypes();
// Makes the next InitDocTypes look at the converters again.
void ResetDocTypes();

// The type at position index among the rows offered in the open (or save)
// list: not duplicates, readable (writable); -1 past the last.
int GetDocTypeAtIndex(int index, bool open);
// The position of the type among those rows; -1 when it is not one of them.
int GetDocTypeIndex(int type, bool open);
// The save name (0), open name (1) or pattern (2) of the type.
std::string GetDocTypeString(int type, int part);
// The pattern's extension with its dot (".rtf"); empty without a pattern.
std::string GetDocTypeExtension(int type);
// The file dialog's filter entries, "name (pattern)", one per offered row
// in table order.
std::vector<std::string> GetDocTypeFilter(bool open);

// The type of the file by its first bytes (by its name when it is empty);
// -1 when it cannot be opened for reading, with the reason in error.
int DetectDocType(const std::string& path, FileError* error = nullptr);
bool IsTextDocType(int type);
// An HTML page, by its name (.htm, .html, .xhtml) or by its first bytes
// (a byte-order mark and blanks, then "<!doctype html" or "<html"). The
// window does not open pages: their markup would be translated as text.
bool IsHtmlFile(const std::string& path);
