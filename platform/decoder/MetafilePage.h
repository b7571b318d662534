#pragma once

#include "platform/decoder/Decoders.h"

#include <cairo.h>

/// The pixels onto which a metafile is drawn.
class CMetafilePage
{
public:
    /// The two numbers give only the proportions.
    CMetafilePage(double width, double height);

    /// Empty for impossible proportions.
    CSize GetSize() const { return m_picture.size; }
    cairo_t* GetContext() const { return m_pContext; }

    /// The picture, with a mask where nothing was drawn.
    DecodedPicture Finish();

private:
    DecodedPicture m_picture;
    cairo_t* m_pContext;
};

cairo_surface_t* MakeSurface(DecodedPicture& picture);
