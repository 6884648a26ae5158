#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QSqlDatabase>
#include <QString>

// The storage address search of the carcass weighing window (validaEndereco): active
// addresses of the company's warehouses in active carcass ("C") or carcass sequestration ("S")
// chambers that still have room for the slaughter date and are not holding an unreleased
// earlier slaughter. Columns "Código" (the address key) and "Descrição".
class AddressSearch
{
    Q_DECLARE_TR_FUNCTIONS(AddressSearch)
public:
    explicit AddressSearch(const QSqlDatabase &db);

    // The statement for the search dialog. The company enters as a number and the date as the
    // engine's date literal: the dialog takes a complete statement without parameters.
    QString searchSql(double codigoEmpresa, const QDate &dataAbate) const;

    // validaEndereco. Without a lot (0 or less) or without a slaughter date: error message and
    // an empty result. pValida false: the search statement. pValida true: the "Descrição" of
    // the address pEndereco within that search (bound), or empty when it is not offered.
    QString validaEndereco(bool pValida, double pEndereco, double idLoteAbate, const QDate &dataAbate,
                           double codigoEmpresa) const;

private:
    QString statement(double codigoEmpresa, const QDate &dataAbate, bool onlyOneAddress) const;

    QSqlDatabase m_db;
};
