/*
 * Splits a Track object's text at its field ends into rows of three character ranges, replacing
 * the rows from before.
 */
#include "canvas/TrackRows.h"

#include "app/RichChild.h"
#include "platform/CatchAll.h"

void BuildTrackRows(CRichChild& object)
{
    if (object.m_strType != Kind::Track)
        return;
    CatchAll(EError::BuildTrackRows, [&] {
        object.m_arrTrackRows.clear();
        for (std::size_t first = 0;;)
        {
            CTrackRow row;
            // Each range includes its field end. Writing | for that character, "1|Ab|2:00|" gives
            // 0 to 1, 2 to 4 and 5 to 9.
            for (CCharRange* field : {&row.number, &row.title, &row.time})
            {
                const std::size_t last = object.m_strChars.find(kFieldEnd, first);
                if (last == std::string::npos)
                    return;
                *field = {static_cast<int>(first), static_cast<int>(last)};
                first = last + 1;
            }
            object.m_arrTrackRows.push_back(row);
        }
    });
}
