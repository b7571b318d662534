#pragma once

#include <chrono>
#include <functional>

/// Starts the toolkit and creates the application object, without running the program's start-up.
class CGuiSession
{
public:
    CGuiSession();
    ~CGuiSession();
    CGuiSession(const CGuiSession&) = delete;
    CGuiSession& operator=(const CGuiSession&) = delete;
};

/// Handles events, timers and idle work until the condition holds. False when it never did.
bool PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = std::chrono::seconds(15));
