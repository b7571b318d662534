#pragma once

#include "app/Serializable.h"
#include "platform/Geometry.h"

#include <array>
#include <string>

/// A kind of label paper: the size of its sheets and where the covers or the discs lie on them, in label units.
class CLabelDim : public CSerializable
{
public:
    static constexpr std::string_view kClassName = "CLabelDim";

    /// The values of m_nKind.
    static constexpr int kDiscPaper = 0;
    static constexpr int kJewelPaper = 1;
    static constexpr int kDvdPaper = 2;

    /// The page height that marks the paper of a CD/DVD printer, which holds one disc.
    static constexpr int kDiscPrinterPageHeight = 5500;

    /// Where a cover or a disc lies. A disc's width is its outer diameter and its height that of its hole.
    struct Place
    {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;

        friend bool operator==(const Place&, const Place&) = default;
    };

    std::string_view GetStoredClassName() const override { return kClassName; }
    void Serialize(CArchive& ar) override;

    bool IsDiscPrinterPaper() const { return m_sizePage1.cy == kDiscPrinterPageHeight; }

    int m_nKind = kDiscPaper;
    std::string m_strName;
    int m_nFrontPage = 0;
    int m_nBackPage = 0; ///< 2 when both covers share a sheet, 3 when the back has its own, 0 for disc papers
    CSize m_sizePage1;
    CSize m_sizePage2;
    Place m_first;  ///< the front cover, or disc position 1
    Place m_second; ///< the back cover, or disc position 2
    int m_nFolded = 0;
    int m_nTabWidth = 0;
    /// Carried along. On CD/DVD printer paper the first one's corner is the disc's place on the Letter carrier sheet
    /// and the second one's keeps disc 2's former place.
    std::array<CRect, 6> m_arrRects;
};
