/*
 * Runs the main window: three panes in a splitter, with menus, bars and a status line around one
 * translation document. Static tables become actions, one for each command number; a triggered
 * action goes to Run, which asks IsWired, tries the text commands, then the window commands, then
 * the rest, and ends in UpdateCommands. The document calls back through DocFrame and DocDialogs,
 * while the panes read it through an adapter. Construction reads the layout before the splitter is
 * built and fills the menus before the toolbar, which shares their actions. On the way out the
 * panes outlive the window's members, so the destructor cuts the links between them first.
 */
#include "7-front/app/frame/main_frame.h"
#include "7-front/app/frame/speak_command.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QRegularExpression>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTextDocument>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <map>

#include "7-front/app/dialogs/settings_dialogs.h"
#include "7-front/app/frame/document_area.h"
#include "7-front/app/frame/format_bar.h"
#include "7-front/app/frame/lock_indicators.h"
#include "7-front/app/frame/mid_view.h"
#include "7-front/app/frame/shell_commands.h"
#include "7-front/app/frame/trn_doc_adapter.h"
#include "7-front/qt_kit/bar_dlg.h"
#include "7-front/qt_kit/info_dlg.h"
#include "7-front/qt_kit/qt_text.h"
#include "5-models/dictwin_model/rec_array.h"
#include "7-front/dictwin/window/dic_dlg.h"
#include "4-translation/engine/trn_engine.h"
#include "2-foundation/ini_profile.h"
#include "2-foundation/messages.h"
#include "2-foundation/settings_paths.h"
#include "2-foundation/string_table.h"
#include "5-models/keyboard/keyboard_emulation.h"
#include "7-front/workspace/document/language_commands.h"
#include "7-front/workspace/document/trn_doc.h"
#include "7-front/workspace/editors/trn_edit.h"

