#pragma once

// What the editors ask of the keyboard component when they gain the focus:
// the keyboard follows the language of the pane. Tests give their own.
class CKeyboardLanguage {
 public:
  virtual ~CKeyboardLanguage() = default;
  virtual void SetKeyboardDeadKeySpan(int span) = 0;
  // 1: the primary (home) language, 0: the secondary (foreign) one.
  virtual int SwitchKeyboardLanguage(int primary) = 0;
};

// The program's keyboard component through its facade (nothing happens
// while there is none).
class CKeyboardFacade final : public CKeyboardLanguage {
 public:
  void SetKeyboardDeadKeySpan(int span) override;
  int SwitchKeyboardLanguage(int primary) override;
};
