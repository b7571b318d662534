#pragma once

#include "res/artwork/Picture.h"

/// The program's sign, a disc with a printed label.
void DrawEmblem(CPicture& picture, Point center, double radius);
CPicture DrawApplicationIcon(int size);
/// Opaque all over: the key colour stands wherever the window is cut away.
CPicture DrawSplash();
