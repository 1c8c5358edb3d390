/*
 * Shows a fixed message with an OK button and a check box whose state the caller reads after the
 * dialog has closed.
 */
#include "7-front/dictwin/window/word_not_found.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include "7-front/qt_kit/qt_text.h"
#include "2-foundation/string_table.h"

namespace {

constexpr int kStrCaption = 10003;
constexpr int kStrText = 10004;
constexpr int kStrDontShow = 10005;

}  // namespace

// The widgets are children of the dialog, so the check box stays readable until the dialog itself
// is destroyed.
CWordNotFound::CWordNotFound(QWidget* parent)
    : QDialog(parent), dontShow_(new QCheckBox(ResourceText(kStrDontShow), this)) {
  setWindowTitle(ResourceText(kStrCaption));
  dontShow_->setObjectName(QStringLiteral("101"));
  auto* text = new QLabel(ResourceText(kStrText), this);
  text->setWordWrap(true);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  // Accepting only closes the dialog; the tick is not stored here.
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text);
  layout->addWidget(dontShow_);
  layout->addWidget(buttons);
}

bool CWordNotFound::DontShowAgain() const { return dontShow_->isChecked(); }
