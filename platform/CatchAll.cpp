/*
 * Keeps the process-wide error handler in a function-local static, built on first use, so that it
 * is ready even while other globals are being initialised.
 */
#include "platform/CatchAll.h"

#include <iostream>
#include <utility>

namespace
{
ErrorHandler& CurrentHandler()
{
    static ErrorHandler handler = [](const std::string& text) { std::cerr << text << '\n'; };
    return handler;
}
} // namespace

ErrorHandler SetErrorHandler(ErrorHandler handler)
{
    return std::exchange(CurrentHandler(), std::move(handler));
}

void ReportError(EError number, std::string_view suffix)
{
    CurrentHandler()("Error " + std::to_string(static_cast<int>(number)) + std::string(suffix));
}
