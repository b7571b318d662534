#pragma once

#include <memory>

class wxHtmlHelpController;
class wxTopLevelWindow;

/// Shows the help pages of the program's folder in a window of their own.
class CHelpViewer
{
public:
    static constexpr int kFirstContext = 1;
    /// Reading a disc's information: the Read CD dialog and its Advanced Settings.
    static constexpr int kReadCdContext = 17;

    CHelpViewer();
    ~CHelpViewer();

    void ShowContents();
    /// The page that the help's table of contents gives this number.
    void ShowContext(int context);
    bool IsShown() const;
    void Close();
    /// The window of the help, a frame or, over a modal dialog, a modal dialog of its own; null before it is first
    /// shown.
    wxTopLevelWindow* GetWindow() const;

private:
    wxHtmlHelpController& GetController();

    std::unique_ptr<wxHtmlHelpController> m_pController;
};
