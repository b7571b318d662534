#pragma once

#include "res/CommandIds.h"
#include "res/ErrorNumbers.h"

/// One kind of object that the user can put on a label.
struct InsertCommand
{
    ECommandId id;
    const char* kind;
    const char* menuText;
    /// In the Main toolbar's drop-down.
    const char* dropDownText;
    EError error;
};

inline constexpr InsertCommand kInsertCommands[] = {
    {ID_INSERT_ARTIST, "Artist", "Artist", "Artist", EError::InsertArtist},
    {ID_INSERT_TITLE, "Title", "Title", "Title", EError::InsertTitle},
    {ID_INSERT_TRACK_LIST, "Track List", "Track", "Track List", EError::InsertTrackList},
    {ID_INSERT_YEAR, "Year", "Year", "Year", EError::InsertYear},
    {ID_INSERT_TIME, "Time", "Total Time", "Total Time", EError::InsertTime},
    {ID_INSERT_GENRE, "Genre", "Genre", "Genre", EError::InsertGenre},
    {ID_INSERT_TEXT, "Text", "Text", "Text", EError::InsertText},
    {ID_INSERT_IMAGE, "Image", "Image", "Image", EError::InsertImage},
};
