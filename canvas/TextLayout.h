#pragma once

#include "canvas/TextGeometry.h"

class CRichChild;
class CTextMeasurer;
class CViewTransform;

/// Stands between the number and the step in the error reports of text layout and drawing.
inline constexpr std::string_view kTextStepSeparator = " - Step:";

// Layout fills an object's caches. It records nothing for undo, and the only stored values that it changes are the
// font heights of an auto-fit object.

/// Lays out a Text or Track object at its angle on its section. The zoom plays no part.
void LayoutTextObject(CRichChild& object, const CRichChild& section, const CViewTransform& transform,
                      const CTextMeasurer& measurer);

/// Lays the object out in an area, whatever its angle, in the one of the three forms below that it calls for.
void LayoutUpright(CRichChild& object, const CTextMeasurer& measurer, const CLayoutArea& area);

void LayoutText(CRichChild& object, const CTextMeasurer& measurer, const CLayoutArea& area);
/// Every track layout but the table. The track rows must have been built.
void LayoutTrackList(CRichChild& object, const CTextMeasurer& measurer, const CLayoutArea& area);
void LayoutTrackTable(CRichChild& object, const CTextMeasurer& measurer, const CLayoutArea& area);
