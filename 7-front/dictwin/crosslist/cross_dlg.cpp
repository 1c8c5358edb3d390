/*
 * Shows one of the lists in g_CrossLists as a table with a separate scroll bar and lets the user
 * pick a row. The first show fills the table and lays it out; later resizes only repeat the
 * layout. Keys, wheel and scroll bar all move the selection through MoveSelection, which keeps the
 * bar's value equal to the selected row number. A click or Enter accepts the dialog, and done()
 * then stores the window placement and leaves the choice in rowCount_ and chosenRow_.
 */
#include "7-front/dictwin/crosslist/cross_dlg.h"

#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

#include "7-front/qt_kit/qt_text.h"
#include "7-front/dictwin/controls/dic_columns.h"
#include "7-front/dictwin/controls/dic_rows_model.h"
#include "5-models/dictwin_model/dic_display_rules.h"
#include "5-models/dictwin_model/dic_layout.h"
#include "5-models/dictwin_model/rec_array.h"
#include "4-translation/engine/engine_profile.h"
#include "2-foundation/ini_profile.h"
#include "2-foundation/letters.h"
#include "2-foundation/string_helpers.h"
#include "2-foundation/string_table.h"
#include "7-front/workspace/document/settings_fonts.h"
#include "7-front/workspace/document/trn_doc.h"

namespace {

constexpr int kStrCopy = 10040;
constexpr int kStrClearHistory = 10041;
constexpr int kStrClose = 10042;
constexpr char kLayoutSection[] = "Screen Layout 2";
constexpr int kButtonWidth = 65;
constexpr int kButtonHeight = 23;

// The number of rows shown at most. A setting outside 1000 to 10000 is not cut to the nearer limit
// but replaced by 1000, so 20000 also gives 1000.
int ListCapacity() {
  const int capacity = Profile().GetProfileInt(LoadResourceString(32), "NUMLIST", 1000);
  return capacity < 1000 || capacity > 10000 ? 1000 : capacity;
}

}  // namespace

// A mode outside 0 to 2 becomes 0, since FillLists uses it as an index. The document may be null;
// fonts and type colours then come from elsewhere. The child widgets belong to the dialog through
// their Qt parent, so the destructor has nothing to delete.
CCrossDlg::CCrossDlg(int mode, CTrnDoc* document, QWidget* parent)
    : QDialog(parent),
      mode_(mode >= 0 && mode <= 2 ? mode : 0),
      document_(document),
      columns_(new CDicColumns(this)),
      scrollBar_(new QScrollBar(Qt::Vertical, this)),
      copy_(new QPushButton(ResourceText(kStrCopy), this)),
      clear_(new QPushButton(ResourceText(kStrClearHistory), this)),
      close_(new QPushButton(ResourceText(kStrClose), this)) {
  setObjectName(QStringLiteral("crossDialog"));
  setSizeGripEnabled(true);
  columns_->setObjectName(QStringLiteral("117"));
  scrollBar_->setObjectName(QStringLiteral("120"));
  copy_->setObjectName(QStringLiteral("1007"));
  clear_->setObjectName(QStringLiteral("1008"));
  close_->setObjectName(QStringLiteral("1009"));
  // A focused push button with autoDefault takes Enter as a click. With it off, Enter reaches
  // keyPressEvent and accepts the selected row.
  for (QPushButton* button : {copy_, clear_, close_}) button->setAutoDefault(false);
  connect(copy_, &QPushButton::clicked, this, [this] { CopyAll(); });
  connect(clear_, &QPushButton::clicked, this, [this] { ClearHistory(); });
  connect(close_, &QPushButton::clicked, this, [this] { reject(); });
  connect(scrollBar_, &QAbstractSlider::actionTriggered, this, [this](int action) { OnScrollAction(action); });
  columns_->onRowClicked = [this](int row, int) { PickRow(row); };
  columns_->onRowDoubleClicked = [this](int row, int) { PickRow(row); };
  // One wheel event moves one row whatever its size: deltas of -120 and -360 both go one row down.
  // The handler answers true even when nothing moves, at either end or without an open dictionary.
  columns_->onWheel = [this](int delta) {
    if (g_pTrnEngine == nullptr || !g_pTrnEngine->IsDictionaryOpen()) return true;
    const int row = Selection();
    if (delta < 0 && row < columns_->RowsModel()->rowCount() - 1) MoveSelection(row + 1);
    if (delta > 0 && row > 0) MoveSelection(row - 1);
    return true;
  };
  // Sends wheel turns over the bar through eventFilter, so they act like turns over the table.
  scrollBar_->installEventFilter(this);

  IniProfile& ini = Profile();
  DicPlacement placement{ini.GetProfileInt(kLayoutSection, "MainX2", 0), ini.GetProfileInt(kLayoutSection, "MainY2", 0),
                         ini.GetProfileInt(kLayoutSection, "MainW2", 640),
                         ini.GetProfileInt(kLayoutSection, "MainH2", 480)};
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    const QRect whole = screen->geometry();
    // The screen edges are passed as exclusive values, while right() and bottom() name the last
    // pixel inside: an area 1920 wide starting at 0 gives 1920, not 1919. Without a screen the
    // stored placement is used as read.
    placement = ClampDicPlacement(placement, DicScreen{whole.width(), whole.height(), area.left(), area.top(),
                                                       area.right() + 1, area.bottom() + 1, 4, 4});
  }
  setGeometry(placement.x, placement.y, placement.width, placement.height);
  setMinimumSize(300, 4 * 32 + 5);
}

