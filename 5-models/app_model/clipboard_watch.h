#pragma once

// Automatic translation of copied text: which clipboard changes the main
// window takes up and what it does with them. The window tells this object
// what happens and does the steps it answers.
//
// A change is taken only when watching is on, the window is built, no copy
// of the window's own is under way, the program does not own the clipboard
// and its window is not the active one. The first change after watching was
// switched on from the menu is passed over.
class CClipboardWatch {
 public:
  struct Options {
    int watching = 0;     // "Clipboard"
    int clearTarget = 0;  // "Clear Translate"
    int translate = 0;    // "Auto Run"
    int copyBack = 0;     // "Copy Trans"
  };
  // What the window does with a change it takes.
  struct Steps {
    bool take = false;         // show the window, new source text from the clipboard
    bool clearTarget = false;  // empty the target first
    bool translate = false;    // translate the whole text
    bool copyBack = false;     // put the translation on the clipboard
  };

  explicit CClipboardWatch(const Options& stored) : options_(stored) {}

  // The window is built: changes count from now on, the first one too.
  void FrameCreated();
  // The application became active (true) or another program did.
  void SetApplicationActive(bool active) { applicationActive_ = active; }

  // The menu commands.
  void ToggleWatching();
  void ToggleClearTarget() { options_.clearTarget = !options_.clearTarget; }
  void ToggleTranslate() { options_.translate = !options_.translate; }
  void ToggleCopyBack() { options_.copyBack = !options_.copyBack; }
  // The menu's states; copying back needs automatic translation, and the
  // menu's update switches it off without it.
  void UpdateMenu();
  bool ClearTargetEnabled() const { return options_.watching != 0; }
  bool TranslateEnabled() const { return options_.watching != 0; }
  bool CopyBackEnabled() const { return options_.watching && options_.translate; }
  bool ClearTargetChecked() const { return options_.watching && options_.clearTarget; }
  bool TranslateChecked() const { return options_.watching && options_.translate; }
  bool CopyBackChecked() const { return options_.watching && options_.translate && options_.copyBack; }

  // A change of the clipboard. windowActive: the program's window is the
  // active one; ownCopy: the program owns what the clipboard holds.
  Steps OnClipboardChanged(bool windowActive, bool ownCopy);
  // Around the window's own copy of the translation.
  void CopyBackStarted() { guard_ = false; }
  void CopyBackDone() { guard_ = true; }

  const Options& Stored() const { return options_; }
  bool Watching() const { return options_.watching != 0; }
  bool SkipsNextChange() const { return skipNext_; }

 private:
  Options options_;
  bool guard_ = true;
  bool frameCreated_ = false;
  bool applicationActive_ = false;
  bool skipNext_ = false;
};