namespace {

constexpr int kStrProgramTitle = 57344;
constexpr int kStrUntitled = 57345;
constexpr int kStrToolBarTitle = 34;
constexpr int kStrSourceLabel = 303;
constexpr int kStrTargetLabel = 304;
constexpr int kStrKeyboardSystem = 65;
constexpr int kStrKeyboardEmulation = 305;
constexpr int kStrKeyboardSwitching = 306;
constexpr int kStrSectionLanguages = 10;
constexpr int kStrKeyLanguage = 13;
constexpr int kStrDefaultPair = 2002;  // "English EN"
constexpr int kStrMsgNoDictionary = 15;
constexpr int kStrMsgPairHome = 64593;

// Commands.
constexpr int ID_FILE_NEW = 57600;
constexpr int ID_FILE_OPEN = 57601;
constexpr int ID_FILE_SAVE = 57603;
constexpr int ID_FILE_SAVE_AS = 57604;
constexpr int ID_FILE_MRU_FIRST = 57616;
constexpr int ID_APP_EXIT = 57665;
constexpr int ID_EDIT_CUT = 57635;
constexpr int ID_EDIT_COPY = 57634;
constexpr int ID_EDIT_PASTE = 57637;
constexpr int ID_EDIT_UNDO = 57643;
constexpr int ID_VIEW_TOOLBAR = 59392;
constexpr int ID_VIEW_STATUS_BAR = 59393;
constexpr int ID_ALWAYS_ON_TOP = 32836;
// The splitter's keyboard splits of its upper and lower bar.
constexpr int ID_SPLIT_UPPER = 32784;
constexpr int ID_SPLIT_LOWER = 32786;
// The looks 0, 2, 3 and 4; look 1 has no command.
constexpr int ID_SKIN_0 = 32947;
constexpr int ID_SKIN_2 = 32949;
constexpr int ID_SKIN_3 = 32950;
constexpr int ID_SKIN_4 = 32951;

// Returns -1 for a command that is no skin, because 0 is a valid look. BuildMenus therefore tests
// for >= 0 and not for a nonzero value.
int SkinOf(int commandId) {
  switch (commandId) {
    case ID_SKIN_0:
      return 0;
    case ID_SKIN_2:
      return 2;
    case ID_SKIN_3:
      return 3;
    case ID_SKIN_4:
      return 4;
    default:
      return -1;
  }
}

// Menu titles.
constexpr int kStrMenuFile = 64000;
constexpr int kStrMenuEdit = 64020;
constexpr int kStrMenuTranslation = 64030;
constexpr int kStrMenuView = 64040;
constexpr int kStrMenuDictionary = 64060;
constexpr int kStrMenuHelp = 64010;
constexpr int kStrMenuOptions = 64380;
constexpr int kStrMenuLanguage = 64470;
constexpr int kStrMenuSpeech = 64474;

// One menu entry: its menu (a title string; 0 none: toolbar only), the
// command, its text and its accelerator.
struct MenuEntry {
  // BuildMenus opens a new menu whenever this value differs from the entry before, so the entries
  // of one menu must stand together. A title that came back further down would make a second menu
  // with the same name.
  int menu;
  int command;  // 0: a separator
  int text;
  // Used when key is null. It gives the platform's own shortcuts for the command, which can be
  // more than one.
  QKeySequence::StandardKey standardKey;
  // A fixed accelerator in QKeySequence's text form. It wins over standardKey when both are given.
  const char* key;
};

// Marks an entry without a standard shortcut. With a null key as well, the command has no
// accelerator.
constexpr QKeySequence::StandardKey kNoKey = QKeySequence::UnknownKey;

// The order here is the order on the screen, for the menus as well as for their entries. The entry
// of ID_APP_EXIT has a second role: BuildMenus puts the recent files and their separator in front
// of it, so without that entry the recent files would have no place in the menu.
const MenuEntry kMenus[] = {
    {kStrMenuFile, ID_FILE_NEW, 64001, QKeySequence::New, nullptr},
    {kStrMenuFile, ID_FILE_OPEN, 64002, QKeySequence::Open, nullptr},
    {kStrMenuFile, ID_FILE_SAVE, 64003, QKeySequence::Save, nullptr},
    {kStrMenuFile, ID_FILE_SAVE_AS, 64005, QKeySequence::SaveAs, nullptr},
    {kStrMenuFile, 0, 0, kNoKey, nullptr},
    {kStrMenuFile, ID_FILE_PRINT, 64381, QKeySequence::Print, nullptr},
    {kStrMenuFile, ID_FILE_PRINT_PREVIEW, 64382, kNoKey, nullptr},
    {kStrMenuFile, ID_PRINT_SOURCE, 64383, kNoKey, nullptr},
    {kStrMenuFile, ID_PRINT_TARGET, 64384, kNoKey, nullptr},
    {kStrMenuFile, ID_PRINTER_SETUP, 64385, kNoKey, nullptr},
    {kStrMenuFile, 0, 0, kNoKey, nullptr},
    {kStrMenuFile, ID_APP_EXIT, 64004, kNoKey, "Alt+F4"},
    {kStrMenuEdit, ID_EDIT_UNDO, 64021, QKeySequence::Undo, nullptr},
    {kStrMenuEdit, 0, 0, kNoKey, nullptr},
    {kStrMenuEdit, ID_EDIT_CUT, 64022, QKeySequence::Cut, nullptr},
    {kStrMenuEdit, ID_EDIT_COPY, 64023, QKeySequence::Copy, nullptr},
    {kStrMenuEdit, ID_EDIT_PASTE, 64024, QKeySequence::Paste, nullptr},
    {kStrMenuEdit, ID_SELECT_ALL_ACTIVE, 64386, QKeySequence::SelectAll, nullptr},
    {kStrMenuEdit, 0, 0, kNoKey, nullptr},
    {kStrMenuEdit, ID_EDIT_FIND, 64387, QKeySequence::Find, nullptr},
    {kStrMenuEdit, ID_EDIT_REPEAT, 64388, kNoKey, "F3"},
    {kStrMenuEdit, ID_EDIT_REPLACE, 64389, kNoKey, "Ctrl+H"},
    {kStrMenuEdit, 0, 0, kNoKey, nullptr},
    {kStrMenuEdit, ID_CARET_TO_START, 64390, kNoKey, "Alt+Home"},
    {kStrMenuEdit, ID_CARET_TO_END, 64391, kNoKey, "Alt+End"},
    {kStrMenuEdit, ID_WRAP, 64392, kNoKey, nullptr},
    {kStrMenuEdit, 0, 0, kNoKey, nullptr},
    {kStrMenuEdit, ID_PARA_LEFT, 64070, kNoKey, "Ctrl+L"},
    {kStrMenuEdit, ID_PARA_CENTER, 64071, kNoKey, "Ctrl+E"},
    {kStrMenuEdit, ID_PARA_RIGHT, 64072, kNoKey, "Ctrl+R"},
    {kStrMenuEdit, ID_INSERT_BULLET, 64073, kNoKey, "Ctrl+Shift+L"},
    {kStrMenuTranslation, ID_TRANSLATE_ALL, 64035, kNoKey, "Shift+F5"},
    {kStrMenuTranslation, ID_TRANSLATE_SENTENCE, 64031, kNoKey, "F5"},
    {kStrMenuTranslation, ID_STOP, 64032, kNoKey, nullptr},
    {kStrMenuTranslation, ID_REBUILD_TRANSLATION, 64036, kNoKey, nullptr},
    {kStrMenuTranslation, 0, 0, kNoKey, nullptr},
    {kStrMenuTranslation, ID_NEW_FROM_CLIPBOARD, 64037, kNoKey, nullptr},
    {kStrMenuTranslation, ID_CUT_TRANSLATION, 64038, kNoKey, nullptr},
    {kStrMenuTranslation, 0, 0, kNoKey, nullptr},
    {kStrMenuTranslation, ID_AUTO_INSERT, 64393, kNoKey, nullptr},
    {kStrMenuTranslation, ID_NO_SYNTHESIS, 64394, kNoKey, nullptr},
    {kStrMenuTranslation, ID_RELOAD_CORRECTIONS, 64400, kNoKey, nullptr},
    {kStrMenuTranslation, ID_SAVE_CORRECTIONS, 64401, kNoKey, nullptr},
    {kStrMenuTranslation, 0, 0, kNoKey, nullptr},
    {kStrMenuTranslation, ID_TRANSLATE_FILE, 64490, kNoKey, nullptr},
    {kStrMenuTranslation, 0, 0, kNoKey, nullptr},
    {kStrMenuTranslation, ID_SYNC_PREV_PARAGRAPH, 64033, kNoKey, "Alt+Up"},
    {kStrMenuTranslation, ID_SYNC_NEXT_PARAGRAPH, 64034, kNoKey, "Alt+Down"},
    {kStrMenuDictionary, ID_DICTIONARY, 64061, kNoKey, "Ctrl+D"},
    {kStrMenuDictionary, ID_DICT_ADD_SELECTION, 64066, kNoKey, "Ctrl+Shift+D"},
    {kStrMenuDictionary, ID_DICT_GRAMMAR_SELECTION, 64067, kNoKey, "Ctrl+Shift+G"},
    {kStrMenuDictionary, 0, 0, kNoKey, nullptr},
    {kStrMenuDictionary, ID_DIC_TYPING_LOOKUP_2, 64062, kNoKey, nullptr},
    {kStrMenuDictionary, ID_DIC_TYPING_LOOKUP_1, 64063, kNoKey, nullptr},
    {kStrMenuDictionary, ID_BASICWORD, 64064, kNoKey, nullptr},
    {kStrMenuDictionary, ID_WORDNOTFOUND, 64065, kNoKey, nullptr},
    {kStrMenuLanguage, 32811, 2002, kNoKey, nullptr},
    {kStrMenuLanguage, 32812, 2003, kNoKey, nullptr},
    {kStrMenuLanguage, 32813, 2004, kNoKey, nullptr},
    {kStrMenuLanguage, 32815, 2005, kNoKey, nullptr},
    {kStrMenuLanguage, 32814, 2006, kNoKey, nullptr},
    {kStrMenuLanguage, 32816, 2007, kNoKey, nullptr},
    {kStrMenuLanguage, 32817, 2008, kNoKey, nullptr},
    {kStrMenuLanguage, 32845, 2009, kNoKey, nullptr},
    {kStrMenuLanguage, 32846, 2010, kNoKey, nullptr},
    {kStrMenuLanguage, 32847, 2011, kNoKey, nullptr},
    {kStrMenuLanguage, 32848, 2012, kNoKey, nullptr},
    {kStrMenuLanguage, 32849, 2013, kNoKey, nullptr},
    {kStrMenuLanguage, 32850, 2014, kNoKey, nullptr},
    {kStrMenuLanguage, 0, 0, kNoKey, nullptr},
    {kStrMenuLanguage, ID_DIRECTION_0, 64471, kNoKey, nullptr},
    {kStrMenuLanguage, ID_DIRECTION_1, 64472, kNoKey, nullptr},
    {kStrMenuLanguage, ID_DIRECTION_SWAP, 64473, kNoKey, nullptr},
    {kStrMenuLanguage, 0, 0, kNoKey, nullptr},
    {kStrMenuLanguage, ID_TARGET_CZECH, 64594, kNoKey, nullptr},
    {kStrMenuLanguage, ID_TARGET_SLOVAK, 64595, kNoKey, nullptr},
    {kStrMenuSpeech, ID_SPEAK, 64480, kNoKey, nullptr},
    {kStrMenuSpeech, 0, 0, kNoKey, nullptr},
    {kStrMenuSpeech, ID_SPEECH_MIXED, 64475, kNoKey, nullptr},
    {kStrMenuSpeech, ID_SPEECH_BORN, 64476, kNoKey, nullptr},
    {kStrMenuSpeech, ID_SPEECH_SYNT, 64477, kNoKey, nullptr},
    {kStrMenuSpeech, 0, 0, kNoKey, nullptr},
    {kStrMenuSpeech, 32909, 64478, kNoKey, nullptr},
    {kStrMenuSpeech, 32910, 64478, kNoKey, nullptr},
    {kStrMenuSpeech, 32911, 64478, kNoKey, nullptr},
    {kStrMenuSpeech, 32912, 64478, kNoKey, nullptr},
    {kStrMenuSpeech, 0, 0, kNoKey, nullptr},
    {kStrMenuSpeech, 4000, 64479, kNoKey, nullptr},
    {kStrMenuSpeech, 4001, 64479, kNoKey, nullptr},
    {kStrMenuSpeech, 4002, 64479, kNoKey, nullptr},
    {kStrMenuSpeech, 4003, 64479, kNoKey, nullptr},
    {kStrMenuSpeech, 4004, 64479, kNoKey, nullptr},
    {kStrMenuSpeech, 4005, 64479, kNoKey, nullptr},
    {kStrMenuSpeech, 4006, 64479, kNoKey, nullptr},
    {kStrMenuSpeech, 4007, 64479, kNoKey, nullptr},
    {kStrMenuSpeech, 4008, 64479, kNoKey, nullptr},
    {kStrMenuSpeech, 4009, 64479, kNoKey, nullptr},
    {kStrMenuSpeech, 4010, 64479, kNoKey, nullptr},
    {kStrMenuSpeech, 4011, 64479, kNoKey, nullptr},
    {kStrMenuSpeech, 4012, 64479, kNoKey, nullptr},
    {kStrMenuSpeech, 4013, 64479, kNoKey, nullptr},
    {kStrMenuView, ID_VIEW_TOOLBAR, 64041, kNoKey, nullptr},
    {kStrMenuView, ID_VIEW_FORMATBAR, 64051, kNoKey, nullptr},
    {kStrMenuView, ID_VIEW_STATUS_BAR, 64042, kNoKey, nullptr},
    {kStrMenuView, ID_ALWAYS_ON_TOP, 64043, kNoKey, nullptr},
    {kStrMenuView, 0, 0, kNoKey, nullptr},
    {kStrMenuView, ID_PANE_SOURCE, 64044, kNoKey, "F6"},
    {kStrMenuView, ID_PANE_MIDDLE, 64045, kNoKey, "F7"},
    {kStrMenuView, ID_PANE_TARGET, 64046, kNoKey, "F8"},
    {kStrMenuView, ID_SPLIT_UPPER, 64068, kNoKey, nullptr},
    {kStrMenuView, ID_SPLIT_LOWER, 64069, kNoKey, nullptr},
    {kStrMenuView, 0, 0, kNoKey, nullptr},
    {kStrMenuView, ID_SKIN_0, 64047, kNoKey, nullptr},
    {kStrMenuView, ID_SKIN_2, 64048, kNoKey, nullptr},
    {kStrMenuView, ID_SKIN_3, 64049, kNoKey, nullptr},
    {kStrMenuView, ID_SKIN_4, 64050, kNoKey, nullptr},
    {kStrMenuOptions, ID_TRANSLATION_OPTIONS, 64402, kNoKey, nullptr},
    {kStrMenuOptions, ID_FONTS, 64403, kNoKey, nullptr},
    {kStrMenuOptions, ID_COLORS, 64404, kNoKey, nullptr},
    {kStrMenuOptions, ID_COLORS_TYPES, 64405, kNoKey, nullptr},
    {kStrMenuOptions, 0, 0, kNoKey, nullptr},
    {kStrMenuOptions, ID_COLOR_61231, 64406, kNoKey, nullptr},
    {kStrMenuOptions, ID_COLOR_61232, 64411, kNoKey, nullptr},
    {kStrMenuOptions, ID_COLOR_149, 64407, kNoKey, nullptr},
    {kStrMenuOptions, ID_COLOR_147, 64408, kNoKey, nullptr},
    {kStrMenuOptions, ID_COLOR_61255, 64409, kNoKey, nullptr},
    {kStrMenuOptions, ID_COLOR_61256, 64410, kNoKey, nullptr},
    {kStrMenuOptions, 0, 0, kNoKey, nullptr},
    {kStrMenuOptions, ID_SPELL_CHECK, 64430, kNoKey, "Shift+F7"},
    {kStrMenuOptions, ID_SPELL_SOURCE, 64431, kNoKey, nullptr},
    {kStrMenuOptions, ID_SPELL_TARGET, 64432, kNoKey, nullptr},
    {kStrMenuOptions, ID_SPELL_OPTIONS, 64433, kNoKey, nullptr},
    {kStrMenuOptions, ID_AUTOCORRECT_OPTIONS, 64434, kNoKey, nullptr},
    {kStrMenuOptions, 0, 0, kNoKey, nullptr},
    {kStrMenuOptions, ID_CHECKTYPE, 64412, kNoKey, nullptr},
    {kStrMenuOptions, ID_SEARCHON, 64413, kNoKey, nullptr},
    {kStrMenuOptions, ID_SPELLDIC, 64414, kNoKey, nullptr},
    {kStrMenuOptions, ID_SCROLLING, 64415, kNoKey, nullptr},
    {kStrMenuOptions, ID_STATUS, 64416, kNoKey, nullptr},
    {kStrMenuOptions, 0, 0, kNoKey, nullptr},
    {kStrMenuOptions, ID_KEYBOARD_SETTINGS, 64491, kNoKey, nullptr},
    {kStrMenuOptions, 0, 0, kNoKey, nullptr},
    {kStrMenuOptions, ID_WATCH_CLIPBOARD, 64417, kNoKey, nullptr},
    {kStrMenuOptions, ID_WATCH_CLEAR_TARGET, 64418, kNoKey, nullptr},
    {kStrMenuOptions, ID_WATCH_TRANSLATE, 64419, kNoKey, nullptr},
    {kStrMenuOptions, ID_WATCH_COPY_BACK, 64420, kNoKey, nullptr},
    {kStrMenuHelp, ID_HELP, 64011, kNoKey, "F1"},
    {kStrMenuHelp, ID_CONTEXT_HELP, 64421, kNoKey, "Shift+F1"},
    {kStrMenuHelp, 0, 0, kNoKey, nullptr},
    {kStrMenuHelp, ID_APP_ABOUT, 64012, kNoKey, nullptr},
};

// The main toolbar (0: a separator), with the theme icons the buttons show.
struct ToolButton {
  int command;
  // A name in the desktop's icon theme; null in a separator.
  const char* icon;
  // Drawn when the theme lacks the icon. SP_CustomBase stands for no fallback, and the action then
  // keeps an empty icon.
  QStyle::StandardPixmap fallback;
};

// The commands here also stand in kMenus, so MakeAction hands back the menu's action. Button and
// menu item thus share text, enabled state and shortcut. A command added here alone would get an
// action without a text.
const ToolButton kToolBar[] = {
    {ID_FILE_NEW, "document-new", QStyle::SP_FileIcon},
    {ID_FILE_OPEN, "document-open", QStyle::SP_DialogOpenButton},
    {ID_FILE_SAVE, "document-save", QStyle::SP_DialogSaveButton},
    {0, nullptr, QStyle::SP_CustomBase},
    {ID_PRINT_SOURCE, "document-print", QStyle::SP_FileIcon},
    {ID_PRINT_TARGET, "document-print-preview", QStyle::SP_FileIcon},
    {0, nullptr, QStyle::SP_CustomBase},
    {ID_NEW_FROM_CLIPBOARD, "edit-paste", QStyle::SP_FileDialogNewFolder},
    {ID_CUT_TRANSLATION, "edit-clear", QStyle::SP_DialogResetButton},
    {0, nullptr, QStyle::SP_CustomBase},
    {ID_EDIT_CUT, "edit-cut", QStyle::SP_CustomBase},
    {ID_EDIT_COPY, "edit-copy", QStyle::SP_CustomBase},
    {ID_EDIT_PASTE, "edit-paste", QStyle::SP_CustomBase},
    {ID_EDIT_UNDO, "edit-undo", QStyle::SP_ArrowBack},
    {0, nullptr, QStyle::SP_CustomBase},
    {ID_TRANSLATE_ALL, "media-seek-forward", QStyle::SP_MediaSeekForward},
    {ID_STOP, "process-stop", QStyle::SP_BrowserStop},
    {ID_TRANSLATE_SENTENCE, "go-next", QStyle::SP_MediaPlay},
    {0, nullptr, QStyle::SP_CustomBase},
    {ID_REBUILD_TRANSLATION, "view-refresh", QStyle::SP_BrowserReload},
    {ID_AUTO_INSERT, "insert-text", QStyle::SP_DialogApplyButton},
    {0, nullptr, QStyle::SP_CustomBase},
    {ID_CARET_TO_START, "go-top", QStyle::SP_ArrowUp},
    {ID_SYNC_NEXT_PARAGRAPH, "go-down", QStyle::SP_ArrowDown},
    {ID_SYNC_PREV_PARAGRAPH, "go-up", QStyle::SP_ArrowUp},
    {0, nullptr, QStyle::SP_CustomBase},
    {ID_DICTIONARY, "accessories-dictionary", QStyle::SP_FileDialogContentsView},
    {ID_DICT_ADD_SELECTION, "list-add", QStyle::SP_FileDialogNewFolder},
};

// The radio items' groups: the languages, the directions, the speakers,
// the speeds and the one speech mode the menu shows as a radio item.
int RadioGroupOf(int commandId) {
  // The numbers are just keys for the groups BuildMenus creates, and 0 means the command is no
  // radio item. ID_TARGET_CZECH and ID_TARGET_SLOVAK form a group of their own, number 6. Commands
  // that exclude each other must return the same number.
  if (LanguageStringOfCommand(commandId) != 0) return 1;
  if (commandId == ID_DIRECTION_0 || commandId == ID_DIRECTION_1) return 2;
  if (commandId >= ID_SPEAKER_1 && commandId <= ID_SPEAKER_4) return 3;
  if (TtsValueOfCommand(commandId) != 0) return 4;
  if (commandId == ID_SPEECH_BORN) return 5;
  if (commandId == ID_TARGET_CZECH || commandId == ID_TARGET_SLOVAK) return 6;
  return 0;
}

// These options carry a check mark whose value the document holds: BuildMenus makes them checkable
// with this test and UpdateCommands asks the document for the mark with the same one.
bool IsDictionaryOption(int commandId) {
  return commandId == ID_DIC_TYPING_LOOKUP_1 || commandId == ID_DIC_TYPING_LOOKUP_2 || commandId == ID_BASICWORD ||
         commandId == ID_WORDNOTFOUND;
}

// The first wait is longer than the later ones, so that a short press on the button does not start
// the repeat.
constexpr int kFirstRepeatMs = 400;
constexpr int kRepeatMs = 100;
// Ticks that move by one before the speed doubles. They come at 400, 500 and so on up to 1800 ms
// after the press; from 1900 ms on a tick moves by two.
constexpr int kSingleSteps = 15;
// The least window size. PlaceOnScreen uses the same two values as the lower bound for a stored
// size, so a damaged or tiny entry in the profile still gives a usable window.
constexpr int kMinWidth = 230;
constexpr int kMinHeight = 150;

// A status pane that asks for its width but gives way, down to a few
// characters, in a narrow window, so that the panes never overlap.
class StatusPane : public QLabel {
 public:
  StatusPane(int width, QWidget* parent) : QLabel(parent), width_(width) {}
  // The wanted width is fixed and does not follow the text, so the panes keep their places while
  // line numbers grow and shrink.
  QSize sizeHint() const override { return {width_, QLabel::sizeHint().height()}; }
  QSize minimumSizeHint() const override {
    // A plain QLabel asks for room for its whole text, which would stop the window from getting
    // narrower. Four average characters are enough here, and a pane that wants less than that is
    // not made wider.
    return {std::min(width_, fontMetrics().averageCharWidth() * 4), QLabel::minimumSizeHint().height()};
  }
  // The text as the pane shows it: when the window leaves too little room,
  // its start and an ellipsis rather than a letter cut in half.
  QString ShownText() const {
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
  }

