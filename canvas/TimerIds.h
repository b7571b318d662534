#pragma once

enum ETimerId
{
    /// Shows the tip after the last track was deleted.
    IDT_TRACK_TIP = 1072,
    /// Blinks the editor's caret.
    IDT_CARET = 1082,
    /// Takes a section flash off the window.
    IDT_REDRAW = 1077,
    /// Hides the splash window.
    IDT_SPLASH = 1079,
    /// Waits for the splash window to go.
    IDT_STARTUP = 1081,
    /// Shows the size that auto-fit chose, right after it was chosen.
    IDT_FONT_SIZE_FITTED = 1083,
    /// Takes a flashed text-margin ring off its canvas.
    IDT_RERENDER = 1086,
    /// Forgets where the view's context menu was opened.
    IDT_CONTEXTPOINT = 1090,
    /// Moves the dashes of the selection border on.
    IDT_SELECTION = 1121,
    /// Looks out for pictures that their decoders have finished.
    IDT_PICTURES = 1076,

    // Image gallery
    /// Takes the focus frame off a right-clicked thumbnail.
    IDT_THUMB_FOCUS_FRAME = 1058,
    /// Picks up the entries that the search has found.
    IDT_GALLERY_ARRIVALS = 1094,
    /// Starts the waiting search once both gallery workers have stopped.
    IDT_GALLERY_RETRY = 1098,
    /// Waits for a stopped search to end.
    IDT_SEARCH_STOPPING = 1102,
    /// Reports the search's progress in the folder chooser's caption.
    IDT_SEARCH_PROGRESS = 1103,
    /// A thumbnail cell waits for its picture; the timer's id is this plus the entry's index.
    IDT_THUMB_WAIT = 1124,
};

/// How long a flash stays on the screen.
inline constexpr int kFlashMilliseconds = 700;
/// How often the view looks for pictures that have come.
inline constexpr int kPicturesMilliseconds = 100;

// Disc lookup dialogs
enum EDiscTimerId
{
    /// Polls the fetch of the freedb server list.
    IDT_SERVER_LIST = 1093,
    /// Polls the scan of the disc in a drive.
    IDT_READ_CD = 1119,
};
