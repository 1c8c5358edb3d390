#pragma once

#include <QDialog>

#include <string>

class QFont;
class QLineEdit;

// The small dialog in which the user types the translation of one word of
// the sentence: one line of text in the target language's font.
class CTranEdit : public QDialog {
 public:
  // The font may be null (the dialog's own font then).
  explicit CTranEdit(const QFont* font, QWidget* parent = nullptr);

  // The text in the code page of the target language.
  void SetText(const std::string& text, const char* codePage);
  std::string Text(const char* codePage) const;

  QLineEdit* Edit() const { return edit_; }

 private:
  QLineEdit* edit_;
};
