// The dictionary window's status bar and timers: the pronunciation
// picture, the notes and keyboard panes, the history timer and the TYPE
// tip.
#include <QCursor>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <array>

#include "7-front/qt_kit/picture_pane.h"
#include "7-front/qt_kit/qt_text.h"
#include "7-front/qt_kit/scia_images.h"
#include "7-front/dictwin/controls/dic_columns.h"
#include "7-front/dictwin/controls/dic_rows_model.h"
#include "7-front/dictwin/controls/edit_line.h"
#include "7-front/dictwin/controls/popup.h"
#include "5-models/dictwin_model/dic_status_rules.h"
#include "5-models/dictwin_model/lookup_history.h"
#include "7-front/dictwin/window/dic_dlg.h"
#include "7-front/dictwin/window/dic_services.h"
#include "2-foundation/phonetic.h"
#include "2-foundation/string_table.h"
#include "5-models/keyboard/keyboard_emulation.h"

namespace {

constexpr int kNotesPaneWidth = 13;
constexpr int kKeyboardPaneWidth = 75;
constexpr int kLastPaneWidth = 69;
constexpr int kTipDrop = 20;

// The font that has the phonetic symbols.
QFont PhoneticFont(const QFont& base) {
  QFont font(QStringLiteral("DejaVu Sans"));
  // Qt reports a negative point size for a font set in pixels; 10 points are used then.
  font.setPointSizeF(base.pointSizeF() > 0 ? base.pointSizeF() : 10);
  return font;
}

// One phonetic byte drawn on a transparent ground; the images are kept per
// font, since a word's transcription repeats few of them.
const QImage& GlyphImage(unsigned char byte, const QFont& font) {
  // The cache serves one font at a time: a different key empties all 256 images, so switching
  // between two fonts would draw them anew each time. The returned reference points into this
  // array and should be used before the next change of font.
  static QString cachedFont;
  static std::array<QImage, 256> glyphs;
  if (cachedFont != font.key()) {
    cachedFont = font.key();
    glyphs.fill(QImage());
  }
  QImage& glyph = glyphs[byte];
  if (glyph.isNull()) {
    const std::string ipa = PhoneticToIpa(std::string(1, static_cast<char>(byte)));
    const QString text = QString::fromUtf8(ipa.data(), static_cast<qsizetype>(ipa.size()));
    const QFontMetrics metrics(font);
    // The width is at least 1 because an image of width 0 is null: it could not be painted on, and
    // the test above would build it again on each call.
    glyph = QImage(std::max(1, metrics.horizontalAdvance(text)), metrics.height(), QImage::Format_ARGB32_Premultiplied);
    glyph.fill(Qt::transparent);
    QPainter painter(&glyph);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(glyph.rect(), Qt::AlignLeft | Qt::AlignVCenter, text);
  }
  return glyph;
}

// Guards the status refresh against running inside itself.
bool g_bStatusRefreshing = false;

}  // namespace

void CDicDlg::BuildStatusBar() {
  statusBar_ = new QStatusBar(this);
  statusBar_->setObjectName(QStringLiteral("statusBar"));
  statusBar_->setSizeGripEnabled(false);
  spacerPane_ = new QLabel(statusBar_);
  spacerPane_->setFixedWidth(10);
  pronunciationPane_ = new CPicturePane(statusBar_);
  pronunciationPane_->setObjectName(QStringLiteral("307"));
  // The height comes from the phonetic font, so the bar has room for a transcription before the
  // first picture is set.
  pronunciationPane_->setMinimumHeight(QFontMetrics(PhoneticFont(font())).height());
  notesPane_ = new QLabel(statusBar_);
  notesPane_->setObjectName(QStringLiteral("308"));
  notesPane_->setFixedWidth(kNotesPaneWidth);
  keyboardPane_ = new QLabel(statusBar_);
  keyboardPane_->setObjectName(QStringLiteral("309"));
  keyboardPane_->setFixedWidth(kKeyboardPaneWidth);
  lastPane_ = new QLabel(statusBar_);
  lastPane_->setObjectName(QStringLiteral("310"));
  lastPane_->setFixedWidth(kLastPaneWidth);
  statusBar_->addWidget(spacerPane_);
  statusBar_->addWidget(pronunciationPane_);
  // Permanent widgets stay visible while a temporary message is shown. A notice such as the one
  // from TellLostCharacters therefore covers only the spacer and the pronunciation.
  statusBar_->addPermanentWidget(notesPane_);
  statusBar_->addPermanentWidget(keyboardPane_);
  statusBar_->addPermanentWidget(lastPane_);
}

// Stopping first makes the next refresh wait a full period, so a quick run of keys or clicks puts
// the refresh off until it pauses.
void CDicDlg::RestartStatusTimer() {
  timers_->Stop(kStatusTimer);
  timers_->Start(kStatusTimer, kStatusPeriod);
}

void CDicDlg::OnCorrectionsLoaded() { RestartStatusTimer(); }

