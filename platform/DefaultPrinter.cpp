/*
 * Asks CUPS for the printable areas of the default printer on a background thread and hands them
 * to a callback from GLib's main loop. The query holds the callback, while the thread and its
 * Answer have only weak pointers to it. A late answer is therefore dropped once the query has let
 * go of the callback, as a second Start also does.
 */
#include "platform/DefaultPrinter.h"

#include "platform/Paper.h"

#include <cups/cups.h>
#include <glib.h>

#include <thread>

namespace
{
/// Taken for a printer that does not tell its margins.
constexpr int kUsualMargin = 250;
// Two opposite margins come to at most 8 inches, less than the width of A4 or Letter, so the area
// cannot turn inside out.
constexpr int kLargestMargin = 4000;

struct Answer
{
    std::weak_ptr<CDefaultPrinterQuery::Callback> callback;
    std::optional<CPrintableAreas> areas;
};

int ToMargin(int hundredthsOfMillimetre)
{
    // Converts to thousandths of an inch, rounding down: 1000, which is 10 mm, becomes 393.
    return static_cast<int>(std::clamp(hundredthsOfMillimetre / 2.54, 0.0, double{kLargestMargin}));
}

CRect MeasurePaper(cups_dest_t* printer, cups_dinfo_t* info, const char* media, CSize paper)
{
    cups_size_t size;
    if (!info || !cupsGetDestMediaByName(CUPS_HTTP_DEFAULT, printer, info, media, CUPS_MEDIA_FLAGS_DEFAULT, &size))
        return CRect::At({}, paper).Inflated(-kUsualMargin);
    return {ToMargin(size.left), ToMargin(size.top), paper.cx - ToMargin(size.right), paper.cy - ToMargin(size.bottom)};
}

std::optional<CPrintableAreas> MeasureDefaultPrinter()
{
    // Otherwise CUPS would ask for a password on the terminal.
    cupsSetPasswordCB2([](const char*, http_t*, const char*, const char*, void*) -> const char* { return nullptr; },
                       nullptr);

    // Without a name, CUPS looks for the default printer.
    cups_dest_t* printer = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
    if (!printer)
        return std::nullopt;
    cups_dinfo_t* info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, printer);
    const CPrintableAreas areas{MeasurePaper(printer, info, CUPS_MEDIA_A4, kA4Paper),
                                MeasurePaper(printer, info, CUPS_MEDIA_LETTER, kLetterPaper)};
    cupsFreeDestInfo(info);
    cupsFreeDests(1, printer);
    return areas;
}

gboolean Deliver(gpointer data)
{
    const std::unique_ptr<Answer> answer(static_cast<Answer*>(data));
    if (const auto callback = answer->callback.lock())
        (*callback)(answer->areas);
    // Makes GLib drop the idle source, so the Answer freed here is not delivered again.
    return G_SOURCE_REMOVE;
}
} // namespace

void CDefaultPrinterQuery::Start(Callback callback)
{
    m_pCallback = std::make_shared<Callback>(std::move(callback));
    // GLib's queue, unlike the application object's, is still there should the answer come while the program ends.
    std::thread([waiting = std::weak_ptr(m_pCallback)] {
        // The slow measuring happens on this thread, before the result is queued.
        g_idle_add(Deliver, new Answer{waiting, MeasureDefaultPrinter()});
    }).detach();
}
