/*
 * Removes one paper template and shifts the indexes that pointed at or past it, both the two in
 * use and the two remembered in the settings, so that they still name a paper of the right kind.
 */
#include "app/LabelModel.h"

#include "app/SettingNames.h"
#include "platform/Strings.h"

void CLabelModel::DeleteTemplate(int index)
{
    if (index < 0 || index >= std::ssize(m_arrTemplates))
        return;
    const auto kindOf = [this](int chosen) {
        return chosen >= 0 && chosen < std::ssize(m_arrTemplates) ? m_arrTemplates[chosen]->m_nKind
                                                                  : CLabelDim::kJewelPaper;
    };
    // Read before the erase: afterwards the same index may name a neighbour of another kind, or
    // nothing.
    const int caseKind = kindOf(m_nCaseTemplate);
    m_arrTemplates.erase(m_arrTemplates.begin() + index);

    // With index 3 deleted, a chosen 5 becomes 4, and a chosen 3 becomes the first remaining
    // template of its kind, or a built-in one added at the end.
    const auto follow = [&](int& chosen, int chosenKind) {
        if (chosen > index)
            --chosen;
        else if (chosen == index)
            chosen = FindOrAddTemplate(chosenKind);
    };
    follow(m_nDiscTemplate, CLabelDim::kDiscPaper);
    follow(m_nCaseTemplate, caseKind);

    for (const auto& [setting, settingKind] :
         {std::pair{Setting::IndexJewel, CLabelDim::kJewelPaper}, std::pair{Setting::IndexDvd, CLabelDim::kDvdPaper}})
    {
        const std::string stored = ReadSetting(setting);
        if (stored.empty())
            continue;
        int remembered = ParseInt(stored);
        if (remembered < index)
            continue;
        follow(remembered, settingKind);
        SaveSetting(SettingType::String, setting, std::to_string(remembered));
    }
}
