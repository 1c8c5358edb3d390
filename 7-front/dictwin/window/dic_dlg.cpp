// The dictionary window: construction, set-up, layout, the columns and the
// ways out (look-ups and navigation in dic_dlg_lookup.cpp, the history in
// dic_dlg_history.cpp, status bar and timers in dic_dlg_status.cpp).
#include "7-front/dictwin/window/dic_dlg.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QKeySequence>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <chrono>

#include "7-front/qt_kit/picture_pane.h"
#include "7-front/qt_kit/qt_text.h"
#include "7-front/dictwin/controls/dic_columns.h"
#include "7-front/dictwin/controls/dic_rows_model.h"
#include "7-front/dictwin/controls/edit_line.h"
#include "7-front/dictwin/controls/popup.h"
#include "7-front/dictwin/controls/zyl_button.h"
#include "5-models/dictwin_model/alphabet_scale.h"
#include "5-models/dictwin_model/dic_lookup_rules.h"
#include "5-models/dictwin_model/dic_status_rules.h"
#include "5-models/dictwin_model/lookup_history.h"
#include "5-models/dictwin_model/rec_array.h"
#include "7-front/dictwin/window/dic_services.h"
#include "7-front/dictwin/window/history_control.h"
#include "4-translation/engine/engine_profile.h"
#include "4-translation/engine/trn_engine.h"
#include "2-foundation/ini_profile.h"
#include "2-foundation/letters.h"
#include "2-foundation/settings_paths.h"
#include "2-foundation/string_helpers.h"
#include "2-foundation/string_table.h"
#include "5-models/keyboard/keyboard_emulation.h"
#include "7-front/workspace/document/settings_fonts.h"
#include "7-front/workspace/document/trn_doc.h"

// Points at the m_AllResults of the dictionary window: the constructor sets it and the destructor
// clears it, so it is valid only while a window exists.
CFindArrayAll* g_pDicResults = nullptr;

namespace {

constexpr int kStrDicTitle = 10000;
constexpr int kStrEdit = 10010;
constexpr int kStrInsert = 10011;
constexpr int kStrDelete = 10012;
constexpr int kStrChoose = 10013;
constexpr int kStrDicClose = 10014;
constexpr int kStrLookUp = 10020;
constexpr int kStrHistoryList = 10021;
constexpr int kStrGrammar = 10026;
constexpr int kStrMoreCommands = 10099;
constexpr int kStrMenuLookUp = 10200;
constexpr int kStrMenuListSearch = 10201;
constexpr int kStrMenuFieldSearch = 10202;
constexpr int kStrMenuTypeSearch = 10203;
constexpr int kStrMenuHistory = 10204;
constexpr int kStrMenuCrossLookUp = 10205;
constexpr int kStrMenuHeadwordToLine = 10206;
constexpr int kStrMenuSwap = 10207;
constexpr int kStrMenuEditEntry = 10208;
constexpr int kStrMenuNewEntry = 10209;
constexpr int kStrMenuNewTypedEntry = 10210;
constexpr int kStrMenuCopyEntry = 10211;
constexpr int kStrMenuDeleteEntry = 10212;
constexpr int kStrMenuUndoDelete = 10213;
constexpr int kStrMenuCopyTarget = 10214;
constexpr int kStrMenuCopySource = 10215;
constexpr int kStrMenuSpeakSelected = 10216;
constexpr int kStrMenuSpeakTyped = 10217;
constexpr int kStrMenuGrammar = 10218;
constexpr int kStrMenuGrammarSource = 10219;
constexpr int kStrMenuGrammarTarget = 10220;
constexpr int kStrMenuTrainer = 10221;
constexpr int kStrBanner = 10030;
constexpr int kStrDirectionTip = 61258;
constexpr int kStrDicSectionTranslation = 32;
constexpr int kStrKeyDictionaryOptions = 33;
// A set bit hides the banner, so an options value of 0, which is also the default, shows it.
constexpr int kBannerHiddenBit = 0x200;
constexpr int kFirstTypeTip = 50000;
constexpr int kTypeTipCount = 34;
constexpr char kDicLayoutSection[] = "Dictionary Layout";
// Rows past this many are drawn in the default text colour.
constexpr size_t kTypeColouredRows = 200;

std::string TranslationSection() { return LoadResourceString(kStrDicSectionTranslation); }

// Sorts a Qt key into function number, character or modifier. F3 gives 3 (Key_F3 - Key_F1 + 1),
// and a letter comes out as a capital whether or not Shift is held, because Qt key codes do not
// carry case. A key outside these groups returns the default QuickKeyDown.
QuickKeyDown QuickKeyOf(const QKeyEvent& event) {
  QuickKeyDown key;
  const int code = event.key();
  if (code >= Qt::Key_F3 && code <= Qt::Key_F9) key.function = code - Qt::Key_F1 + 1;
  if (code >= Qt::Key_A && code <= Qt::Key_Z) key.character = static_cast<char>('A' + (code - Qt::Key_A));
  if (code >= Qt::Key_0 && code <= Qt::Key_9) key.character = static_cast<char>('0' + (code - Qt::Key_0));
  switch (code) {
    case Qt::Key_Shift: case Qt::Key_Control: case Qt::Key_Alt: case Qt::Key_AltGr:
    case Qt::Key_Meta: case Qt::Key_CapsLock:
      key.modifier = true;
      break;
    default: break;
  }
  return key;
}

}  // namespace

