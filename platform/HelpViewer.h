#pragma once

#include <memory>

class wxFrame;
class wxHtmlHelpController;

/// Shows the help pages of the program's folder in a window of their own.
class CHelpViewer
{
public:
    static constexpr int kFirstContext = 1;

    CHelpViewer();
    ~CHelpViewer();

    void ShowContents();
    /// The page that the help's table of contents gives this number.
    void ShowContext(int context);
    bool IsShown() const;
    void Close();
    /// The window of the help; null before it is first shown.
    const wxFrame* GetWindow() const;

private:
    wxHtmlHelpController& GetController();

    std::unique_ptr<wxHtmlHelpController> m_pController;
};
