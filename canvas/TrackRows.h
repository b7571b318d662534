#pragma once

class CRichChild;

/// Finds the tracks in a Track object's text. An unfinished last track gets no row. Other kinds are left alone.
void BuildTrackRows(CRichChild& object);
