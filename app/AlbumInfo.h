#pragma once

#include "app/LabelTerms.h"
#include "app/Serializable.h"

#include <array>
#include <string>

/// The album texts of both discs, and the state of the label at the time it was saved.
class CAlbumInfo : public CSerializable
{
public:
    static constexpr std::string_view kClassName = "CAlbumInfo";
    /// The first version whose album record holds the album texts.
    static constexpr int kFirstCurrentVersion = 300;
    static constexpr std::array<std::string_view, 6> kFieldNames = {"Artist", "Title", "Track List",
                                                                    "Year",   "Time",  "Genre"};

    std::string_view GetStoredClassName() const override { return kClassName; }
    /// Loads the form that the archive's document version calls for.
    void Serialize(CArchive& ar) override;

    /// The text of a field such as "Artist" or "Title - Disc 2"; empty for any other name. A name counts up to its
    /// first "(", so that the objects "Artist" and "Artist(1)" show the same field.
    std::string GetField(std::string_view name) const;
    /// Does nothing for a name that is no field's.
    void SetField(std::string_view name, std::string_view text);

    std::string m_strCurrentSide;
    std::string m_strPage;
    std::string m_strDiscMode;
    std::string m_strCaseType;

    // Only files older than version 300 have these.
    int m_nLegacyValueA = 0;
    int m_nLegacyValueB = 0;
    int m_nOldPictureCount = 0;

private:
    void LoadOldForm(CArchive& ar);

    /// In stored order: each field for disc 1, then for disc 2.
    std::array<std::string, 2 * kFieldNames.size()> m_arrTexts;
};

/// An object's name up to its first "(": what the members of a link group have in common.
inline std::string_view GetBaseName(std::string_view name)
{
    return name.substr(0, name.find('('));
}
