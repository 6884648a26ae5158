#pragma once

#include "carcass/importing/ImportRun.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <functional>

// Reads a whole weighing file as the import would, writes nothing, and tells every problem
// found rather than the first. Problems with the same field and text are one entry with all
// their lines, so that a code missing from the mappings on many lines reads once. A file of
// any size is checked in time linear in its lines, and its list stays a list a person reads:
// past `maxEntries` entries the problems are only counted.
class ImportFileCheck
{
    Q_DECLARE_TR_FUNCTIONS(ImportFileCheck)
public:
    struct Entry
    {
        QString field;
        QString message;
        QList<int> lines; // ascending; 0 stands for the file as a whole
        bool warning = false; // the import would go on
    };
    static constexpr int maxEntries = 500;

    ImportFileCheck(const QSqlDatabase &db, ImportRun::Lot lot);

    // Asked before each line; true ends the check there with ImportStopped.
    std::function<bool()> cancelled;

    // The entries in the order of their first line (the file's own last); empty when the file
    // would import without a word.
    QList<Entry> run(const QStringList &lines);

    // Once run() is done: the problems that refuse the file and the warnings, listed or not;
    // those found past the listed entries; the carcasses the import would write (none when a
    // problem refuses the file).
    int problems() const { return m_problems; }
    int warnings() const { return m_warnings; }
    int unlisted() const { return m_unlisted; }
    int carcasses() const { return m_carcasses; }

    // One line of text per entry (where, the field, the message), and the count of the rest.
    QString text() const;
    static QString line(const Entry &entry);
    // "2 problema(s), 1 aviso(s); nenhuma carcaça seria importada no lote 6"; without the lot
    // when `lot` is empty.
    QString summary(const QString &lot = QString()) const;

private:
    void group(const ImportRun::Problem &problem);

    QSqlDatabase m_db;
    ImportRun::Lot m_lot;
    QList<Entry> m_entries;
    QHash<std::pair<QString, QString>, qsizetype> m_index;
    QSet<qsizetype> m_unsorted;
    int m_problems = 0;
    int m_warnings = 0;
    int m_unlisted = 0;
    int m_carcasses = 0;
};
