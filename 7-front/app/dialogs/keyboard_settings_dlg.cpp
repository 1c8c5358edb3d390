/*
 * Shows the keyboard settings and draws two on-screen keyboards from them. The check boxes and
 * table lists lead to UpdatePreview, which redraws one keyboard and ends in UpdateEnabling. The
 * letter positions go to kbd_ at once and are read back from its settings for drawing, so kbd_
 * must be told before a preview is updated. The layout list passes through the settings file and
 * then into kbd_. Emulation, layout switching and the tables stay in the widgets until Chosen()
 * collects them.
 */
#include "7-front/app/dialogs/keyboard_settings_dlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "7-front/app/dialogs/keyboard_layout_dlg.h"
#include "7-front/qt_kit/qt_text.h"
#include "5-models/keyboard/key_remap_tables.h"
#include "5-models/keyboard/keyboard_preview.h"
#include "5-models/keyboard/layout_switcher.h"

namespace {

constexpr int kStrTableNames = 2015;  // 2015 by language, 2016-2024 tables 1-9
constexpr int kStrKeyboardSettingsTitle = 10130;
constexpr int kStrEmulation = 10131;
constexpr int kStrQwerty = 10132;
constexpr int kStrQwertyS = 10133;
constexpr int kStrEnUs = 10134;
constexpr int kStrSystem = 10135;
constexpr int kStrKeyboardSettingsLayouts = 10136;
constexpr int kStrPrimary = 10137;
constexpr int kStrSecondary = 10138;
constexpr int kStrPlain = 10139;
constexpr int kStrDead1 = 10140;
constexpr int kStrDead2 = 10141;
constexpr int kStrNoPreview = 10142;
constexpr int kStrNoSwitcher = 10143;

// The key row of a scan code: digits, top letters, home row, bottom row.
int KeyRow(int scanCode) { return scanCode <= 14 ? 0 : scanCode <= 28 ? 1 : scanCode <= 41 ? 2 : 3; }

}  // namespace

CSetup2Dlg::CSetup2Dlg(QWidget* parent, CKbd& kbd)
    : QDialog(parent),
      kbd_(kbd),
      emulation_(new QCheckBox(ResourceText(kStrEmulation), this)),
      qwerty_(new QCheckBox(ResourceText(kStrQwerty), this)),
      qwertyS_(new QCheckBox(ResourceText(kStrQwertyS), this)),
      enUs_(new QCheckBox(ResourceText(kStrEnUs), this)),
      system_(new QCheckBox(ResourceText(kStrSystem), this)),
      layouts_(new QPushButton(ResourceText(kStrKeyboardSettingsLayouts), this)) {
  setObjectName(QStringLiteral("keyboardSettingsDialog"));
  setWindowTitle(ResourceText(kStrKeyboardSettingsTitle));
  const KeyboardSettings& settings = kbd_.Settings();
  // The boxes are set before their handlers are connected, so showing the stored settings changes
  // nothing in kbd_.
  emulation_->setChecked(settings.type == 1);
  system_->setChecked(settings.system != 0);
  // This box follows the other two: it is checked when emulation is on and layout switching is
  // off. The handlers of both boxes set it again by the same rule.
  enUs_->setChecked(settings.type == 1 && settings.system == 0);
  qwerty_->setChecked(settings.qwerty != 0);
  qwertyS_->setChecked(settings.qwertyS != 0);
  if (CurrentLayoutSwitcher() == nullptr) system_->setToolTip(ResourceText(kStrNoSwitcher));

  auto* layout = new QVBoxLayout(this);
  auto* switches = new QGridLayout;
  switches->addWidget(emulation_, 0, 0);
  switches->addWidget(enUs_, 0, 1);
  switches->addWidget(qwerty_, 1, 0);
  switches->addWidget(qwertyS_, 1, 1);
  switches->addWidget(system_, 2, 0);
  switches->addWidget(layouts_, 2, 1, Qt::AlignLeft);
  layout->addLayout(switches);
  // Both previews must exist before the first UpdatePreview, because UpdateEnabling touches the
  // table lists of both.
  BuildPreview(0, kStrPrimary);
  BuildPreview(1, kStrSecondary);
  layout->addWidget(previews_[0].box);
  layout->addWidget(previews_[1].box);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  connect(emulation_, &QCheckBox::toggled, this, [this] {
    enUs_->setChecked(emulation_->isChecked() && !system_->isChecked());
    UpdatePreview(0);
    UpdatePreview(1);
  });
  connect(qwerty_, &QCheckBox::toggled, this, [this](bool on) {
    // UpdatePreview takes the letter positions from kbd_.Settings(), not from the box, so the
    // order matters. Both previews are redrawn because either may show a table that follows this
    // setting.
    kbd_.SetQwerty(on ? 1 : 0);
    UpdatePreview(0);
    UpdatePreview(1);
  });
  connect(qwertyS_, &QCheckBox::toggled, this, [this](bool on) {
    kbd_.SetQwertyS(on ? 1 : 0);
    UpdatePreview(0);
    UpdatePreview(1);
  });
  connect(system_, &QCheckBox::toggled, this, [this](bool on) {
    // Switching on reads the list from the settings file and hands it to kbd_; switching off
    // leaves the list there.
    if (on) TakeKeyboards(LoadKeyboardSettings(kbd_.SettingsPath()));
    enUs_->setChecked(emulation_->isChecked() && !on);
    // The caps don't depend on layout switching, so no preview is redrawn.
    UpdateEnabling();
  });
  connect(layouts_, &QPushButton::clicked, this, [this] { RunLayoutDialog(); });
  UpdatePreview(0);
  UpdatePreview(1);
}

