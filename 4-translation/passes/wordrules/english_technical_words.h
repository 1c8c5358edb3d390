#pragma once

#include <string>

class WordServices;

// A word of small letters in English text that the dictionary lacks and that
// is a program's or a system's token, not an English word: its spelling is
// one English never makes ("stdin", "chdir", "gzip", "ioctl"), or it is two
// dictionary words written together as computing terms are ("keymap",
// "bootloader"). Such a word passes as written; a real unknown English word
// ("undiverted") does not. services may be null: then only the spelling
// counts.
bool IsEnglishTechnicalToken(const std::string& word, WordServices* services);
