#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "4-translation/engine/corrections/correction_context.h"
#include "4-translation/engine/corrections/held_table.h"
#include "1-platform/dbase/dbase.h"

// The word-pair frequency table "TW": the key "ANGL" (a word pair, first tag
// of TW.CDX) and its count "CETNOST". Table only; opened read-only with its
// index. The connection and the handle slots belong to the caller. Used on
// the user-interface thread only.
class CCorrectTW {
 public:
  explicit CCorrectTW(const CorrectionContext* context = nullptr) : m_context(context) {}
  virtual ~CCorrectTW();
  CCorrectTW(const CCorrectTW&) = delete;
  CCorrectTW& operator=(const CCorrectTW&) = delete;

  void SetContext(const CorrectionContext* context) { m_context = context; }

  virtual std::filesystem::path GetFullPath(int languageNumber) const;
  virtual std::string GetFileName(int languageNumber) const;
  virtual std::string GetTableName(const std::string& fileName) const;

  int Open(int languageNumber, CODE4* code, DATA4** dataSlot, INDEX4** indexSlot);
  int OpenTable(const std::filesystem::path& tablePath, const std::filesystem::path& indexPath, CODE4* code,
                DATA4** dataSlot, INDEX4** indexSlot);
  void Close();
  int IsOpen() const;
  int CheckError(int messageId);

  // 0 not found, 1 found, 2 positioned on the next greater key; the index's
  // own verdict, without comparing keys.
  int Seek(std::string_view key, std::string& angl, int& count) const;

 private:
  HeldTable Held() { return {m_pCode, m_ppData, m_ppIndex, m_bIndexOpened}; }

  const CorrectionContext* m_context = nullptr;
  CODE4* m_pCode = nullptr;
  DATA4** m_ppData = nullptr;
  INDEX4** m_ppIndex = nullptr;
  int m_bIndexOpened = 0;
};
