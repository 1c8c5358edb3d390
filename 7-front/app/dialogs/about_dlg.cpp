/*
 * Builds the About dialog from string resources and the data file of the sources. PairsText and
 * LicenceText each read that file on their own from the path they are given, so neither needs a
 * dialog object. The constructor puts their results into a label and a scrolling text view, then
 * lays out the icon, texts and OK button.
 */
#include "7-front/app/dialogs/about_dlg.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "5-models/app_model/data_sources.h"
#include "7-front/qt_kit/qt_text.h"
#include "2-foundation/settings_paths.h"
#include "2-foundation/string_table.h"

namespace {

constexpr int kStrProgramTitle = 57344;
constexpr int kStrTitle = 64370;
constexpr int kStrVersion = 64371;
constexpr int kStrPurpose = 64372;
constexpr int kStrDataHeading = 64373;
constexpr int kStrPairsHeading = 64374;
constexpr int kStrLicence = 64375;
constexpr int kStrSourcesUnreadable = 64376;
constexpr char kSourcesFile[] = "data_sources.txt";

QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QString Heading(int id) { return QStringLiteral("<b>%1</b>").arg(ResourceText(id).toHtmlEscaped()); }

}  // namespace

// QStringLiteral needs TRN_VERSION to be a string literal, not an expression; arg puts it in the
// place marked in the resource text.
QString CAboutDlg::VersionText() { return ResourceText(kStrVersion).arg(QStringLiteral(TRN_VERSION)); }

std::string CAboutDlg::SourcesPath() { return GetProgramDataFolder() + kSourcesFile; }

QString CAboutDlg::PairsText(const std::string& sourcesPath) {
  std::vector<DataSource> sources;
  // The result is not checked: the pairs come from whatever was read, and LicenceText is the one
  // that reports an unreadable file.
  ReadDataSources(sourcesPath, sources);
  QStringList pairs;
  for (const std::string& pair : LanguagePairs(sources))
    pairs << FromUtf8(pair).replace(QLatin1Char('-'), QStringLiteral(" \u2192 "));
  return pairs.join(QStringLiteral(", "));
}

QString CAboutDlg::LicenceText(const std::string& sourcesPath) {
  std::vector<DataSource> sources;
  // Escaping comes after the path is filled in, so a "&" or "<" in the path is displayed as such
  // and not read as markup.
  if (!ReadDataSources(sourcesPath, sources))
    return ResourceText(kStrSourcesUnreadable).arg(QString::fromLocal8Bit(sourcesPath.c_str())).toHtmlEscaped();
  QStringList blocks;
  for (const DataSource& source : sources) {
    // The blocks end up in setHtml, so each text from the file is escaped before it is put between
    // the tags. Empty fields get no line of their own.
    QString block = QStringLiteral("<p><b>%1</b>").arg(FromUtf8(source.name).toHtmlEscaped());
    if (!source.takes.empty()) block += QStringLiteral("<br>%1").arg(FromUtf8(source.takes).toHtmlEscaped());
    // Both texts go into a single arg call: with two chained calls, a "%2" inside the first text
    // would be replaced by the second.
    if (!source.licence.empty())
      block += QStringLiteral("<br><i>%1:</i> %2").arg(ResourceText(kStrLicence).toHtmlEscaped(),
                                                      FromUtf8(source.licence).toHtmlEscaped());
    blocks << block + QStringLiteral("</p>");
  }
  return blocks.join(QString());
}

// Widgets get the dialog as parent when they are made, so they are deleted with it.
CAboutDlg::CAboutDlg(QWidget* parent)
    : QDialog(parent), pairs_(new QLabel(PairsText(SourcesPath()), this)), licences_(new QTextBrowser(this)) {
  setObjectName(QStringLiteral("aboutDialog"));
  setWindowTitle(ResourceText(kStrTitle));
  auto* icon = new QLabel(this);
  const QString iconFile = QString::fromLocal8Bit((GetProgramDataFolder() + "zylan32.png").c_str());
  // pixmap does not enlarge an icon, so a smaller image stays smaller than 64 by 64.
  icon->setPixmap(QIcon(iconFile).pixmap(64, 64));
  icon->setAlignment(Qt::AlignTop);
  auto* name =
      new QLabel(QStringLiteral("<b>%1</b>").arg(ResourceText(kStrProgramTitle).toHtmlEscaped()), this);
  QFont big = name->font();
  big.setPointSizeF(big.pointSizeF() * 1.5);
  name->setFont(big);
  auto* purpose = new QLabel(ResourceText(kStrPurpose), this);
  purpose->setWordWrap(true);
  pairs_->setWordWrap(true);
  pairs_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // The sources are many: they scroll, the rest stays in view.
  licences_->setHtml(LicenceText(SourcesPath()));
  licences_->setOpenExternalLinks(false);
  licences_->setMinimumHeight(180);
  auto* text = new QVBoxLayout;
  text->addWidget(name);
  text->addWidget(new QLabel(VersionText(), this));
  text->addSpacing(8);
  text->addWidget(purpose);
  text->addSpacing(8);
  text->addWidget(new QLabel(Heading(kStrPairsHeading), this));
  text->addWidget(pairs_);
  text->addSpacing(8);
  text->addWidget(new QLabel(Heading(kStrDataHeading), this));
  // Stretch 1 here, on the text column and on the row gives extra height to the licences, while
  // the labels and the button keep theirs.
  text->addWidget(licences_, 1);
  auto* row = new QHBoxLayout;
  row->addWidget(icon);
  row->addLayout(text, 1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row, 1);
  layout->addWidget(buttons);
  setMinimumWidth(520);
  resize(600, 560);
}
