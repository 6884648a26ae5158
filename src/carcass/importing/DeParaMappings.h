#pragma once

#include "carcass/importing/WeighingFileReader.h"

#include <QCoreApplication>
#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <optional>

// The supplier's "de para" mappings of the five coded fields, read in one statement and kept
// for the run: a file of a thousand animals would otherwise ask the database five times a line.
// The first row the database lists for a code wins, as a look-up of that code would find it.
class DeParaMappings
{
    Q_DECLARE_TR_FUNCTIONS(DeParaMappings)
public:
    // Mappings of the integration entries whose tax number is the supplier's, provided some
    // import configuration names the supplier. `codigoFornecedor` 0 finds none.
    static DeParaMappings load(const QSqlDatabase &db, double codigoFornecedor);

    // The system code, or throws UserError with the no-mapping message. The file code is
    // compared as the text read, except the carcass typification, compared as a number.
    QVariant translate(WeighingFileReader::Coded field, const QString &fileCode) const;
    // The same without a refusal: a check of a whole file meets an unmapped code on every line.
    std::optional<QVariant> find(WeighingFileReader::Coded field, const QString &fileCode) const;
    static QString missingText(WeighingFileReader::Coded field, const QString &fileCode);

private:
    static QString key(WeighingFileReader::Coded field, const QString &fileCode);
    QHash<QString, QVariant> m_codes;
};
