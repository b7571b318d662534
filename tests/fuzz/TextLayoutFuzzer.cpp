/*
 * Builds a section and a text object from the input, lays the text out with a fake measurer and
 * requires one cell and one drawing rectangle for each byte of the text. A second layout of the
 * same object must give the same cells, so nothing the first one leaves behind may shift the next.
 * The order of the Consume and Pick calls is in effect the input format: moving one changes what
 * the later ones read.
 */
#include "canvas/TextLayout.h"
#include "canvas/ViewTransform.h"
#include "tests/fuzz/Fuzzer.h"
#include "tests/support/FakeMeasurer.h"
#include "tests/support/TextObjects.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>

namespace
{
/// Mostly lengths at which a text can fit, but also any that a file can hold.
int TakeLength(FuzzedDataProvider& data)
{
    // The first range reaches below zero, so positions, sizes and margins can all be negative; the
    // second stays within 0 to 5 inches.
    return data.ConsumeBool() ? data.ConsumeIntegralInRange(-kMaxLength, kMaxLength)
                              : data.ConsumeIntegralInRange(0, 5 * kUnitsPerInch);
}

void TakePlace(FuzzedDataProvider& data, CRichChild& object)
{
    PlaceObject(object, CRect::At(CPoint{TakeLength(data), TakeLength(data)}, {TakeLength(data), TakeLength(data)}));
    object.TextMargin(TakeLength(data));
}

CRichChild TakeObject(FuzzedDataProvider& data)
{
    CRichChild object;
    TakePlace(data, object);
    object.m_strType = data.ConsumeBool() ? Kind::Text : Kind::Track;
    object.m_strPage = data.ConsumeBool() ? PageNumber::Discs : PageNumber::FirstCase;
    object.AutoFit(data.ConsumeBool());
    object.Angle(
        data.PickValueInArray<const char*>({TextAngle::Deg0, TextAngle::Deg90, TextAngle::Deg180, TextAngle::Deg270}));
    object.WrapStyle(data.PickValueInArray<const char*>({Wrap::Word, Wrap::SingleLine, Wrap::MultiLine, Wrap::Track}));
    object.Alignment(data.PickValueInArray<const char*>({Align::Left, Align::Center, Align::Right}));
    object.TrackNumbers(data.PickValueInArray<const char*>(
        {TrackColumns::NumbersAndTimes, TrackColumns::Numbers, TrackColumns::Times, TrackColumns::TextOnly}));
    object.TextLayout(data.PickValueInArray<const char*>(
        {TrackLayout::OneColumn, TrackLayout::TwoColumns, TrackLayout::Table, TrackLayout::TopAndBottom}));
    // One byte gives 0 to 255 slots, whatever the length of the text, so there can be fewer or
    // more fonts than characters. Slots whose flag is false stay as resize made them.
    object.m_arrFonts.resize(data.ConsumeIntegral<std::uint8_t>());
    for (CFontSlot& font : object.m_arrFonts)
    {
        if (data.ConsumeBool())
            font = LOGFONT{.face = {}, .height = data.ConsumeIntegral<int>()};
    }
    // This must come last, since it takes all that is left and later calls would have no input to
    // draw on.
    object.SetPlainText(data.ConsumeRemainingBytesAsString());
    return object;
}
} // namespace

std::vector<Bytes> MakeSeeds()
{
    // The settings are taken from the end.
    std::vector<Bytes> seeds;
    for (const char filler : {'\0', '\1', '\x42', '\x86'})
    {
        // With the text in front, the first settings come from the filler, and the text is eaten
        // into only when the filler runs out.
        const std::string seed = MakeTextObject(Kind::Track, MakeTrackText(12)).m_strChars + std::string(48, filler);
        seeds.emplace_back(seed.begin(), seed.end());
    }
    return seeds;
}

void FuzzOne(ByteView input)
{
    FuzzedDataProvider data(input.data(), input.size());
    CRichChild section;
    TakePlace(data, section);
    CRichChild object = TakeObject(data);
    CViewTransform transform;
    transform.SetResolution(96, 96);

    LayoutTextObject(object, section, transform, CFakeMeasurer());
    // This is a copy, because the second layout writes to the object's own list.
    const std::vector<CRect> cells = object.m_arrCellRects;
    if (cells.size() != object.m_strChars.size() || object.m_arrDrawRects.size() != cells.size())
        std::abort();

    // A label must look the same each time it is opened.
    LayoutTextObject(object, section, transform, CFakeMeasurer());
    if (object.m_arrCellRects != cells)
        std::abort();
}
