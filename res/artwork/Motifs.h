#pragma once

#include "res/artwork/Picture.h"

// What several families of icons have in common.

/// A white sheet with its upper right corner folded down.
void DrawSheet(CPicture& icon, double left, double top, double width, double height);
/// Bars that stand for lines of text, one pixel high and `pitch` apart.
void DrawTextLines(CPicture& icon, Point start, const std::vector<double>& lengths, double pitch, Color color = kSlate);
/// A disc without a label.
void DrawDisc(CPicture& icon, Point center, double radius, Color face = kMist);
/// A framed landscape.
void DrawPhoto(CPicture& icon, double left, double top, double width, double height);
/// The handle points down and to the right.
void DrawMagnifier(CPicture& icon, Point center, double radius);
void DrawPlus(CPicture& icon, Point center, double length, double thickness, Color color);
/// A pair of quavers, twelve pixels square.
void DrawNotes(CPicture& icon, Point topLeft, Color color);

// These fill the square from the origin to (16 * scale, 16 * scale) and keep their lines one pixel wide.
void DrawPrinter(CPicture& icon, double scale);
void DrawUndoArrow(CPicture& icon, double scale);
void DrawRedoArrow(CPicture& icon, double scale);
