#pragma once

#include <string>
#include <vector>

// The document's option toggles kept in the settings, each with its menu
// command and check mark: flipped by the command, written at once, read
// back when the next document is made.
class CDocToggles {
 public:
  struct Entry {
    int command;
    int sectionId;  // string number of the section
    const char* key;
    int defaultValue;
    // Others change the value too (the dictionary window): the check mark
    // reads the settings, not the copy taken at construction.
    bool rereadForCheck;
  };

  // The table of the toggles.
  static const std::vector<Entry>& Table();
  static const Entry* Find(int command);

  // Reads every toggle from the settings.
  void Load();
  bool Has(int command) const { return Find(command) != nullptr; }
  // The toggle's value (0 for a command not in the table).
  int Value(int command) const;
  // Whether the menu item shows a check mark.
  bool IsChecked(int command) const;
  // Flips the toggle and writes it; false for a command not in the table.
  bool Toggle(int command);
  // Sets the value and writes it.
  void Set(int command, int value);

 private:
  std::vector<int> values_ = std::vector<int>(Table().size(), 0);
};
