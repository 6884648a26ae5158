#pragma once

#include "platform/Errors.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// The file a lot was imported from, as its row of VELOR_PEC.LOTE_ABATE_ARQUIVO keeps it: the
// text, its SHA-256 and length, the file's name and when it was imported. While the lot holds
// that import (PESAGENS_IMPORTADAS = 1) the same text, or a longer one that begins with it (a
// file that went on growing after it was taken), is the same file again.
class ImportedFile
{
    Q_DECLARE_TR_FUNCTIONS(ImportedFile)
public:
    struct Earlier
    {
        QString name; // empty when the import did not know it
        QDateTime importedAt;
    };

    // The import of `text` the lot already holds, if any. Inside the writing transaction, after
    // the lot row was locked, the answer stands until the commit: a second station (or watcher)
    // importing the same file waits for the lock and then finds the first one's row.
    static std::optional<Earlier> find(const QSqlDatabase &db, double idLoteAbate, const QString &text);

    // The lot's file row, inside the caller's transaction that removed the one before.
    static void insert(const QSqlDatabase &db, double key, double idLoteAbate, const QString &text,
                      const QString &fileName);

    static QString hash(const QString &text);

    // "Atenção! ..." naming the earlier import.
    static QString duplicateText(const Earlier &earlier);
};

// An import refused because the lot already holds the same file.
class DuplicateImport : public UserError
{
public:
    explicit DuplicateImport(ImportedFile::Earlier earlier)
        : UserError(ImportedFile::duplicateText(earlier)), m_earlier(std::move(earlier))
    {
    }
    const ImportedFile::Earlier &earlier() const { return m_earlier; }

private:
    ImportedFile::Earlier m_earlier;
};
