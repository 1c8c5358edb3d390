#pragma once

#include <string>

// Character replacements applied to whole texts.

// Turns each accented letter of code page 1250 into its plain letter.
void StripDiacritics(std::string& text);
// Replaces the grave-accented vowels of code page 1252 by the acute ones;
// applied to text just before it goes to the speech output.
void ReplaceGraveAccents(std::string& text);
// Recodes between character set 1 (the program's code page) and set 2 (the
// vocabulary trainer's files); cyrillic selects the Cyrillic variant of
// both. Each character found in the from table becomes the character at
// the same position of the to table (the first position counts); others
// stay. A set other than 1 or 2 changes nothing.
void RecodeText(bool cyrillic, int fromSet, int toSet, std::string& text);
