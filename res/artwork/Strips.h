#pragma once

#include "platform/Geometry.h"
#include "res/artwork/Picture.h"

using DrawCell = std::function<void(CPicture& cell, int index)>;

/// Cells side by side, each drawn on a picture of its own.
CPicture DrawStrip(CSize cellSize, int count, const DrawCell& draw);
/// The same cell in the pale greys of a disabled command.
DrawCell Greyed(DrawCell draw);
/// The same cell in the brighter colours it has under the mouse.
DrawCell Lit(DrawCell draw);

// The families of icons. res/IconIndices.h has their sizes and indices.
void DrawSmallIcon(CPicture& icon, int index);
void DrawPropertyIcon(CPicture& icon, int index);
void DrawFormatImage(CPicture& icon, int index);
void DrawMainToolbarImage(CPicture& icon, int index);
void DrawReadCdIcon(CPicture& icon, int index);
void DrawNewDocumentIcon(CPicture& icon, int index);