 protected:
  // Draws the shortened text in place of the label's own. text() stays whole, so IndicatorText can
  // return the full content while IndicatorShownText returns what fits.
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), QStyle::visualAlignment(layoutDirection(), alignment()),
                          palette(), isEnabled(), ShownText(), foregroundRole());
  }

 private:
  int width_;
};

const char kLayoutSection[] = "Screen Layout";

// A language item shows the language's name without its code ("English
// EN"); speakers and speeds their number.
QString MenuItemText(int commandId, int text) {
  QString item = ResourceText(text);
  // The section before the first space is kept, so a name of two words would lose its second one.
  if (LanguageStringOfCommand(commandId) != 0) return item.section(QLatin1Char(' '), 0, 0);
  if (commandId >= ID_SPEAKER_1 && commandId <= ID_SPEAKER_4)
    return item.replace(QStringLiteral("%d"), QString::number(commandId - ID_SPEAKER_1 + 1));
  // A value of 0 means that the command is no speed, and the text then stays as the resource gives
  // it.
  if (const int speed = TtsValueOfCommand(commandId))
    return item.replace(QStringLiteral("%d"), QString::number(speed));
  return item;
}

// Only a stored 1 counts as on. A missing key, 0 or a number such as 2 gives 0.
int ReadFlag(const char* key) { return Profile().GetProfileInt(kLayoutSection, key, 0) == 1 ? 1 : 0; }

// The clock behind press and hold. It fires once per Start, so the tick has to start it again to
// go on. SetRepeatClock can put another RepeatClock in its place.
class TimerClock : public RepeatClock {
 public:
  // The timer is a member and at the same time a child of owner, so this object must go before
  // owner deletes its children. As a member of the window it does: members are destroyed before
  // the QObject base.
  TimerClock(QObject* owner, std::function<void()> tick) : timer_(owner) {
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, owner, std::move(tick));
  }
  void Start(int milliseconds) override { timer_.start(milliseconds); }
  void Stop() override { timer_.stop(); }
  bool IsRunning() const override { return timer_.isActive(); }

 private:
  QTimer timer_;
};

}  // namespace

// What the translation document asks of the window.
class CMainFrame::DocFrame : public CTrnDocFrame, public FileProgress {
 public:
  // How far a file's reading or writing has come, in the status line.
  void SetMessageText(const std::string& text) override {
    frame_->statusBar()->showMessage(FromCodePage(text));
    // File work holds the event loop, so an ordinary update would not be painted until it is over.
    // repaint() draws the text at once.
    frame_->statusBar()->repaint();
  }
  explicit DocFrame(CMainFrame* frame) : frame_(frame) {}

  // Runs the command before returning, unlike PostCommand, which leaves it to the event loop. Code
  // that must first finish its own work needs the other one.
  void SendCommand(int commandId) override { frame_->Run(commandId); }
  void PostCommand(int commandId) override {
    // The window can be gone by the time the queued call runs, so the call holds a guarded pointer
    // and does nothing then.
    QPointer<CMainFrame> frame(frame_);
    QTimer::singleShot(0, frame_, [frame, commandId] {
      if (frame) frame->Run(commandId);
    });
  }
  void UpdateCommandStates() override { frame_->UpdateCommands(); }
  void UpdateLineIndicator(int sourcePane) override { frame_->UpdateLineIndicator(sourcePane != 0); }
  void ClearParallelLists() override {
    // The lists are global and not part of the document, so clearing them here affects whatever
    // else reads g_CrossLists.
    for (CRecArray& list : g_CrossLists) list.RemoveAll();
  }
  void UpdateAllViews() override {
    // The adapter passes the change on to the sentence view. The command states follow afterwards,
    // because a changed document can enable or disable commands.
    if (frame_->docAdapter_) frame_->docAdapter_->ModelChanged();
    frame_->UpdateCommands();
  }
  void LayoutSentenceView() override {
    if (frame_->docAdapter_) frame_->docAdapter_->ModelChanged();
    frame_->UpdateCommands();
  }
  void ScrollSentenceViewToOrigin() override { frame_->MidView()->ScrollToOrigin(); }
  bool IsSentenceViewActive() override { return QApplication::focusWidget() == frame_->MidView(); }
  void CloseFrame() override {
    // The document may be inside its own command still: the window goes
    // once the current event is done.
    QTimer::singleShot(0, frame_, [frame = frame_] { frame->close(); });
  }
  void AddToRecentFileList(const std::string& path) override { frame_->AddRecentFile(path); }
  void TitleChanged() override {
    if (frame_->trnDoc_) frame_->UpdateFrameTitle(FromCodePage(frame_->trnDoc_->GetTitle()));
  }
  ProgressSink* BeginProgress(int messageId) override {
    // The progress window belongs to this object. The pointer returned below is valid until
    // EndProgress, or until another BeginProgress replaces the window, and the caller must not
    // delete it.
    progress_ = std::make_unique<CBarDlg>(frame_);
    progress_->SetTexts(LoadResourceString(messageId).c_str(), nullptr);
    return progress_.get();
  }
  void EndProgress() override { progress_.reset(); }

