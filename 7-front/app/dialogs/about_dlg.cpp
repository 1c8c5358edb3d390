#include "7-front/app/dialogs/about_dlg.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

#include "7-front/qt_kit/qt_text.h"
#include "2-foundation/settings_paths.h"
#include "2-foundation/string_table.h"

namespace {

constexpr int kStrProgramTitle = 57344;
constexpr int kStrTitle = 64370;
constexpr int kStrVersion = 64371;
constexpr int kStrPurpose = 64372;
constexpr int kStrDataHeading = 64373;
constexpr int kStrFirstLicence = 64374;
constexpr int kLicences = 3;

}  // namespace

QString CAboutDlg::VersionText() { return ResourceText(kStrVersion).arg(QStringLiteral(TRN_VERSION)); }

QString CAboutDlg::LicenceText() {
  QStringList paragraphs;
  for (int i = 0; i < kLicences; ++i) paragraphs << ResourceText(kStrFirstLicence + i);
  return paragraphs.join(QStringLiteral("\n\n"));
}

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent), licences_(new QLabel(LicenceText(), this)) {
  setObjectName(QStringLiteral("aboutDialog"));
  setWindowTitle(ResourceText(kStrTitle));
  auto* icon = new QLabel(this);
  const QString iconFile = QString::fromLocal8Bit((GetProgramDataFolder() + "zylan32.png").c_str());
  icon->setPixmap(QIcon(iconFile).pixmap(64, 64));
  icon->setAlignment(Qt::AlignTop);
  auto* name =
      new QLabel(QStringLiteral("<b>%1</b>").arg(ResourceText(kStrProgramTitle).toHtmlEscaped()), this);
  QFont big = name->font();
  big.setPointSizeF(big.pointSizeF() * 1.5);
  name->setFont(big);
  auto* purpose = new QLabel(ResourceText(kStrPurpose), this);
  purpose->setWordWrap(true);
  auto* heading =
      new QLabel(QStringLiteral("<b>%1</b>").arg(ResourceText(kStrDataHeading).toHtmlEscaped()), this);
  licences_->setWordWrap(true);
  licences_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* text = new QVBoxLayout;
  text->addWidget(name);
  text->addWidget(new QLabel(VersionText(), this));
  text->addSpacing(8);
  text->addWidget(purpose);
  text->addSpacing(8);
  text->addWidget(heading);
  text->addWidget(licences_);
  auto* row = new QHBoxLayout;
  row->addWidget(icon);
  row->addLayout(text, 1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addWidget(buttons);
  setMinimumWidth(480);
}
