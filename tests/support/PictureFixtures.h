#pragma once

#include "platform/Bytes.h"
#include "platform/Color.h"
#include "platform/Geometry.h"
#include "platform/ImageFormat.h"

#include <array>
#include <functional>

/// The colours of the four quarters of every picture made here: top left, top right, bottom left, bottom right.
inline constexpr std::array<COLORREF, 4> kQuarterColors = {MakeColor(200, 30, 30), MakeColor(30, 160, 30),
                                                           MakeColor(30, 30, 200), MakeColor(230, 210, 40)};

/// A picture file in any of the formats. A JPEG has a faint grain, so that it is as large and as slow as a photograph.
/// A metafile decodes to the proportions of the size, not to the size itself. An icon has at most 256 pixels a side.
Bytes MakePictureFile(int format, CSize size);

/// A JPEG file of quality 85 as detailed as a photograph: a plasma fractal of clouds of colour down to single pixels,
/// the same for the same size.
Bytes MakePhotograph(CSize size);

/// A black and white PNG file of one bit a pixel, white on the left `whiteColumns` and black on the rest, which is
/// tiny however large it says it is.
Bytes MakeOneBitPng(CSize size, int whiteColumns = 0, bool interlaced = false);
/// A PNG file of red, green and blue bytes, each pixel of the colour that the function gives.
Bytes MakeColorPng(CSize size, const std::function<COLORREF(int x, int y)>& colorAt, bool interlaced);

/// The same picture as an enhanced metafile, with a small text at the top left.
Bytes MakeEmfFile(CSize size, std::string_view text = {});

/// A Windows metafile of 320 KB: 20 filled polygons of 4000 points strewn over it, each crossing itself countless
/// times, which keep the metafile decoder busy until its processor time runs out.
Bytes MakeSlowMetafile();

/// Puts a Windows metafile together, record by record.
class CWmfBuilder
{
public:
    enum EFunction
    {
        kSetBkMode = 0x0102,
        kSelectObject = 0x012D,
        kSetTextAlign = 0x012E,
        kSetTextColor = 0x0209,
        kSetWindowOrg = 0x020B,
        kSetWindowExt = 0x020C,
        kPolygon = 0x0324,
        kCreatePen = 0x02FA,
        kCreateFont = 0x02FB,
        kCreateBrush = 0x02FC,
        kEllipse = 0x0418,
        kRectangle = 0x041B,
        kTextOut = 0x0521,
        kStretchDib = 0x0F43,
    };

    /// Starts without a pen, so that shapes have no outline.
    explicit CWmfBuilder(CSize size);

    /// A record of 16-bit parameters, followed by other data.
    void Add(int function, std::initializer_list<std::int64_t> words, ByteView data = {});
    /// Adds a record that creates a pen, a brush or a font, and selects what it created.
    void Select(int function, std::initializer_list<std::int64_t> words, ByteView data = {});
    void Fill(EFunction shape, const CRect& rect, COLORREF color);
    /// Black text whose baseline starts at the point.
    void Text(CPoint at, int height, std::string_view text, std::string_view face = "Arial");
    void Bitmap(const CRect& rect, ByteView dib);

    /// The file, with the header that gives its bounds.
    Bytes Finish();

private:
    CSize m_size;
    Bytes m_records;
    int m_nObjects = 0;
    std::int64_t m_nLongestRecord = 0;
};