 private:
  CMainFrame* frame_;
  std::unique_ptr<CBarDlg> progress_;
};

// The document's dialogs that the window's libraries provide: the
// dictionary window.
class CMainFrame::DocDialogs : public CTrnDocDialogs {
 public:
  explicit DocDialogs(CMainFrame* frame) : frame_(frame) {}

  // Direction 0 switches the keyboard to 1 and any other direction switches it to 0. What
  // SwitchKeyboardLanguage returns is kept and given back to it at the end. The result is true
  // when the dialog was accepted; word is handed to the dialog by address, so it can bring a text
  // back.
  bool OpenDictionary(std::string& word, int record, int startMode, bool chooseMode) override {
    CTrnDoc* document = frame_->trnDoc_.get();
    if (document == nullptr) return false;
    // The keyboard types the headword side's language while it is open.
    const int keyboard = SwitchKeyboardLanguage(document->Engine().GetDirection() == 0 ? 1 : 0);
    bool chosen = false;
    {
      // The inner block ends the dialog's life before the keyboard is set back, so nothing the
      // dialog does while closing can disturb the restored state.
      CDicDlg dialog(document, &word, record, startMode, frame_);
      dialog.SetChooseMode(chooseMode);
      chosen = dialog.exec() == QDialog::Accepted;
    }
    // The dead key span goes back to the document's own value first, then the keyboard returns to
    // the language it had before the dialog.
    SetKeyboardDeadKeySpan(g_nDocDeadKeyFlag);
    SwitchKeyboardLanguage(keyboard);
    // The title is built again from the document, whose name or direction may differ after the
    // dialog.
    frame_->UpdateFrameTitle(FromCodePage(document->GetTitle()));
    return chosen;
  }

 private:
  CMainFrame* frame_;
};

CMainFrame::CMainFrame(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("mainFrame"));
  // Must come first: the splitter below takes its two heights from layout_, and the placing, the
  // on-top flag and the clipboard options rely on it too.
  ReadLayout();
  splitter_ = new CMainSplitter(layout_.upperHeight, layout_.middleHeight, this);
  setCentralWidget(splitter_);
  // Clicks in the panes are held back while the whole text translates.
  for (QAbstractScrollArea* pane : std::initializer_list<QAbstractScrollArea*>{
           splitter_->Source(), splitter_->Middle(), splitter_->Target()}) {
    // A scroll area gets its mouse events through its viewport, while the keyboard focus is on the
    // area itself. The filter sits on both, so a click is caught whichever of them receives it.
    pane->installEventFilter(this);
    pane->viewport()->installEventFilter(this);
  }
  setWindowTitle(FrameTitle(QString()));
  const QString icon = QString::fromLocal8Bit((GetProgramDataFolder() + "zylan32.png").c_str());
  setWindowIcon(QIcon(icon));
  setMinimumSize(kMinWidth, kMinHeight);
  setAcceptDrops(true);
  // The clock must exist before the toolbar's buttons can be pressed, since ButtonDown uses it
  // without asking.
  clock_ = std::make_unique<TimerClock>(this, [this] { RepeatTick(); });
  // Read ahead of BuildMenus, which fills the recent file entries from this list.
  recent_.ReadList(Profile());
  // Comes before the toolbar: here the actions get their texts and shortcuts, and BuildToolBar
  // then finds them by command number and adds icons.
  BuildMenus();
  BuildToolBar();
  BuildFormatBar();
  BuildStatusBar();
  RestoreBarLayout();
  PlaceOnScreen();
  // The window is not on the screen yet, so the flag can be set without showing it again, as the
  // menu command has to.
  if (onTop_) setWindowFlag(Qt::WindowStaysOnTopHint, true);
  MidView()->InitialUpdate();
  for (CTrnEdit* editor :
       {static_cast<CTrnEdit*>(splitter_->Source()), static_cast<CTrnEdit*>(splitter_->Target())})
    connect(editor, &QTextEdit::cursorPositionChanged, this,
            [this, editor] { UpdateLineIndicator(editor == splitter_->Source()); });
  UpdateLineIndicator(true);
  UpdateLineIndicator(false);
  ConnectShell();
  // Runs once the bars and panes exist, because the check marks are read from them.
  UpdateCommands();
  // Typing starts in the source pane.
  splitter_->Source()->setFocus(Qt::OtherFocusReason);
}

// Takes the window apart in a fixed order: first the signals, then the bars' and panes' links,
// last the word to the document. The child widgets are deleted by the base class after the
// members, so whatever they still signalled would reach members that are gone.
CMainFrame::~CMainFrame() {
  // The panes go after this object; their focus changes must not reach it.
  disconnect(focusWatch_);
  disconnect(clipboardWatch_);
  disconnect(targetWatch_);
  disconnect(sourceWatch_);
  disconnect(selectionWatch_);
  disconnect(formatWatch_);
  disconnect(activationWatch_);
  // A static call: the maker is shared by the editor class and not tied to this window, so it has
  // to be taken back by hand.
  CEditorView::SetContextMenuMaker(nullptr);
  if (formatBar_ != nullptr) {
    formatBar_->SetEditorSource(nullptr);
    disconnect(formatBar_, &QToolBar::visibilityChanged, nullptr, nullptr);
  }
  // Hiding the bar during destruction would otherwise still report a change of visibility to this
  // window.
  if (toolBar_ != nullptr) disconnect(toolBar_, &QToolBar::visibilityChanged, nullptr, nullptr);
  // The middle pane lives longer than the adapter it draws from, so it must let go of it before
  // the members are destroyed.
  if (MidView() != nullptr) MidView()->SetDocument(nullptr);
  // The document hears of the end while the panes and the helper objects it was given still exist.
  if (trnDoc_) trnDoc_->PreCloseFrame();
}

// Null until the constructor has made the splitter, which is why some callers test the result.
CMidView* CMainFrame::MidView() const { return splitter_ != nullptr ? splitter_->Middle() : nullptr; }

void CMainFrame::SetDocument(SentenceDocument* document) {
  // A plain pointer, not owned. The caller keeps the document alive until another one, or null, is
  // set. It has to be stored before the calls below, which read the direction and the pane
  // languages from it.
  document_ = document;
  MidView()->SetDocument(document);
  UpdateFrameTitle(QString());
  UpdateLineIndicator(true);
  UpdateLineIndicator(false);
  UpdateCommands();
}

// Returns true when a document is in use afterwards. On false the window stays open without one,
// and IsWired keeps the commands that need it disabled. The messages are queued with a zero timer,
// because a message box opened here would run its own event loop in the middle of the start.
bool CMainFrame::OpenDocument() {
  // Without the chosen pair's data there is nothing to open.
  const std::string languages = LoadResourceString(kStrSectionLanguages);
  std::string pair = Profile().GetProfileString(languages, LoadResourceString(kStrKeyLanguage));
  // A first start has no stored pair, so the default from the string table is used.
  if (pair.empty()) pair = LoadResourceString(kStrDefaultPair);
  std::string path;
  // The test runs before a document is built: a pair name, a positive answer and a path are
  // needed.
  if (pair.empty() || FindLanguageData(pair, path) == 0 || path.empty()) {
    // Nothing to translate with: the user is told once the window is up
    // and running.
    QTimer::singleShot(0, this, [] { ShowResourceMessage(kStrMsgNoDictionary); });
    return false;
  }
  auto document = std::make_unique<CTrnDoc>();
  // Finding the data does not mean that it could be opened. This second test catches a pair that
  // is present but did not open.
  if (!document->Engine().IsPairOpen()) {
    // The engine held back why; its messages must not go with it.
    if (document->Engine().PendingMessages().empty())
      QTimer::singleShot(0, this, [] { ShowResourceMessage(kStrMsgNoDictionary); });
    // The document is local here and ends with the return, so what it holds back has to be shown
    // now.
    document->DeliverPendingMessages();
    return false;
  }
  // Ownership moves to the window. The local pointer is null from here on, so later code must go
  // through trnDoc_.
  UseDocument(std::move(document));
  // The Slovak interface over Czech data: said once, the title shows Czech.
  if (CTrnDoc::InterfaceHomeIsMissing()) QTimer::singleShot(0, this, [] { ShowResourceMessage(kStrMsgPairHome); });
  return true;
}

void CMainFrame::UseDocument(std::unique_ptr<CTrnDoc> document) {
  // The middle pane must drop the old adapter before anything is replaced, because that adapter
  // points to the old document.
  if (MidView() != nullptr) MidView()->SetDocument(nullptr);
  document_ = nullptr;
  // The old document, if there is one, is destroyed here. That comes before docFrame_ and
  // docDialogs_ are replaced, so the objects it points to still exist while it goes.
  trnDoc_ = std::move(document);
  docFrame_ = std::make_unique<DocFrame>(this);
  docDialogs_ = std::make_unique<DocDialogs>(this);
  docAdapter_ = std::make_unique<TrnDocSentenceDocument>(trnDoc_.get());
  // The helpers are handed over ahead of InitPanes, so that a callback made while the panes are
  // being set up finds them. They are passed as plain pointers, and the window keeps them alive.
  trnDoc_->SetFrame(docFrame_.get());
  trnDoc_->SetSettingsDialogs(settingsDialogs_.get());
  trnDoc_->Engine().SetInfoWindow(infoHost_.get());
  trnDoc_->SetDialogs(docDialogs_.get());
  // The same DocFrame object serves twice: as the document's frame and as the receiver of its file
  // progress texts.
  trnDoc_->SetFileProgress(docFrame_.get());
  trnDoc_->InitPanes(splitter_->Source(), splitter_->Target());
  // The file commands act on the pane with the focus; until a pane takes
  // it, that is the source pane, where typing starts.
  trnDoc_->ActivatePane(QApplication::focusWidget() == splitter_->Target()
                            ? static_cast<CTrnEdit*>(splitter_->Target())
                            : static_cast<CTrnEdit*>(splitter_->Source()));
  // Comes last, because it refreshes the title, the indicators and the commands, and these ask the
  // finished document.
  SetDocument(docAdapter_.get());
}

