#pragma once

#include <string>
#include <string_view>

class IniProfile;

// How the dictionary window and the parallel-list dialog show an entry's
// TYPE and CLEN codes. The two differ on purpose: the window also hides the
// codes that begin with "@", ";" or ":", and shows Russian CLEN codes
// whole; the list hides neither.
enum class CodeView { kDictionaryWindow, kParallelList };

struct CodeDisplayOptions {
  int languageIndex = 2;
  bool showSpecialTypes = false;  // "Tools"/"Tools" is "1"
  bool showWholeClen = false;     // "Tools"/"Clen" is "1"
};

// The options from the profile's section "Tools"; a value other than "1"
// counts as "0".
CodeDisplayOptions ReadCodeDisplayOptions(const IniProfile& profile, int languageIndex);

// TYPE in capitals as the column shows it: empty for a code beginning with
// "U" and, unless special types are shown, for the marks of the translation
// passes (a code beginning with "!" to "/", and in the window "@", ";", ":").
std::string DisplayedTypeCode(std::string_view type, const CodeDisplayOptions& options, CodeView view);

// CLEN as the column shows it: whole for the languages whose codes are
// word classes of their own (English, and in the window Russian) or when
// the whole code is asked for; otherwise only a gender or part-of-speech
// letter of "resmf", anything else empty.
std::string DisplayedClenCode(std::string_view clen, const CodeDisplayOptions& options, CodeView view);

// Whether the CLEN column is the wide one (3.5 letters): English, or the
// whole code asked for.
bool IsWideClenColumn(const CodeDisplayOptions& options);
