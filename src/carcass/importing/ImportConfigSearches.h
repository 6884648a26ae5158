#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

// The searches of the import configuration dialog beyond the shared code searches
// (CodeSearches): suppliers, and the storage addresses a configuration may name: active
// addresses in active carcass ("C") or carcass sequestration ("S") chambers of the warehouses of
// the configuration's company (the one the window works on, not the session's).
class ImportConfigSearches
{
public:
    static QString suppliers(); // "Código", "Razão Social"
    // The address search for the company `codigoEmpresa`.
    static QString addresses(double codigoEmpresa);

    // MontaSqlEndereco for the company `codigoEmpresa`. Without `validate`: the address search
    // statement. With it: the "Descrição" of address `code` among those addresses, or an empty
    // text when it is not one of them; code and company are bound.
    static QString MontaSqlEndereco(const QSqlDatabase &db, bool validate, const QVariant &code, double codigoEmpresa);
};
