#pragma once

#include <string>

/// An album text of a document of versions 1 to 6, as its CText record held it.
struct CLegacyText
{
    int number = 0;
    std::string field; ///< "Artist", "Title", ..., or the name of a free text object
    std::string kind;  ///< "Text" for a plain text, anything else for a track list
    std::string text;
};