// Without a document the window works on the global engine, so g_pTrnEngine must be set by then.
// browser_ has to be initialised before entries_ and search_, which take their engine from it.
// Placement and options are only read here; InitDialog applies them at the first show.
CDicDlg::CDicDlg(CTrnDoc* document, std::string* word, int startRecord, int startMode, QWidget* parent)
    : QDialog(parent),
      m_pDocument(document),
      m_pWord(word),
      m_nStartRecord(startRecord),
      m_nStartMode(startMode),
      browser_(document != nullptr ? document->Engine() : *g_pTrnEngine),
      entries_(browser_.Engine()),
      search_(browser_.Engine()),
      clock_([] {
        // A steady clock, so a change of the system time cannot make measured intervals jump. Its
        // values serve only for differences, not as a time of day.
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
      }),
      ownServices_(std::make_unique<CDicServices>()),
      services_(ownServices_.get()) {
  setObjectName(QStringLiteral("dictionaryWindow"));
  setSizeGripEnabled(true);
  ResetLastListSearches();
  g_pDicResults = &m_AllResults;
  const int options = EngineProfileInt(TranslationSection(), LoadResourceString(kStrKeyDictionaryOptions), 0);
  m_bBannerShown = (options & kBannerHiddenBit) == 0;
  IniProfile& ini = Profile();
  placement_ = DicPlacement{ini.GetProfileInt(kDicLayoutSection, "DicX", 0), ini.GetProfileInt(kDicLayoutSection, "DicY", 0),
                            ini.GetProfileInt(kDicLayoutSection, "DicW", 400),
                            ini.GetProfileInt(kDicLayoutSection, "DicH", 300)};
  maximized_ = ini.GetProfileInt(kDicLayoutSection, "DicM", 0) != 0;
  m_bStatusShown = EngineProfileInt(TranslationSection(), "STATUS", 1) != 0;
  LoadHistory();
  for (int i = 0; i < kTypeTipCount; ++i) typeTips_.push_back(LoadResourceString(kFirstTypeTip + i));
  setWindowIcon(QIcon(QString::fromLocal8Bit((GetProgramDataFolder() + "zylan32.png").c_str())));
  timers_ = CreateQtDicTimers(this, [this](int id) { OnTimer(id); });
  BuildControls();
  ConnectControls();
}

CDicDlg::~CDicDlg() {
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
  // Done before anything is torn down, so that the engine no longer holds the callback InitDialog
  // gave it.
  browser_.Engine().SetLoaderOwner({});
  if (timers_) {
    for (int id : {kStatusTimer, kHistoryTimer, kTypeTipTimer}) timers_->Stop(id);
  }
  CloseTypeTip();
  CloseScrollBalloon();
  // The history belongs to the direction it was made in.
  SaveHistory();
  // The engine comes from the document or the global pointer and not from this window, so a
  // direction swapped here is turned back for its other users. This has to follow SaveHistory,
  // which needs the direction still in force.
  if (m_bDirectionSwapped) browser_.Engine().SwitchDirection();
  m_AllResults.DeleteAll();
  g_pDicResults = nullptr;
}

// Null goes back to the window's own services, so services_ always points at something. An object
// passed in is not owned: it must outlive its use here.
void CDicDlg::SetServices(CDicServices* services) { services_ = services != nullptr ? services : ownServices_.get(); }

void CDicDlg::SetTimers(std::unique_ptr<CDicTimers> timers) {
  // Null is ignored and the present timers stay. InitDialog starts the timers on whatever set is
  // installed then, so a replacement belongs before the first show; one put in later would not
  // have the type-tip timer running.
  if (timers) timers_ = std::move(timers);
}

// ---- Controls ----

void CDicDlg::BuildControls() {
  banner_ = new QLabel(ResourceText(kStrBanner), this);
  banner_->setObjectName(QStringLiteral("156"));
  banner_->setWordWrap(false);
  banner_->setMargin(3);
  banner_->setStyleSheet(QStringLiteral("QLabel { background: #fffbe6; color: #5a4a00; }"));
  wordLine_ = new CEditLine(this);
  wordLine_->setObjectName(QStringLiteral("124"));
  history_ = new CHistoryControl(this);
  history_->setObjectName(QStringLiteral("160"));
  direction_ = new CZylButton(this);
  direction_->setObjectName(QStringLiteral("122"));
  direction_->setToolTip(ResourceText(kStrDirectionTip));
  columns_ = new CDicColumns(this);
  columns_->setObjectName(QStringLiteral("117"));
  scrollBar_ = new QScrollBar(Qt::Vertical, this);
  scrollBar_->setObjectName(QStringLiteral("120"));
  scrollBar_->setFocusPolicy(Qt::NoFocus);
  // Brings the bar's wheel events to eventFilter, which sends them to OnMouseWheel, the same
  // handler the columns use.
  scrollBar_->installEventFilter(this);
  auto button = [this](int textId, const char* name) {
    auto* b = new QPushButton(ResourceText(textId), this);
    b->setObjectName(QString::fromLatin1(name));
    // Without this Qt could make one of the buttons the dialog's default and Enter would press it.
    // Together with the missing focus policy it keeps the keyboard with the word line.
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
  };
  editButton_ = button(kStrEdit, "123");
  insertButton_ = button(kStrInsert, "125");
  deleteButton_ = button(kStrDelete, "126");
  chooseButton_ = button(kStrChoose, "150");
  chooseButton2_ = button(kStrChoose, "151");
  cancelButton_ = button(kStrDicClose, "2");
  BuildToolBar();
  BuildStatusBar();
}

