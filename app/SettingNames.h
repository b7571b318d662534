/*
 * Keeps in one place the strings by which settings are stored, together with the two type names
 * that go with a saved value. The identifiers are for the code and the strings are for the store,
 * so an identifier can be renamed freely, while a changed string no longer finds the value that
 * was saved under the old one.
 */
#pragma once

/// The types that SaveSetting takes.
namespace SettingType
{
inline constexpr char String[] = "String";
inline constexpr char Number[] = "Number";
} // namespace SettingType

/// The values under the program's settings key, in their stored spellings.
namespace Setting
{
inline constexpr char PrintFront[] = "PrintFront";
inline constexpr char PrintBack[] = "PrintBack";
inline constexpr char PrintDisc1[] = "PrintDisc1";
inline constexpr char PrintDisc2[] = "PrintDisc2";
inline constexpr char PrintOffset[] = "PrintOffset";
inline constexpr char PrintOptions[] = "PrintOptions";
inline constexpr char Units[] = "Units";
inline constexpr char HelpScreen[] = "HelpScreen";
inline constexpr char Guides[] = "Guides";
inline constexpr char SnapToGrid[] = "SnapToGrid";
inline constexpr char ShowGrid[] = "ShowGrid";
inline constexpr char GridSize[] = "GridSize";
inline constexpr char ColorDialog[] = "ColorDialog";
inline constexpr char CustomColors[] = "CustomColors";
// Identifier and stored spelling differ here: this one stands for "Template" and the next for
// "defTemplate", two separate values.
inline constexpr char OldTemplate[] = "Template";
inline constexpr char DefaultTemplate[] = "defTemplate";
inline constexpr char OpenFile[] = "OpenFile";
inline constexpr char SaveFile[] = "SaveFile";
inline constexpr char IndexJewel[] = "IndexJewel";
inline constexpr char IndexDvd[] = "IndexDVD";
inline constexpr char LastDrive[] = "lastDrive";
// The leading b belongs to the stored spelling; without it the string would name another value.
inline constexpr char UseFreedb[] = "bFreedb";
inline constexpr char UseCdText[] = "bCDText";
inline constexpr char UseCdPlayer[] = "bCDPlayer";
inline constexpr char UseMp3[] = "bMp3";
inline constexpr char UseMp3Tag[] = "bMp3Tag";
inline constexpr char CdPlayerPath[] = "CDPlayerPath";
inline constexpr char FreedbOptions[] = "FreedbOptions";
inline constexpr char BrowseSubfolder[] = "BrowseSubfolder";
inline constexpr char BrowseDefaultPath[] = "BrowseDefaultPath";
inline constexpr char BrowseFilter[] = "BrowseFilter";
// The identifier says off where the stored spelling says help, as with the two other tip settings
// below.
inline constexpr char ImageTipOff[] = "bHelpImage";
inline constexpr char OpenImage[] = "OpenImage";
inline constexpr char DoubleDiscTipOff[] = "bHelpDoubleDisc";
inline constexpr char TrackTipOff[] = "bHelpTrack";
} // namespace Setting
