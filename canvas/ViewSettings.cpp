/*
 * Loads the view's and the application's settings from one stored key and writes a switch back as
 * soon as the user toggles it. LoadSettings opens the key once, through a CStoredSettings that
 * lives for the whole load, and passes it first to the view's loader and then to the
 * application's. Absent values fall back to defaults, so a load without a key still gives usable
 * settings. The freedb options come last, because their text must be settled in m_strFreedbOptions
 * before it is split into fields.
 */
#include "canvas/OrvelleView.h"

#include "app/LabelKind.h"
#include "app/OrvelleApp.h"
#include "app/SettingNames.h"
#include "disc/CddbDefaults.h"
#include "frame/MainFrame.h"
#include "gallery/PictureMasks.h"
#include "platform/CatchAll.h"
#include "platform/Folders.h"
#include "platform/SettingsKey.h"
#include "platform/Strings.h"

/// The settings key as the loader reads it: when the key cannot be had, every value is absent.
class CStoredSettings
{
public:
    bool Has(std::string_view name) const { return m_key && m_key->HasValue(name); }
    std::optional<std::string> String(std::string_view name) const
    {
        return m_key ? m_key->QueryString(name) : std::nullopt;
    }
    std::optional<int> Number(std::string_view name) const { return m_key ? m_key->QueryNumber(name) : std::nullopt; }
    // Absent counts as off and every number but 0 as on, so a stored 2 is on here but off for
    // Switch.
    bool Flag(std::string_view name) const { return Number(name).value_or(0) != 0; }
    /// A switch of the CD lookup: on when absent or exactly 1.
    bool Switch(std::string_view name) const { return Number(name).value_or(1) == 1; }

    // Each half is clamped on its own, so one value out of range leaves the other as stored. The
    // fallback is used only when the value is absent, and it is parsed and clamped like a stored
    // one.
    CPoint Pair(std::string_view name, const char* fallback, int lowest, int highest) const
    {
        const CPoint pair = ParsePair(String(name).value_or(fallback));
        return {std::clamp(pair.x, lowest, highest), std::clamp(pair.y, lowest, highest)};
    }

    void Delete(std::string_view name) const
    {
        if (m_key)
            m_key->DeleteValue(name);
    }

private:
    // Opened when the object is built, so m_strSettingsKey must be set by then. Each reader tests
    // the optional first, which is how a failed open turns into absent values.
    std::optional<CSettingsKey> m_key = CSettingsKey::Create(EHive::LocalMachine, GetApp().m_strSettingsKey);
};

namespace
{
void LoadAppSettings(COrvelleApp& app, const CStoredSettings& stored)
{
    app.m_bPrintFront = stored.Flag(Setting::PrintFront);
    app.m_bPrintBack = stored.Flag(Setting::PrintBack);
    app.m_bPrintDisc1 = stored.Flag(Setting::PrintDisc1);
    app.m_bPrintDisc2 = stored.Flag(Setting::PrintDisc2);

    app.m_strLastDrive = stored.String(Setting::LastDrive).value_or("");
    app.m_bFreedb = stored.Switch(Setting::UseFreedb);
    app.m_bCDText = stored.Switch(Setting::UseCdText);
    app.m_bCDPlayer = stored.Switch(Setting::UseCdPlayer);
    app.m_bMp3 = stored.Switch(Setting::UseMp3);
    app.m_bMp3Tag = stored.Switch(Setting::UseMp3Tag);
    app.m_strCDPlayerPath = stored.String(Setting::CdPlayerPath).value_or("");

    app.m_nBrowseSubfolder = stored.Number(Setting::BrowseSubfolder).value_or(1);
    app.m_strBrowseDefaultPath =
        stored.String(Setting::BrowseDefaultPath).value_or(GetProgramFolder() / kBackgroundsFolder);
    // The current folder starts again at the default one on each load.
    app.m_strBrowseCurrentPath = app.m_strBrowseDefaultPath;
    const int filter = stored.Number(Setting::BrowseFilter).value_or(0);
    // The number becomes an index into kPictureMasks, so a stored -1, or one equal to the number
    // of masks, falls back to 0.
    app.m_nBrowseFilter = filter >= 0 && filter < std::ssize(kPictureMasks) ? filter : 0;

    // A tip is switched off by the mere presence of its value, so even a stored 0 hides it.
    app.m_bShowImageTip = !stored.Has(Setting::ImageTipOff);
    app.m_bShowDoubleDiscTip = !stored.Has(Setting::DoubleDiscTipOff);
    app.m_bShowTrackTip = !stored.Has(Setting::TrackTipOff);
}

std::string MakeDefaultFreedbOptions()
{
    return std::string(kDefaultCddbHost) + '`' + std::to_string(kDefaultCddbPort) + '`' +
           std::string(kDefaultCddbPath) + "`Random freedb server`0`````";
}

// Needs a text that is not empty; LoadSettings puts in the default before it calls this. The
// fields are views of m_strFreedbOptions, which must not change until they have been taken over.
// The fifth field is not kept.
void ParseFreedbOptions(COrvelleApp& app)
{
    constexpr std::size_t kFieldCount = 9;

    std::vector<std::string_view> fields = Split(app.m_strFreedbOptions, '`');
    fields.pop_back(); // what follows the last backquote is no field
    // The default text has nine backquotes and so splits into ten pieces, of which nine remain
    // here. A shorter text is padded with empty fields, which keeps every index up to 8 valid, and
    // a longer one is cut.
    fields.resize(kFieldCount);

    app.m_freedbSite.m_strHost = fields[0];
    app.m_freedbSite.m_nPort = ParseInt(fields[1]);
    app.m_freedbSite.m_strPath = fields[2];
    app.m_freedbSite.m_strDescription = fields[3];
    app.m_strFreedbField6 = fields[5];
    app.m_strFreedbField7 = fields[6];
    app.m_strFreedbField8 = fields[7];
    app.m_strFreedbField9 = fields[8];
}
} // namespace

