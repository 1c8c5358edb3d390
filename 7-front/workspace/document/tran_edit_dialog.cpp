/*
 * Shows one line of text above OK and Cancel and converts it between a code page and Qt's Unicode
 * by way of UTF-8. The caller sets the text, runs the dialog and reads the text back with the same
 * code page.
 */
#include "7-front/workspace/document/tran_edit_dialog.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QVBoxLayout>

#include "2-foundation/code_page.h"

CTranEdit::CTranEdit(const QFont* font, QWidget* parent) : QDialog(parent), edit_(new QLineEdit(this)) {
  edit_->setObjectName(QStringLiteral("124"));
  if (font) edit_->setFont(*font);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(edit_);
  layout->addWidget(buttons);
}

void CTranEdit::SetText(const std::string& text, const char* codePage) {
  const std::string utf8 = CodePageToUtf8(text, codePage);
  edit_->setText(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
  // With everything selected, the first key typed replaces the old text.
  edit_->selectAll();
}

std::string CTranEdit::Text(const char* codePage) const {
  const QByteArray utf8 = edit_->text().toUtf8();
  return Utf8ToCodePage(std::string_view(utf8.constData(), utf8.size()), codePage);
}
