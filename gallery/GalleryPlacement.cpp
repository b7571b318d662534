/*
 * Both functions have empty bodies, so calling them changes nothing.
 */
#include "gallery/GalleryPlacement.h"

#include "canvas/OrvelleView.h"

void AddGalleryPicture(COrvelleView&, const CRect&, const std::string&, bool) {}

void RemoveGalleryBackground(COrvelleView&, CRichChild&) {}
