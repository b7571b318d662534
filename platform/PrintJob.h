#pragma once

#include "platform/Geometry.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class CDC;

/// The paper of one printed page, in thousandths of an inch, as it lies in the printer (portrait), and which way the
/// page is turned on it.
struct CPrintSheet
{
    CSize portrait;
    bool landscape = false;
};

/// Draws page `index` of the job onto a DC whose units are thousandths of an inch from the paper's corner.
using DrawPrintedPage = std::function<void(int index, CDC& dc)>;

/// Writes the pages into a PDF file through the desktop's print machinery, each on its own paper and orientation,
/// without scaling. False with a reason when the file cannot be written.
bool PrintToPdf(const std::filesystem::path& file, const std::string& title, const std::vector<CPrintSheet>& sheets,
                const DrawPrintedPage& draw, std::string& error);
