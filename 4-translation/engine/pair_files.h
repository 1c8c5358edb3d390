#pragma once

#include <string>

// How the files of a language pair are named from the main table's path
// (for example ".../ENCZ.DBF"). The letters XX and YY are the first and the
// second pair of letters of the main table's file name ("EN", "CZ").

// The main table's path up to the last '.' of its file name (the whole path
// when the name has none, or only a leading one) + the index extension:
// ".../ENCZ.CDX".
std::string ForwardIndexPath(const std::string& dictionaryPath, const std::string& indexExtension);
// The forward index path with the two letter pairs before the extension
// exchanged: ".../CZEN.CDX". False when the file name has fewer than four
// characters before its '.'.
bool ReverseIndexPath(const std::string& forwardPath, std::string& reversePath);
// ".../ENCZ2.DBF".
std::string PartTablePath(const std::string& dictionaryPath);

// The correction files of a pair, all in the program folder.
struct CorrectionListNames {
  std::string mainTable;  // main base + XX + ".DBF"
  std::string mainIndex;  // main base + XX + ".CDX"
  std::string mainText;   // main base + "." + XX
  std::string fList;      // base + "F." + XX
  std::string xList;      // base + "X." + XX
  std::string pjsList;    // base + ".PJS"
  std::string ruList;     // "CORR.RU"
  std::string numberList0;
  std::string endingList0;
  std::string numberList1;
  std::string endingList1;
};
// Bases are the file names of strings 61263 (main list) and 1006 (the
// others) without their extensions. False when the main table's file name
// has fewer than four characters; a list whose base is empty keeps empty
// names.
bool FormCorrectionListNames(const std::string& dictionaryPath, const std::string& programFolder,
                             const std::string& mainListFile, const std::string& listFile,
                             CorrectionListNames& names);
// A file name without its extension ("CORR.TXT" and "CORR." give "CORR").
std::string FileBaseName(const std::string& fileName);