CCrossDlg::~CCrossDlg() = default;

void CCrossDlg::showEvent(QShowEvent* event) {
  // Filling and layout wait for the first show, so a title or selection set after construction
  // still counts.
  if (!ready_) InitDialog();
  QDialog::showEvent(event);
}

void CCrossDlg::InitDialog() {
  if (ready_) return;
  setWindowTitle(title_);
  FillLists();
  LayOut();
  if (Profile().GetProfileInt(kLayoutSection, "Maximized2", 0) != 0) setWindowState(windowState() | Qt::WindowMaximized);
  // Set last, so that a resize during the set-up does not start a layout of its own; from here on
  // resizeEvent lays the dialog out again, also after maximizing.
  ready_ = true;
}

// Turns the list's code page bytes into Unicode rows. Forwards, headwords are in the foreign
// language's page and translations in CP1250; in the reverse direction the two change places.
// Without an engine, language index 2 and the forward direction apply.
void CCrossDlg::FillLists() {
  const int languageIndex = g_pTrnEngine != nullptr ? g_pTrnEngine->GetCurrentLanguageIndex() : 2;
  const bool reverse = g_pTrnEngine != nullptr && g_pTrnEngine->GetDirection() != 0;
  const char* foreign = CodePageOfLanguage(languageIndex);
  const char* headPage = reverse ? "CP1250" : foreign;
  const char* transPage = reverse ? foreign : "CP1250";
  const CodeDisplayOptions options = ReadCodeDisplayOptions(Profile(), languageIndex);
  const CRecArray& list = g_CrossLists[static_cast<size_t>(mode_)];
  // Rows past the capacity are left out at the end: 1500 entries with a capacity of 1000 show rows
  // 0 to 999.
  const int count = std::min(list.GetSize(), ListCapacity());
  // The type colours as the settings hold them now (the document's
  // dialog writes them back when it changes one).
  CTypeColors typeColors;
  if (document_ != nullptr)
    typeColors = document_->TypeColors();
  else
    typeColors.Load();
  std::vector<CDicRowsModel::Row> rows;
  rows.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    std::string headword, translation, type, clen;
    list.GetRow(i, headword, translation, type, clen);
    CDicRowsModel::Row row;
    // The colour is looked up by an upper-case copy, while the code itself goes on to the display
    // rules as it was stored.
    std::string upperType = type;
    MakeUpperCase(upperType);
    row.typeColor = ColorFromRef(typeColors.GetTypeColor(upperType));
    row.cells[CDicRowsModel::kHeadword] = FromCodePage(headword, headPage);
    row.cells[CDicRowsModel::kTranslation] = FromCodePage(translation, transPage);
    row.cells[CDicRowsModel::kType] = FromCodePage(DisplayedTypeCode(type, options, CodeView::kParallelList));
    row.cells[CDicRowsModel::kClen] =
        FromCodePage(DisplayedClenCode(clen, options, CodeView::kParallelList), foreign);
    rows.push_back(std::move(row));
  }
  // The reset inside SetRows clears the view's selection, so it is restored below. The total is
  // read back from the model because rows has been moved from.
  columns_->RowsModel()->SetRows(std::move(rows));
  const int total = columns_->RowsModel()->rowCount();
  scrollBar_->setRange(0, std::max(0, total - 1));
  // A remembered row that the new list no longer has becomes row 0, for example row 12 when only 5
  // rows are left.
  if (selection_ < 0 || selection_ >= total) selection_ = 0;
  if (total > 0) MoveSelection(selection_);
}

