#pragma once

#include "platform/PrinterList.h"

#include <filesystem>
#include <vector>

/// What the print dialog leaves for the print pass.
struct CPrintRequest
{
    CPrinterDestination destination;
    /// The sheets in printing order, the copies included.
    std::vector<int> sheets;
    /// Where a job to a file goes.
    std::filesystem::path file;
};
