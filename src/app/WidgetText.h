#pragma once
// Text sizes of controls in the form's own units. The form is laid out in pixels, and
// a control's text size is given in the same units (a 24-pixel label with text size
// 14), so one unit is one pixel at the standard 96 dpi: 0.75 typographic points. The
// exact (possibly fractional) size is kept on the control, for the resizer and tests.

class QWidget;

namespace ui {

void setTextSize(QWidget* w, double size);
// The size last set by setTextSize, else the font's size in form units.
double textSize(const QWidget* w);

}  // namespace ui
