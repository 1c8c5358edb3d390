#pragma once

// A small main dictionary with its part table, built through our table
// layer in a temporary folder, and the means to hold a record lock from
// outside the way another program would.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "4-translation/engine/dictionary/dictionary_entries.h"
#include "4-translation/engine/dictionary/entry_codec.h"
#include "1-platform/dbase/dbase.h"
#include "tests/support/temp_dir.h"

struct FixtureEntry {
  std::string angl, csky, type;
};

class DictionaryFixture : public testing::Test {
 protected:
  // The journal of each write need not be durable here: no test cuts the
  // power.
  DictionaryFixture() { d4syncWrites(false); }
  ~DictionaryFixture() override { d4syncWrites(true); }

  // Builds DICT.DBF (and DICT2.DBF with only its header record when
  // withPart) and opens both for the entries object.
  void Build(const std::vector<FixtureEntry>& entries, bool withPart = true, int languageIndex = 2,
             int partWidth = 230) {
    CODE4 code;
    DATA4* main = d4create(&code, MainPath(), MainFields(), 1250);
    ASSERT_NE(main, nullptr) << code.errorText;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      ASSERT_EQ(d4appendStart(main), 0);
      ASSERT_EQ(d4blank(main), 0);
      ASSERT_EQ(d4append(main), 0);
    }
    ASSERT_EQ(d4close(main), 0);
    if (withPart) {
      DATA4* part = d4create(&code, PartPath(), {{"PART", 'C', partWidth, 0}}, 1250);
      ASSERT_NE(part, nullptr) << code.errorText;
      ASSERT_EQ(d4appendStart(part), 0);
      ASSERT_EQ(d4blank(part), 0);
      f4assign(d4field(part, "PART"), "0");
      ASSERT_EQ(d4append(part), 0);
      ASSERT_EQ(d4close(part), 0);
    }
    Open(withPart, languageIndex);
    // The entries go in the way the program writes them.
    for (std::size_t i = 0; i < entries.size(); ++i)
      ASSERT_EQ(Write(static_cast<long>(i + 1), entries[i].angl, entries[i].csky, entries[i].type),
                kEntryWritten);
  }

  void Open(bool withPart, int languageIndex) {
    code_.lockDelay = 1;
    dict_.code = &code_;
    dict_.mainTable = d4open(&code_, MainPath());
    ASSERT_NE(dict_.mainTable, nullptr) << code_.errorText;
    dict_.partTable = withPart ? d4open(&code_, PartPath()) : nullptr;
    if (withPart) {
      ASSERT_NE(dict_.partTable, nullptr) << code_.errorText;
    }
    dict_.languageIndex = languageIndex;
    dict_.report = [this](int id) { messages_.push_back(id); };
    dict_.NoteFields();
  }

  static std::vector<FIELD4INFO> MainFields() { return MainDictionaryFields(); }

  std::string MainPath() const { return (dir_ / "DICT.DBF").string(); }
  std::string PartPath() const { return (dir_ / "DICT2.DBF").string(); }

  void Go(long record) { ASSERT_EQ(d4goLow2(dict_.mainTable, record), 0); }

  // The raw bytes of a field of a main-table record.
  std::string Raw(long record, const char* field) {
    d4goLow2(dict_.mainTable, record);
    return f4str(d4field(dict_.mainTable, field));
  }

  std::string PartText(long record) {
    d4goLow2(dict_.partTable, record);
    std::string text = f4str(d4field(dict_.partTable, "PART"));
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  }

  struct Texts {
    std::string source, target, type, clen;
  };
  // Reads record n with the blanks padding the fields removed.
  Texts Read(long record) {
    d4goLow2(dict_.mainTable, record);
    Texts t;
    dict_.ReadEntry(t.source, t.target, t.type, t.clen);
    for (std::string* s : {&t.source, &t.target, &t.type, &t.clen}) s->erase(s->find_last_not_of(' ') + 1);
    return t;
  }

  int Write(long record, std::string source, std::string target, std::string type = "",
            std::string clen = "") {
    d4goLow2(dict_.mainTable, record);
    return dict_.WriteEntry(&source, &target, &type, &clen);
  }

  // Holds the lock of a record of a table file as another program would.
  class ForeignLock {
   public:
    ForeignLock(const std::string& path, long record) : fd_(::open(path.c_str(), O_RDWR | O_CLOEXEC)) {
      struct flock lock {};
      lock.l_type = F_WRLCK;
      lock.l_whence = SEEK_SET;
      lock.l_start = kWriterLockOffset + record;
      lock.l_len = 1;
      held_ = fd_ >= 0 && fcntl(fd_, F_OFD_SETLK, &lock) == 0;
    }
    ~ForeignLock() {
      if (fd_ >= 0) ::close(fd_);
    }
    bool Held() const { return held_; }

   private:
    int fd_;
    bool held_ = false;
  };

  // Both table files as bytes, to show a refused write changed nothing.
  std::string Files() { return ReadFileBytes(MainPath()) + "|" + ReadFileBytes(PartPath()); }

  TempDir dir_{"trn-dict"};
  CODE4 code_;
  DictionaryEntries dict_;
  std::vector<int> messages_;
};