void CDicDlg::BuildToolBar() {
  toolBar_ = new QToolBar(this);
  toolBar_->setObjectName(QStringLiteral("144"));
  toolBar_->setIconSize(QSize(16, 16));
  toolBar_->setStyleSheet(QStringLiteral("QToolBar { border: none; }"));
  struct Tool {
    int command;
    int tip;
    const char* icon;
    QStyle::StandardPixmap fallback;
  };
  const Tool tools[] = {
      {168, kStrLookUp, "edit-find", QStyle::SP_FileDialogContentsView},
      {169, kStrHistoryList, "document-open-recent", QStyle::SP_FileDialogDetailedView},
      {148, kStrGrammar, "format-justify-fill", QStyle::SP_FileDialogDetailedView},
  };
  for (const Tool& tool : tools) {
    // Icon themes are missing on some platforms, and then fromTheme gives a null icon; the style's
    // standard picture takes its place.
    QIcon icon = QIcon::fromTheme(QString::fromLatin1(tool.icon));
    if (icon.isNull()) icon = style()->standardIcon(tool.fallback);
    QAction* action = toolBar_->addAction(icon, ResourceText(tool.tip));
    action->setData(tool.command);
    action->setObjectName(QString::number(tool.command));
    // Copied because the lambda outlives both the loop variable and the local table.
    const int command = tool.command;
    connect(action, &QAction::triggered, this, [this, command] { RunToolCommand(command); });
  }
  BuildCommandMenu();
  auto* more = new QToolButton(toolBar_);
  more->setObjectName(QStringLiteral("commands"));
  more->setText(QStringLiteral("\u2026"));
  more->setToolTip(ResourceText(kStrMoreCommands));
  more->setMenu(commandMenu_);
  more->setPopupMode(QToolButton::InstantPopup);
  toolBar_->addWidget(more);
  // Has to come after the last button is added, since findChildren sees only widgets that exist
  // already. A click on the bar then leaves the focus in the word line.
  for (QWidget* child : toolBar_->findChildren<QWidget*>()) child->setFocusPolicy(Qt::NoFocus);
}

// Shared by the toolbar and by menu items that carry a tool code. Code 122, the direction swap, is
// handled in the menu's own lambda and would be ignored here, as is any unknown code.
void CDicDlg::RunToolCommand(int command) {
  switch (command) {
    case 168: OnLookUpCommand(); break;
    case 169: OnHistoryList(); break;
    case 138: OnListSearch(); break;
    case 121: OnFieldSearch(); break;
    case 127: OnCopyTarget(); break;
    case 171: OnCopySource(); break;
    case 148: OnGrammar(); break;
    case 170: OnSpeakSelected(); break;
    default: break;
  }
}

