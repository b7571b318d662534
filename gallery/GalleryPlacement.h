#pragma once

#include "platform/Geometry.h"

#include <string>

class COrvelleView;
class CRichChild;

// Where the gallery's cells hand their pictures to the label. Each runs inside the undo step that the cell opens.

/// Adds a picture file as an image object over the rectangle (label units), or as the background of the section
/// that the rectangle covers.
void AddGalleryPicture(COrvelleView& view, const CRect& labelRect, const std::string& path, bool background);
/// Takes the background off a section.
void RemoveGalleryBackground(COrvelleView& view, CRichChild& section);
