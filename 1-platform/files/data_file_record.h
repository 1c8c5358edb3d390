#pragma once

#include <string>

// The data build writes DATA.SUM into the data folder: one line per file it
// made, "NAME SIZE CRC32" (the size in bytes, the CRC-32 in eight hex
// digits), '#' starting a comment. The readers of packed containers, tables
// and text lists check a file against that record when they open it, so a
// truncated or altered copy is said at once, not read as other data:
//   - A file the folder's record does not list (a user's own copy, a test's
//     fixture, a folder without a record) passes unchecked.
//   - A file is read through once per state (device, inode, size, change
//     time) and record; later opens reuse the answer. The record is read
//     again when DATA.SUM changes.
//   - A sound answer is also kept in the user's cache folder (checks/), for
//     a file whose last change is a few seconds old, so that later runs
//     read it through only when its state or its record line changed.
//   - A damaged file is remembered (DamagedDataFiles) with the reason, each
//     message once.
// Thread-safe.

inline constexpr const char* kDataRecordFile = "DATA.SUM";

// True when the file at PATH is the one the record in its folder lists, or
// is not listed. False with *why set ("PATH is damaged: ...") otherwise, or
// when the file cannot be read. FD, when not -1, is an open descriptor of
// the file and is read in its place (positioned reads; its offset stays).
bool CheckDataFile(const std::string& path, std::string* why = nullptr, int fd = -1);

// How many files were read through to check them so far in this process.
long DataFilesReadThrough();

// Forgets every answer and record read, as a new process would start; the
// checks kept in the cache folder stay. For tests.
void ForgetDataFileChecks();

// How old (in seconds) a file's last change must be for a sound check of it
// to be kept between runs; 2 by default. For tests.
void SetDataCheckSettleSeconds(long long seconds);

// Whether the record in PATH's folder lists the file (the data build made
// it): such a file is the installation's, never written in place.
bool IsRecordedDataFile(const std::string& path);

// After the program itself rewrote a listed file with BYTES (a list saved
// back into a writable data folder), its line in the record says the new
// size and checksum, so the next open takes the file as sound. Nothing is
// written for an unlisted file. False when the record cannot be rewritten.
bool UpdateDataRecord(const std::string& path, const std::string& bytes);

// Notes a damaged data file found some other way (a text list's line that
// cannot be read): the message names the file and what is wrong with it.
void NoteDamagedDataFile(const std::string& message);

// Every damaged file noted so far, one message a line ("" when none).
std::string DamagedDataFiles();

// The line of a data record for BYTES named NAME, as the data build writes it.
std::string DataRecordLine(const std::string& name, const std::string& bytes);
