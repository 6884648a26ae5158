#pragma once

#include <QString>

// The comment lines a list's or a search's statement carries where a filter puts its WHERE and
// a title-click sort its ORDER BY.
namespace SqlMarkers {

inline QString where()
{
    return QStringLiteral("/* Clausula WHERE */");
}

inline QString orderBy()
{
    return QStringLiteral("/* Clausula ORDER BY */");
}

} // namespace SqlMarkers
