#pragma once

/// Bitmaps, icons and cursors of the program's artwork.
enum EResourceId
{
    IDI_APPLICATION = 128, ///< 32 x 32
    IDI_APPLICATION_LARGE = 129,
    IDB_MAIN_TOOLBAR = 246,
    IDB_MENU_ICONS_DISABLED = 264,
    IDB_READ_CD_ICONS = 272,
    IDC_HAND = 286,
    IDB_SPLASH = 289,
    IDB_MAIN_TOOLBAR_HOT = 348,
    IDB_WINDOW_TILE = 356,
    IDB_CHECK_DISABLED = 387, ///< 13 x 13, as are the next two
    IDB_CHECK_UNCHECKED = 388,
    IDB_CHECK_CHECKED = 389,
    IDB_VIEW_TILE = 357,
    IDB_MAIN_TOOLBAR_DISABLED = 358,
    IDB_ICONS_16 = 360,
    IDB_PROPERTIES_TOOLBAR = 413,
    IDB_PROPERTIES_TOOLBAR_HOT = 414,
    IDB_ICONS_19 = 416,
    IDB_PALETTE = 422,
    IDB_COLOR_WHEEL = 423,
    IDB_GRIP = 429,
    IDB_NEW_DOCUMENT_ICONS = 433,
};

/// The main window's bars, as the saved layout names them.
enum EBarId
{
    IDW_COLOR_BAR = 1053,
    IDW_MAIN_TOOLBAR = 1054,
    IDW_IMAGES_BAR = 1057,
    IDW_PROPERTIES_BAR = 1060,
};