void CMainFrame::DeliverPendingMessages() {
  if (trnDoc_) trnDoc_->DeliverPendingMessages();
}

// ---- Geometry ----

void CMainFrame::ClampLayout(ScreenLayout& l, int screenWidth, int screenHeight, int frameWidth,
                             int frameHeight) {
  // Corrects the stored values in place; values below zero are left for PlaceOnScreen. With a
  // screen 1920 wide and a frame of 4, a width of 1928 stays, since a window may reach past both
  // edges by its frame, while 1929 becomes 1920.
  if (l.x >= screenWidth) l.x = 0;
  if (l.y >= screenHeight) l.y = 0;
  if (l.width > screenWidth + 2 * frameWidth) l.width = screenWidth;
  if (l.height > screenHeight + 2 * frameHeight) l.height = screenHeight;
  // The upper height is put right first, because the middle one is measured against it. With a
  // height of 300, an upper of 300 and a middle of 250, the upper becomes 100; then 100 + 250 is
  // too much and the middle becomes 200.
  if (l.upperHeight >= l.height) l.upperHeight = l.height / 3;
  if (l.upperHeight + l.middleHeight >= l.height) l.middleHeight = l.height - l.upperHeight;
}

// Fills layout_, onTop_ and the clipboard options from the profile. The keys are the ones
// WriteLayout writes, so a name has to be changed in both places or the stored value is lost.
void CMainFrame::ReadLayout() {
  onTop_ = ReadFlag("OnTop") != 0;
  CClipboardWatch::Options watch;
  watch.watching = ReadFlag("Clipboard");
  watch.clearTarget = ReadFlag("Clear Translate");
  watch.copyBack = ReadFlag("Copy Trans");
  watch.translate = ReadFlag("Auto Run");
  // The watch is made anew from the stored flags, so this belongs at the start, before the
  // clipboard signal is connected.
  clipboard_ = CClipboardWatch(watch);
  IniProfile& ini = Profile();
  layout_.x = ini.GetProfileInt(kLayoutSection, "MainX", 0);
  layout_.y = ini.GetProfileInt(kLayoutSection, "MainY", 0);
  layout_.width = ini.GetProfileInt(kLayoutSection, "MainW", 640);
  layout_.height = ini.GetProfileInt(kLayoutSection, "MainH", 480);
  layout_.upperHeight = ini.GetProfileInt(kLayoutSection, "UpperH", 130);
  layout_.middleHeight = ini.GetProfileInt(kLayoutSection, "MiddleH", 130);
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QSize size = screen != nullptr ? screen->size() : QSize(640, 480);
  // The full screen size is used here, panels included. PlaceOnScreen narrows the result to the
  // free area later.
  ClampLayout(layout_, size.width(), size.height(), 4, 4);
}

void CMainFrame::PlaceOnScreen() {
  // The window opens inside the available part of the screen.
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Leaves out the panels and docks of the desktop. The fallback is for a session without a
  // screen.
  QRect area = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 640, 480);
  // std::clamp needs a lower bound no greater than the upper one. The inner max ensures that: in
  // an area 200 wide both bounds are 230, and the window gets 230.
  const int width = std::clamp(layout_.width, kMinWidth, std::max(kMinWidth, area.width()));
  const int height = std::clamp(layout_.height, kMinHeight, std::max(kMinHeight, area.height()));
  // QRect::right() is the last column inside, hence the + 1. For an area from 0 with 1920 columns
  // and a window of 640, x may go up to 1280. If the window is wider than the area, the max pins
  // it to the left edge.
  const int x = std::clamp(layout_.x, area.left(), std::max(area.left(), area.right() + 1 - width));
  const int y = std::clamp(layout_.y, area.top(), std::max(area.top(), area.bottom() + 1 - height));
  // Sets the area inside the window frame, the same one WriteLayout reads with geometry(). Mixing
  // it with the outer frame would move the window a little at each start.
  setGeometry(x, y, width, height);
}

void CMainFrame::WriteLayout() {
  IniProfile& ini = Profile();
  ini.WriteProfileInt(kLayoutSection, "Maximized", isMaximized() ? 1 : 0);
  // A maximized or minimized window has no size worth keeping, so the position and size from the
  // last normal state remain in the profile.
  if (!isMaximized() && !isMinimized()) {
    const QRect frame = geometry();
    layout_.x = frame.x();
    layout_.y = frame.y();
    layout_.width = frame.width();
    layout_.height = frame.height();
    ini.WriteProfileInt(kLayoutSection, "MainX", layout_.x);
    ini.WriteProfileInt(kLayoutSection, "MainY", layout_.y);
    ini.WriteProfileInt(kLayoutSection, "MainW", layout_.width);
    ini.WriteProfileInt(kLayoutSection, "MainH", layout_.height);
  }
  // Read from the splitter whatever the window's state, because the user may have moved the
  // dividers.
  layout_.upperHeight = splitter_->UpperHeight();
  layout_.middleHeight = splitter_->MiddleHeight();
  ini.WriteProfileInt(kLayoutSection, "UpperH", layout_.upperHeight);
  ini.WriteProfileInt(kLayoutSection, "MiddleH", layout_.middleHeight);
  ini.WriteProfileInt(kLayoutSection, "OnTop", onTop_ ? 1 : 0);
  const CClipboardWatch::Options& watch = clipboard_.Stored();
  ini.WriteProfileInt(kLayoutSection, "Clipboard", watch.watching);
  ini.WriteProfileInt(kLayoutSection, "Clear Translate", watch.clearTarget);
  ini.WriteProfileInt(kLayoutSection, "Copy Trans", watch.copyBack);
  ini.WriteProfileInt(kLayoutSection, "Auto Run", watch.translate);
}

// Returning true swallows the event. This concerns mouse buttons alone; keys, wheel and painting
// pass, so the panes still redraw during a long translation.
bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
      // A click would move the caret or change the sentence under work
      // while the translation loop reads them.
      if (trnDoc_ && trnDoc_->IsTranslatingAll()) return true;
      break;
    default:
      break;
  }
  // Also reached by button events when no whole-text translation is running.
  return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::closeEvent(QCloseEvent* event) {
  // During a whole-text translation the document refuses and closes the
  // window itself once the loop has ended.
  if (trnDoc_) {
    // Closing asks about the changes of both panes, source first.
    trnDoc_->SetSaveBothPanes(true);
    if (!trnDoc_->CanCloseFrame()) {
      // The window stays open, so the flag must not remain set for a later save of a single pane.
      trnDoc_->SetSaveBothPanes(false);
      event->ignore();
      return;
    }
  }
  // Written after the document has agreed, so a refused close leaves the profile untouched. The
  // bars are still in place here, which the saving of their layout needs.
  WriteLayout();
  SaveBarLayout();
  QMainWindow::closeEvent(event);
}

// ---- Title ----

QString CMainFrame::FrameTitle(const QString& documentName) {
  // Gives "name - program", with the text for an untitled document when the name is empty.
  // BuildTitle later finds the program's part by this separator.
  const QString name = documentName.isEmpty() ? ResourceText(kStrUntitled) : documentName;
  return name + QStringLiteral(" - ") + ResourceText(kStrProgramTitle);
}

QString CMainFrame::BuildTitle(const QString& oldTitle, const QString& documentName,
                               const QString& direction) {
  // Takes the program's name out of the old title and puts a new title around it. From "a.txt -
  // Prog (Eng->Cze)" with the name "b.txt", the part after the last "- " is "Prog (Eng->Cze)", the
  // direction is cut off, and "b.txt - Prog" plus the new direction results.
  QString program = oldTitle;
  // The last separator counts, so a file name may hold dashes of its own. The "->" of a direction
  // does not match, as no space follows its dash.
  const qsizetype dash = oldTitle.lastIndexOf(QStringLiteral("- "));
  // An old title without a separator is taken as the program's name in full.
  if (dash >= 0 && dash + 1 < oldTitle.size()) program = oldTitle.mid(dash + 1);
  program = program.trimmed();
  // Only the direction this window appended, "(Eng->Cze)", goes; a
  // name's own parentheses stay.
  static const QRegularExpression appended(QStringLiteral("\\s*\\([^()]*->[^()]*\\)$"));
  program.remove(appended);
  program = program.trimmed();
  // An empty name leaves the program's name alone, without a separator.
  QString title = documentName.isEmpty() ? program : documentName.trimmed() + QStringLiteral(" - ") + program;
  // Appended as it comes: a space in front of the direction has to be part of that text.
  return title + direction;
}

void CMainFrame::UpdateFrameTitle(const QString& documentName) {
  // There is no direction to show without a document, so the title is put together from the
  // resources and not from the old one.
  if (document_ == nullptr) {
    setWindowTitle(FrameTitle(documentName));
    return;
  }
  const QString name = documentName.isEmpty() ? ResourceText(kStrUntitled) : documentName;
  // The present title is the input for the next one, so BuildTitle has to remove what it added
  // last time. Otherwise the directions would pile up.
  const QString title = BuildTitle(windowTitle(), name, document_->DirectionText());
  if (title != windowTitle()) setWindowTitle(title);
}

// ---- Status bar ----

QString CMainFrame::LineIndicatorText(const QString& label, const QString& language, long line, long count) {
  if (language.isEmpty()) return QStringLiteral(" %1 %2/%3 ").arg(label).arg(line + 1).arg(count);
  // The two strings go in with one arg call, so a percent sign and digit inside the label would
  // not be taken for a place to fill. The numbers follow in the remaining places.
  return QStringLiteral(" %1 %2, %3/%4 ").arg(label, language).arg(line + 1).arg(count);
}

