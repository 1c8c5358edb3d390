#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// A settings file in the classic INI form, read and written the way the
// Windows private-profile functions do it:
//   - section and key names match without regard to case (code page 1250
//     letters included) and to spaces around them; the first match counts;
//   - a missing section or key gives the caller's default;
//   - values are raw 8-bit bytes; spaces around a value, and one pair of
//     matching quotes around it, are not part of it;
//   - lines starting with ';' are comments; unknown lines are kept as they
//     are when the file is written back.
// Every write rewrites the whole file through a temporary file in the same
// folder and a rename (1-platform/files/replace_file.h), so a crash leaves
// either the old file or the new one (a link is followed and kept); writing
// a value a key already has leaves the file as it is. A file that exists but
// cannot be read, or that its owner made read-only, is never written over.
// The sections are indexed when the file is read, so a read or a write
// looks at its own section only, however many the file holds.
// A name or value holding a line break or NUL, a key starting with '[' or
// ';' or holding '=', and a section name holding ']' are refused: they
// would change the file's structure.
//
// The file is read on first use and read again when it changes on disk
// (unless it is kept in memory, SetPathInMemory). All members may be called
// from any thread.
class IniProfile {
 public:
  IniProfile() = default;
  explicit IniProfile(std::filesystem::path path);

  // Points the profile at another file (empty: none; reads give defaults
  // and writes fail).
  void SetPath(std::filesystem::path path);
  // Points the profile at a file that is read once, on first use, and never
  // written: writes change only what this profile answers, and go with it
  // (or with the next SetPath). A file that cannot be read, or no file at
  // all, starts it empty. For a run that must leave the user's settings as
  // they are while the engine writes its options.
  void SetPathInMemory(std::filesystem::path path);
  std::filesystem::path Path() const;
  // Whether each rewrite waits until the file is on the disk and goes
  // through a new file (the default). A temporary copy that goes when the
  // program ends need not: it is rewritten in place.
  void SetSyncWrites(bool sync);

  std::string GetProfileString(std::string_view section, std::string_view key,
                               std::string_view defaultValue = {}) const;
  // The value read as a decimal (or "0x" hexadecimal) number up to the first
  // other character; 0 when it starts with none; the default when the key is
  // missing or its value empty.
  int GetProfileInt(std::string_view section, std::string_view key, int defaultValue) const;

  // False when the name or value is refused or the file cannot be written;
  // the file on disk is then unchanged.
  bool WriteProfileString(std::string_view section, std::string_view key, std::string_view value);
  bool WriteProfileInt(std::string_view section, std::string_view key, int value);

  // While one lives, reads on this thread look at each file's stamp once:
  // the reads of one sentence's translation (thousands of them) cost one
  // check, and see the file as it was at the first. A write still checks,
  // and its change is seen at once. Runs nest; the outermost one counts.
  // The packed data files' cache (2-foundation/packed_file.h) keeps to the
  // same runs.
  class ReadRun {
   public:
    ReadRun();
    ~ReadRun();
    ReadRun(const ReadRun&) = delete;
    ReadRun& operator=(const ReadRun&) = delete;
    // The run this thread is in, unique in the process; 0 outside any.
    static std::uint64_t Current();
  };

 private:
  void PointAt(std::filesystem::path path, bool inMemory);

  // What tells that the file changed: every rewrite makes a new file, and
  // an edit in place changes the size or the times.
  struct Stamp {
    bool exists = false;
    std::uint64_t device = 0, inode = 0, size = 0;
    std::int64_t modified = 0, changed = 0;  // nanoseconds
    bool operator==(const Stamp&) const = default;
  };
  Stamp ReadStamp() const;

  // With mutex_ held. Within a read run the stamp is checked once, unless
  // for a write.
  void Refresh(bool forWrite = false) const;
  void IndexSections() const;
  // The line of the first section of the name; lines_.size() when none.
  std::size_t SectionLine(std::string_view section) const;
  bool FindValue(std::string_view section, std::string_view key, std::string& value) const;
  bool Save(const std::vector<std::string>& lines) const;
  // Saves lines_; false (and the file read again next time) on failure.
  bool Saved();

  mutable std::mutex mutex_;
  std::filesystem::path path_;
  mutable bool loaded_ = false;
  mutable Stamp stamp_;
  mutable std::uint64_t checkedRun_ = 0;  // the read run that last checked the stamp
  mutable std::vector<std::string> lines_;
  mutable std::unordered_map<std::string, std::size_t> sections_;  // index key -> line
  mutable bool crlf_ = false;
  mutable bool mark_ = false;  // the file starts with a UTF-8 byte-order mark
  mutable bool unreadable_ = false;
  bool syncWrites_ = true;
  bool inMemory_ = false;
};

// The user's settings file, shared by the whole program. The front points
// it at the file in the settings folder at start; tests point it at a
// temporary file.
IniProfile& Profile();

// The one profile object of a settings file, shared by everything that
// reads or writes that file (the keyboard settings, the correction options,
// the dialogs of the front): the user's settings file gives Profile()
// itself, any other file an object made on first use that lives to the
// end of the program. Paths are compared in absolute, normal form.
IniProfile& SharedProfile(const std::filesystem::path& path);
