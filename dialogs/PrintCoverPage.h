#pragma once

#include "dialogs/PrintPage.h"

/// The option page of a case cover: the case paper, which both cover pages share, its border and fold lines and its
/// bleed.
class CPrintCoverPage : public CPrintPage
{
public:
    CPrintCoverPage(CPrintTabCtrl& tabs, bool front);

    /// The front cover offers its fold line only while it is folded.
    void FillBorderList();

private:
    void OnPaperChange();
    void OnBorderChange();
    void OnBleedChange();
    CPrintCoverPage& GetOtherPage() const;

    const bool m_bFront;
};

/// The front cover's page ("Front", or "Booklet" for a DVD case).
class CPrintFrontPage : public CPrintCoverPage
{
public:
    explicit CPrintFrontPage(CPrintTabCtrl& tabs) : CPrintCoverPage(tabs, true) {}
};

/// The back cover's page ("Back", or "Case" for a DVD case).
class CPrintBackPage : public CPrintCoverPage
{
public:
    explicit CPrintBackPage(CPrintTabCtrl& tabs) : CPrintCoverPage(tabs, false) {}
};