// Every command has a key; the menu names them all, so that none has to be
// guessed. The toolbar keeps to the look-up, the history and the grammar:
// more buttons would crowd the word line of a narrow window. The keys go on working through the word line; the menu only
// shows them.
void CDicDlg::BuildCommandMenu() {
  struct Item {
    int text;  // 0: a separator
    const char* key;
    WordLineCommand command;
    int tool;  // a toolbar command when the key is no word-line command
  };
  // An item with a tool code other than 0 runs that code, and otherwise its word-line command:
  // "Enter" runs 168, while "Ctrl+F" has 0 and runs kFieldSearch. The key texts are only for
  // display, so a key changed in the word line must be changed here too.
  const Item items[] = {
      {kStrMenuLookUp, "Enter", WordLineCommand::kNone, 168},
      {kStrMenuListSearch, "Ctrl+Enter", WordLineCommand::kNone, 138},
      {kStrMenuFieldSearch, "Ctrl+F", WordLineCommand::kFieldSearch, 0},
      {kStrMenuTypeSearch, "Ctrl+G", WordLineCommand::kTypeSearch, 0},
      {kStrMenuHistory, "Ctrl+H", WordLineCommand::kHistoryList, 0},
      {kStrMenuCrossLookUp, "Ctrl+B", WordLineCommand::kCrossLookUp, 0},
      {kStrMenuHeadwordToLine, "Ctrl+W", WordLineCommand::kCopyHeadwordToLine, 0},
      {kStrMenuSwap, "F12", WordLineCommand::kNone, 122},
      {0, nullptr, WordLineCommand::kNone, 0},
      {kStrMenuEditEntry, "Ctrl+E", WordLineCommand::kEditEntry, 0},
      {kStrMenuNewEntry, "Ctrl+N", WordLineCommand::kInsertEntry, 0},
      {kStrMenuNewTypedEntry, "Ctrl+D", WordLineCommand::kInsertTypedWordEntry, 0},
      {kStrMenuCopyEntry, "Ctrl+K", WordLineCommand::kCopyEntry, 0},
      {kStrMenuDeleteEntry, "Ctrl+S", WordLineCommand::kDeleteEntry, 0},
      {kStrMenuUndoDelete, "Ctrl+Backspace", WordLineCommand::kUndoLastDelete, 0},
      {0, nullptr, WordLineCommand::kNone, 0},
      {kStrMenuCopyTarget, "Ctrl+I", WordLineCommand::kCopyTarget, 0},
      {kStrMenuCopySource, "Ctrl+O", WordLineCommand::kCopySource, 0},
      {kStrMenuSpeakSelected, "Ctrl+R", WordLineCommand::kSpeakSelected, 0},
      {kStrMenuSpeakTyped, "Ctrl+T", WordLineCommand::kSpeakTyped, 0},
      {0, nullptr, WordLineCommand::kNone, 0},
      {kStrMenuGrammar, "Ctrl+M", WordLineCommand::kGrammar, 0},
      {kStrMenuGrammarSource, "Ctrl+P", WordLineCommand::kGrammarForSource, 0},
      {kStrMenuGrammarTarget, "Ctrl+Q", WordLineCommand::kGrammarForTarget, 0},
      {kStrMenuTrainer, "Ctrl+L", WordLineCommand::kExportToTrainer, 0},
  };
  commandMenu_ = new QMenu(this);
  commandMenu_->setObjectName(QStringLiteral("commandMenu"));
  for (const Item& item : items) {
    if (item.text == 0) {
      commandMenu_->addSeparator();
      continue;
    }
    // The key after a tab stands in the menu's key column.
    QAction* action =
        commandMenu_->addAction(ResourceText(item.text) + QLatin1Char('\t') + QKeySequence::fromString(QString::fromLatin1(item.key)).toString(QKeySequence::NativeText));
    const WordLineCommand command = item.command;
    const int tool = item.tool;
    connect(action, &QAction::triggered, this, [this, command, tool] {
      if (tool == 122)
        OnSwapDirection();
      else if (tool != 0)
        RunToolCommand(tool);
      else
        RunWordLineCommand(command);
    });
  }
}

void CDicDlg::ConnectControls() {
  wordLine_->onColumnKey = [this](ColumnKey key, bool ctrl) { OnColumnKey(key, ctrl); };
  wordLine_->onSwapDirection = [this] { OnSwapDirection(); };
  wordLine_->onCommand = [this](WordLineCommand command) { RunWordLineCommand(command); };
  wordLine_->onDoubleClick = [this] { LookUpTypedWord(); };
  wordLine_->onCharactersLost = [this](int count) { TellLostCharacters(count); };
  // The keyboard types the language of the headwords.
  wordLine_->onFocusIn = [this] { SwitchKeyboardLanguage(browser_.Direction() != 0 ? 1 : 0); };
  // textEdited is emitted for the user's edits and not for setText, so filling the line from code
  // does not start an update as if the user had typed.
  connect(wordLine_, &QLineEdit::textEdited, this, [this] { OnWordUpdate(); });
  columns_->onRowClicked = [this](int row, int column) { OnColumnSelChange(row, column); };
  columns_->onRowDoubleClicked = [this](int row, int column) { OnColumnDblClk(row, column); };
  columns_->onRightClick = [this](int row, int column) { OnColumnRightClick(row, column); };
  columns_->onWheel = [this](int delta) { return OnMouseWheel(delta); };
  direction_->onPress = [this] { OnSwapDirection(); };
  history_->onDropDown = [this] { ShowHistoryDropDown(); };
  history_->onBack = [this] { HistoryBack(); };
  connect(scrollBar_, &QAbstractSlider::actionTriggered, this, [this](int action) { OnScrollAction(action); });
  connect(scrollBar_, &QAbstractSlider::sliderReleased, this, [this] { OnScrollRelease(); });
  connect(chooseButton_, &QPushButton::clicked, this, [this] { OnChooseButton(); });
  // Tests the mode alone and not m_bChooseButtonShown as OnChooseButton does: ShowChooseButtons
  // clears that flag just when it brings this button up.
  connect(chooseButton2_, &QPushButton::clicked, this, [this] {
    if (m_bChooseMode)
      UseSelectedTranslation();
    else
      OnOK(false);
  });
  connect(cancelButton_, &QPushButton::clicked, this, [this] { reject(); });
  connect(editButton_, &QPushButton::clicked, this, [this] { OnEditEntry(); });
  connect(insertButton_, &QPushButton::clicked, this, [this] { OnInsertEntry(); });
  connect(deleteButton_, &QPushButton::clicked, this, [this] { OnDeleteEntry(); });
}

