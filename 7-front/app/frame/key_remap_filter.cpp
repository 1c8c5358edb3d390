#include "7-front/app/frame/key_remap_filter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "7-front/qt_kit/qt_text.h"
#include "5-models/keyboard/key_remap_tables.h"
#include "5-models/keyboard/keyboard_emulation.h"
#include "5-models/keyboard/native_scan_code.h"
#include "5-models/keyboard/window_hook.h"

namespace {

// The code page of the table the keyboard component types with now.
const char* CurrentCodePage() {
  if (g_pKbd == nullptr) return "CP1250";
  return RemapTableCodePage(g_pKbd->IsPrimaryCurrent() ? g_pKbd->PrimaryCode() : g_pKbd->SecondaryCode());
}

}  // namespace

bool KeyRemapFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || delivering_ || g_pKbd == nullptr) return false;
  // A key event goes up the parents until one takes it: only its first
  // receiver counts.
  const QWidget* focus = QApplication::focusWidget();
  if (focus != nullptr && watched != focus) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  const QString text = key->text();
  // Keys without a character (arrows, function keys) and control
  // characters pass as they are.
  if (text.size() != 1 || text[0].unicode() < 0x20 || text[0].unicode() == 0x7F) return false;
  const char* codePage = CurrentCodePage();
  const std::string typed = ToCodePage(text, codePage);
  KeyStroke stroke;
  stroke.scanCode = ScanCodeFromNative(key->nativeScanCode());
  stroke.character = typed.size() == 1 ? static_cast<uint8_t>(typed[0]) : '?';
  const Qt::KeyboardModifiers modifiers = key->modifiers();
  stroke.shift = modifiers.testFlag(Qt::ShiftModifier);
  stroke.ctrl = modifiers.testFlag(Qt::ControlModifier);
  stroke.alt = modifiers.testFlag(Qt::AltModifier);
  // The numeric keypad stands for the extended keys.
  stroke.extended = modifiers.testFlag(Qt::KeypadModifier);
  KeyRemapResult result;
  if (RemapKeyStroke(stroke, result) == 0) return true;  // a dead key
  stroke.character = result.character;
  if (DispatchKeyHookMessage(stroke) > 0) return true;
  if (result.character == static_cast<uint8_t>(typed.empty() ? 0 : typed[0]) && typed.size() == 1) return false;
  const QString replaced = FromCodePage(std::string(1, static_cast<char>(result.character)), codePage);
  QKeyEvent remapped(QEvent::KeyPress, key->key(), modifiers, key->nativeScanCode(), key->nativeVirtualKey(),
                     key->nativeModifiers(), replaced, key->isAutoRepeat(), static_cast<quint16>(key->count()));
  delivering_ = true;
  QCoreApplication::sendEvent(watched, &remapped);
  delivering_ = false;
  return true;
}
