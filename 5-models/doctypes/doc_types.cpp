/*
 * Keeps the table of document types and tells a file's type from its first bytes. The list
 * functions call InitDocTypes first, which rebuilds g_DocTypes when the converters have changed,
 * so what they offer depends on the converters found. GetDocTypeAtIndex and GetDocTypeIndex walk
 * the rows alike, so that each undoes the other for the same open flag. DetectDocType compares
 * signatures, and for Write and Word files also asks the converter whether it takes the file.
 */
#include "5-models/doctypes/doc_types.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "2-foundation/string_table.h"
#include "5-models/converters/track_file.h"

namespace {

// The table as the program starts; InitDocTypes works on a copy.
const s_DocType kInitialDocTypes[kDocTypeCount] = {
    {0, 49, 1, 0, 0, nullptr},
    {1, 140, 1, 1, 0, nullptr},
    {2, 52, 0, 0, 0, nullptr},
    {3, 51, 1, 0, 1, kWordConverter},
    {4, 51, 1, 0, 0, kWordConverter},
    {5, 50, 1, 0, 0, kWriteConverter},
    {6, 53, 1, 1, 0, nullptr},
    {7, 54, 1, 1, 0, nullptr},
    {8, 55, 1, 0, 0, nullptr},
    {9, 56, 0, 0, 0, nullptr},
    {10, 0, 0, 0, 0, nullptr},
};

std::atomic<bool> g_bDocTypesReady{false};
// The converters the table was last checked against.
std::atomic<unsigned> g_checkedGeneration{0};

bool Offered(const s_DocType& row, bool open) { return !row.bDup && (open ? row.bRead : row.bWrite); }

// Part n of a text whose parts are separated by line breaks.
std::string SubString(const std::string& text, int part) {
  // A text with fewer parts gives an empty string; of "a\nb\nc", part 2 is "c".
  size_t start = 0;
  for (int i = 0; i < part; ++i) {
    start = text.find('\n', start);
    if (start == std::string::npos) return std::string();
    ++start;
  }
  const size_t end = text.find('\n', start);
  return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// Only the path is folded to small letters, so the tail must be given in them.
bool EndsWithNoCase(const std::string& path, const char* tail) {
  const size_t n = std::strlen(tail);
  if (path.size() < n) return false;
  for (size_t i = 0; i < n; ++i) {
    char c = path[path.size() - n + i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != tail[i]) return false;
  }
  return true;
}

unsigned Le16(const unsigned char* p) { return p[0] | (p[1] << 8); }
unsigned Le32(const unsigned char* p) {
  // The top byte is cast first: shifted as an int it could run into the sign bit.
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<unsigned>(p[3]) << 24);
}

// pread may bring less than asked for, so it is repeated; the end of the file counts as failure,
// and true means the whole buffer is filled.
bool ReadAt(int fd, unsigned long long offset, unsigned char* buffer, size_t size) {
  size_t done = 0;
  while (done < size) {
    const ssize_t n = pread(fd, buffer + done, size - done, static_cast<off_t>(offset + done));
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// Whether a compound file holds a stream named "\x05SummaryInformation" in
// its directory. Any damage to the structure counts as no.
bool HasSummaryStream(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  bool found = false;
  unsigned char header[512];
  if (ReadAt(fd, 0, header, sizeof header)) {
    const unsigned shift = Le16(header + 0x1E);
    // Keeps the sector size between 128 and 65536 bytes, so a damaged header cannot ask for a huge
    // shift or buffer.
    if (shift >= 7 && shift <= 16) {
      const unsigned long long sectorSize = 1ULL << shift;
      const unsigned fatSectors = Le32(header + 0x2C);
      unsigned sector = Le32(header + 0x30);
      // The allocation table from the header's first 109 entries, enough
      // for files of several megabytes; a longer chain stops the search.
      std::string fat;
      for (unsigned i = 0; i < fatSectors && i < 109; ++i) {
        const unsigned fatSector = Le32(header + 0x4C + 4 * i);
        std::string block(sectorSize, '\0');
        // The header takes the place of one sector, so sector 0 starts at sectorSize. Adding 1ULL
        // does the sum in 64 bits, where 0xFFFFFFFF does not wrap to 0.
        if (!ReadAt(fd, (fatSector + 1ULL) * sectorSize, reinterpret_cast<unsigned char*>(block.data()),
                    block.size()))
          break;
        fat += block;
      }
      const size_t entries = fat.size() / 4;
      static const char16_t kName[] = u"\x0005SummaryInformation";
      // This makes 20 units, so a matching entry gives its name length as 40 bytes.
      const size_t nameUnits = sizeof kName / sizeof kName[0];  // with its terminator
      std::string dir(sectorSize, '\0');
      // The directory's sectors form a chain through the allocation table. Values from 0xFFFFFFFA
      // up end it, and the guard stops a chain that runs in a circle.
      for (int guard = 0; guard < 4096 && sector < 0xFFFFFFFAu && !found; ++guard) {
        if (!ReadAt(fd, (sector + 1ULL) * sectorSize, reinterpret_cast<unsigned char*>(dir.data()), dir.size()))
          break;
        for (size_t e = 0; e + 128 <= dir.size() && !found; e += 128) {
          const auto* entry = reinterpret_cast<const unsigned char*>(dir.data() + e);
          if (Le16(entry + 0x40) != nameUnits * 2 || entry[0x42] != 2) continue;
          bool same = true;
          for (size_t k = 0; k < nameUnits && same; ++k) same = Le16(entry + 2 * k) == kName[k];
          found = same;
        }
        // The table may have been cut short, so the sector number is checked before it is used as
        // an index.
        if (sector >= entries) break;
        sector = Le32(reinterpret_cast<const unsigned char*>(fat.data()) + 4 * sector);
      }
    }
  }
  close(fd);
  return found;
}

bool HasNulByte(const unsigned char* bytes, size_t size) { return std::memchr(bytes, 0, size) != nullptr; }

}  // namespace

s_DocType g_DocTypes[kDocTypeCount] = {
    kInitialDocTypes[0], kInitialDocTypes[1], kInitialDocTypes[2], kInitialDocTypes[3],
    kInitialDocTypes[4], kInitialDocTypes[5], kInitialDocTypes[6], kInitialDocTypes[7],
    kInitialDocTypes[8], kInitialDocTypes[9], kInitialDocTypes[10],
};

void ResetDocTypes() { g_bDocTypesReady = false; }

void InitDocTypes() {
  // Read before the converters are looked up: a change during the lookup leaves an older number
  // behind, and the next call checks again.
  const unsigned generation = ConverterGeneration();
  if (g_checkedGeneration != generation) g_bDocTypesReady = false;
  if (g_bDocTypesReady.exchange(true)) return;
  g_checkedGeneration = generation;
  for (int i = 0; i < kDocTypeCount; ++i) {
    // Starts from the initial row, so a type switched off earlier comes back once its converter is
    // found.
    g_DocTypes[i] = kInitialDocTypes[i];
    if (g_DocTypes[i].pszConverter && !FindConverter(g_DocTypes[i].pszConverter)) {
      g_DocTypes[i].bRead = 0;
      g_DocTypes[i].bWrite = 0;
    }
  }
}

// The index counts offered rows only: in the save list these are types 1, 6 and 7, so index 1
// gives 6.
int GetDocTypeAtIndex(int index, bool open) {
  InitDocTypes();
  int n = 0;
  for (const s_DocType& row : g_DocTypes) {
    if (!Offered(row, open)) continue;
    if (n++ == index) return row.nType;
  }
  return -1;
}

int GetDocTypeIndex(int type, bool open) {
  InitDocTypes();
  int n = 0;
  for (const s_DocType& row : g_DocTypes) {
    if (!Offered(row, open)) continue;
    if (row.nType == type) return n;
    ++n;
  }
  return -1;
}

std::string GetDocTypeString(int type, int part) {
  // The type serves as the row number, which holds because each row's nType equals its position. A
  // row with name 0, such as kDocTypeEmbedded, has no texts.
  if (type < 0 || type >= kDocTypeCount || g_DocTypes[type].nNameId == 0) return std::string();
  return SubString(LoadResourceString(g_DocTypes[type].nNameId), part);
}

std::string GetDocTypeExtension(int type) {
  const std::string pattern = GetDocTypeString(type, 2);
  // Drops the leading star: "*.rtf" gives ".rtf".
  return pattern.empty() ? pattern : pattern.substr(1);
}

std::vector<std::string> GetDocTypeFilter(bool open) {
  InitDocTypes();
  std::vector<std::string> filter;
  for (const s_DocType& row : g_DocTypes) {
    if (!Offered(row, open)) continue;
    filter.push_back(GetDocTypeString(row.nType, open ? 1 : 0) + " (" + GetDocTypeString(row.nType, 2) + ")");
  }
  return filter;
}

bool IsTextDocType(int type) { return type == kDocTypeText || type == kDocTypeOemText; }

int DetectDocType(const std::string& path, FileError* error) {
  InitDocTypes();
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (error) *error = FileError::FromErrno(errno);
    return -1;
  }
  struct stat st {};
  // Opening a directory for reading succeeds, so it is turned away here.
  if (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    // The reason is taken before close, which may change errno.
    const int saved = fstat(fd, &st) != 0 ? errno : EISDIR;
    close(fd);
    if (error) *error = FileError::FromErrno(saved);
    return -1;
  }
  if (st.st_size == 0) {
    close(fd);
    if (EndsWithNoCase(path, ".doc")) return kDocTypeWord;
    if (EndsWithNoCase(path, ".rtf")) return kDocTypeRtf;
    return kDocTypeText;
  }
  // Zeroed, so the comparisons below read defined bytes however short the file is.
  unsigned char head[4096] = {};
  ssize_t got = read(fd, head, sizeof head);
  if (got < 0) got = 0;
  close(fd);
  // The search for a NUL byte has to stop at the bytes read, or the zero filling of a short file
  // would count.
  const size_t size = static_cast<size_t>(got);
  if (std::memcmp(head, "{\\rtf", 5) == 0) return kDocTypeRtf;
  if (std::memcmp(head, "\xDB\xA5\x2D\x00", 4) == 0) return kDocTypeWordDos;
  if (std::memcmp(head, "MZ", 2) == 0) return kDocTypeProgram;
  if ((head[0] == 0x31 || head[0] == 0x32) && head[1] == 0xBE) {
    if (CConverter(kWriteConverter, nullptr).IsFormatCorrect(path)) return kDocTypeWrite;
    // Without a converter that takes it, a file with the signature and
    // binary bytes is still no text: it is reported as unreadable rather
    // than opened (and later saved) as text.
    if (!FindConverter(kWriteConverter) && HasNulByte(head, size)) return kDocTypeWrite;
    return kDocTypeText;
  }
  if (std::memcmp(head, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) == 0) {
    CConverter word(kWordConverter, nullptr);
    // The summary stream alone decides between the two Word types, and the directory is searched
    // only once the converter has taken the file.
    if (word.IsFormatCorrect(path)) return HasSummaryStream(path) ? kDocTypeWordSummary : kDocTypeWord;
    // A compound file is never text.
    if (!word.IsActive()) return kDocTypeWord;
    return kDocTypeText;
  }
  return kDocTypeText;
}

bool IsHtmlFile(const std::string& path) {
  for (const char* suffix : {".htm", ".html", ".xhtml"})
    if (EndsWithNoCase(path, suffix)) return true;
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  char head[512] = {};
  const ssize_t got = read(fd, head, sizeof head - 1);
  close(fd);
  if (got <= 0) return false;
  std::string start(head, static_cast<size_t>(got));
  // The mark is removed before the blanks are skipped, since find_first_not_of would stop at it.
  if (start.compare(0, 3, "\xEF\xBB\xBF") == 0) start.erase(0, 3);
  const size_t first = start.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return false;
  std::string lower;
  // 14 characters are as many as the longer of the two openings has.
  for (size_t i = first; i < start.size() && lower.size() < 14; ++i) {
    const char c = start[i];
    lower.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
  }
  return lower.compare(0, 14, "<!doctype html") == 0 || lower.compare(0, 5, "<html") == 0;
}
