#pragma once

#include "app/TemplateFile.h"
#include "tests/support/TestModel.h"

/// Gives a model the first run's paper catalogue without touching any file.
inline void AddBuiltInPapers(CLabelModel& model)
{
    for (const char* kind : {"Disc", "Jewel", "DVD", "DVD Slim"})
        model.MakeBuiltInTemplate(*model.m_arrTemplates.emplace_back(std::make_unique<CLabelDim>()), kind);
}

/// Applies the chosen papers. The case type follows the paper, since a switch of papers would write the settings.
inline void ApplyChosenPapers(CLabelModel& model)
{
    model.m_strCaseType = model.GetCaseTemplate().m_nKind == CLabelDim::kDvdPaper ? CaseType::Dvd : CaseType::Jewel;
    model.ApplyTemplate();
}