// With type 1 the pane shows a text in both cases and switching picks which. With other types
// there is a text while switching and nothing otherwise. Without an emulation the pane is empty
// whatever the other two say.
QString CMainFrame::KeyboardIndicatorText(bool hasEmulation, int type, bool switching) {
  if (!hasEmulation) return QString();
  if (type == 1) return ResourceText(switching ? kStrKeyboardSystem : kStrKeyboardEmulation);
  return switching ? ResourceText(kStrKeyboardSwitching) : QString();
}

void CMainFrame::BuildStatusBar() {
  // Wanted widths of the source line, the target line and the keyboard pane, in this order. The
  // panes may become narrower, see StatusPane.
  const int widths[3] = {190, 190, 95};
  for (int i = 0; i < 3; ++i) {
    indicators_[i] = new StatusPane(widths[i], this);
    indicators_[i]->setObjectName(QStringLiteral("indicator%1").arg(i + 1));
    statusBar()->addPermanentWidget(indicators_[i]);
  }
  // No keyboard emulation yet: its pane stays empty.
  indicators_[2]->setText(KeyboardIndicatorText(false, 0, false));
  // The lock panes form one widget of their own. IndicatorText gives them the numbers 4 to 6,
  // after the three panes made above.
  locks_ = new CLockIndicators(this);
  statusBar()->addPermanentWidget(locks_);
}

void CMainFrame::SetLockKeyState(std::unique_ptr<LockKeyState> state) { locks_->SetState(std::move(state)); }

void CMainFrame::UpdateLineIndicator(bool source) {
  QLabel* pane = indicators_[source ? 0 : 1];
  // Nothing to write to until BuildStatusBar has made the panes.
  if (pane == nullptr) return;
  CTrnEdit* editor =
      source ? static_cast<CTrnEdit*>(splitter_->Source()) : static_cast<CTrnEdit*>(splitter_->Target());
  const QString language = document_ != nullptr ? document_->PaneLanguageName(source) : QString();
  const QTextCursor cursor = editor->textCursor();
  // A block is a paragraph, so a long paragraph wrapped over several rows counts once. An empty
  // editor still has one block and shows 1/1.
  const long count = editor->document()->blockCount();
  const long line = cursor.blockNumber();
  pane->setText(
      LineIndicatorText(ResourceText(source ? kStrSourceLabel : kStrTargetLabel), language, line, count));
}

QString CMainFrame::IndicatorShownText(int pane) const {
  // Panes are numbered from 1 but stored from 0. The lock panes and numbers out of range go to
  // IndicatorText, which returns their plain text or an empty one.
  if (pane < 1 || pane > 3 || indicators_[pane - 1] == nullptr) return IndicatorText(pane);
  // The cast holds because BuildStatusBar puts nothing but StatusPane objects into indicators_.
  return static_cast<const StatusPane*>(indicators_[pane - 1])->ShownText();
}

QString CMainFrame::IndicatorText(int pane) const {
  if (pane >= 4 && pane <= 6) return locks_ != nullptr ? locks_->Text(pane - 4) : QString();
  return pane >= 1 && pane <= 3 && indicators_[pane - 1] != nullptr ? indicators_[pane - 1]->text()
                                                                    : QString();
}

// ---- Press and hold ----

void CMainFrame::SetRepeatClock(std::unique_ptr<RepeatClock> clock) { clock_ = std::move(clock); }

// Starts a hold on one of the two paragraph buttons. The first scroll step is left to the clock. A
// hold that was still running is ended first, and for another command nothing further happens.
void CMainFrame::ButtonDown(int commandId) {
  clock_->Stop();
  repeatCount_ = 0;
  if (commandId != ID_SYNC_PREV_PARAGRAPH && commandId != ID_SYNC_NEXT_PARAGRAPH) return;
  // The document has to know the button before the first tick, since StepSyncScroll gets a
  // distance and no direction.
  if (document_ != nullptr) document_->SetPressedSyncButton(commandId);
  buttonHeld_ = true;
  if (!clock_->IsRunning()) clock_->Start(kFirstRepeatMs);
}

// One step of a held button. The count grows up to 15 and then stands still, so the step stays at
// 2 until the release resets it.
void CMainFrame::RepeatTick() {
  clock_->Stop();
  // A tick that arrives after the release must not scroll any more.
  if (!buttonHeld_) return;
  int step = 2;
  if (repeatCount_ < kSingleSteps) {
    step = 1;
    ++repeatCount_;
  }
  if (document_ != nullptr) document_->StepSyncScroll(step);
  // The clock fires once per start, so without this line the hold would end after one step.
  clock_->Start(kRepeatMs);
}

void CMainFrame::ButtonUp() {
  clock_->Stop();
  // Kept before it is cleared, because the last line needs to know whether a hold had begun.
  const bool held = buttonHeld_;
  repeatCount_ = 0;
  buttonHeld_ = false;
  // A step of 0 closes the scroll. It is sent for a hold that ButtonDown began, not for a release
  // without one.
  if (held && document_ != nullptr) document_->StepSyncScroll(0);
}

// ---- Commands ----

QAction* CMainFrame::MakeAction(int commandId) {
  // Asking twice for a command gives the same action. Menus and toolbar rely on this, and it keeps
  // the search by number in CommandAction unambiguous.
  if (QAction* existing = CommandAction(commandId)) return existing;
  QAction* action = new QAction(this);
  action->setData(commandId);
  // Menu clicks, toolbar clicks and shortcuts meet here, so Run is their common way in.
  connect(action, &QAction::triggered, this, [this, commandId] { Run(commandId); });
  commands_.push_back(action);
  // available_ runs parallel to commands_: UpdateCommands reads both with one index, so an entry
  // must be added to both or to neither.
  available_.push_back(true);
  return action;
}

void CMainFrame::BuildMenus() {
  // Needed while the menus are built. The groups themselves belong to the window and live on.
  std::map<int, QActionGroup*> radioGroups;
  QMenu* menu = nullptr;
  // No menu has this title, so the first entry opens a menu and menu is never used while null.
  int menuTitle = -1;
  for (const MenuEntry& entry : kMenus) {
    if (entry.menu != menuTitle) {
      menuTitle = entry.menu;
      menu = menuBar()->addMenu(ResourceText(menuTitle));
    }
    if (entry.command == 0) {
      menu->addSeparator();
      continue;
    }
    if (entry.command == ID_APP_EXIT) {
      // The recently used files stand above the exit command.
      for (int i = 0; i < RecentFileList::kSize; ++i) {
        QAction* recent = MakeAction(ID_FILE_MRU_FIRST + i);
        menu->addAction(recent);
        // Position i in this list stands for recent file i, and the command number carries the
        // same offset from ID_FILE_MRU_FIRST.
        recentActions_.push_back(recent);
      }
      recentSeparator_ = menu->addSeparator();
      // Called when the actions and the separator exist, so that unused entries are hidden from
      // the start.
      UpdateRecentFileMenu();
    }
    QAction* action = MakeAction(entry.command);
    action->setText(MenuItemText(entry.command, entry.text));
    if (entry.key != nullptr)
      action->setShortcut(QKeySequence(QString::fromLatin1(entry.key)));
    else if (entry.standardKey != kNoKey)
      action->setShortcuts(entry.standardKey);
    // Exchanging the directions is a deed and not a state, so ID_DIRECTION_SWAP stays without a
    // mark although it belongs to the same family as the others.
    const bool checkable =
        entry.command == ID_VIEW_TOOLBAR || entry.command == ID_VIEW_FORMATBAR ||
        entry.command == ID_VIEW_STATUS_BAR || entry.command == ID_ALWAYS_ON_TOP ||
        entry.command == ID_PANE_SOURCE || entry.command == ID_PANE_MIDDLE ||
        entry.command == ID_PANE_TARGET || SkinOf(entry.command) >= 0 || IsDictionaryOption(entry.command) ||
        (IsLanguageDirectionOrSpeechCommand(entry.command) && entry.command != ID_DIRECTION_SWAP);
    action->setCheckable(checkable);
    // Choices of one value show as radio items; the document sets the mark.
    if (const int group = RadioGroupOf(entry.command)) {
      QActionGroup*& actions = radioGroups[group];
      if (actions == nullptr) {
        actions = new QActionGroup(this);
        // Lets a group have no mark at all, which a document without a matching choice needs. A
        // click on the marked item then takes the mark off, and UpdateCommands at the end of Run
        // puts it back from the document.
        actions->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
      }
      actions->addAction(action);
    }
    menu->addAction(action);
  }
  // The connection is kept so that the destructor can cut it. now is null when the focus leaves
  // the application; then just the command states are renewed.
  focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (trnDoc_ && now != nullptr && now == MidView()) trnDoc_->ActivateMiddlePane();
    // The window shows the file of the active pane.
    if (trnDoc_ && now != nullptr &&
        (now == splitter_->Source() || now == splitter_->Target() || now == MidView()))
      UpdateFrameTitle(FromCodePage(trnDoc_->GetTitle()));
    // The marks of the pane commands come from the focus, so they are renewed even when the focus
    // goes to a widget that is no pane.
    UpdateCommands();
  });
  // The document's commands follow the clipboard and the target text.
  clipboardWatch_ = connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] {
    // The states come first; ClipboardChanged then does the window's own work with the new
    // content.
    UpdateCommands();
    ClipboardChanged();
  });
  targetWatch_ = connect(splitter_->Target()->document(), &QTextDocument::contentsChanged, this,
                         [this] { UpdateCommands(); });
  // Select all and the spelling check follow whether the source holds text;
  // each keystroke asks no more than that.
  sourceWatch_ = connect(splitter_->Source()->document(), &QTextDocument::contentsChanged, this, [this] {
    // Compared with the last known answer, so the pass over the commands happens when the text
    // becomes empty or stops being empty, and not at each letter.
    const bool empty = splitter_->Source()->document()->isEmpty();
    if (empty == sourceEmpty_) return;
    sourceEmpty_ = empty;
    UpdateCommands();
  });
  // The dictionary commands on the selection follow whether there is one.
  selectionWatch_ = connect(splitter_->Source(), &QTextEdit::selectionChanged, this, [this] {
    const bool selected = splitter_->Source()->textCursor().hasSelection();
    // Extending a selection signals again and again; just its start and its end matter here.
    if (selected == sourceSelected_) return;
    sourceSelected_ = selected;
    UpdateCommands();
  });
}