// ---- Set-up ----

void CDicDlg::showEvent(QShowEvent* event) {
  if (m_nLayoutState == 0) InitDialog();
  QDialog::showEvent(event);
}

// Sets the window up once, at the first show. m_nLayoutState is 0 until then, 1 after set-up and 2
// once a resize has followed. The order matters: the layout gives the number of rows that Refresh
// fills, and the start record or word must be in place before Refresh reads the dictionary.
void CDicDlg::InitDialog() {
  if (m_nLayoutState != 0) return;
  SetKeyboardDeadKeySpan(g_nDicDeadKeyFlag);
  m_bDirectionSwapped = false;
  // The state is still 0, so a resize caused by the placing returns early from resizeEvent;
  // Layout(true) below does the first real layout.
  PlaceOnScreen();
  statusBar_->setVisible(m_bStatusShown);
  // The correction lists load on a worker; its report comes back here.
  QPointer<CDicDlg> self(this);
  browser_.Engine().SetLoaderOwner([self](int) {
    // The report may come from the worker thread, so the call is queued to the application object
    // and runs in its thread. The QPointer is tested only there: if the window has been destroyed
    // meanwhile, it is null and the report is dropped.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [self] {
          if (self) self->OnCorrectionsLoaded();
        },
        Qt::QueuedConnection);
  });
  Layout(true);
  SetScrollRange();
  if (m_pWord != nullptr) wordLine_->SetWordText(*m_pWord);
  m_strWordText = wordLine_->WordText();
  if (!m_bChooseMode) chooseButton_->hide();
  chooseButton2_->hide();
  // A start record goes before the word: the engine is moved straight to it and no look-up is
  // made, though the word still stands in the line. Values below 1 mean no record. It is cleared
  // once used.
  if (m_nStartRecord >= 1) {
    SelectRow(0);
    browser_.Engine().GoRecord(m_nStartRecord);
    m_nStartRecord = 0;
  } else if (!m_strWordText.empty()) {
    LookUpWord(true, false);
  } else {
    m_bChooseButtonShown = false;
    chooseButton_->hide();
  }
  Refresh();
  // The text so far was put in by the program; from here on the modified flag tells of the user's
  // own changes.
  wordLine_->setModified(false);
  // Start mode 1 makes a new entry for the handed-in word once the window
  // is up; mode 2 shows its grammar.
  if (m_nStartMode == 1) QMetaObject::invokeMethod(this, [this] { OnInsertEntry(); }, Qt::QueuedConnection);
  if (m_nStartMode == 2) QMetaObject::invokeMethod(this, [this] { OnGrammar(); }, Qt::QueuedConnection);
  // The quick edits see every key while the window is the active one.
  QCoreApplication::instance()->installEventFilter(this);
  direction_->setText(QStringLiteral("\u21C4"));
  // Set only now, so that resize events during set-up are passed over and a second call of
  // InitDialog does nothing.
  m_nLayoutState = 1;
  RestartStatusTimer();
  timers_->Start(kTypeTipTimer, kTypeTipPeriod);
  wordLine_->setFocus(Qt::OtherFocusReason);
}

void CDicDlg::PlaceOnScreen() {
  // The stored size is the window's inside its frame: before the window
  // manager has framed a new window its frame is unknown, so a size with
  // the frame would come back larger by the frame at every opening.
  // Where the frame is known already, the whole window must fit the screen.
  const QSize frame = frameGeometry().size() - geometry().size();
  // The frame is added for the clamping and taken off again before resize, which takes the size
  // without it. With a stored width of 400 and a frame of 8, 408 is fitted to the screen and, if
  // it fits, 400 is set.
  DicPlacement placement = placement_;
  placement.width += frame.width();
  placement.height += frame.height();
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect whole = screen->geometry();
    const QRect area = screen->availableGeometry();
    // QRect::right() and bottom() name the last pixel inside, so 1 is added to get the edge: an
    // area from 0 that is 1920 wide has right() 1919 and passes 1920.
    placement = ClampDicPlacement(placement, DicScreen{whole.width(), whole.height(), area.left(), area.top(),
                                                       area.right() + 1, area.bottom() + 1, 4, 4});
  }
  const DicSize minimum = MinimumDicSize(m_bBannerShown, 32, 32);
  setMinimumSize(minimum.width, minimum.height);
  // The minimum is applied after the clamp and wins over it, so on a very small screen the window
  // may be larger than the space there is.
  resize(std::max(placement.width - frame.width(), minimum.width),
         std::max(placement.height - frame.height(), minimum.height));
  move(placement.x, placement.y);
  if (maximized_) setWindowState(windowState() | Qt::WindowMaximized);
}

