/*
 * Fixes the cell size and the order of the pictures in each strip. An enumerator's value is its
 * cell's index, counted from 0, by which the drawing functions choose what to draw, and the
 * closing count tells DrawStrip how many cells to make. Moving or inserting a name shifts the
 * cells after it, so the strips must be drawn again and the users of these names rebuilt together.
 */
#pragma once

#include "platform/Geometry.h"

// The place of each picture in its strip, and the size of the strips' cells.

inline constexpr CSize kSmallIconSize{16, 16};
// The two Properties toolbar strips share this size with IDB_ICONS_19.
inline constexpr CSize kPropertyIconSize{19, 19};
inline constexpr CSize kMainToolbarImageSize{55, 40};
inline constexpr CSize kReadCdIconSize{32, 32};
inline constexpr CSize kNewDocumentIconSize{37, 32};

/// IDB_ICONS_16. IDB_MENU_ICONS_DISABLED has all but the last, whose command is never disabled.
enum ESmallIcon
{
    kNewIcon,
    kOpenIcon,
    kSaveIcon,
    kPrintIcon,
    kCutIcon,
    kCopyIcon,
    kPasteIcon,
    kDeleteIcon,
    kUndoIcon,
    kRedoIcon,
    kHelpIcon,
    kPrintPreviewIcon,
    kTickIcon,
    kCenterHorizontallyIcon,
    kCenterVerticallyIcon,
    kGridIcon,
    kMoveUpIcon,
    kMoveDownIcon,
    kDialogIcon,
    kSortIcon,
    kStopIcon,
    kCloseIcon,
    kUnitsIcon,
    kImageSearchIcon,
    // Its value, 24, is also the cell count of the disabled strip, so a name placed after it gets
    // no disabled picture.
    kLabelPaperIcon,
    kSmallIconCount
};

/// IDB_ICONS_19.
enum EPropertyIcon
{
    kTracksLeftIcon,
    kTracksRightIcon,
    kTracksTopIcon,
    kTracksBottomIcon,
    kTracksTopBottomIcon,
    kTracksBothSidesIcon,
    kAngle0Icon,
    kAngle90Icon,
    // 270 stands before 180, so kAngle0Icon + angle / 90 would give the wrong picture for both.
    kAngle270Icon,
    kAngle180Icon,
    kNumbersAndTimesIcon,
    kNumbersOnlyIcon,
    kTimesOnlyIcon,
    kTextOnlyIcon,
    kMultiLineIcon,
    kWordWrapIcon,
    kTrackWrapIcon,
    kTableFormatIcon,
    kOneColumnIcon,
    kLinkOnIcon,
    kLinkOffIcon,
    kTwoColumnsIcon,
    kSetBackgroundIcon,
    kBringToFrontIcon,
    kLockAspectIcon,
    kUnlockAspectIcon,
    kDuplicateDiscIcon,
    kDiscOnTopIcon,
    kDiscOnBottomIcon,
    kNoMarginIcon,
    kSmallMarginIcon,
    kMediumMarginIcon,
    kLargeMarginIcon,
    kChangePaperIcon,
    kPictureIcon,
    kSingleLineIcon,
    kPropertyIconCount
};

/// IDB_PROPERTIES_TOOLBAR and its hot form.
enum EFormatImage
{
    kBoldImage,
    kItalicImage,
    kUnderlineImage,
    // DrawFormatImage relies on each three being followed by its switched-on form: index 10 gives
    // 10 / 3 % 2 = 1, so it is on and draws as 10 - 3 = 7, kAlignCenterImage.
    kBoldOnImage,
    kItalicOnImage,
    kUnderlineOnImage,
    kAlignLeftImage,
    kAlignCenterImage,
    kAlignRightImage,
    kAlignLeftOnImage,
    kAlignCenterOnImage,
    kAlignRightOnImage,
    kFormatImageCount
};

/// IDB_MAIN_TOOLBAR. Its hot and disabled forms have all but the last.
enum EMainToolbarImage
{
    kFrontImage,
    kBackImage,
    kDiscImage,
    kZoomOutImage,
    kZoomInImage,
    kReadCdImage,
    kGuidesImage,
    kInsertImage,
    kUndoImage,
    kRedoImage,
    kDisc1Image,
    kDisc2Image,
    kPrintImage,
    kDvdCaseImage,
    kDvdBookletImage,
    // Its value, 15, serves as the cell count of the hot and disabled strips, so it must stay last
    // before the count.
    kInsertPressedImage,
    kMainToolbarImageCount
};

/// IDB_READ_CD_ICONS.
enum EReadCdIcon
{
    kAudioDiscIcon,
    kOnlineDiscIcon,
    kDriveIcon,
    kNoMatchIcon,
    kReadCdIconCount
};

/// IDB_NEW_DOCUMENT_ICONS.
enum ENewDocumentIcon
{
    kJewelSingleIcon,
    kJewelDoubleIcon,
    kDvdSingleIcon,
    kDvdDoubleIcon,
    kNewDocumentIconCount
};
