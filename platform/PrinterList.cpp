#include "platform/PrinterList.h"

#include "platform/Paper.h"

#include <cups/cups.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
constexpr int kEnumerateMilliseconds = 1500;
constexpr char kPrintToFile[] = "Print to File";
/// The print system measures paper in hundredths of a millimetre.
constexpr double kHundredthsMmPerUnit = 2.54;

struct CFoundQueues
{
    std::vector<CPrinterDestination> queues;
    std::string defaultQueue;
};

int OnDestination(void* data, unsigned flags, cups_dest_t* dest)
{
    auto& found = *static_cast<CFoundQueues*>(data);
    if ((flags & CUPS_DEST_FLAGS_REMOVED) || !dest || !dest->name || dest->instance)
        return 1;
    CPrinterDestination queue{dest->name, false};
    if (std::find(found.queues.begin(), found.queues.end(), queue) == found.queues.end())
        found.queues.push_back(queue);
    if (dest->is_default)
        found.defaultQueue = dest->name;
    return 1;
}

/// The queue's own name for a paper (portrait, thousandths of an inch), or a custom size when it has none.
std::string GetQueueMedia(const std::string& queue, CSize portrait)
{
    std::string media;
    if (cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.c_str(), nullptr))
    {
        if (cups_dinfo_t* info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest))
        {
            cups_size_t size{};
            if (cupsGetDestMediaBySize(
                    CUPS_HTTP_DEFAULT, dest, info, static_cast<int>(std::lround(portrait.cx * kHundredthsMmPerUnit)),
                    static_cast<int>(std::lround(portrait.cy * kHundredthsMmPerUnit)), CUPS_MEDIA_FLAGS_DEFAULT, &size))
                media.assign(size.media, strnlen(size.media, sizeof size.media));
            cupsFreeDestInfo(info);
        }
        cupsFreeDests(1, dest);
    }
    return media.empty() ? MakeCustomMediaName(portrait) : media;
}
} // namespace

std::vector<CPrinterDestination> ListPrinterDestinations()
{
    CFoundQueues found;
    cupsEnumDests(CUPS_DEST_FLAGS_NONE, kEnumerateMilliseconds, nullptr, 0, 0, OnDestination, &found);
    std::stable_partition(found.queues.begin(), found.queues.end(),
                          [&](const CPrinterDestination& queue) { return queue.name == found.defaultQueue; });
    found.queues.push_back({kPrintToFile, true});
    return found.queues;
}

bool SubmitToQueue(const std::string& queue, const std::filesystem::path& pdf, const std::string& title, CSize portrait,
                   std::string& error)
{
    cups_option_t* options = nullptr;
    int count = 0;
    // Label paper is cut to the template: the sheet must come out at its own size, the way it was turned, on its own
    // paper, whatever the queue would take without being told.
    count = cupsAddOption("media", GetQueueMedia(queue, portrait).c_str(), count, &options);
    count = cupsAddOption("print-scaling", "none", count, &options);
    count = cupsAddOption("fit-to-page", "false", count, &options);
    count = cupsAddOption("scaling", "100", count, &options);
    const int job = cupsPrintFile(queue.c_str(), pdf.c_str(), title.c_str(), count, options);
    cupsFreeOptions(count, options);
    if (job == 0)
        error = cupsLastErrorString() ? cupsLastErrorString() : "";
    return job != 0;
}
