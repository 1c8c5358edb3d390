/*
 * Rewrites typed characters through the remap table of the current keyboard language and manages
 * the settings that choose those tables. A keystroke enters at RemapKeyStroke, passes
 * CKbd::RemapKey, which picks the primary or secondary table, and ends in KeyRemapState::Remap,
 * which holds the dead-key state between calls. A changed setting goes through ResolveTableCodes
 * and then Enable, which copies the codes into the installed fields that RemapKey reads. The
 * facade functions share g_pKbd, so CreateKeyboardEmulation has to run before keystrokes are
 * remapped.
 */
#include "5-models/keyboard/keyboard_emulation.h"

#include <exception>
#include <utility>

#include "2-foundation/ini_profile.h"
#include "2-foundation/settings_paths.h"
#include "5-models/keyboard/key_remap_tables.h"
#include "5-models/keyboard/language_layouts.h"
#include "5-models/keyboard/layout_switcher.h"

namespace {

const char kSection[] = "Settings";

// Runs a facade body and turns a std::exception into 0, the same answer most facade calls give
// when no component exists.
template <class F>
int Guarded(F&& call) {
  try {
    return call();
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace

CKbd* g_pKbd = nullptr;
int g_nDocDeadKeyFlag = 0;
int g_nDicDeadKeyFlag = 0;

// ---- the state machine ----

KeyRemapResult KeyRemapState::Remap(int code, bool usPositions, const KeyStroke& key) {
  KeyRemapResult result{false, key.character};
  if (code < 1 || code > 9 || code == 4) return result;
  // Extended keys, Alt and Ctrl without Shift pass unchanged and leave a pending dead key waiting.
  // Ctrl with Shift still goes through the tables.
  if (key.extended || key.alt || (key.ctrl && !key.shift)) return result;
  // Each dead-key state owns two neighbouring planes, without and with Shift: state 0 reads planes
  // 0 and 1, state 2 with Shift reads 2 * 2 + 1 = 5. state_ stays within 0-3, so the plane stays
  // within 0-7.
  const int plane = 2 * state_ + (key.shift ? 1 : 0);
  // Scan codes 41 and 43 also lie within 1-53, so they must be caught before the main table is
  // read. State 3 is entered only here and brings planes 6 and 7 into use.
  if (key.scanCode == kTwoKeyFirst || key.scanCode == kTwoKeySecond) {
    const uint8_t value = TwoKeyTableFor(code).planes[plane][key.scanCode == kTwoKeyFirst ? 0 : 1];
    if (value == kTwoKeyDead) {
      state_ = 3;
      result.dead = true;
    } else {
      result.character = value;
      state_ = 0;
    }
    return result;
  }
  if (key.scanCode < 1 || key.scanCode > kRemapScanCodes) return result;
  const uint8_t value = GetRemapTable(code, usPositions).At(plane, key.scanCode);
  if (value == kDeadKeyAny) {
    state_ = key.shift ? 2 : 1;
    result.dead = true;
  } else if (value == kDeadKeyCaron) {
    state_ = 2;
    result.dead = true;
  } else if (value > 1) {
    // A delivered replacement ends the dead key. A byte of 0 or 1 skips this branch and keeps
    // state_: after dead key 1, such a key passes as typed and the next one is still looked up in
    // plane 2 or 3.
    result.character = value;
    state_ = 0;
  }
  return result;
}

int ResolveTableCode(int chosen, int languageIndex) {
  if (chosen >= 1 && chosen <= 9) return chosen;
  // Only 0 asks for the language's own table; a negative choice or one above 9 gives -1, for which
  // Remap changes nothing. With choice 0, language index 3 gives table 5 and index 4 gives table
  // 8.
  if (chosen != 0) return -1;
  switch (languageIndex) {
    case 0: case 1: case 2: case 8: case 9: case 10: case 13: case 14:
      return 1;
    case 3:
      return 5;
    case 4:
      return 8;
    case 5: case 6: case 7: case 11: case 12:
      return 6;
    default:
      return -1;
  }
}

std::string ReadKeyboardFontFace(const std::string& settingsPath, const std::string& key) {
  std::string face = SharedProfile(settingsPath).GetProfileString("Fonts", key, "Arial");
  // Without a comma, find returns npos and the whole name is kept. Cutting first means the
  // 32-character limit counts only the face, and an entry that starts with a comma becomes empty
  // and falls back to Arial.
  face = face.substr(0, face.find(','));
  if (face.size() > 32) face.resize(32);
  return face.empty() ? std::string("Arial") : face;
}

// ---- the component ----

CKbd::CKbd(std::string settingsPath) : settingsPath_(std::move(settingsPath)) {
  // This value lasts only when the path is empty and LoadSettings returns early; otherwise the
  // file's value, or 0, replaces it. Enable comes last because it reads the loaded type.
  settings_.secondary = 1;
  LoadSettings();
  ResolveTableCodes();
  Enable(1);
}

CKbd::~CKbd() { SaveSettings(); }

void CKbd::LoadSettings() {
  if (settingsPath_.empty()) return;
  IniProfile& file = SharedProfile(settingsPath_);
  settings_.qwerty = file.GetProfileInt(kSection, "QWERTY", 0);
  settings_.qwertyS = file.GetProfileInt(kSection, "QWERTYS", 0);
  settings_.type = file.GetProfileInt(kSection, "Type", 0);
  settings_.primary = file.GetProfileInt(kSection, "Primary", 0);
  settings_.secondary = file.GetProfileInt(kSection, "Secondary", 0);
  settings_.system = file.GetProfileInt(kSection, "System", 0);
  settings_.primLang = file.GetProfileInt(kSection, "PrimLang", 0);
  if (settings_.primLang < 0 || settings_.primLang > 8) settings_.primLang = 0;
  settings_.secLang = file.GetProfileInt(kSection, "SecLang", 2);
  if (settings_.secLang < 0 || settings_.secLang > 8) settings_.secLang = 2;
}

bool CKbd::SaveSettings() const {
  if (settingsPath_.empty()) return false;
  IniProfile& file = SharedProfile(settingsPath_);
  const std::pair<const char*, int> values[] = {
      {"QWERTY", settings_.qwerty},       {"QWERTYS", settings_.qwertyS},     {"Type", settings_.type},
      {"Primary", settings_.primary},     {"Secondary", settings_.secondary}, {"PrimLang", settings_.primLang},
      {"SecLang", settings_.secLang},     {"EnUs", settings_.EnUs()},         {"System", settings_.system}};
  bool ok = true;
  // The write stands left of && so that the remaining values are still written after one has
  // failed.
  for (const auto& [key, value] : values) ok = file.WriteProfileInt(kSection, key, value) && ok;
  return ok;
}

void CKbd::ResolveTableCodes() {
  primaryCode_ = ResolveTableCode(settings_.primary, settings_.primLang);
  secondaryCode_ = ResolveTableCode(settings_.secondary, settings_.secLang);
}

void CKbd::Install() {
  // Tables 1-3 follow "QWERTY", tables 4-9 "QWERTYS".
  auto us = [this](int code) { return (code >= 1 && code <= 3 ? settings_.qwerty : settings_.qwertyS) != 0; };
  // RemapKey reads these copies, so a new table code or QWERTY value takes effect only when the
  // emulation is next switched on from off.
  installedPrimary_ = primaryCode_;
  installedSecondary_ = secondaryCode_;
  installedPrimaryUs_ = us(primaryCode_);
  installedSecondaryUs_ = us(secondaryCode_);
}

int CKbd::Enable(int on) {
  if (on) {
    // Switching on twice installs nothing, which is why SetLanguage and ApplySettings call
    // Enable(0) before Enable(1).
    if (active_) return 1;
    if (settings_.type == 1) {
      ResolveTableCodes();
      Install();
    }
    active_ = 1;
    return 0;
  }
  if (!active_) return 0;
  active_ = 0;
  return 1;
}

int CKbd::SelectLanguage(int primary) {
  const int before = primaryCurrent_;
  primaryCurrent_ = primary ? 1 : 0;
  // A dead key typed under one language must not select a plane in the other language's table.
  remap_.Clear();
  if (settings_.system && active_)
    ActivateLayoutById(KeyboardForLanguage(keyboards_, primaryCurrent_ ? settings_.primLang : settings_.secLang));
  return before;
}

void CKbd::LoadLanguageLayouts() {
  keyboards_ = LoadKeyboardSettings(settingsPath_);
  // Unlike SelectLanguage, this switches the system layout even while the emulation is off.
  if (settings_.system)
    ActivateLayoutById(KeyboardForLanguage(keyboards_, primaryCurrent_ ? settings_.primLang : settings_.secLang));
}

int CKbd::SetLanguage(int primary, int languageIndex) {
  int& field = primary ? settings_.primLang : settings_.secLang;
  const int before = field;
  field = languageIndex;
  const int wasActive = active_;
  if (wasActive) Enable(0);
  ResolveTableCodes();
  if (wasActive) Enable(1);
  SaveSettings();
  return before;
}

void CKbd::ApplySettings(const KeyboardSettings& chosen) {
  const int wasActive = active_;
  if (wasActive) Enable(0);
  // Any type but 1 is stored as 0. The language indexes in chosen are not taken over; SetLanguage
  // changes those.
  settings_.type = chosen.type == 1 ? 1 : 0;
  settings_.system = chosen.system;
  settings_.qwerty = chosen.qwerty;
  settings_.qwertyS = chosen.qwertyS;
  settings_.primary = chosen.primary;
  settings_.secondary = chosen.secondary;
  ResolveTableCodes();
  if (wasActive) Enable(1);
  SaveSettings();
}

KeyRemapResult CKbd::RemapKey(const KeyStroke& key) {
  if (!active_ || settings_.type != 1) return {false, key.character};
  const bool primary = primaryCurrent_ != 0;
  return remap_.Remap(primary ? installedPrimary_ : installedSecondary_,
                      primary ? installedPrimaryUs_ : installedSecondaryUs_, key);
}

// ---- the facade ----

int CreateKeyboardEmulation() {
  return Guarded([] {
    if (g_pKbd == nullptr) g_pKbd = new CKbd(GetUserSettingsPath());
    return 1;
  });
}

int DestroyKeyboardEmulation() {
  return Guarded([] {
    CKbd* kbd = g_pKbd;
    // Cleared before the delete, so the facade no longer reaches the object while its destructor
    // saves the settings.
    g_pKbd = nullptr;
    delete kbd;
    return 0;
  });
}

int LoadLanguageKeyboardLayouts() {
  return Guarded([] {
    if (g_pKbd) g_pKbd->LoadLanguageLayouts();
    return 0;
  });
}

int EnableKeyboardEmulation(int on) {
  return Guarded([on] { return g_pKbd ? g_pKbd->Enable(on) : 0; });
}

int SwitchKeyboardLanguage(int primary) {
  return Guarded([primary] { return g_pKbd ? g_pKbd->SelectLanguage(primary) : 0; });
}

int SetKeyboardLayoutSwitching(int value) {
  return Guarded([value] {
    if (!g_pKbd) return 0;
    const int before = g_pKbd->Settings().system;
    // Changes the value in memory only: no layout is switched until SelectLanguage or
    // LoadLanguageLayouts runs, and nothing is written until the next SaveSettings.
    g_pKbd->MutableSettings().system = value;
    return before;
  });
}

int SetKeyboardLanguage(int primary, int languageIndex) {
  return Guarded([=] { return g_pKbd ? g_pKbd->SetLanguage(primary, languageIndex) : 0; });
}

int IsPrimaryKeyboardLanguage() {
  return Guarded([] { return g_pKbd ? g_pKbd->IsPrimaryCurrent() : 0; });
}

// The dead key applies to the next keystroke whatever the span, so the
// span says nothing any more; the call still ends a pending dead key.
int SetKeyboardDeadKeySpan(int /*flag*/) {
  return Guarded([] {
    if (g_pKbd) g_pKbd->ClearDeadKey();
    return 0;
  });
}

int ActivateLanguageKeyboardLayout(int languageCode) {
  LayoutSwitcher* switcher = CurrentLayoutSwitcher();
  if (switcher == nullptr) return 0;
  try {
    const int found = FindLanguageKeyboardLayout(switcher->InstalledLayouts(), languageCode);
    if (found == -1) return 0;
    // Read before Activate, since afterwards the previous layout could no longer be reported.
    const int before = switcher->CurrentLayout();
    if (before == found || !switcher->Activate(found)) return 0;
    return before;
  } catch (const std::exception&) {
    return 0;
  }
}

int RemapKeyStroke(const KeyStroke& key, KeyRemapResult& result) {
  result = {false, key.character};
  try {
    if (g_pKbd) result = g_pKbd->RemapKey(key);
  } catch (const std::exception&) {
    result = {false, key.character};
  }
  return result.dead ? 0 : 1;
}
