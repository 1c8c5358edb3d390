#include "5-models/app_model/clipboard_watch.h"

void CClipboardWatch::FrameCreated() {
  frameCreated_ = true;
  applicationActive_ = true;
  // Watching from the start counts the first change.
  skipNext_ = false;
}

void CClipboardWatch::ToggleWatching() {
  options_.watching = !options_.watching;
  // The change that made the user switch it on is passed over.
  skipNext_ = options_.watching != 0;
}

void CClipboardWatch::UpdateMenu() {
  if (!options_.translate) options_.copyBack = 0;
}

CClipboardWatch::Steps CClipboardWatch::OnClipboardChanged(bool windowActive, bool ownCopy) {
  Steps steps;
  // Copies inside the program while it is in front are the user's own work.
  if (!options_.watching || !guard_ || !frameCreated_ || applicationActive_ || ownCopy) return steps;
  applicationActive_ = windowActive;
  if (windowActive) return steps;
  if (skipNext_) {
    skipNext_ = false;
    return steps;
  }
  steps.take = true;
  steps.clearTarget = options_.clearTarget != 0;
  steps.translate = options_.translate != 0;
  steps.copyBack = options_.translate && options_.copyBack;
  applicationActive_ = false;
  return steps;
}
