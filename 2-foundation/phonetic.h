#pragma once

#include <string>
#include <string_view>

// Transcriptions are stored one byte per sound in the program's phonetic
// bytes: the ASCII letters, ':' (long), '\'' and ',' (stress) stand for
// themselves, and bytes from A0 hex on for the other IPA symbols (F0 and F7
// both the "th" of "the", EA and B6 both the weak vowel). Every place that
// shows a transcription converts it here and draws it with a font.

// UTF-8 IPA of a transcription; a byte without a symbol shows as '?'.
std::string PhoneticToIpa(std::string_view bytes);
// Phonetic bytes of an IPA text (UTF-8); sounds without a byte of their own
// take the nearest one, marks without one are left out.
std::string IpaToPhonetic(std::string_view ipa);
