#pragma once

#include "controls/SkinDialog.h"

inline constexpr char kMakerWebAddress[] = "https://www.kestrow.example/";

/// Names the program, its version and its maker, with a link to the maker's web site.
class CAboutDlg : public CSkinDialog
{
public:
    explicit CAboutDlg(wxWindow* parent = nullptr);

private:
    void OnInitDialog();
};