// Works out the geometry from the dialog's width and the row height r: buttons at the top from
// right to left, below them the table, and the scroll bar at its right. The fonts come first
// because r is measured from them. It reads the engine's direction and fields afresh at each call.
void CCrossDlg::LayOut() {
  CDicRowsModel* model = columns_->RowsModel();
  const bool reverse = g_pTrnEngine != nullptr && g_pTrnEngine->GetDirection() != 0;
  const QFont czech = document_ != nullptr ? document_->GetCzechFont() : font();
  const QFont foreign = document_ != nullptr ? document_->GetForeignFont() : font();
  model->SetColumnFont(CDicRowsModel::kHeadword, reverse ? czech : foreign);
  model->SetColumnFont(CDicRowsModel::kTranslation, reverse ? foreign : czech);
  model->SetColumnFont(CDicRowsModel::kType, czech);
  model->SetColumnFont(CDicRowsModel::kClen, foreign);
  // The lower of the two fonts sets the row height. It must be at least 1, as it is a divisor
  // below.
  const int r = std::max(1, std::min(QFontMetrics(czech).height(), QFontMetrics(foreign).height()));
  columns_->SetRowHeight(r);

  const int w = width();
  const int m = w / 25;
  const int sb = scrollBar_->sizeHint().width();
  const int buttonTop = std::max(0, (r - 5) / 2);
  int right = w - m;
  int buttonHeight = kButtonHeight;
  // Close comes first because placing starts at the right edge. A hidden button leaves no gap,
  // since right moves only for those shown, and buttonHeight ends as the tallest one.
  for (QPushButton* button : {close_, clear_, copy_}) {
    const bool shown = button == close_ || buttonsShown_;
    button->setVisible(shown);
    if (!shown) continue;
    // At least as wide and high as the caption needs: "Clear History"
    // does not fit the usual button in every font.
    const QSize needed = button->sizeHint();
    const int buttonWidth = std::max(kButtonWidth, needed.width());
    buttonHeight = std::max(buttonHeight, needed.height());
    button->setGeometry(right - buttonWidth, buttonTop, buttonWidth, std::max(kButtonHeight, needed.height()));
    right -= buttonWidth + 2;
  }
  // The table starts below the buttons and holds whole rows plus 4 pixels. With r 16, buttonTop 5,
  // buttonHeight 23 and a dialog height of 480, d is 34, rows is 445 / 16 = 27 and b is 470.
  const int d = std::max(r + 18, buttonTop + buttonHeight + 4);
  const int rows = std::max(1, (height() - r + 15 - d) / r);
  const int b = r * rows + d + 4;
  scrollBar_->setGeometry(w - m - sb, d, sb, b - d);
  const int typeWidth = std::max(sb + 1, QFontMetrics(czech).horizontalAdvance(QLatin1Char('W'))) + 5;
  const bool hasClen = g_pTrnEngine != nullptr && g_pTrnEngine->HasClenField();
  // Width 0 hides the CLEN column when there is no engine or its dictionary lacks that field.
  const int clenWidth = hasClen ? typeWidth : 0;
  const int typeLeft = w - m - sb - typeWidth;
  // The words share what TYPE and CLEN leave. With w 640, m 25, sb 17, typeWidth 23 and no CLEN,
  // typeLeft is 575, half is 275 and the translation gets 273; the last 2 pixels stay free so that
  // the columns fit inside the table.
  const int half = (typeLeft - m - clenWidth) / 2;
  columns_->setGeometry(m, d, typeLeft + typeWidth - m, b - d);
  // CLEN stands directly left of the foreign words, which are the headwords forwards and the
  // translations in reverse.
  columns_->SetColumnOrder(reverse ? std::array<int, 4>{CDicRowsModel::kHeadword, CDicRowsModel::kClen,
                                                        CDicRowsModel::kTranslation, CDicRowsModel::kType}
                                   : std::array<int, 4>{CDicRowsModel::kClen, CDicRowsModel::kHeadword,
                                                        CDicRowsModel::kTranslation, CDicRowsModel::kType});
  columns_->SetColumnWidthOf(CDicRowsModel::kClen, clenWidth);
  columns_->SetColumnWidthOf(CDicRowsModel::kHeadword, half);
  columns_->SetColumnWidthOf(CDicRowsModel::kTranslation, typeLeft - m - clenWidth - half - 2);
  columns_->SetColumnWidthOf(CDicRowsModel::kType, typeWidth);
}

