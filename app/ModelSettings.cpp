/*
 * Reads and writes the program's settings as named values under one key, and stores the print
 * options as a single text value.
 */
#include "app/LabelModel.h"

#include "app/SettingNames.h"
#include "platform/CatchAll.h"
#include "platform/Folders.h"
#include "platform/SettingsKey.h"
#include "platform/Strings.h"

bool CLabelModel::SaveSetting(std::string_view type, std::string_view name, std::string_view value)
{
    return CatchAll(EError::SaveSetting, false, [&] {
        const auto key = CSettingsKey::Open(EHive::LocalMachine, kSettingsKeyPath);
        bool saved = key.has_value();
        if (key && type == SettingType::String)
            saved = key->SetString(name, value);
        else if (key && type == SettingType::Number)
            saved = key->SetNumber(name, ParseInt(value));

        // The flag is touched only after a failure, because && stops early. The first failure sets
        // it and shows the message; while it stays set, later ones just return false.
        if (!saved && !std::exchange(m_bSettingFailureShown, true))
            ShowErrorMessage("Your settings cannot be saved in this folder:\r\n" + GetConfigFolder().string());
        return saved;
    });
}

// A missing key, a missing value and a stored empty text all come back as an empty string, which
// callers such as SwitchCaseTemplate take to mean that nothing is remembered.
std::string CLabelModel::ReadSetting(std::string_view name) const
{
    return CatchAll(EError::ReadSetting, std::string(), [&] {
        const auto key = CSettingsKey::Create(EHive::LocalMachine, kSettingsKeyPath);
        return key ? key->QueryString(name).value_or("") : std::string();
    });
}

void CLabelModel::SavePrintOptions()
{
    CatchAll(EError::SavePrintOptions,
             [&] { SaveSetting(SettingType::String, Setting::PrintOptions, m_printOptions.Format()); });
}
