#pragma once

#include <string>

/// Shows a catch-all report in a plain message box. While the event loop runs, the box waits until the event at hand
/// is done with, since the failure may have happened in the middle of painting. Any thread may call it.
void ShowErrorBox(const std::string& text);