void CSetup2Dlg::BuildPreview(int which, int title) {
  Preview& preview = previews_[which];
  preview.box = new QGroupBox(ResourceText(title), this);
  auto* layout = new QVBoxLayout(preview.box);
  auto* top = new QHBoxLayout;
  preview.table = new QComboBox(preview.box);
  // The position in the list is the table number itself, so the setting goes in and comes back out
  // through Chosen() without conversion.
  for (int k = 0; k <= 9; ++k) preview.table->addItem(ResourceText(kStrTableNames + k));
  const int chosen = which == 0 ? kbd_.Settings().primary : kbd_.Settings().secondary;
  // A stored number outside 0 to 9 shows entry 0. The index is set before its handler is
  // connected; otherwise UpdatePreview could run on a half-built preview.
  preview.table->setCurrentIndex(chosen >= 0 && chosen <= 9 ? chosen : 0);
  top->addWidget(preview.table);
  // A button group is exclusive by default, so one of the three states stays pressed.
  preview.states = new QButtonGroup(preview.box);
  const int stateTexts[3] = {kStrPlain, kStrDead1, kStrDead2};
  for (int state = 0; state < 3; ++state) {
    auto* button = new QPushButton(ResourceText(stateTexts[state]), preview.box);
    button->setCheckable(true);
    preview.states->addButton(button, state);
    top->addWidget(button);
  }
  preview.states->button(0)->setChecked(true);
  top->addStretch();
  layout->addLayout(top);
  auto* rows = new QVBoxLayout;
  rows->setSpacing(2);
  QHBoxLayout* row[4];
  for (int r = 0; r < 4; ++r) {
    row[r] = new QHBoxLayout;
    row[r]->setSpacing(2);
    // Each row starts a little to the right of the one above, as on a keyboard.
    row[r]->addSpacing(r * 12);
    rows->addLayout(row[r]);
  }
  // The caps are made once and reused for every table; UpdatePreview hides those a table doesn't
  // need.
  for (int k = 0; k < kPreviewKeys; ++k) {
    auto* key = new QPushButton(preview.box);
    key->setFlat(false);
    // The caps only display, so they are kept out of the Tab order.
    key->setFocusPolicy(Qt::NoFocus);
    key->setFixedSize(30, 30);
    preview.keys.push_back(key);
  }
  layout->addLayout(rows);
  preview.none = new QLabel(ResourceText(kStrNoPreview), preview.box);
  layout->addWidget(preview.none);
  // The caps go into their rows when the table is known (UpdatePreview).
  for (int r = 0; r < 4; ++r) row[r]->addStretch();
  preview.rows = rows;
  connect(preview.table, &QComboBox::currentIndexChanged, this, [this, which] {
    // A new table starts in the plain state. The number and the button are both set, because
    // setChecked() doesn't emit idClicked and so wouldn't reach the handler below.
    previews_[which].displayState = 0;
    previews_[which].states->button(0)->setChecked(true);
    UpdatePreview(which);
  });
  connect(preview.states, &QButtonGroup::idClicked, this, [this, which](int state) {
    previews_[which].displayState = state;
    UpdatePreview(which);
  });
}

QFont CSetup2Dlg::KeyFont(int tableCode) const {
  // "Czech" is the entry for every table whose preview font is neither Western nor Cyrillic. The
  // face itself comes from the settings file.
  const char* key = "Czech";
  if (PreviewFontFor(tableCode) == PreviewFont::kWestern) key = "Special";
  if (PreviewFontFor(tableCode) == PreviewFont::kCyrillic) key = "Russian";
  QFont font(FromCodePage(ReadKeyboardFontFace(kbd_.SettingsPath(), key)));
  font.setPixelSize(13);
  font.setBold(true);
  return font;
}

