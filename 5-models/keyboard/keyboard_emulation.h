#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "5-models/keyboard/keyboard_layouts.h"

// The keyboard component: two keyboard languages (primary and secondary),
// each with a remap table, and the dead-key state between keystrokes. The
// front's application-wide key filter hands every typed character to
// RemapKeyStroke; the rest of the program uses the plain functions at the
// end of this file, which do nothing and answer 0 while no component
// exists.

// One typed character as the key filter sees it.
struct KeyStroke {
  int scanCode = 0;           // the PC scan code of the key (1 Esc ... 53 slash)
  uint8_t character = 0;      // the character the system's layout gave, 8-bit
  bool shift = false;
  bool ctrl = false;
  bool alt = false;           // Alt held (also the Alt context of the key)
  bool extended = false;      // a key of the extended block
};

// What becomes of a keystroke: delivered (possibly changed), or swallowed
// as a dead key that changes the next character.
struct KeyRemapResult {
  bool dead = false;
  uint8_t character = 0;
};

// The dead-key state machine over one table: key in, character or dead-key
// state out. A dead key applies to the next keystroke that the tables
// remap, whatever it gives, and then the state is none again.
class KeyRemapState {
 public:
  // 0 none, 1 after a dead key of kind 1, 2 of kind 2, 3 the two-key dead key.
  int DeadState() const { return state_; }
  void Clear() { state_ = 0; }
  // code: table code 1-9, or -1 for no remapping; code 4 never remaps.
  KeyRemapResult Remap(int code, bool usPositions, const KeyStroke& key);

 private:
  int state_ = 0;
};

// The settings of section "Settings" of the keyboard settings file.
struct KeyboardSettings {
  int qwerty = 0;     // "QWERTY": US positions for tables 1-3
  int qwertyS = 0;    // "QWERTYS": US positions for tables 4-9
  int type = 0;       // "Type": 1 = remap through the key filter
  int primary = 0;    // "Primary": table code 1-9, 0 = by language
  int secondary = 0;  // "Secondary"
  int system = 0;     // "System": switch the system layout with the language
  int primLang = 0;   // "PrimLang": language index 0-8 (else 0)
  int secLang = 2;    // "SecLang": language index 0-8 (else 2)
  int EnUs() const { return type != 0 && system == 0 ? 1 : 0; }
};

// The table code of a keyboard language: the user's choice when it is 1-9,
// -1 above 9, and by the language index for 0.
int ResolveTableCode(int chosen, int languageIndex);

// A face name of section "Fonts" of the keyboard settings file (keys
// "Czech", "Special", "Russian"): at most 32 characters, cut before the
// first comma; "Arial" when missing or empty.
std::string ReadKeyboardFontFace(const std::string& settingsPath, const std::string& key);

class CKbd {
 public:
  // Reads the settings of the file (the user's settings file) and switches
  // the emulation on.
  explicit CKbd(std::string settingsPath);
  // Saves the settings.
  ~CKbd();
  CKbd(const CKbd&) = delete;
  CKbd& operator=(const CKbd&) = delete;

  void LoadSettings();
  // False when the file could not be written.
  bool SaveSettings() const;
  void ResolveTableCodes();
  // Returns whether it was on before.
  int Enable(int on);
  // Returns the previous primary-current value.
  int SelectLanguage(int primary);
  // Returns the previous language index of that keyboard language.
  int SetLanguage(int primary, int languageIndex);
  void SetQwerty(int value) { settings_.qwerty = value; }
  void SetQwertyS(int value) { settings_.qwertyS = value; }
  // Takes the values chosen in the keyboard settings dialog.
  void ApplySettings(const KeyboardSettings& chosen);

  // The system layout chosen for each language (switched with the
  // keyboard language while "System" is set and a back end exists).
  void SetKeyboards(CKeyboards list) { keyboards_ = std::move(list); }
  const CKeyboards& Keyboards() const { return keyboards_; }
  // Reads the list from the settings file and puts the current language's
  // layout in force when "System" is set.
  void LoadLanguageLayouts();

  KeyRemapResult RemapKey(const KeyStroke& key);
  void ClearDeadKey() { remap_.Clear(); }

  const KeyboardSettings& Settings() const { return settings_; }
  KeyboardSettings& MutableSettings() { return settings_; }
  const std::string& SettingsPath() const { return settingsPath_; }
  int IsActive() const { return active_; }
  int IsPrimaryCurrent() const { return primaryCurrent_; }
  int PrimaryCode() const { return primaryCode_; }
  int SecondaryCode() const { return secondaryCode_; }
  int DeadState() const { return remap_.DeadState(); }

 private:
  void Install();

  std::string settingsPath_;
  KeyboardSettings settings_;
  int active_ = 0;
  int primaryCurrent_ = 1;
  int primaryCode_ = 0, secondaryCode_ = 1;
  // The tables in force since the emulation was last switched on.
  int installedPrimary_ = -1, installedSecondary_ = -1;
  bool installedPrimaryUs_ = false, installedSecondaryUs_ = false;
  KeyRemapState remap_;
  CKeyboards keyboards_;
};

// The one keyboard component; null when there is none.
extern CKbd* g_pKbd;

// The facade.
int CreateKeyboardEmulation();
int DestroyKeyboardEmulation();
int LoadLanguageKeyboardLayouts();
int EnableKeyboardEmulation(int on);
int SwitchKeyboardLanguage(int primary);
int SetKeyboardLayoutSwitching(int value);
int SetKeyboardLanguage(int primary, int languageIndex);
int IsPrimaryKeyboardLanguage();
int SetKeyboardDeadKeySpan(int flag);
// Puts in force the system layout that suits a language code (0-13; see
// language_layouts.h), through the installed layout back end; the
// component is not needed. The language identifier of the layout in force
// before (-1 when the back end could not tell it); 0 without a back end,
// when no suitable layout is installed, or when it was in force already.
int ActivateLanguageKeyboardLayout(int languageCode);
// The key filter's entry: 1 deliver the (possibly changed) character, 0
// swallow it as a dead key; 1 with the character unchanged when there is
// no component.
int RemapKeyStroke(const KeyStroke& key, KeyRemapResult& result);

// The dead-key flags the document and the dictionary window hand to
// SetKeyboardDeadKeySpan.
extern int g_nDocDeadKeyFlag;
extern int g_nDicDeadKeyFlag;
