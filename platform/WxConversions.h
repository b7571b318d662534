#pragma once

#include "platform/Color.h"
#include "platform/Geometry.h"
#include "platform/Strings.h"

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/strconv.h>
#include <wx/string.h>

#include <filesystem>

// wxString's own conversions from and to `char` go by the locale and give "" for what it lacks, so every text that is
// not plain ASCII crosses here.

inline wxString AnsiToWx(std::string_view ansi)
{
    return wxString::FromUTF8(AnsiToUtf8(ansi));
}

inline std::string WxToAnsi(const wxString& text)
{
    return Utf8ToAnsi(text.utf8_string());
}

/// Bytes of a file name that are not UTF-8 survive the way there and back as private-use characters.
inline wxMBConv& FileNameConverter()
{
    static wxMBConvUTF8 converter(wxMBConvUTF8::MAP_INVALID_UTF8_TO_PUA);
    return converter;
}

inline wxString PathToWx(const std::filesystem::path& path)
{
    return wxString(path.c_str(), FileNameConverter());
}

inline std::filesystem::path WxToPath(const wxString& text)
{
    return text.ToStdString(FileNameConverter());
}

inline wxColour ToWx(COLORREF color)
{
    return {RedOf(color), GreenOf(color), BlueOf(color)};
}

inline COLORREF ColorAt(const wxImage& image, CPoint pixel)
{
    return MakeColor(image.GetRed(pixel.x, pixel.y), image.GetGreen(pixel.x, pixel.y), image.GetBlue(pixel.x, pixel.y));
}

inline wxPoint ToWx(CPoint point)
{
    return {point.x, point.y};
}

inline wxRect ToWx(const CRect& rect)
{
    return {rect.left, rect.top, rect.Width(), rect.Height()};
}

inline CPoint FromWx(const wxPoint& point)
{
    return {point.x, point.y};
}

inline CSize FromWx(const wxSize& size)
{
    return {size.x, size.y};
}

inline CRect FromWx(const wxRect& rect)
{
    return CRect::At({rect.x, rect.y}, {rect.width, rect.height});
}
