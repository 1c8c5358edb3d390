/*
 * Runs file translations from a form that stays open between files. Browse or typing fills the two
 * path edits, and a change of the input path also sets the kind. Translate then reads the edits
 * and the radio buttons, asks before replacing a file, and calls the HTML or the text translation
 * with a progress sink around a CBarDlg. Browse and Translate share confirmed_, so a yes given
 * while browsing is not asked for again by the next Translate, which clears it at its end.
 */
#include "7-front/app/dialogs/html_transl_dlg.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "7-front/qt_kit/bar_dlg.h"
#include "7-front/qt_kit/qt_text.h"
#include "2-foundation/string_table.h"
#include "1-platform/ui/notifier.h"
#include "5-models/html/file_kind.h"
#include "5-models/html/file_translation.h"

namespace {

constexpr int kStrFilter = 114;
constexpr int kStrTranslated = 203;
constexpr int kStrProgressCaption = 204;
constexpr int kStrHtmlTranslTitle = 10110;
constexpr int kStrInput = 10111;
constexpr int kStrOutput = 10112;
constexpr int kStrBrowse = 10113;
constexpr int kStrKindBox = 10114;
constexpr int kStrKindHtml = 10115;
constexpr int kStrKindText = 10116;
constexpr int kStrModeBox = 10117;
constexpr int kStrModeAsIs = 10118;
constexpr int kStrModeCp852 = 10119;
constexpr int kStrModeSortKey = 10120;
constexpr int kStrTranslate = 10121;
constexpr int kStrClose = 10122;
constexpr int kStrReplace = 10123;

// File names go to the translation in the bytes the file system uses, not in the code page that
// ToCodePage gives for message texts.
std::string PathBytes(const QString& path) { return QFile::encodeName(path).toStdString(); }

// The file dialog's progress: the bar, and the watcher of the tests.
class DialogProgress : public ProgressSink {
 public:
  // Both arguments are kept by reference, so the bar and the watcher must outlive this object; in
  // Translate the bar is a local declared before it and the watcher is a member.
  DialogProgress(CBarDlg& bar, const CHtmlTranslDlg::ProgressWatcher& watch) : bar_(bar), watch_(watch) {}
  void SetPercent(int percent) override {
    bar_.SetPercent(percent);
    // The bar is moved first, so the watcher finds it already at this percent.
    if (watch_) watch_(bar_, percent);
  }
  bool IsCancelled() override { return bar_.IsCancelled(); }

 private:
  CBarDlg& bar_;
  const CHtmlTranslDlg::ProgressWatcher& watch_;
};

// The id is what checkedId() answers later, so it must be the very number that FileKind() or
// OutputMode() reports. The button is made without a parent and gets one from the group box that
// owns the layout.
QRadioButton* AddRadio(QButtonGroup* group, QVBoxLayout* layout, int text, int id) {
  auto* button = new QRadioButton(ResourceText(text));
  group->addButton(button, id);
  layout->addWidget(button);
  return button;
}

}  // namespace

CHtmlTranslDlg::CHtmlTranslDlg(QWidget* parent, TextTranslator* translator)
    : QDialog(parent),
      translator_(translator),
      input_(new QLineEdit(this)),
      output_(new QLineEdit(this)),
      browseInput_(new QPushButton(ResourceText(kStrBrowse), this)),
      browseOutput_(new QPushButton(ResourceText(kStrBrowse), this)),
      translate_(new QPushButton(ResourceText(kStrTranslate), this)),
      kinds_(new QButtonGroup(this)),
      modes_(new QButtonGroup(this)) {
  setObjectName(QStringLiteral("translateFileDialog"));
  setWindowTitle(ResourceText(kStrHtmlTranslTitle));
  input_->setMinimumWidth(360);
  auto* grid = new QGridLayout(this);
  auto* inputLabel = new QLabel(ResourceText(kStrInput), this);
  inputLabel->setBuddy(input_);
  auto* outputLabel = new QLabel(ResourceText(kStrOutput), this);
  outputLabel->setBuddy(output_);
  grid->addWidget(inputLabel, 0, 0);
  grid->addWidget(input_, 0, 1);
  grid->addWidget(browseInput_, 0, 2);
  grid->addWidget(outputLabel, 1, 0);
  grid->addWidget(output_, 1, 1);
  grid->addWidget(browseOutput_, 1, 2);

  auto* kindBox = new QGroupBox(ResourceText(kStrKindBox), this);
  auto* kindLayout = new QVBoxLayout(kindBox);
  AddRadio(kinds_, kindLayout, kStrKindHtml, 1);
  AddRadio(kinds_, kindLayout, kStrKindText, 2);
  kindLayout->addStretch();
  auto* modeBox = new QGroupBox(ResourceText(kStrModeBox), this);
  auto* modeLayout = new QVBoxLayout(modeBox);
  AddRadio(modes_, modeLayout, kStrModeAsIs, kOutputAsIs);
  AddRadio(modes_, modeLayout, kStrModeCp852, kOutputCp852);
  AddRadio(modes_, modeLayout, kStrModeSortKey, kOutputSortKey);
  grid->addWidget(kindBox, 2, 0, 1, 2);
  grid->addWidget(modeBox, 3, 0, 1, 2);

  auto* buttons = new QDialogButtonBox(Qt::Vertical, this);
  // As the default button it is also pressed by Enter in a path edit. Its ActionRole neither
  // accepts nor rejects, so a translation doesn't close the dialog.
  translate_->setDefault(true);
  buttons->addButton(translate_, QDialogButtonBox::ActionRole);
  QPushButton* close = buttons->addButton(ResourceText(kStrClose), QDialogButtonBox::RejectRole);
  grid->addWidget(buttons, 2, 2, 2, 1, Qt::AlignTop);

  // Tab goes from one path to the other; the browse buttons come after.
  setTabOrder(input_, output_);
  setTabOrder(output_, browseInput_);
  setTabOrder(browseInput_, browseOutput_);
  // One button of each group is checked from the start, so both groups have an answer before the
  // user touches them.
  SetFileKind(1);
  SetOutputMode(kOutputAsIs);
  connect(browseInput_, &QPushButton::clicked, this, [this] { Browse(false); });
  connect(browseOutput_, &QPushButton::clicked, this, [this] { Browse(true); });
  connect(translate_, &QPushButton::clicked, this, [this] { Translate(); });
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  // The kind follows the input's extension as it is typed.
  connect(input_, &QLineEdit::textChanged, this,
          [this](const QString& path) { SetFileKind(FileKindForPath(PathBytes(path), FileKind())); });
}