void CDicDlg::SavePlacement() {
  IniProfile& ini = Profile();
  auto write = [&ini](const char* key, int value) {
    // The default handed to the read is value + 1, so a missing key always differs and is written:
    // for 300 it reads as 301. A key that already holds the value is left alone.
    if (ini.GetProfileInt(kDicLayoutSection, key, value + 1) != value) ini.WriteProfileInt(kDicLayoutSection, key, value);
  };
  write("DicM", isMaximized() ? 1 : 0);
  // The maximized state is stored in any case, but the place and size only from a normal window,
  // so the last normal placement survives. The place is refused only when both coordinates are
  // negative: (-5, 40) is stored, (-5, -5) is not.
  if (isMaximized() || isMinimized() || (x() < 0 && y() < 0)) return;
  write("DicX", x());
  write("DicY", y());
  write("DicW", width());
  write("DicH", height());
}

// ---- Sides ----

const char* CDicDlg::HeadwordCodePage() const {
  // Direction 0 has the foreign language in the headwords and Czech in the translations; any other
  // value turns them round. This function and the next three must agree on that, or text would be
  // decoded or drawn for the wrong language.
  return CodePageOfLanguage(browser_.Direction() == 0 ? browser_.LanguageIndex() : kLangCzech);
}

const char* CDicDlg::TranslationCodePage() const {
  return CodePageOfLanguage(browser_.Direction() == 0 ? kLangCzech : browser_.LanguageIndex());
}

QFont CDicDlg::HeadwordFont() const {
  if (m_pDocument == nullptr) return font();
  return browser_.Direction() == 0 ? m_pDocument->GetForeignFont() : m_pDocument->GetCzechFont();
}

QFont CDicDlg::TranslationFont() const {
  if (m_pDocument == nullptr) return font();
  return browser_.Direction() == 0 ? m_pDocument->GetCzechFont() : m_pDocument->GetForeignFont();
}

// ---- Layout ----

void CDicDlg::ApplyFonts() {
  // Only the headword and translation columns change fonts with the direction; kType keeps the
  // Czech font and kClen the foreign one. The word line takes its font and code page from the
  // headword side, so both must be set again after a swap.
  CDicRowsModel* model = columns_->RowsModel();
  const QFont czech = m_pDocument != nullptr ? m_pDocument->GetCzechFont() : font();
  const QFont foreign = m_pDocument != nullptr ? m_pDocument->GetForeignFont() : font();
  model->SetColumnFont(CDicRowsModel::kHeadword, HeadwordFont());
  model->SetColumnFont(CDicRowsModel::kTranslation, TranslationFont());
  model->SetColumnFont(CDicRowsModel::kType, czech);
  model->SetColumnFont(CDicRowsModel::kClen, foreign);
  wordLine_->setFont(HeadwordFont());
  wordLine_->SetCodePage(HeadwordCodePage());
}

// Gathers the measures of fonts and controls, lets LayOutDictionaryWindow work out the places and
// has ApplyLayout set them. Title, fonts and keyboard language depend on the direction too, so
// this must run again after a swap and not only after a resize.
void CDicDlg::Layout(bool redraw) {
  std::string title = LoadResourceString(kStrDicTitle);
  const size_t open = title.find('(');
  // Cuts the title from the character before the bracket, normally a space: in "Words (x)" the
  // bracket is at 6, erasing starts at 5 and "Words" is left. A bracket at the very start empties
  // the title. The document then appends its own direction text.
  if (open != std::string::npos) title.erase(open > 0 ? open - 1 : 0);
  if (m_pDocument != nullptr) m_pDocument->AppendDirectionText(title);
  setWindowTitle(FromCodePage(title));
  ApplyFonts();

  const QFont czech = m_pDocument != nullptr ? m_pDocument->GetCzechFont() : font();
  const QFont foreign = m_pDocument != nullptr ? m_pDocument->GetForeignFont() : font();
  DicLayoutInput in;
  in.clientWidth = width();
  in.clientHeight = height();
  in.statusBarHeight = m_bStatusShown ? std::min(22, statusBar_->sizeHint().height()) : 0;
  // The lower of the two fonts sets the row height, which in turn decides how many rows fit.
  in.rowHeight = std::min(QFontMetrics(HeadwordFont()).height(), QFontMetrics(TranslationFont()).height());
  in.scrollBarWidth = scrollBar_->sizeHint().width();
  in.czechLetterWidth = QFontMetrics(czech).horizontalAdvance(QLatin1Char('W'));
  in.foreignLetterWidth = QFontMetrics(foreign).horizontalAdvance(QLatin1Char('W'));
  in.bannerShown = m_bBannerShown;
  in.bannerHeight = banner_->sizeHint().height();
  in.hasClen = browser_.Engine().HasClenField() != 0;
  in.wideClen = IsWideClenColumn(browser_.DisplayOptions());
  in.reverse = browser_.Direction() != 0;
  const QSize toolbar = toolBar_->sizeHint();
  // Before the first show the bar's hint can leave out its last buttons:
  // the buttons' own widths decide.
  int buttons = 0;
  for (QAction* action : toolBar_->actions()) {
    const QWidget* button = toolBar_->widgetForAction(action);
    // Each button counts for at least the icon width plus 12. With 16-pixel icons and small hints,
    // the three tools and the menu button give 4 * 28 = 112, and with the 8 added below the bar
    // gets at least 120.
    buttons += std::max(button != nullptr ? button->sizeHint().width() : 0, toolBar_->iconSize().width() + 12);
  }
  in.toolbarWidth = std::max(toolbar.width(), buttons + 8);
  in.toolbarHeight = toolbar.height();
  layout_ = LayOutDictionaryWindow(in);
  ApplyLayout(layout_);
  SwitchKeyboardLanguage(browser_.Direction() != 0 ? 1 : 0);
  if (m_bStatusShown && !isMinimized()) {
    const StatusPaneWidths widths =
        StatusPaneWidthsFor(layout_.wordLine.left, layout_.wordLine.right, in.scrollBarWidth);
    spacerPane_->setFixedWidth(widths.spacer);
    pronunciationPane_->setFixedWidth(widths.pronunciation);
    statusBar_->setGeometry(0, height() - in.statusBarHeight, width(), in.statusBarHeight);
  }
  if (redraw) update();
}

