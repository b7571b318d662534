#pragma once

class CRichChild;

/// The fields of a track, in the order of the text.
enum class ETrackField
{
    Number,
    Title,
    Time,
};

/// After a time comes the next track's number.
constexpr ETrackField GetNextField(ETrackField field)
{
    return field == ETrackField::Number  ? ETrackField::Title
           : field == ETrackField::Title ? ETrackField::Time
                                         : ETrackField::Number;
}

/// Finds the tracks in a Track object's text. An unfinished last track gets no row. Other kinds are left alone.
void BuildTrackRows(CRichChild& object);
