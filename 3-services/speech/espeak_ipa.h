#pragma once

#include <string>

// The IPA transcription (UTF-8) of a word as espeak-ng speaks it in a voice
// ("en-us"); empty when espeak-ng cannot be started.
std::string EspeakIpa(const std::string& wordUtf8, const char* voice);