void COrvelleView::LoadSettings()
{
    CatchAll(EError::LoadSettings, [&] {
        LoadTemplates();

        COrvelleApp& app = GetApp();
        const CStoredSettings stored;
        LoadViewSettings(stored);
        LoadAppSettings(app, stored);

        const std::optional<std::string> freedbOptions = stored.String(Setting::FreedbOptions);
        app.m_strFreedbOptions = freedbOptions.value_or("");
        // Absent, stored as empty and unreadable all arrive here as an empty text. All three get
        // the default in memory, but only the first two have it written back.
        if (app.m_strFreedbOptions.empty())
        {
            app.m_strFreedbOptions = MakeDefaultFreedbOptions();
            // A value that is there but cannot be read is left alone.
            if (freedbOptions || !stored.Has(Setting::FreedbOptions))
                SaveSetting(SettingType::String, Setting::FreedbOptions, app.m_strFreedbOptions);
        }
        ParseFreedbOptions(app);
    });
}

void COrvelleView::LoadViewSettings(const CStoredSettings& stored)
{
    m_strUnits = stored.String(Setting::Units).value_or("Inches");
    // Only the presence of the value counts, whatever it holds.
    m_bFirstRun = !stored.Has(Setting::HelpScreen);
    m_bShowGuides = stored.Flag(Setting::Guides);
    m_bSnapToGrid = stored.Flag(Setting::SnapToGrid);
    m_bShowGrid = stored.Flag(Setting::ShowGrid);
    // The frame shows its own check marks, so they must be set again whenever these two flags
    // change.
    m_frame.CheckSnapToGrid(m_bSnapToGrid);
    m_frame.CheckShowGrid(m_bShowGrid);

    const CPoint grid = stored.Pair(Setting::GridSize, "100,100", kMinGrid, kMaxGrid);
    m_nGridX = grid.x;
    m_nGridY = grid.y;
    const CPoint calibration = stored.Pair(Setting::PrintOffset, "0,0", -kMaxCalibration, kMaxCalibration);
    m_nCalibrationX = calibration.x;
    m_nCalibrationY = calibration.y;

    // Older versions stored the default template as the number of discs.
    if (const auto discs = stored.Number(Setting::OldTemplate))
    {
        // Just the number 2 stands for a double disc; any other number gives the single one. While
        // the old value exists it wins over a stored DefaultTemplate.
        m_strDefaultTemplate = GetDefaultTemplateName({.doubleDisc = *discs == 2});
        // The old value is deleted only after the new one is saved. If saving fails, it stays and
        // the next load converts it again.
        if (SaveSetting(SettingType::String, Setting::DefaultTemplate, m_strDefaultTemplate))
            stored.Delete(Setting::OldTemplate);
    }
    else
        m_strDefaultTemplate = stored.String(Setting::DefaultTemplate).value_or(GetDefaultTemplateName({}));

    const auto printOptions = stored.String(Setting::PrintOptions);
    m_printOptions = printOptions ? PrintOptions::Parse(*printOptions) : PrintOptions();

    // The position is one text of two numbers, five characters each and with no separator:
    // "0012000340" is cut into "00120" and "00340". Without a stored position both coordinates are
    // -1.
    constexpr std::size_t kDigits = 5;
    const auto position = stored.String(Setting::ColorDialog);
    m_ptColorDialog = position
                          ? CPoint{ParseInt(Mid(*position, 0, kDigits)), ParseInt(Mid(*position, kDigits, kDigits))}
                          : CPoint{-1, -1};
}

// The flag is flipped in memory first and stays flipped even if saving fails. The text written is
// what CStoredSettings::Flag reads back at the next load.
void COrvelleView::ToggleFlag(bool& flag, std::string_view name)
{
    flag = !flag;
    SaveSetting(SettingType::Number, name, flag ? "1" : "0");
}

void COrvelleView::OnToggleGuides()
{
    CatchAll(EError::ToggleGuides, [&] {
        ToggleFlag(m_bShowGuides, Setting::Guides);
        // The guide frames are drawn into the section canvases by RenderTextObject, so these must
        // be rendered again; repainting the window alone would show the old frames.
        RedrawObject(nullptr, true);
    });
}

void COrvelleView::OnSnapToGrid()
{
    CatchAll(EError::SnapToGrid, [&] {
        ToggleFlag(m_bSnapToGrid, Setting::SnapToGrid);
        m_frame.CheckSnapToGrid(m_bSnapToGrid);
    });
}

void COrvelleView::OnShowGrid()
{
    CatchAll(EError::ShowGrid, [&] {
        ToggleFlag(m_bShowGrid, Setting::ShowGrid);
        m_frame.CheckShowGrid(m_bShowGrid);
        RedrawObject(nullptr, true);
    });
}
