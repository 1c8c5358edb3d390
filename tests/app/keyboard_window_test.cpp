// The keyboard in the window: keys typed into the source pane through the
// application-wide filter with the Czech table, the keyboard settings
// dialog (its on-screen keyboards, its switches taking effect at once and
// kept for the next start) and the layout dialog over a layout back end.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <string>
#include <vector>

#include "7-front/app/dialogs/keyboard_layout_dlg.h"
#include "7-front/app/dialogs/keyboard_settings_dlg.h"
#include "7-front/app/frame/document_area.h"
#include "7-front/app/frame/key_remap_filter.h"
#include "7-front/app/frame/main_frame.h"
#include "7-front/app/frame/shell_commands.h"
#include "2-foundation/ini_profile.h"
#include "2-foundation/settings_paths.h"
#include "5-models/keyboard/keyboard_emulation.h"
#include "5-models/keyboard/layout_switcher.h"
#include "tests/app/app_test_support.h"
#include "7-front/workspace/document/trn_doc.h"
#include "7-front/workspace/editors/trn_edit.h"

namespace {

// PC scan codes by US key cap; the display server adds 8.
constexpr int kScan2 = 3, kEquals = 13, kE = 18, kY = 21, kA = 30;
constexpr unsigned kX11Offset = 8;

class FakeSwitcher : public LayoutSwitcher {
 public:
  std::vector<int> InstalledLayouts() override { return installed; }
  int CurrentLayout() override { return -1; }
  bool Activate(int) override { return true; }
  std::vector<int> installed = {1033, 1029, 0x0c1b};
};

class KeyboardWindow : public EnglishWindowTest {
 protected:
  void SetUp() override {
    EnglishWindowTest::SetUp();
    ASSERT_EQ(CreateKeyboardEmulation(), 1);
    qApp->installEventFilter(&filter_);
    frame_ = std::make_unique<CMainFrame>();
    frame_->UseDocument(std::make_unique<CTrnDoc>());
    frame_->SetDialogRunner([this](QDialog& dialog) { return onDialog_ ? onDialog_(dialog) : 0; });
  }
  void TearDown() override {
    frame_.reset();
    qApp->removeEventFilter(&filter_);
    DestroyKeyboardEmulation();
    SetLayoutSwitcher(nullptr);
    EnglishWindowTest::TearDown();
  }
  // Types one key into the source pane as the display server sends it.
  void Type(int scanCode, const char* text, bool shift = false) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, shift ? Qt::ShiftModifier : Qt::NoModifier,
                    kX11Offset + static_cast<unsigned>(scanCode), 0, 0, QString::fromUtf8(text));
    QApplication::sendEvent(Source(), &press);
  }
  CSrcEdit* Source() { return frame_->Document()->Source(); }
  std::string SourceText() { return Source()->toPlainText().toStdString(); }
  // The settings dialog of the window's command, answered by `change`.
  void EditSettings(const std::function<void(CSetup2Dlg&)>& change, int answer = QDialog::Accepted) {
    onDialog_ = [&](QDialog& dialog) {
      change(dynamic_cast<CSetup2Dlg&>(dialog));
      return answer;
    };
    frame_->CommandAction(ID_KEYBOARD_SETTINGS)->trigger();
    onDialog_ = nullptr;
  }
  static QStringList Caps(const CSetup2Dlg::Preview& preview) {
    QStringList caps;
    for (const QPushButton* key : preview.keys)
      if (!key->isHidden()) caps << key->text();
    return caps;
  }

  KeyRemapFilter filter_;
  std::unique_ptr<CMainFrame> frame_;
  std::function<int(QDialog&)> onDialog_;
};

TEST_F(KeyboardWindow, TheCzechTableTypesLettersAndDeadKeysAtOnce) {
  // Emulation off: the keys give what the system's layout gave.
  Type(kScan2, "2");
  EXPECT_EQ(SourceText(), "2");
  EditSettings([](CSetup2Dlg& dialog) { dialog.EmulationCheck()->setChecked(true); });
  ASSERT_EQ(g_pKbd->PrimaryCode(), 1);
  Type(kScan2, "2");
  Type(kEquals, "=");  // acute, swallowed
  Type(kE, "e");
  Type(kEquals, "+", true);  // caron
  Type(kE, "e");
  Type(kY, "y");  // QWERTZ: the Y key gives z
  Type(kScan2, "@", true);
  Type(kA, "a", false);
  EXPECT_EQ(SourceText(), "2ěéěz2a");
}

