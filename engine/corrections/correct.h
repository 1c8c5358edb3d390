#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/corrections/correction_context.h"

// A keyed correction store: maps a key text (a word or a phrase) to a value
// text, read either whole from a text file or from a table with a companion
// .DAT file of long values. Used on the user-interface thread only.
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

  // 1 when loaded (also when it already was), else 0.
  int LoadText(int languageNumber);
  void Unload();

  int IsLoaded() const;
  short GetSource() const;

  // Position just after the separator of the line that holds the key.
  int FindInText(std::string_view key, int ignored, std::size_t& position) const;
  // Picks the form of an A<B>C value for the position kind.
  static int SelectVariant(std::string& value, int positionKind);

  // On failure the text is the one-byte "no text" mark 01 hex.
  int Lookup(std::string_view key, std::string& text, std::string& code, int positionKind) const;
  int LookupText(std::string_view key, std::string& text, int positionKind) const;

 protected:
  const CorrectionContext* m_context = nullptr;

 private:
  bool m_hasText = false;
  std::string m_text;
};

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

// The one-byte text that marks "no text".
inline const std::string kNoTextMark(1, '\x01');
