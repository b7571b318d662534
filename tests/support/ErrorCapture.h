#pragma once

#include "platform/CatchAll.h"

#include <gtest/gtest.h>

#include <vector>

/// Makes every catch-all report fail the running test, unless a CErrorCapture expects it.
inline void FailTestsOnErrorReports()
{
    SetErrorHandler([](const std::string& text) { ADD_FAILURE() << "Unexpected report: " << text; });
}

/// Collects the catch-all reports made while it lives.
class CErrorCapture
{
public:
    CErrorCapture() : m_previous(SetErrorHandler([this](const std::string& text) { m_arrReports.push_back(text); })) {}
    ~CErrorCapture() { SetErrorHandler(m_previous); }

    std::vector<std::string> m_arrReports;

private:
    ErrorHandler m_previous;
};
