#pragma once

#include <optional>
#include <string>

/// What a label is made for. Each of the four kinds has its default template in the program's folder.
struct CLabelKind
{
    bool doubleDisc = false;
    bool dvd = false;
};

inline std::string GetDefaultTemplateName(CLabelKind kind)
{
    return std::string(kind.doubleDisc ? "Default2" : "Default1") + (kind.dvd ? "_dvd" : "") + ".orv";
}

/// The kind whose default template has exactly this file name.
inline std::optional<CLabelKind> FindDefaultTemplateKind(std::string_view name)
{
    for (const CLabelKind kind : {CLabelKind{false, false}, {true, false}, {false, true}, {true, true}})
        if (name == GetDefaultTemplateName(kind))
            return kind;
    return std::nullopt;
}
