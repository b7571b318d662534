#pragma once

#include <string_view>

class CArchive;

/// A record that an archive can store and load. A class that goes through object references also has a default
/// constructor and a `kClassName`, the name that stands for it in the files.
class CSerializable
{
public:
    virtual ~CSerializable() = default;
    virtual std::string_view GetStoredClassName() const = 0;
    /// Writes or reads the fields, by the archive's direction. Throws CArchiveException for bytes it cannot load.
    virtual void Serialize(CArchive& ar) = 0;
};
