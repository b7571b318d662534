#pragma once

#include <string>

/// One property of one object of a document of versions 1 to 6, as its CProperty record held it once the records of
/// older versions have been brought to the form of version 6.
struct CLegacyProperty
{
    std::string key; ///< the name of the object
    std::string name;
    std::string value;
    int flag = 0;
    std::string extraText;
    std::string choices; ///< each choice is ended by "|"
    int number = 0;
};