void CCrossDlg::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  if (ready_) LayOut();
}

int CCrossDlg::Selection() const { return columns_->SelectedRow(); }

// One row less than fits, so a page step keeps one old row in view: a viewport 436 high with rows
// of 16 fits 27 and gives 26. The result is at least 1, so paging moves even in a tiny window.
int CCrossDlg::PageRows() const {
  return std::max(1, columns_->viewport()->height() / std::max(1, columns_->RowHeight()) - 1);
}

// Rows outside the table are ignored, not clamped. Setting the bar's value does not emit
// actionTriggered, so this does not call OnScrollAction again.
void CCrossDlg::MoveSelection(int row) {
  const int total = columns_->RowsModel()->rowCount();
  if (row < 0 || row >= total) return;
  columns_->SelectRow(row);
  columns_->scrollTo(columns_->RowsModel()->index(row, 0));
  scrollBar_->setValue(row);
}

// Serves both the scroll bar and the keyboard. The action is first turned into a target row, then
// limited to the table, and only a real change moves the selection.
void CCrossDlg::OnScrollAction(int action) {
  const int total = columns_->RowsModel()->rowCount();
  const int n = std::max(3, total);
  const int s = Selection();
  int row = s;
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub: row = s > 0 ? s - 1 : s; break;
    case QAbstractSlider::SliderSingleStepAdd: row = s < total - 1 ? s + 1 : s; break;
    case QAbstractSlider::SliderPageStepSub: row = std::max(0, s - PageRows()); break;
    case QAbstractSlider::SliderPageStepAdd: row = std::min(n - 1, s + PageRows()); break;
    case QAbstractSlider::SliderToMinimum: row = 0; break;
    case QAbstractSlider::SliderToMaximum: row = total - 1; break;
    case QAbstractSlider::SliderMove: row = scrollBar_->sliderPosition() < n ? scrollBar_->sliderPosition() : s; break;
    default: return;
  }
  // n is at least 3, so a short list can aim past its end: with 2 rows, a page down from row 0 may
  // ask for row 2 and is brought back to 1. In an empty table the target becomes 0, which
  // MoveSelection refuses.
  row = std::clamp(row, 0, std::max(0, total - 1));
  if (row != s) MoveSelection(row);
  // Qt emits actionTriggered after moving the slider position but before taking it over as the
  // value. Putting the position back on the selection keeps the bar from applying its own step or
  // page size.
  scrollBar_->setSliderPosition(std::max(0, Selection()));
}

