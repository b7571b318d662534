#pragma once

#include "platform/Geometry.h"

#include <filesystem>
#include <string>
#include <vector>

/// Somewhere a print job can go: a queue of the print system, or a PDF file.
struct CPrinterDestination
{
    /// The queue's name; for the file, what the list shows.
    std::string name;
    bool toFile = false;

    friend bool operator==(const CPrinterDestination&, const CPrinterDestination&) = default;
};

/// The print system's queues, the default one first, then the PDF file. It waits at most a moment for the print
/// system, which may be far away or missing.
std::vector<CPrinterDestination> ListPrinterDestinations();

/// Hands a finished PDF whose pages all lie on one paper (portrait, thousandths of an inch) to a queue, to print on
/// that paper at their size, unscaled and unturned. False with the print system's reason when it is refused.
bool SubmitToQueue(const std::string& queue, const std::filesystem::path& pdf, const std::string& title, CSize portrait,
                   std::string& error);
