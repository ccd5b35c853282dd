#pragma once
// Text that a form draws in a fixed colour (black labels, black button captions) on
// the desktop's own background reads only while that background is light. One rule
// serves every window: the fixed colour stays where it reads, and the palette's text
// colour takes its place where it would not (a dark desktop). Text drawn on a
// background of the form's own (the white fields of the results window) keeps its
// fixed colour, since it reads there.

#include <QColor>
#include <QPalette>

#include <initializer_list>

class QWidget;

namespace ui {

// The least contrast of readable text (WCAG 2, level AA for body text).
inline constexpr double kReadableContrast = 4.5;

// WCAG 2 relative luminance of a colour (0 black .. 1 white) and the contrast ratio of
// two colours (1 .. 21), whichever is the lighter.
double relativeLuminance(const QColor& c);
double contrastRatio(const QColor& a, const QColor& b);

// The colour for text meant to be `wanted` on `background`: `wanted` when it reads
// there, else `fallback` when that reads, else black or white, whichever reads better.
QColor readableOn(const QColor& background, const QColor& wanted, const QColor& fallback);

// Gives the text of `w` (and of its children that take its palette) the fixed colour
// `wanted` for each of `roles`, weighed against the background that role is drawn on
// in w's palette (WindowText on Window, Text on Base, ButtonText on Button); where
// `wanted` does not read there, the application palette's colour of that role. Done
// again whenever the application's palette changes (the desktop turning dark or light).
void setTextColour(QWidget* w, const QColor& wanted,
                   std::initializer_list<QPalette::ColorRole> roles = {QPalette::WindowText});

}  // namespace ui