void CMainFrame::BuildToolBar() {
  toolBar_ = addToolBar(ResourceText(kStrToolBarTitle));
  toolBar_->setObjectName(QStringLiteral("mainToolBar"));
  toolBar_->setIconSize(QSize(16, 16));
  for (const ToolButton& button : kToolBar) {
    if (button.command == 0) {
      toolBar_->addSeparator();
      continue;
    }
    QAction* action = MakeAction(button.command);
    QIcon icon = QIcon::fromTheme(QString::fromLatin1(button.icon));
    // fromTheme gives a null icon when the theme has none of that name, as happens on systems
    // without icon themes.
    if (icon.isNull() && button.fallback != QStyle::SP_CustomBase)
      icon = style()->standardIcon(button.fallback);
    action->setIcon(icon);
    toolBar_->addAction(action);
    if (button.command == ID_SYNC_NEXT_PARAGRAPH || button.command == ID_SYNC_PREV_PARAGRAPH) {
      // QAction reports a finished click but neither press nor release, so the repeat has to
      // listen to the button the toolbar made for the action. The action stays connected to Run
      // besides.
      if (auto* tool = qobject_cast<QToolButton*>(toolBar_->widgetForAction(action))) {
        const int id = button.command;
        connect(tool, &QToolButton::pressed, this, [this, id] { ButtonDown(id); });
        connect(tool, &QToolButton::released, this, [this] { ButtonUp(); });
      }
    }
  }
}

// Tells whether a command can be carried out now. UpdateCommands greys out items with it and Run
// refuses with it, so the two agree. The handlers build on that: several use trnDoc_, document_ or
// skinSet_ without a test because their case here has made sure of it. A new handler that does the
// same needs a case here.
bool CMainFrame::IsWired(int commandId) const {
  switch (commandId) {
    case ID_FILE_OPEN:
      return trnDoc_ ? trnDoc_->IsFileCommandEnabled() : static_cast<bool>(fileOpener_);
    case ID_FILE_SAVE:
    case ID_FILE_SAVE_AS:
      return trnDoc_ && trnDoc_->IsFileCommandEnabled();
    case ID_STOP:
      // Stopping makes sense while the whole text is being translated and is disabled at other
      // times.
      return document_ != nullptr && document_->TranslatingAll();
    case ID_SPEAK:
      return trnDoc_ && CanSpeakSelection(*trnDoc_);
    case ID_TRANSLATE_ALL:
    case ID_REBUILD_TRANSLATION:
    case ID_NEW_FROM_CLIPBOARD:
    case ID_CUT_TRANSLATION:
      return trnDoc_ && trnDoc_->IsCommandEnabled(commandId);
    case ID_TRANSLATE_SENTENCE:
      // The translation document decides if there is one. A document set through SetDocument alone
      // just needs an engine.
      if (trnDoc_) return trnDoc_->IsCommandEnabled(commandId);
      return document_ != nullptr && document_->Engine() != nullptr;
    case ID_SYNC_PREV_PARAGRAPH:
    case ID_SYNC_NEXT_PARAGRAPH:
      return document_ != nullptr && document_->Engine() != nullptr;
    case ID_DICTIONARY:
    case ID_DICT_ADD_SELECTION:
    case ID_DICT_GRAMMAR_SELECTION:
    case ID_DIC_TYPING_LOOKUP_1:
    case ID_DIC_TYPING_LOOKUP_2:
    case ID_BASICWORD:
    case ID_WORDNOTFOUND:
      return trnDoc_ && trnDoc_->IsCommandEnabled(commandId);
    case ID_SKIN_0:
    case ID_SKIN_2:
    case ID_SKIN_3:
    case ID_SKIN_4:
      return static_cast<bool>(skinSet_);
    case ID_EDIT_UNDO:
    case ID_EDIT_CUT:
    case ID_EDIT_COPY:
    case ID_EDIT_PASTE:
    case ID_PARA_LEFT:
    case ID_PARA_RIGHT:
    case ID_PARA_CENTER:
    case ID_INSERT_BULLET:
      // They act on the source or the target pane.
      return !trnDoc_ || trnDoc_->IsEditCommandEnabled();
    default:
      if (IsLanguageDirectionOrSpeechCommand(commandId))
        return trnDoc_ && trnDoc_->IsCommandEnabled(commandId);
      // Other commands, such as New, Exit and the view commands, need nothing and are enabled;
      // shell commands answer for themselves.
      return !IsShellCommand(commandId) || IsShellCommandWired(commandId);
  }
}

// Derives the enabled state and the marks of the actions anew from the window and the document, so
// no caller has to track what changed. setChecked does not emit triggered, so setting a mark here
// cannot start a command.
void CMainFrame::UpdateCommands() {
  QWidget* focus = QApplication::focusWidget();
  for (size_t i = 0; i < commands_.size(); ++i) {
    QAction* action = commands_[i];
    const int id = action->data().toInt();
    // Three conditions must hold together: the window's commands are switched on, the entry is
    // available, and IsWired agrees.
    action->setEnabled(commandsOn_ && available_[i] && IsWired(id));
    switch (id) {
      case ID_FILE_OPEN:
      case ID_FILE_SAVE:
      case ID_FILE_SAVE_AS:
        // The file commands name the pane they act on.
        if (trnDoc_ && (trnDoc_->GetActivePane() == 1 || trnDoc_->GetActivePane() == 2))
          action->setText(FromCodePage(trnDoc_->FileMenuText(id)));
        break;
      case ID_VIEW_TOOLBAR:
        // isHidden() is asked because isVisible() is false for a child as long as the window
        // itself is not shown, and the constructor already calls this method.
        action->setChecked(toolBar_ != nullptr && !toolBar_->isHidden());
        break;
      case ID_VIEW_FORMATBAR:
        action->setChecked(formatBar_ != nullptr && !formatBar_->isHidden());
        break;
      case ID_VIEW_STATUS_BAR:
        action->setChecked(!statusBar()->isHidden());
        break;
      case ID_ALWAYS_ON_TOP:
        action->setChecked(onTop_);
        break;
      case ID_PANE_SOURCE:
        action->setChecked(focus == splitter_->Source());
        break;
      case ID_PANE_MIDDLE:
        action->setChecked(focus == MidView());
        break;
      case ID_PANE_TARGET:
        action->setChecked(focus == splitter_->Target());
        break;
      case ID_SKIN_0:
      case ID_SKIN_2:
      case ID_SKIN_3:
      case ID_SKIN_4:
        // Without a function that tells the current skin no item gets a mark.
        action->setChecked(skinCurrent_ && skinCurrent_() == SkinOf(id));
        break;
      default:
        if (IsShellCommand(id))
          UpdateShellCommand(action, id);
        else if (IsDictionaryOption(id) || IsLanguageDirectionOrSpeechCommand(id))
          action->setChecked(trnDoc_ && trnDoc_->IsCommandChecked(id));
        break;
    }
  }
  // The keyboard pane is renewed along with the commands, so a change of language by command shows
  // at once.
  UpdateKeyboardIndicator();
}

// The single entrance for commands from menus, buttons, shortcuts and the document. The two
// handlers return false for a command they do not know, and the rest is sorted by number range and
// family after that.
void CMainFrame::Run(int commandId) {
  // Needed here too, because the document can send commands directly without passing a greyed-out
  // item.
  if (!IsWired(commandId)) return;
  if (!RunTextCommand(commandId) && !RunWindowCommand(commandId)) {
    if (commandId >= ID_FILE_MRU_FIRST && commandId < ID_FILE_MRU_FIRST + RecentFileList::kSize)
      OpenRecentFile(commandId - ID_FILE_MRU_FIRST);
    else if (IsShellCommand(commandId))
      RunShellCommand(commandId);
    else if (IsLanguageDirectionOrSpeechCommand(commandId) && trnDoc_)
      trnDoc_->OnCommand(commandId);  // the Language and Speech menus
  }
  // Comes after the work, as a command can change what is possible. It also corrects the mark that
  // a click has just toggled on a checkable item.
  UpdateCommands();
}

// The File, Edit, Translation and Dictionary commands and the paragraph
// steps of the panes; false for any other.
bool CMainFrame::RunTextCommand(int commandId) {
  auto editor = [this]() -> CTrnEdit* {
    // Looked up when the command runs. A focus outside the panes, in a toolbar for example, leads
    // to the source editor as well.
    QWidget* focus = QApplication::focusWidget();
    if (focus == splitter_->Target()) return splitter_->Target();
    // Commands given in the middle pane go to the source editor.
    return splitter_->Source();
  };
  switch (commandId) {
    case ID_FILE_NEW:
      if (trnDoc_) {
        // A false answer from SaveModified, such as a cancelled question, leaves the present text
        // alone.
        if (trnDoc_->SaveModified()) trnDoc_->OnNewDocument();
      } else {
        splitter_->Source()->clear();
        splitter_->Target()->clear();
      }
      break;
    case ID_FILE_OPEN:
      if (trnDoc_) trnDoc_->OnFileOpen();
      break;
    case ID_FILE_SAVE:
      // trnDoc_ is used without a test: Run has asked IsWired, which requires it for this command.
      trnDoc_->OnFileSave();
      break;
    case ID_FILE_SAVE_AS:
      trnDoc_->OnFileSaveAs();
      break;
    case ID_APP_EXIT:
      // Goes through closeEvent, so unsaved changes are asked about as with the window's own close
      // button.
      close();
      break;
    case ID_EDIT_UNDO:
      editor()->undo();
      break;
    case ID_EDIT_CUT:
      editor()->cut();
      break;
    case ID_EDIT_COPY:
      editor()->copy();
      break;
    case ID_EDIT_PASTE:
      editor()->paste();
      break;
    case ID_TRANSLATE_SENTENCE:
      TranslateSentence();
      break;
    case ID_STOP:
      if (trnDoc_) trnDoc_->StopTranslation();
      break;
    case ID_SPEAK:
      // The panes are put in order only after something was spoken; otherwise focus and pinning
      // stay untouched.
      if (SpeakSelection(*trnDoc_)) RestorePanesAfterSpeaking();
      break;
    case ID_TRANSLATE_ALL:
    case ID_REBUILD_TRANSLATION:
    case ID_NEW_FROM_CLIPBOARD:
    case ID_CUT_TRANSLATION:
      // These commands can change both texts, so both line indicators are written again
      // afterwards.
      trnDoc_->OnCommand(commandId);
      UpdateLineIndicator(true);
      UpdateLineIndicator(false);
      break;
    case ID_DICTIONARY:
    case ID_DICT_ADD_SELECTION:
    case ID_DICT_GRAMMAR_SELECTION:
    case ID_DIC_TYPING_LOOKUP_1:
    case ID_DIC_TYPING_LOOKUP_2:
    case ID_BASICWORD:
    case ID_WORDNOTFOUND:
      trnDoc_->OnCommand(commandId);
      break;
    case ID_SYNC_PREV_PARAGRAPH:
    case ID_SYNC_NEXT_PARAGRAPH:
      // A click steps once; holding the toolbar button repeats.
      if (!buttonHeld_) {
        document_->SetPressedSyncButton(commandId);
        // One step followed by a step of 0 makes a complete scroll, the same ending ButtonUp gives
        // to a hold.
        document_->StepSyncScroll(1);
        document_->StepSyncScroll(0);
      }
      break;
    default:
      return false;
  }
  return true;
}

