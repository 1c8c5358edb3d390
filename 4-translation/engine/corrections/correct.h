#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "1-platform/dbase/dbase.h"
#include "2-foundation/string_helpers.h"
#include "4-translation/engine/corrections/absent_keys.h"
#include "4-translation/engine/corrections/correction_context.h"
#include "4-translation/engine/corrections/held_table.h"
#include "4-translation/engine/corrections/line_heads.h"

// A keyed correction store: maps a key text (a word or a phrase) to a value
// text, read either whole from a text file or from a table with a companion
// .DAT file of long values. Used on the user-interface thread only.
//
// Table: fields "ORIG" (key, first tag), "TRANSL" (short value), "GRAM"
// (blank, or a five-byte reference to a long value in the table's .DAT file)
// and optionally "ROD" (a code returned with the value). The connection and
// the two handle slots belong to the caller; tables are opened read-only.
//
// Text file: lines "key \\ value"; the key stands at the start of a line
// (blanks before it allowed) and is followed by a blank or the separator; the
// first matching line wins.
//
// A value may hold three forms written A<B>C: A for a phrase at the start of a
// sentence (position kind 0), C for one at its end (kind 1), B for one inside
// (any other kind).
class CCorrect {
 public:
  enum LoadMode : short { kTableThenText = 0, kTableOnly = 1, kTextOnly = 2 };
  enum Source : short { kNoSource = 0, kTableSource = 1, kTextSource = 2 };

  // Only the first this many bytes of a text file are used.
  static constexpr std::size_t kMaxTextBytes = 60'000'000;
  // A value from a text file is cut to this many bytes.
  static constexpr std::size_t kMaxTextValue = 241;

  explicit CCorrect(const CorrectionContext* context = nullptr);
  virtual ~CCorrect();
  CCorrect(const CCorrect&) = delete;
  CCorrect& operator=(const CCorrect&) = delete;

  void SetContext(const CorrectionContext* context) { m_context = context; }

  // The program folder followed by GetFileName.
  virtual std::filesystem::path GetFullPath(int languageNumber) const;
  virtual std::string GetFileName(int languageNumber) const;
  // The table name for a file name; empty when there is none.
  virtual std::string GetTableName(const std::string& fileName) const;

  // 1 when loaded (also when it already was), else 0. Mode: table then text
  // file, table only, or text file only.
  int Load(int languageNumber, CODE4* code, DATA4** dataSlot, INDEX4** indexSlot, short mode, int withIndex);
  int OpenTable(const std::filesystem::path& tablePath, const std::filesystem::path& indexPath, CODE4* code,
                DATA4** dataSlot, INDEX4** indexSlot, int withIndex);
  void CloseTable();
  void Unload();

  int IsTableOpen() const;
  int IsLoaded() const;
  short GetSource() const;

  // A negative error code on the connection shows message messageId (0: by
  // the code) and answers 1; the code is reset either way.
  int CheckError(int messageId);

  // 0 not found, 1 exact, 2 another key (the next greater, or a longer one).
  int Seek(std::string_view key, std::string& orig, std::string& transl, std::string& gram,
           std::string& rod) const;

  // Position just after the separator of the line that holds the key.
  int FindInText(std::string_view key, int ignored, std::size_t& position) const;
  // Picks the form of an A<B>C value for the position kind.
  static int SelectVariant(std::string& value, int positionKind);

  // On failure the text is the one-byte "no text" mark 01 hex.
  int Lookup(std::string_view key, std::string& text, std::string& code, int positionKind) const;
  int LookupText(std::string_view key, std::string& text, int positionKind) const;
  // False when the table's index, or the text file's lines, hold no key
  // that begins with the text, so that no key that begins with it can be
  // found either; true otherwise.
  bool MayBeginKey(std::string_view text) const;

 protected:
  const CorrectionContext* m_context = nullptr;

 private:
  int LoadText(const std::filesystem::path& path);
  std::filesystem::path ProgramFolder() const;
  int LookupInTable(std::string_view key, std::string& value, std::string& code) const;

  bool m_hasText = false;
  std::string m_text;
  std::size_t m_textLength = 0;  // up to the first zero byte
  LineHeads m_lineHeads;
  HeldTable Held() { return {m_pCode, m_ppData, m_ppIndex, m_bIndexOpened}; }

  CODE4* m_pCode = nullptr;
  DATA4** m_ppData = nullptr;
  INDEX4** m_ppIndex = nullptr;
  int m_bIndexOpened = 0;
  std::filesystem::path m_strDatPath;
  mutable AbsentKeys m_absentKeys;
};

// Shows the message for a negative error code of the connection (0: 15 for
// a file that cannot be opened, else 16) and resets the code; 1 when it was
// negative.
int CheckConnectionError(CODE4* code, int messageId, const CorrectionContext* context);

// The phrase dictionaries.
class CCorrectCZL : public CCorrect {
 public:
  using CCorrect::CCorrect;
  std::string GetFileName(int languageNumber) const override;
  std::string GetTableName(const std::string& fileName) const override;
};

// The COR table of a language.
class CCorrectCOR : public CCorrect {
 public:
  using CCorrect::CCorrect;
  std::string GetFileName(int languageNumber) const override;
  std::string GetTableName(const std::string& fileName) const override;
};

// The names table.
class CCorrectNAMES : public CCorrect {
 public:
  using CCorrect::CCorrect;
  std::string GetFileName(int languageNumber) const override;
  std::string GetTableName(const std::string& fileName) const override;
};