void CDicDlg::ApplyLayout(const DicLayout& l) {
  auto place = [](QWidget* widget, const DicRect& r) { widget->setGeometry(r.left, r.top, r.Width(), r.Height()); };
  banner_->setVisible(m_bBannerShown);
  if (m_bBannerShown) place(banner_, l.banner);
  place(wordLine_, l.wordLine);
  place(history_, l.history);
  place(direction_, l.directionButton);
  place(toolBar_, l.toolbar);
  place(editButton_, l.editButton);
  place(insertButton_, l.insertButton);
  place(deleteButton_, l.deleteButton);
  place(cancelButton_, l.cancelButton);
  place(chooseButton_, l.chooseButton);
  // Both choose buttons lie on the same rectangle, so only one may be visible at a time;
  // InitDialog and ShowChooseButtons see to that.
  place(chooseButton2_, l.chooseButton);
  place(scrollBar_, l.scrollBar);

  // One table holds the four columns, each as wide as its place.
  struct Place {
    int left;
    int column;
  };
  // The columns are sorted by their left edges, so the layout rules alone decide the order on
  // screen. The stable sort keeps the order of this list for equal edges.
  std::vector<Place> order = {{l.headword.left, CDicRowsModel::kHeadword},
                              {l.translation.left, CDicRowsModel::kTranslation},
                              {l.type.left, CDicRowsModel::kType}};
  if (l.clenShown) order.push_back({l.clen.left, CDicRowsModel::kClen});
  std::stable_sort(order.begin(), order.end(), [](const Place& a, const Place& b) { return a.left < b.left; });
  std::array<int, 4> visual{};
  std::vector<int> used;
  for (const Place& p : order) used.push_back(p.column);
  // SetColumnOrder gets all four columns, so a hidden kClen is put last here and given the width 0
  // below.
  if (!l.clenShown) used.push_back(CDicRowsModel::kClen);
  std::copy(used.begin(), used.end(), visual.begin());
  columns_->SetColumnOrder(visual);
  const int frame = columns_->frameWidth();
  for (size_t i = 0; i < order.size(); ++i) {
    // Each column reaches to the left edge of the next, and the last one to the right edge of the
    // type column. With edges 0, 150 and 300 and a right end of 340 the widths are 150, 150 and
    // 40.
    const int right = i + 1 < order.size() ? order[i + 1].left : l.type.right;
    columns_->SetColumnWidthOf(order[i].column, right - order[i].left);
  }
  if (!l.clenShown) columns_->SetColumnWidthOf(CDicRowsModel::kClen, 0);
  columns_->SetRowHeight(l.rowHeight);
  // The table's frame is drawn outside the computed places so that the cells line up with them:
  // for a left edge of 10, a right edge of 300 and a frame of 1, the table starts at 9 and is 292
  // wide.
  columns_->setGeometry(order.front().left - frame, l.type.top, l.type.right - order.front().left + 2 * frame,
                        l.type.Height());
  columns_->horizontalHeader()->setOffset(0);
}

void CDicDlg::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  if (m_nLayoutState == 0) return;
  const int rows = layout_.rows;
  Layout(m_nLayoutState == 2);
  m_nLayoutState = 2;
  // Refilling reads the dictionary again and selects the whole word line, so it is done only when
  // the number of rows has changed.
  if (layout_.rows != rows) Refresh();
}

// ---- The columns ----

void CDicDlg::SetScrollRange() {
  scrollBar_->setRange(0, browser_.ScaleMaximum());
  scrollBar_->setPageStep(kScaleStep);
  scrollBar_->setSingleStep(1);
}

int CDicDlg::SelectedRow() const { return columns_->SelectedRow(); }

void CDicDlg::SelectRow(int row) { columns_->SelectRow(row); }

