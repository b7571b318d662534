#pragma once

#include "res/ErrorNumbers.h"

#include <functional>
#include <string>
#include <string_view>

using ErrorHandler = std::function<void(const std::string& text)>;

/// Chooses who is told of failures: the program shows a message box, tests collect the texts.
/// Returns the handler that was in force; the first one writes to the standard error stream.
ErrorHandler SetErrorHandler(ErrorHandler handler);

/// Reports "Error N", followed by the suffix.
void ReportError(EError number, std::string_view suffix = {});

/// Runs an operation; whatever escapes from it is reported as "Error N".
template <typename Body>
void CatchAll(EError number, Body&& body)
{
    try
    {
        body();
    }
    catch (...)
    {
        ReportError(number);
    }
}

/// The same for an operation with a result, which is `failure` after a report.
template <typename Body>
auto CatchAll(EError number, std::invoke_result_t<Body> failure, Body&& body) -> std::invoke_result_t<Body>
{
    CatchAll(number, [&] { failure = body(); });
    return failure;
}

/// For a step of a reader of outside input: the reader's own refusal, a `Refusal`, goes on to its caller; whatever
/// else escapes is reported as "Error N" and then refuses the input as well, so that nothing half read is used.
template <typename Refusal, typename Body>
auto CatchAllRefusing(EError number, Body&& body) -> std::invoke_result_t<Body>
{
    try
    {
        return body();
    }
    catch (const Refusal&)
    {
        throw;
    }
    catch (...)
    {
        ReportError(number);
        throw Refusal("Error " + std::to_string(static_cast<int>(number)));
    }
}

/// The same for a long operation. The body is handed a counter to keep up; the report names the step it had reached.
template <typename Body>
void CatchAllSteps(EError number, Body&& body, std::string_view separator = " - Step ")
{
    int step = 0;
    try
    {
        body(step);
    }
    catch (...)
    {
        ReportError(number, std::string(separator) + std::to_string(step));
    }
}
