#include "controls/MessageLayout.h"

#include "controls/DialogUnits.h"

namespace
{
constexpr CRect kIcon{12, 11, 44, 43};
/// Where a single line goes; only its width varies.
constexpr CRect kLine = DialogUnits(36, 12, 0, 12);

constexpr int kPlainTextMargins = 28;
constexpr int kRightMargin = 21;
constexpr int kButtonGap = 7;
constexpr int kButtonPairGap = 10;
constexpr int kButtonRowMargins = 17;
constexpr int kButtonRowSpace = 12;
constexpr int kCheckBoxSpace = 10;
constexpr int kCheckBoxRowHeight = 24;

int GetClientWidth(const CMessageContents& contents)
{
    const int besideIcon = kLine.left + kRightMargin;
    return std::max({contents.textSize.cx + (contents.hasIcon ? besideIcon : kPlainTextMargins),
                     (kDialogButtonSize.cx + kButtonGap) * contents.buttonCount + kButtonRowMargins,
                     contents.checkBoxSize.cx + besideIcon, contents.minimumWidth});
}

CRect PlaceText(const CMessageContents& contents, int clientWidth)
{
    const CSize size = contents.textSize;
    const int left = contents.hasIcon ? kLine.left : (clientWidth - size.cx) / 2;
    if (!contents.multiLine)
        return CRect::At({left, kLine.top}, {size.cx, kLine.Height()});
    return CRect::At({left, kIcon.top + std::max(0, (kIcon.Height() - size.cy) / 2)}, size);
}

std::vector<CRect> PlaceButtons(int count, int clientWidth, int top)
{
    const int rowWidth = count * (kDialogButtonSize.cx + kButtonGap) - kButtonGap;
    const int step = kDialogButtonSize.cx + (count == 2 ? kButtonPairGap : kButtonGap);
    std::vector<CRect> buttons;
    for (int i = 0; i < count; ++i)
        buttons.push_back(CRect::At({(clientWidth - rowWidth) / 2 + i * step, top}, kDialogButtonSize));
    return buttons;
}
} // namespace

CMessageLayout LayOutMessage(const CMessageContents& contents)
{
    const int width = GetClientWidth(contents);
    const CRect text = PlaceText(contents, width);
    const bool hasCheckBox = contents.checkBoxSize != CSize{};
    const int buttonTop =
        std::max(text.bottom, kIcon.bottom) + kButtonRowSpace + (hasCheckBox ? kCheckBoxRowHeight : 0);
    return {.clientSize = {width, buttonTop + kDialogButtonSize.cy + kButtonRowSpace},
            .icon = kIcon,
            .text = text,
            .checkBox = CRect::At({kLine.left, text.bottom + kCheckBoxSpace}, contents.checkBoxSize),
            .buttons = PlaceButtons(contents.buttonCount, width, buttonTop)};
}