// The View commands: bars, panes, paragraph formats, dividers and skins;
// false for any other.
bool CMainFrame::RunWindowCommand(int commandId) {
  switch (commandId) {
    case ID_VIEW_TOOLBAR:
      // isHidden() is true when the bar was hidden, so this turns its state round.
      toolBar_->setVisible(toolBar_->isHidden());
      break;
    case ID_VIEW_FORMATBAR:
      formatBar_->setVisible(formatBar_->isHidden());
      break;
    case ID_VIEW_STATUS_BAR:
      statusBar()->setVisible(statusBar()->isHidden());
      break;
    case ID_ALWAYS_ON_TOP: {
      onTop_ = !onTop_;
      // Changing a window flag hides the window, so its visibility is noted first and restored
      // after. A window that was not shown stays that way.
      const bool shown = isVisible();
      setWindowFlag(Qt::WindowStaysOnTopHint, onTop_);
      if (shown) show();
      break;
    }
    case ID_PANE_SOURCE:
      ActivatePane(0);
      break;
    case ID_PANE_MIDDLE:
      ActivatePane(1);
      break;
    case ID_PANE_TARGET:
      ActivatePane(2);
      break;
    case ID_PARA_LEFT:
    case ID_PARA_RIGHT:
    case ID_PARA_CENTER:
    case ID_INSERT_BULLET:
      if (formatBar_ != nullptr) formatBar_->ApplyParagraph(commandId);
      break;
    case ID_SPLIT_UPPER:
      // 1 is the divider under the upper pane and 2 the one above the lower pane; the user then
      // moves it with the keyboard.
      splitter_->StartKeyboardSplit(1);
      break;
    case ID_SPLIT_LOWER:
      splitter_->StartKeyboardSplit(2);
      break;
    case ID_SKIN_0:
    case ID_SKIN_2:
    case ID_SKIN_3:
    case ID_SKIN_4:
      // Calling an empty function object would throw; IsWired lets the command through when
      // skinSet_ is filled.
      skinSet_(SkinOf(commandId));
      break;
    default:
      return false;
  }
  return true;
}

void CMainFrame::TranslateSentence() {
  if (document_ == nullptr) return;
  document_->TranslateSentence();
  // The step can move the position in the source and add text to the target, so both indicators
  // are renewed.
  UpdateLineIndicator(true);
  UpdateLineIndicator(false);
}

// Speaking leaves the pane that had the focus active, both editors
// unpinned.
void CMainFrame::RestorePanesAfterSpeaking() {
  QWidget* focus = QApplication::focusWidget();
  // Anything other than the target or the middle pane counts as the source. The row is worked out
  // before the calls below, so that they cannot influence it.
  const int row = focus == splitter_->Target() ? 2 : focus == MidView() ? 1 : 0;
  // ActivatePane unpins just the editor it goes to, so both are done here.
  splitter_->Target()->SetPinned(0);
  splitter_->Source()->SetPinned(0);
  ActivatePane(row);
}

// Rows run from top to bottom: 0 source, 1 middle, 2 target. An editor is unpinned before it gets
// the focus; the middle pane has no such state. For a row without a pane just the commands are
// renewed.
void CMainFrame::ActivatePane(int row) {
  if (row == 0) splitter_->Source()->SetPinned(0);
  if (row == 2) splitter_->Target()->SetPinned(0);
  if (QWidget* pane = splitter_->Pane(row)) pane->setFocus(Qt::OtherFocusReason);
  UpdateCommands();
}

// A linear search by the number stored in the action. Null means that no action was made for it
// yet, which MakeAction takes as the sign to create one.
QAction* CMainFrame::CommandAction(int commandId) const {
  for (QAction* action : commands_)
    if (action->data().toInt() == commandId) return action;
  return nullptr;
}

bool CMainFrame::ShowsFile(const QString& path) const {
  // A function set from outside answers alone; the panes are not looked at then.
  if (openFileQuery_) return openFileQuery_(path);
  if (!trnDoc_ || path.isEmpty()) return false;
  const QByteArray name = QFile::encodeName(path);
  const std::string wanted(name.constData(), static_cast<size_t>(name.size()));
  // Compares the bytes of the encoded names. The same file given by another spelling, a relative
  // path or a link does not match.
  return trnDoc_->GetPanePath(1) == wanted || trnDoc_->GetPanePath(2) == wanted;
}

void CMainFrame::BringToFront() {
  // show() leaves a minimized window minimized, so it has to be brought back to normal first.
  if (isMinimized()) showNormal();
  show();
  raise();
  activateWindow();
}

void CMainFrame::EnableCommands(bool enable) {
  // A switch above the individual states: with false everything is greyed out, with true each
  // action returns to what IsWired says about it.
  commandsOn_ = enable;
  UpdateCommands();
}

// ---- Dropped files ----

QString CMainFrame::FirstDroppedFile(const QList<QUrl>& urls) {
  // Takes the first address that is a file on this machine and skips others, such as web
  // addresses. Further files in the same drop are ignored, and an empty result means there was
  // none.
  for (const QUrl& url : urls)
    if (url.isLocalFile()) return url.toLocalFile();
  return QString();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
  // A drag that is not accepted here brings no drop, so the pointer already shows whether the
  // window can take it.
  if ((fileOpener_ || trnDoc_) && event->mimeData()->hasUrls() &&
      !FirstDroppedFile(event->mimeData()->urls()).isEmpty())
    event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event) {
  const QString file = FirstDroppedFile(event->mimeData()->urls());
  if (file.isEmpty() || (!fileOpener_ && !trnDoc_)) return;
  event->acceptProposedAction();
  // A set opener takes precedence over the document's own way of opening.
  if (fileOpener_)
    fileOpener_(file);
  else
    OpenFile(file);
}

// ---- Files ----

bool CMainFrame::OpenFile(const QString& path) {
  if (!trnDoc_ || path.isEmpty()) return false;
  // A drop on the middle pane, or before any pane had the focus, opens
  // into the source pane.
  if (trnDoc_->GetActivePane() != 1 && trnDoc_->GetActivePane() != 2) {
    splitter_->Source()->setFocus(Qt::OtherFocusReason);
    // Called besides setFocus, because the focus change takes effect just when the window is
    // active, while a file may be dropped from another program's window. Pane 1 or 2 must be
    // active before the file is opened.
    trnDoc_->ActivatePane(splitter_->Source());
  }
  // The document takes file names as bytes in the system's encoding. The length is passed along
  // and not searched for.
  const QByteArray name = QFile::encodeName(path);
  const bool opened = trnDoc_->OpenDocumentFile(std::string(name.constData(), static_cast<size_t>(name.size())));
  // Renewed whatever the outcome; the caller learns from the result whether the file was opened.
  UpdateLineIndicator(true);
  UpdateLineIndicator(false);
  UpdateCommands();
  return opened;
}

void CMainFrame::AddRecentFile(const std::string& path) {
  recent_.Add(path);
  // Stored at once and not at the end of the program, so the list survives an unexpected end.
  recent_.WriteList(Profile());
  UpdateRecentFileMenu();
}

void CMainFrame::OpenRecentFile(int index) {
  // The command numbers cover kSize entries, but the list can be shorter.
  if (index < 0 || index >= static_cast<int>(recent_.Files().size())) return;
  // A copy and not a reference: opening a file can lead to AddRecentFile, which changes the list
  // while the path is still needed.
  const std::string path = recent_.Files()[static_cast<size_t>(index)];
  if (!trnDoc_) return;
  if (!OpenFile(QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size()))))) {
    // A file that is gone leaves the list; one that merely failed stays.
    if (!QFileInfo::exists(QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size()))))) {
      // The shortened list is written and shown at once, so the remaining files move up to the
      // free entry.
      recent_.Remove(index);
      recent_.WriteList(Profile());
      UpdateRecentFileMenu();
    }
  }
}

// The number of actions is fixed; just their text and visibility follow the list. With 4 actions
// and 2 files, the first two are shown and the others hidden.
void CMainFrame::UpdateRecentFileMenu() {
  for (int i = 0; i < static_cast<int>(recentActions_.size()); ++i) {
    QAction* action = recentActions_[static_cast<size_t>(i)];
    const bool shown = i < static_cast<int>(recent_.Files().size());
    action->setVisible(shown);
    // A hidden entry keeps its number as its text.
    if (!shown) action->setText(QStringLiteral("&%1").arg(i + 1));
    if (shown) {
      const std::string& path = recent_.Files()[static_cast<size_t>(i)];
      // Menu text and tool tip read the stored bytes as UTF-8. The tool tip has the full path, as
      // the menu text may be shorter.
      action->setText(QString::fromUtf8(recent_.MenuText(i).c_str()));
      action->setToolTip(QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())));
    }
  }
  // An empty list would otherwise leave two separators in a row above the exit command.
  if (recentSeparator_) recentSeparator_->setVisible(!recent_.Files().empty());
}
