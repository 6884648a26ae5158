#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <exception>

// What the error form does with the database, without any widget: the user text of a raw
// error, the on-line accounting marker, recording and resetting the accounting
// inconsistencies, and the text "Copiar informações técnicas" puts on the clipboard.
class ErrorTranslation
{
public:
    // Errors of the ERP's on-line accounting carry this marker (case-sensitive).
    static QString accountingMarker() { return QStringLiteral("CTB_ONLINE"); }
    static bool isAccountingError(const QString &rawMessage);

    // The exception's own message: the module's errors keep it as QString, others give UTF-8.
    static QString rawMessage(const std::exception &e);

    // "select <velor.pkg_erro.mensagem_erro(:mensagem)> mensagem from dual" on this engine.
    static QString lookupSql(const QSqlDatabase &db);
    // The text the database maps the raw message to; Null reads as an empty text.
    // Throws when the lookup fails.
    static QString lookupMessage(const QSqlDatabase &db, const QString &rawMessage);

    // Has the accounting package record the inconsistencies of the failed run.
    static void recordInconsistencies(const QSqlDatabase &db);
    // Resets the package and empties VELOR_FIS.INCONSISTENCIA_CONTABILIZACAO, both or neither.
    static void resetInconsistencies(const QSqlDatabase &db);

    // Line ends of the texts this form hands out (clipboard).
    static QString lineBreak();
    // The memo's lines for a text: any line-end convention, one trailing line end ignored.
    static QStringList memoLines(const QString &text);
    // The memo's whole text: every line ended by a line break.
    static QString memoText(const QStringList &lines);
    // Two headers, the shown text, the technical message: five lines, each ended by a break.
    static QString technicalInfo(const QString &shownMemoText, const QString &technicalMessage);
};