void CSetup2Dlg::UpdatePreview(int which) {
  Preview& preview = previews_[which];
  const KeyboardSettings& settings = kbd_.Settings();
  const int code =
      PreviewTableCode(preview.table->currentIndex(), which == 0 ? settings.primLang : settings.secLang);
  const bool visible = emulation_->isChecked() && HasPreview(code);
  // Tables 1 to 3 follow the qwerty setting and all others qwertyS: code 2 reads the first, code 5
  // the second.
  const bool us = (code >= 1 && code <= 3 ? settings.qwerty : settings.qwertyS) != 0;
  // With emulation off or no preview for the table the key list is empty, so the loop below hides
  // every cap.
  const std::vector<PreviewKey> keys =
      visible ? PreviewKeys(code, us, preview.displayState) : std::vector<PreviewKey>();
  const QFont font = KeyFont(code);
  // The caps are placed in their rows again: a table's rows differ in length.
  for (int r = 0; r < 4; ++r)
    for (QPushButton* cap : preview.keys) preview.rows->itemAt(r)->layout()->removeWidget(cap);
  for (size_t k = 0; k < preview.keys.size(); ++k) {
    QPushButton* cap = preview.keys[k];
    // Cap k shows key k. With 40 keys, caps 0 to 39 are placed and those from 40 on are hidden.
    if (k >= keys.size()) {
      cap->hide();
      continue;
    }
    // An ampersand would mark a shortcut.
    QString label = FromCodePage(keys[k].label, RemapTableCodePage(code)).trimmed();
    label.replace(QLatin1Char('&'), QStringLiteral("&&"));
    cap->setText(label);
    cap->setFont(font);
    // The cast holds because BuildPreview puts only QHBoxLayouts into rows. Scan code 16 goes to
    // row 1, 30 to row 2 and 44 to row 3.
    auto* row = static_cast<QHBoxLayout*>(preview.rows->itemAt(KeyRow(keys[k].scanCode))->layout());
    // The last item of a row is its stretch, and inserting before it keeps the caps packed to the
    // left in key order. An empty row holds the indent and the stretch, so the first cap goes in
    // at index 1 and the next at 2.
    row->insertWidget(row->count() - 1, cap);
    // The cap may have been hidden by an earlier table with fewer keys.
    cap->show();
  }
  preview.none->setVisible(!visible);
  for (int state = 1; state < 3; ++state)
    preview.states->button(state)->setEnabled(visible && HasDeadKeyPlanes(code));
  // The plain state needs only a preview, while the dead-key states above also need a table that
  // has those planes.
  preview.states->button(0)->setEnabled(visible);
  UpdateEnabling();
}

void CSetup2Dlg::UpdateEnabling() {
  const bool on = emulation_->isChecked();
  const bool switcher = CurrentLayoutSwitcher() != nullptr;
  previews_[0].table->setVisible(on);
  previews_[1].table->setVisible(on);
  qwerty_->setEnabled(on);
  qwertyS_->setEnabled(on);
  enUs_->setEnabled(on && !system_->isChecked());
  system_->setEnabled(switcher);
  // A stored setting can leave system_ checked on a system without a back end, so the back end is
  // tested here as well.
  layouts_->setEnabled(switcher && system_->isChecked());
}

void CSetup2Dlg::TakeKeyboards(CKeyboards list) {
  // Enable(0) answers the state before the call, so an emulation that was off is not started by a
  // new list.
  const int wasOn = kbd_.Enable(0);
  kbd_.SetKeyboards(std::move(list));
  if (wasOn) kbd_.Enable(1);
}

void CSetup2Dlg::RunLayoutDialog() {
  // The dialog edits the list as stored in the file, not one taken from kbd_.
  CKeyboardDlg dialog(this, CurrentLayoutSwitcher(), LoadKeyboardSettings(kbd_.SettingsPath()));
  run_ ? run_(dialog) : dialog.exec();
  // Cancel keeps the changes too: the list was edited in place.
  SaveKeyboardSettings(kbd_.SettingsPath(), dialog.List());
  TakeKeyboards(dialog.List());
}

KeyboardSettings CSetup2Dlg::Chosen() const {
  // Starting from the current settings carries over the fields that have no widget here, such as
  // primLang and secLang. Nothing is written to kbd_.
  KeyboardSettings chosen = kbd_.Settings();
  chosen.type = emulation_->isChecked() ? 1 : 0;
  // Without a back end the stored choice stays for a system that has one.
  if (CurrentLayoutSwitcher() != nullptr) chosen.system = system_->isChecked() ? 1 : 0;
  chosen.qwerty = qwerty_->isChecked() ? 1 : 0;
  chosen.qwertyS = qwertyS_->isChecked() ? 1 : 0;
  chosen.primary = previews_[0].table->currentIndex();
  chosen.secondary = previews_[1].table->currentIndex();
  return chosen;
}
