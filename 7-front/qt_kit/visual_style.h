// The program's five looks as Qt styles and palettes, and the dialog
// background every dialog paints and colours its labels with, so that a
// dialog and its labels show one colour in every look.
#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

class QPainter;
class QWidget;

struct VisualLook {
  QString styleName;  // a Qt style
  QPalette palette;   // the look's colours; dialogs use its window colour
};

// Look 0 is the plain look, 1 the default look with its own shading, 2 the
// XP-like, 3 the Office-2003-like and 4 the Office-2007-like look; any other
// number answers the plain look.
VisualLook LookFor(int style);

// Makes the look the application's style and palette.
void ApplyVisualLook(int style);

// The dialog background of the current look.
QColor GetDialogBackColor();

// Fills the widget's whole client area with the dialog background.
void EraseDialogBackground(QWidget& window, QPainter& painter);
