#pragma once

#include "carcass/importing/ImportRun.h"

#include <QCoreApplication>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// Reads a whole weighing file as the import would, writes nothing, and tells every problem
// found rather than the first. Problems with the same field and text are one entry with all
// their lines, so that a code missing from the mappings on many lines reads once.
class ImportFileCheck
{
    Q_DECLARE_TR_FUNCTIONS(ImportFileCheck)
public:
    struct Entry
    {
        QString field;
        QString message;
        QList<int> lines; // ascending; 0 stands for the file as a whole
    };

    ImportFileCheck(const QSqlDatabase &db, ImportRun::Lot lot);

    // The entries in the order their first problem was found; empty when the file would import.
    QList<Entry> run(const QStringList &lines);

    // The lines, as many as the file would import, once run() is done.
    int carcasses() const { return m_carcasses; }

    // One line of text per entry: where, the field, the message.
    static QString text(const QList<Entry> &entries);
    static QString line(const Entry &entry);

private:
    QSqlDatabase m_db;
    ImportRun::Lot m_lot;
    int m_carcasses = 0;
};