// checkedId() is -1 when nothing is checked; that counts as HTML, like everything else but 2.
int CHtmlTranslDlg::FileKind() const { return kinds_->checkedId() == 2 ? 2 : 1; }
void CHtmlTranslDlg::SetFileKind(int kind) { kinds_->button(kind == 2 ? 2 : 1)->setChecked(true); }

int CHtmlTranslDlg::OutputMode() const {
  const int mode = modes_->checkedId();
  return mode == kOutputCp852 || mode == kOutputSortKey ? mode : kOutputAsIs;
}

// A mode without a button, such as 0, leaves the choice as it was, whereas SetFileKind turns an
// unknown kind into 1.
void CHtmlTranslDlg::SetOutputMode(int mode) {
  if (QAbstractButton* button = modes_->button(mode)) button->setChecked(true);
}

QString CHtmlTranslDlg::ChooseWithFileDialog(QWidget* parent, bool save, const QString& current) {
  // The filter's entries are separated by ";;".
  const QString filter = ResourceText(kStrFilter);
  // The replacement is asked about by the dialog itself, once.
  const QFileDialog::Options options = QFileDialog::DontConfirmOverwrite;
  return save ? QFileDialog::getSaveFileName(parent, QString(), current, filter, nullptr, options)
              : QFileDialog::getOpenFileName(parent, QString(), current, filter);
}

// The edit stays as it was when the chooser is unset, when it answers an empty path, or when the
// user refuses to replace the chosen output.
void CHtmlTranslDlg::Browse(bool output) {
  QLineEdit* edit = output ? output_ : input_;
  const QString chosen = choose_ ? choose_(this, output, edit->text()) : QString();
  if (chosen.isEmpty()) return;
  if (output && !ConfirmOverwrite(chosen)) return;
  edit->setText(chosen);
}

bool CHtmlTranslDlg::ConfirmOverwrite(const QString& path) {
  // The paths are compared as text. After a yes for "a.htm" a second call with "a.htm" returns at
  // once, but "./a.htm" is asked about although it is the same file.
  if (path.isEmpty() || !QFileInfo::exists(path) || path == confirmed_) return true;
  std::string text = LoadResourceString(kStrReplace);
  const size_t at = text.find("%s");
  // The message text is in the program's code page, so the path is converted before it takes the
  // place of the two characters "%s". A text without "%s" is shown unchanged.
  if (at != std::string::npos) text.replace(at, 2, ToCodePage(QDir::toNativeSeparators(path)));
  const MessageResult answer =
      CurrentNotifier().ShowMessageBox({text, MessageButtons::kYesNo, MessageIcon::kQuestion});
  // A refusal leaves confirmed_ alone, so a yes given earlier for another path still counts.
  if (answer != MessageResult::kYes) return false;
  confirmed_ = path;
  return true;
}

int CHtmlTranslDlg::Translate() {
  const QString output = output_->text().trimmed();
  // The input itself is refused by the translation, with its message.
  const QString canonicalOutput = QFileInfo(output).canonicalFilePath();
  // canonicalFilePath() resolves links and ".." and is empty for a file that doesn't exist. The
  // test for empty therefore keeps two missing files from passing as the same one, and an output
  // still to be created is never taken for the input.
  const bool outputIsInput =
      !canonicalOutput.isEmpty() && canonicalOutput == QFileInfo(input_->text().trimmed()).canonicalFilePath();
  // With the output equal to the input no question is asked, since a yes would lead nowhere. A
  // refusal ends here with 0, before the cursor changes or the bar appears.
  if (!outputIsInput && !ConfirmOverwrite(output)) return 0;
  const std::string in = PathBytes(input_->text().trimmed());
  const std::string out = PathBytes(output);
  int result = 0;
  {
    // Override cursors are stacked, so this call needs exactly one restoreOverrideCursor(). The
    // enclosing block destroys the bar before the closing message comes up.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    CBarDlg bar(this);
    bar.SetTexts("", LoadResourceString(kStrProgressCaption).c_str());
    DialogProgress progress(bar, watch_);
    result = FileKind() == 1 ? TranslateHtmlFile(in, out, OutputMode(), translator_, &progress)
                             : TranslateTextFile(in, out, OutputMode(), translator_, &progress);
    QApplication::restoreOverrideCursor();
  }
  // An output replaced once is asked about again next time.
  confirmed_.clear();
  // Only a nonzero result is announced here; after a 0 this dialog adds no message of its own.
  if (result != 0) CurrentNotifier().ShowMessageBox({LoadResourceString(kStrTranslated), MessageButtons::kOk,
                                                     MessageIcon::kInformation});
  return result;
}
