#pragma once

#include <cstdint>

// Mask, effect and value bits of the character and paragraph format records,
// as the rich-text editors and the RTF reader and writer use them.

// Character format mask (which fields a record holds).
inline constexpr uint32_t CFM_BOLD = 0x00000001;
inline constexpr uint32_t CFM_ITALIC = 0x00000002;
inline constexpr uint32_t CFM_UNDERLINE = 0x00000004;
inline constexpr uint32_t CFM_STRIKEOUT = 0x00000008;
inline constexpr uint32_t CFM_PROTECTED = 0x00000010;
inline constexpr uint32_t CFM_CHARSET = 0x08000000;
inline constexpr uint32_t CFM_OFFSET = 0x10000000;
inline constexpr uint32_t CFM_FACE = 0x20000000;
inline constexpr uint32_t CFM_COLOR = 0x40000000;
inline constexpr uint32_t CFM_SIZE = 0x80000000;
// Every field a format read at one position holds.
inline constexpr uint32_t kCharMaskAll = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT |
                                         CFM_PROTECTED | CFM_CHARSET | CFM_OFFSET | CFM_FACE |
                                         CFM_COLOR | CFM_SIZE;

// Character effects.
inline constexpr uint32_t CFE_BOLD = 0x00000001;
inline constexpr uint32_t CFE_ITALIC = 0x00000002;
inline constexpr uint32_t CFE_UNDERLINE = 0x00000004;
inline constexpr uint32_t CFE_STRIKEOUT = 0x00000008;
inline constexpr uint32_t CFE_PROTECTED = 0x00000010;
inline constexpr uint32_t CFE_AUTOCOLOR = 0x40000000;  // the window-text colour
inline constexpr uint32_t kCharEffectsKept =
    CFE_BOLD | CFE_ITALIC | CFE_UNDERLINE | CFE_STRIKEOUT | CFE_PROTECTED | CFE_AUTOCOLOR;

// Paragraph format mask.
inline constexpr uint32_t PFM_STARTINDENT = 0x00000001;
inline constexpr uint32_t PFM_RIGHTINDENT = 0x00000002;
inline constexpr uint32_t PFM_OFFSET = 0x00000004;
inline constexpr uint32_t PFM_ALIGNMENT = 0x00000008;
inline constexpr uint32_t PFM_TABSTOPS = 0x00000010;
inline constexpr uint32_t PFM_NUMBERING = 0x00000020;
// The paragraph effects carried in wReserved.
inline constexpr uint32_t PFM_EFFECTS = 0x00FF0000;
inline constexpr uint32_t kParaMaskAll = PFM_STARTINDENT | PFM_RIGHTINDENT | PFM_OFFSET |
                                         PFM_ALIGNMENT | PFM_TABSTOPS | PFM_NUMBERING |
                                         PFM_EFFECTS;

// Paragraph effects (wReserved), one RTF control word each.
inline constexpr uint16_t PFE_RTLPARA = 0x0001;
inline constexpr uint16_t PFE_KEEP = 0x0002;
inline constexpr uint16_t PFE_KEEPNEXT = 0x0004;
inline constexpr uint16_t PFE_PAGEBREAKBEFORE = 0x0008;
inline constexpr uint16_t PFE_NOLINENUMBER = 0x0010;
inline constexpr uint16_t PFE_NOWIDOWCONTROL = 0x0020;
inline constexpr uint16_t PFE_DONOTHYPHEN = 0x0040;
inline constexpr uint16_t PFE_SIDEBYSIDE = 0x0080;

// Alignment.
inline constexpr uint16_t PFA_LEFT = 1;
inline constexpr uint16_t PFA_RIGHT = 2;
inline constexpr uint16_t PFA_CENTER = 3;
inline constexpr uint16_t PFA_JUSTIFY = 4;

// Numbering: 0 none, 1 bullets, 2.. numbered (arabic, lower and upper
// letters, lower and upper roman).
inline constexpr uint16_t PFN_BULLET = 1;
inline constexpr uint16_t PFN_ARABIC = 2;
inline constexpr uint16_t PFN_UCROMAN = 6;

// A tab stop holds its position in twips in the low 24 bits, its kind in
// bits 24-27 (0 left, 1 centre, 2 right, 3 decimal, 4 bar) and its leader in
// bits 28-31 (0 none, 1 dots, 2 dashes, 3 underline, 4 thick line, 5 equal
// signs).
inline constexpr int32_t kTabPositionMask = 0x00FFFFFF;
inline int32_t TabPosition(int32_t tab) { return tab & kTabPositionMask; }
inline int TabKind(int32_t tab) { return (static_cast<uint32_t>(tab) >> 24) & 0xF; }
inline int TabLeader(int32_t tab) { return (static_cast<uint32_t>(tab) >> 28) & 0xF; }
inline int32_t MakeTab(int32_t position, int kind, int leader) {
  return static_cast<int32_t>((static_cast<uint32_t>(position) & kTabPositionMask) |
                              (static_cast<uint32_t>(kind & 0xF) << 24) |
                              (static_cast<uint32_t>(leader & 0xF) << 28));
}

// Font families (high nibble of bPitchAndFamily) and pitches (low bits).
inline constexpr uint8_t FF_DONTCARE = 0x00;
inline constexpr uint8_t FF_ROMAN = 0x10;
inline constexpr uint8_t FF_SWISS = 0x20;
inline constexpr uint8_t FF_MODERN = 0x30;
inline constexpr uint8_t FF_SCRIPT = 0x40;
inline constexpr uint8_t FF_DECORATIVE = 0x50;
inline constexpr uint8_t DEFAULT_PITCH = 0;
inline constexpr uint8_t FIXED_PITCH = 1;
inline constexpr uint8_t VARIABLE_PITCH = 2;

// Character sets and their code pages.
inline constexpr uint8_t ANSI_CHARSET = 0;
inline constexpr uint8_t DEFAULT_CHARSET = 1;
inline constexpr uint8_t SYMBOL_CHARSET = 2;
inline constexpr uint8_t RUSSIAN_CHARSET = 204;
inline constexpr uint8_t EASTEUROPE_CHARSET = 238;

// Code page of a character set; fallback for the sets without one of their
// own (default, symbol, unknown).
int CharSetCodePage(int charSet, int fallback);
// Character set of a Windows code page; ANSI_CHARSET for an unknown one.
int CodePageCharSet(int codePage);
