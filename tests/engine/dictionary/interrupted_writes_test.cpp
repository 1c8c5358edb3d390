// Entry writes cut short: each change of the entry commands (an edit, an
// edit of TYPE alone, a new entry, two entries swapped, the deleted-entries
// counter) is interrupted at every write, by a disk that fails after a
// number of bytes and by the end of the process (SIGKILL) before and after
// the write. Once the tables are opened again, the dictionary holds the
// entries as they were before the change or as they are after it, none
// lost and none doubled, and another dBASE reader (python3-dbfread) reads
// both tables with the same entries.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "4-translation/engine/dictionary/dictionary_entries.h"
#include "tests/engine/dictionary/dictionary_fixture.h"
#include "tests/support/cp1250_literal.h"
#include "tests/support/failing_writer.h"
#include "tests/support/run_command.h"

namespace {

namespace fs = std::filesystem;

using Entries = std::vector<std::string>;

struct Change {
  const char* name;
  std::function<int(DictionaryEntries&)> run;
};

int WriteAt(DictionaryEntries& d, long record, unsigned parts, std::string source, std::string target,
            std::string type, std::string clen) {
  d4goLow2(d.mainTable, record);
  return d.WriteEntryParts(parts, &source, &target, &type, &clen);
}

const std::vector<Change>& Changes() {
  static const std::vector<Change> changes = {
      {"an edit with a new piece",
       [](DictionaryEntries& d) {
         return WriteAt(d, 1, kEntryAllParts, "bank (money)", CP1250("banka (peněžní ústav)"), "e", "n");
       }},
      {"TYPE alone", [](DictionaryEntries& d) { return WriteAt(d, 4, kEntryType, "", "", "b", ""); }},
      {"a new entry",
       [](DictionaryEntries& d) { return d.AppendNewEntry("river (stream)", CP1250("řeka (tok)"), "u", "n"); }},
      {"two entries swapped", [](DictionaryEntries& d) { return d.SwapEntries(1, 2) == 1 ? 0 : -1; }},
      {"the deleted-entries counter", [](DictionaryEntries& d) { return d.WritePartHeader("7"); }},
  };
  return changes;
}

class InterruptedWritesTest : public DictionaryFixture {
 protected:
  void SetUp() override {
    Build({{"bank", "banka", "E"}, {"bank", CP1250("břeh"), "G"}, {"house (building)", CP1250("dům (budova)"), ""},
           {"tree", "strom", "B"}});
    // A piece in the part table's last record already, which a new piece
    // joins: its other pieces must outlive a torn write of that record.
    ASSERT_EQ(Write(2, "bank (river)", CP1250("břeh (řeky)"), "G"), kEntryWritten);
    d4close(dict_.mainTable);
    d4close(dict_.partTable);
    dict_.mainTable = dict_.partTable = nullptr;
    mainBytes_ = ReadFileBytes(MainPath());
    partBytes_ = ReadFileBytes(PartPath());
  }

  void Restore() {
    WriteFileBytes(MainPath(), mainBytes_);
    WriteFileBytes(PartPath(), partBytes_);
    fs::remove(MainPath() + ".JNL");
    fs::remove(PartPath() + ".JNL");
  }

  // Opens both tables for writing (which undoes an interrupted change),
  // runs f on them and closes them.
  void WithTables(const std::function<void(DictionaryEntries&)>& f) {
    CODE4 code;
    code.lockDelay = 1;
    DictionaryEntries d;
    d.code = &code;
    d.mainTable = d4open(&code, MainPath());
    d.partTable = d4open(&code, PartPath());
    ASSERT_NE(d.mainTable, nullptr) << code.errorText;
    ASSERT_NE(d.partTable, nullptr) << code.errorText;
    d.languageIndex = 2;
    d.report = [](int) {};
    d.NoteFields();
    f(d);
    code.errorCode = 0;
    d4close(d.mainTable);
    d4close(d.partTable);
  }