// The paging and arrow keys reuse the scroll bar's actions and so its limits. Keys not handled
// here go to QDialog, where Escape rejects.
void CCrossDlg::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_PageDown) {
    OnScrollAction(QAbstractSlider::SliderPageStepAdd);
    return;
  }
  if (event->key() == Qt::Key_PageUp) {
    OnScrollAction(QAbstractSlider::SliderPageStepSub);
    return;
  }
  if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
    OnScrollAction(event->key() == Qt::Key_Up ? QAbstractSlider::SliderSingleStepSub
                                              : QAbstractSlider::SliderSingleStepAdd);
    return;
  }
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool CCrossDlg::eventFilter(QObject* watched, QEvent* event) {
  if (watched == scrollBar_ && event->type() == QEvent::Wheel) {
    columns_->onWheel(static_cast<QWheelEvent*>(event)->angleDelta().y());
    // Returning true stops the event; otherwise the bar would also scroll by its own step.
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void CCrossDlg::PickRow(int row) {
  // Selects before accepting, because done() reads the choice from the table's selection.
  MoveSelection(row);
  accept();
}

// Copies the headword and translation of every row shown, not just the selected one; TYPE and CLEN
// are left out. An empty table leaves the clipboard as it was.
void CCrossDlg::CopyAll() {
  const auto& rows = columns_->RowsModel()->Rows();
  if (rows.empty()) return;
  std::vector<std::pair<std::string, std::string>> lines;
  lines.reserve(rows.size());
  for (const CDicRowsModel::Row& row : rows)
    lines.emplace_back(row.cells[CDicRowsModel::kHeadword].toStdString(),
                       row.cells[CDicRowsModel::kTranslation].toStdString());
  QGuiApplication::clipboard()->setText(QString::fromStdString(CrossListCopyText(lines)));
}

void CCrossDlg::ClearHistory() {
  ClearLookupHistory();
  // Afterwards no row is selected, so Enter on the emptied table accepts with rowCount_ 0 and
  // chosenRow_ 0.
  columns_->RowsModel()->SetRows({});
  scrollBar_->setRange(0, 0);
}

// Both accept() and reject() end here, so the placement is saved either way. chosenRow_ is 0 for
// the first row as well as for no choice, so rowCount_ has to be checked first: it is 0 after a
// rejection or with an empty list.
void CCrossDlg::done(int result) {
  IniProfile& ini = Profile();
  ini.WriteProfileInt(kLayoutSection, "Maximized2", isMaximized() ? 1 : 0);
  // A maximized or minimized window keeps the last normal rectangle in the profile. A position is
  // skipped only when both coordinates are negative: (-5, 40) is still stored.
  if (!isMaximized() && !isMinimized() && !(x() < 0 && y() < 0)) {
    ini.WriteProfileInt(kLayoutSection, "MainX2", x());
    ini.WriteProfileInt(kLayoutSection, "MainY2", y());
    ini.WriteProfileInt(kLayoutSection, "MainW2", width());
    ini.WriteProfileInt(kLayoutSection, "MainH2", height());
  }
  // Read before the base class closes the dialog; kept so that a later FillLists can start from
  // the same row.
  selection_ = Selection();
  if (result == QDialog::Accepted) {
    rowCount_ = columns_->RowsModel()->rowCount();
    chosenRow_ = std::max(0, selection_);
  } else {
    rowCount_ = 0;
    chosenRow_ = 0;
  }
  QDialog::done(result);
}
