#include "canvas/OrvelleView.h"

void COrvelleView::RenderTextObject(CRichChild&, CDC*, CPoint, ERenderMode) {}