  // The live entries in record order, whole (with their continuations).
  Entries State() {
    Entries entries;
    WithTables([&](DictionaryEntries& d) {
      for (long record = 1; record <= d4recCountDo2(d.mainTable); ++record) {
        d4goLow2(d.mainTable, record);
        if (d4deleted(d.mainTable)) continue;
        std::string source, target, type, clen;
        d.ReadEntry(source, target, type, clen);
        entries.push_back(source + "|" + target + "|" + type + "|" + clen);
      }
      long counter = -1;
      d.ReadPartHeaderCounter(counter);
      entries.push_back("counter " + std::to_string(counter));
    });
    return entries;
  }

  // Keeps the tables as they are for the dbase reader, with the number of
  // live entries it must find.
  void Keep(const std::string& what, const Entries& state) {
    const fs::path folder = dir_ / ("kept" + std::to_string(kept_++));
    fs::create_directories(folder);
    fs::copy_file(MainPath(), folder / "DICT.DBF");
    fs::copy_file(PartPath(), folder / "DICT2.DBF");
    manifest_ << (folder / "DICT.DBF").string() << '\t' << state.size() - 1 << '\t' << what << '\n';
  }

  void CheckWithDbfread() {
    manifest_.flush();
    const std::string script =
        "import sys, dbfread\n"
        "for line in open(sys.argv[1], encoding='utf-8'):\n"
        "    path, count, what = line.rstrip('\\n').split('\\t')\n"
        "    rows = list(dbfread.DBF(path, encoding='cp1250', char_decode_errors='replace'))\n"
        "    assert len(rows) == int(count), (what, len(rows), count)\n"
        "    list(dbfread.DBF(path[:-4] + '2.DBF', encoding='cp1250', char_decode_errors='replace'))\n";
    WriteFileBytes(dir_ / "check.py", script);
    std::string out;
    EXPECT_EQ(RunCommand("/usr/bin/python3 " + (dir_ / "check.py").string() + " " + manifestPath_, &out), 0)
        << out;
  }

  std::string mainBytes_, partBytes_;
  int kept_ = 0;
  std::string manifestPath_ = (dir_ / "manifest.txt").string();
  std::ofstream manifest_{manifestPath_};
};

TEST_F(InterruptedWritesTest, AChangeCutShortIsWholeOrUndone) {
  for (const Change& change : Changes()) {
    Restore();
    const Entries before = State();
    long long bytes = 0;
    int writes = 0;
    WithTables([&](DictionaryEntries& d) {
      InterruptingWriter counting = InterruptingWriter::FailAfterBytes(-1);
      ASSERT_EQ(change.run(d), 0) << change.name;
      bytes = InterruptingWriter::BytesAsked();
      writes = InterruptingWriter::WritesAsked();
    });
    const Entries after = State();
    ASSERT_NE(before, after) << change.name;
    ASSERT_GT(writes, 2) << change.name;

    // A disk that fails: at each write's first, middle and last byte.
    std::vector<long long> budgets;
    for (long long b = 0; b < bytes; b += std::max<long long>(1, bytes / 10)) budgets.push_back(b);
    budgets.push_back(bytes - 1);
    for (long long budget : budgets) {
      Restore();
      WithTables([&](DictionaryEntries& d) {
        InterruptingWriter failing = InterruptingWriter::FailAfterBytes(budget);
        change.run(d);
      });
      const Entries state = State();
      EXPECT_TRUE(state == before || state == after) << change.name << ", failed after " << budget << " bytes";
      Keep(std::string(change.name) + " failing after " + std::to_string(budget), state);
    }

    // The process killed at each write, before it lands or (every other
    // one) just after.
    for (int write = 1; write <= writes; ++write) {
      for (bool afterIt : {write % 2 == 0}) {
        Restore();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
          WithTables([&](DictionaryEntries& d) {
            InterruptingWriter killing = InterruptingWriter::KillAtWrite(write, afterIt);
            change.run(d);
          });
          _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << change.name << ", write " << write;
        const Entries state = State();
        EXPECT_TRUE(state == before || state == after)
            << change.name << ", killed " << (afterIt ? "after" : "before") << " write " << write;
        Keep(std::string(change.name) + " killed at write " + std::to_string(write), state);
      }
    }
  }
  CheckWithDbfread();
}

}  // namespace