void CDicDlg::FillColumns() {
  // The selection is kept by row number, not by entry, and is read before the rows are replaced.
  // No selection counts as row 0, and a row past the new end moves to the last: row 9 of a list
  // that now has 6 rows becomes row 5.
  const int selection = std::max(0, SelectedRow());
  browser_.Fill(layout_.rows);
  const char* headPage = HeadwordCodePage();
  const char* transPage = TranslationCodePage();
  const char* clenPage = CodePageOfLanguage(browser_.LanguageIndex());
  // The document's type colours; a window without one reads the settings.
  CTypeColors ownColors;
  const CTypeColors* typeColors = m_pDocument != nullptr ? &m_pDocument->TypeColors() : nullptr;
  if (typeColors == nullptr) {
    ownColors.Load();
    typeColors = &ownColors;
  }
  std::vector<CDicRowsModel::Row> rows;
  rows.reserve(browser_.Rows().size());
  for (const DicRow& entry : browser_.Rows()) {
    CDicRowsModel::Row row;
    // rows.size() is the index of the row being built, so rows 0 to 199 get a colour and later
    // ones keep the default.
    if (rows.size() < kTypeColouredRows) row.typeColor = ColorFromRef(typeColors->GetTypeColor(entry.rawType));
    row.cells[CDicRowsModel::kHeadword] = FromCodePage(entry.headword, headPage);
    row.cells[CDicRowsModel::kTranslation] = FromCodePage(entry.translation, transPage);
    row.cells[CDicRowsModel::kType] = FromCodePage(entry.type);
    row.cells[CDicRowsModel::kClen] = FromCodePage(entry.clen, clenPage);
    rows.push_back(std::move(row));
  }
  columns_->RowsModel()->SetRows(std::move(rows));
  const int count = columns_->RowsModel()->rowCount();
  if (count > 0) SelectRow(std::min(selection, count - 1));
  // The bar only follows the browser's position here; with its signals blocked nothing can take
  // the change for a scroll by the user.
  const QSignalBlocker block(scrollBar_);
  scrollBar_->setValue(browser_.ScalePosition());
}

void CDicDlg::Refresh() {
  FillColumns();
  // The whole word ends up selected, so the next typed character replaces it.
  wordLine_->setCursorPosition(0);
  wordLine_->selectAll();
}

// ---- Keys and the ways out ----

void CDicDlg::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // Enter looks up and never closes the window.
    OnOK((event->modifiers() & Qt::ControlModifier) != 0);
    return;
  }
  if (event->key() == Qt::Key_Escape) {
    reject();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool CDicDlg::eventFilter(QObject* watched, QEvent* event) {
  // As a filter on the application this also sees the key at the QWindow, before the widget gets
  // it. Passing over objects that are not widgets keeps one press from being handled twice and
  // makes the cast below valid.
  if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
    // Only keys meant for this window: no other dialog (the editor among
    // them) may be open over it.
    QWidget* modal = QApplication::activeModalWidget();
    if (isVisible() && isActiveWindow() && (modal == nullptr || modal == this) &&
        static_cast<QWidget*>(watched)->window() == this &&
        OnQuickEditKey(QuickKeyOf(*static_cast<QKeyEvent*>(event))))
      return true;
  }
  if (watched == scrollBar_ && event->type() == QEvent::Wheel) {
    OnMouseWheel(static_cast<QWheelEvent*>(event)->angleDelta().y());
    // Stops the event here; the bar would otherwise scroll by itself as well.
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

// QDialog brings both accept and reject through here, so the clean-up stands in one place.
// Drop-down, tip and balloon are closed and the placement is read while the window is still shown,
// before the base class hides it.
void CDicDlg::done(int result) {
  SetKeyboardDeadKeySpan(g_nDicDeadKeyFlag);
  CloseHistoryDropDown();
  CloseTypeTip();
  CloseScrollBalloon();
  SavePlacement();
  QDialog::done(result);
}

void CDicDlg::UseSelectedTranslation() {
  std::string translation;
  // Without a translation in the selected row the caller's word stays as it was and the window
  // stays open.
  if (!browser_.ChosenTranslationOf(SelectedRow(), translation)) return;
  // Writes into the caller's own string, which must therefore live as long as the window. Outside
  // choose mode the word is still replaced, but the window is not closed.
  if (m_pWord != nullptr) *m_pWord = translation;
  if (m_bChooseMode) accept();
}

void CDicDlg::OnChooseButton() {
  if (m_bChooseMode && m_bChooseButtonShown)
    UseSelectedTranslation();
  else
    OnOK(false);
}

// Swaps the first choose button for the second in the same place. With the flag cleared,
// OnChooseButton would no longer take the translation but call OnOK.
void CDicDlg::ShowChooseButtons() {
  m_bChooseButtonShown = false;
  chooseButton_->hide();
  chooseButton2_->show();
}

// The record number is read before the switch and gone to again after it, so the engine ends on
// the same record number in the new direction. If the switch fails, false is returned and the flag
// stays unchanged. Nothing is drawn here: layout and columns are left to the caller.
bool CDicDlg::SwitchDirectionKeepRecord(bool swapped) {
  CTrnEngine& engine = browser_.Engine();
  const int record = engine.GetRecNo();
  if (!engine.SwitchDirection()) return false;
  m_bDirectionSwapped = swapped;
  engine.GoRecord(record);
  browser_.ReloadDisplayOptions();
  return true;
}
