/*
 * Derives the names of a pair's index, part and correction files from the main table's path by
 * text work alone, without looking at the disk. The path helpers separate folder, name and
 * extension, and the public functions put new endings or exchanged language letters on the result.
 */
#include "4-translation/engine/pair_files.h"

#include <algorithm>

namespace {

// Position of the file name's first character.
std::size_t NameStart(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? 0 : slash + 1;
}

// Position of the file name's last '.', or npos when it has none but a
// leading one.
std::size_t ExtensionDot(const std::string& path) {
  const std::size_t start = NameStart(path);
  // The last dot may lie in a folder name: in "a.b/ENCZ" it is at 1 and the name starts at 4, so
  // there is no extension. A dot at the very start of the name does not count either.
  const std::size_t dot = path.find_last_of('.');
  if (dot == std::string::npos || dot <= start) return std::string::npos;
  return dot;
}

std::string WithoutExtension(const std::string& path) {
  const std::size_t dot = ExtensionDot(path);
  return dot == std::string::npos ? path : path.substr(0, dot);
}

}  // namespace

// Expects a bare file name. Folders and leading dots get no special care, so ".TXT" gives an empty
// base.
std::string FileBaseName(const std::string& fileName) {
  const std::size_t dot = fileName.find_last_of('.');
  return dot == std::string::npos ? fileName : fileName.substr(0, dot);
}

std::string ForwardIndexPath(const std::string& dictionaryPath, const std::string& indexExtension) {
  return WithoutExtension(dictionaryPath) + indexExtension;
}

bool ReverseIndexPath(const std::string& forwardPath, std::string& reversePath) {
  // The output is cleared before the input is read, so the two arguments must not be the same
  // string.
  reversePath.clear();
  const std::size_t dot = ExtensionDot(forwardPath);
  if (dot == std::string::npos || dot - NameStart(forwardPath) < 4) return false;
  reversePath = forwardPath;
  // Exchanges the four characters just before the dot in pairs. In "d/ENCZ.CDX" the dot is at 6,
  // so positions 2-3 and 4-5 change places and give "d/CZEN.CDX".
  std::swap_ranges(reversePath.begin() + static_cast<long>(dot) - 4,
                   reversePath.begin() + static_cast<long>(dot) - 2,
                   reversePath.begin() + static_cast<long>(dot) - 2);
  return true;
}

std::string PartTablePath(const std::string& dictionaryPath) {
  return WithoutExtension(dictionaryPath) + "2.DBF";
}

bool FormCorrectionListNames(const std::string& dictionaryPath, const std::string& programFolder,
                             const std::string& mainListFile, const std::string& listFile,
                             CorrectionListNames& names) {
  names = CorrectionListNames{};
  const std::string fileName = dictionaryPath.substr(NameStart(dictionaryPath));
  if (fileName.size() < 4) return false;
  const std::string xx = fileName.substr(0, 2);
  const std::string yy = fileName.substr(2, 2);
  const std::string mainBase = FileBaseName(mainListFile);
  // Each base is handled by itself, so an empty main base still lets the other lists get names.
  if (!mainBase.empty()) {
    names.mainTable = programFolder + mainBase + xx + ".DBF";
    names.mainIndex = programFolder + mainBase + xx + ".CDX";
    names.mainText = programFolder + mainBase + "." + xx;
  }
  const std::string base = FileBaseName(listFile);
  if (!base.empty()) {
    names.fList = programFolder + base + "F." + xx;
    names.xList = programFolder + base + "X." + xx;
    names.pjsList = programFolder + base + ".PJS";
    names.ruList = programFolder + "CORR.RU";
    // With base "CORR" and table "ENCZ.DBF" the number lists are "CORR.EN" and "CORR.CZ", and the
    // ending lists "CORR.EN0" and "CORR.CZ0".
    names.numberList0 = programFolder + base + "." + xx;
    names.endingList0 = names.numberList0 + "0";
    names.numberList1 = programFolder + base + "." + yy;
    names.endingList1 = names.numberList1 + "0";
  }
  return true;
}