void CDicDlg::OnTimer(int id) {
  switch (id) {
    case kStatusTimer:
      timers_->Stop(kStatusTimer);
      // A refresh that starts inside another one leaves with the timer stopped; the outer refresh
      // starts it again when it is done.
      if (g_bStatusRefreshing) return;
      g_bStatusRefreshing = true;
      UpdateKeyboardPane();
      UpdateHistoryButtons();
      UpdateWordInfo();
      g_bStatusRefreshing = false;
      timers_->Start(kStatusTimer, kStatusPeriod);
      break;
    case kHistoryTimer:
      timers_->Stop(kHistoryTimer);
      wordLine_->setFocus(Qt::OtherFocusReason);
      // The timer fires once for each start, and the record is the last one that typing reached. A
      // record of 0 or less is not added to the history.
      if (m_nHistoryRecord > 0) LookupHistory().Add(m_nHistoryRecord);
      break;
    case kTypeTipTimer:
      // Stopped while the tip is worked out and started again in any case, so the pointer is still
      // watched when the column is hidden or the window is not visible.
      timers_->Stop(kTypeTipTimer);
      if (!columns_->isColumnHidden(CDicRowsModel::kType) && isVisible()) ShowTypeTipAt(QCursor::pos());
      timers_->Start(kTypeTipTimer, kTypeTipPeriod);
      break;
    default:
      break;
  }
}

void CDicDlg::UpdateKeyboardPane() {
  const int id = g_pKbd != nullptr
                     ? KeyboardPaneStringId(true, g_pKbd->Settings().type, g_pKbd->Settings().system != 0)
                     : KeyboardPaneStringId(false, 0, false);
  // An id of 0 stands for no text and clears the pane, so an older keyboard name does not stay
  // behind.
  keyboardPane_->setText(id != 0 ? FromCodePage(LoadResourceString(id)) : QString());
}

// The browser call must come first: it sets the pronunciation and the extra information that
// OnSetMessageString draws from. ExportToTrainer also uses this pronunciation, so it is as fresh
// as the last refresh.
void CDicDlg::UpdateWordInfo() {
  browser_.WordInfo(SelectedRow(), m_strPronunciation, m_nExtraInfo);
  OnSetMessageString();
}

QImage CDicDlg::BuildPronunciationBitmap(const std::string& text, const QFont& font) {
  CSciaImages images;
  for (char c : text) {
    // Where char is signed, a byte such as 0xE6 would read as -26, be taken for a control
    // character and be lost. The cast keeps it at 230, which is also a valid index into the glyph
    // cache.
    const unsigned char byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte == 255) continue;
    images.AddBitmap(GlyphImage(byte, font));
  }
  return images.Strip();
}

void CDicDlg::OnSetMessageString() {
  const QImage picture = BuildPronunciationBitmap(m_strPronunciation, PhoneticFont(HeadwordFont()));
  // A word without pronunciation gives a null picture; the empty pixmap then wipes the
  // transcription of the word before.
  pronunciationPane_->SetPicture(picture.isNull() ? QPixmap() : QPixmap::fromImage(picture));
  // The widths are worked out from the word line's edges on each refresh, so the panes follow a
  // changed layout without a call of their own.
  const StatusPaneWidths widths =
      StatusPaneWidthsFor(layout_.wordLine.left, layout_.wordLine.right, scrollBar_->sizeHint().width());
  spacerPane_->setFixedWidth(widths.spacer);
  pronunciationPane_->setFixedWidth(widths.pronunciation);
  // The icon is asked for at 11 pixels, 2 less than the fixed width of its pane. Without extra
  // information an empty pixmap clears it.
  notesPane_->setPixmap(m_nExtraInfo != 0 ? style()->standardIcon(QStyle::SP_MediaVolume).pixmap(kNotesPaneWidth - 2)
                                          : QPixmap());
}

// ---- The TYPE tip ----

void CDicDlg::ShowTypeTipAt(const QPoint& global) {
  const QPoint local = columns_->viewport()->mapFromGlobal(global);
  if (columns_->viewport()->rect().contains(local)) {
    // The tip itself may lie over the list. While the pointer is on it, the cells beneath are not
    // looked at and the tip stays.
    if (typeTip_ && typeTip_->isVisible() && typeTip_->geometry().contains(global)) return;
    const int row = columns_->RowAt(local);
    // The row's own entry, read when the columns were filled: the cursor
    // may stand elsewhere by now.
    const DicRow* entry = columns_->ColumnAt(local) == CDicRowsModel::kType ? browser_.Row(row) : nullptr;
    std::string code = entry != nullptr ? entry->rawType : std::string();
    // Strips leading spaces. For a blank or empty code the search gives npos, which the minimum
    // turns into the full length, so two spaces before a letter erase 2 characters and a code of
    // three spaces becomes empty.
    code.erase(0, std::min(code.size(), code.find_first_not_of(' ')));
    if (!code.empty()) {
      // The same code on the same row keeps its tip, which avoids a flicker at each timer tick.
      // The remembered values count only while the tip is visible, so a closed tip can come up
      // again in the same place.
      if (code == m_strLastTipCode && row == m_nLastTipRow && typeTip_ && typeTip_->isVisible()) return;
      CloseTypeTip();
      m_strLastTipCode = code;
      m_nLastTipRow = row;
      const int tip = FindTypeTip(code, typeTips_);
      // An unknown code, or a popup that cannot be shown, falls through to the close at the end,
      // as does a pointer outside the list or over another column.
      if (tip >= 0) {
        typeTip_ = std::make_unique<CPopup>(this);
        typeTip_->setObjectName(QStringLiteral("typeTip"));
        typeTip_->setFont(TranslationFont());
        typeTip_->SetText(FromCodePage(typeTips_[static_cast<size_t>(tip)]));
        if (typeTip_->ShowAt(global.x(), global.y() + kTipDrop, 0)) return;
      }
    }
  }
  CloseTypeTip();
}

// The remembered code and row are left alone: ShowTypeTipAt compares them only when a visible tip
// exists, so old values do no harm.
void CDicDlg::CloseTypeTip() {
  if (typeTip_) typeTip_->close();
  typeTip_.reset();
}