TEST_F(KeyboardWindow, SettingsTakeEffectAtOnceAndSurviveARestart) {
  EditSettings([](CSetup2Dlg& dialog) {
    dialog.EmulationCheck()->setChecked(true);
    dialog.QwertyCheck()->setChecked(true);
    dialog.SecondaryPreview().table->setCurrentIndex(9);
  });
  Type(kY, "y");
  EXPECT_EQ(SourceText(), "y");  // US positions: Y stays Y
  EXPECT_EQ(frame_->IndicatorText(3), QStringLiteral("Emulation"));
  // Cancel keeps what was there.
  EditSettings([](CSetup2Dlg& dialog) { dialog.EmulationCheck()->setChecked(false); }, QDialog::Rejected);
  EXPECT_EQ(g_pKbd->Settings().type, 1);
  DestroyKeyboardEmulation();
  EXPECT_EQ(SharedProfile(GetUserSettingsPath()).GetProfileInt("Settings", "Type", 0), 1);
  ASSERT_EQ(CreateKeyboardEmulation(), 1);
  EXPECT_EQ(g_pKbd->Settings().type, 1);
  EXPECT_EQ(g_pKbd->Settings().qwerty, 1);
  EXPECT_EQ(g_pKbd->Settings().secondary, 9);
  EXPECT_EQ(g_pKbd->SecondaryCode(), 9);
  Type(kEquals, "=");
  Type(kY, "y");
  EXPECT_EQ(SourceText(), "yý");
}

TEST_F(KeyboardWindow, TheOnScreenKeyboardsFollowTheSwitches) {
  EditSettings([](CSetup2Dlg& dialog) {
    const CSetup2Dlg::Preview& primary = dialog.PrimaryPreview();
    // Emulation off: no keyboard is shown, only the emulation switch is open.
    EXPECT_TRUE(Caps(primary).isEmpty());
    EXPECT_TRUE(Caps(dialog.SecondaryPreview()).isEmpty());
    EXPECT_FALSE(primary.none->isHidden());
    EXPECT_FALSE(dialog.QwertyCheck()->isEnabled());
    EXPECT_FALSE(dialog.SystemCheck()->isEnabled());  // no layout back end
    dialog.EmulationCheck()->setChecked(true);
    EXPECT_TRUE(primary.none->isHidden());
    EXPECT_TRUE(Caps(primary).contains(QStringLiteral("ě2")));
    EXPECT_TRUE(Caps(primary).contains(QStringLiteral("zZ")));
    // The letter positions change the keyboard at once.
    dialog.QwertyCheck()->setChecked(true);
    EXPECT_TRUE(Caps(primary).contains(QStringLiteral("yY")));
    EXPECT_EQ(g_pKbd->Settings().qwerty, 1);
    // After the acute.
    primary.states->button(1)->click();
    EXPECT_TRUE(Caps(primary).contains(QStringLiteral("éÉ")));
    // The US table has no keyboard to show.
    primary.table->setCurrentIndex(4);
    EXPECT_TRUE(Caps(primary).isEmpty());
    EXPECT_FALSE(primary.none->isHidden());
    EXPECT_FALSE(primary.states->button(1)->isEnabled());
    // The secondary keyboard keeps its own table.
    EXPECT_TRUE(Caps(dialog.SecondaryPreview()).contains(QStringLiteral("zZ")));
  });
}

TEST_F(KeyboardWindow, LayoutsAreChosenOnlyWithABackEnd) {
  FakeSwitcher switcher;
  SetLayoutSwitcher(&switcher);
  std::vector<std::string> layoutDialogs;
  EditSettings([&](CSetup2Dlg& dialog) {
    EXPECT_TRUE(dialog.SystemCheck()->isEnabled());
    EXPECT_FALSE(dialog.LayoutsButton()->isEnabled());
    dialog.SystemCheck()->setChecked(true);
    EXPECT_TRUE(dialog.LayoutsButton()->isEnabled());
    dialog.SetRunner([&](QDialog& shown) {
      auto& layouts = dynamic_cast<CKeyboardDlg&>(shown);
      layoutDialogs.push_back(shown.objectName().toStdString());
      // Unknown identifiers are listed in hexadecimal; nothing saved yet,
      // nothing selected.
      EXPECT_EQ(layouts.Layouts()->count(), 3);
      EXPECT_EQ(layouts.Layouts()->item(2)->text(), QStringLiteral("c1b"));
      EXPECT_EQ(layouts.Languages()->currentRow(), 0);
      EXPECT_EQ(layouts.Layouts()->currentRow(), -1);
      layouts.Layouts()->setCurrentRow(1);
      EXPECT_TRUE(layouts.Description().contains(QStringLiteral("czech")));
      return static_cast<int>(QDialog::Rejected);  // kept all the same
    });
    dialog.LayoutsButton()->click();
  });
  EXPECT_EQ(layoutDialogs, (std::vector<std::string>{"keyboardLayoutDialog"}));
  EXPECT_EQ(g_pKbd->Settings().system, 1);
  EXPECT_EQ(KeyboardForLanguage(g_pKbd->Keyboards(), 0), 1029);
  EXPECT_EQ(KeyboardForLanguage(LoadKeyboardSettings(GetUserSettingsPath()), 0), 1029);
}

}  // namespace
