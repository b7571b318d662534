#include "platform/Screen.h"

#include <gtk/gtk.h>
#include <wx/display.h>
#include <wx/fontenum.h>

#include <algorithm>
#include <cmath>

int GetScreenResolution()
{
    const double resolution = gdk_screen_get_resolution(gdk_screen_get_default());
    if (resolution <= 0)
        return kStandardResolution;
    return std::clamp<long>(std::lround(resolution), kStandardResolution / 2, kStandardResolution * 4);
}

wxRect GetWorkArea()
{
    return wxDisplay().GetClientArea();
}

bool IsFontInstalled(const char* family)
{
    return wxFontEnumerator::IsValidFacename(family);
}

void PreferX11()
{
    gdk_set_allowed_backends("x11,*");
}
