#pragma once

#include "search/SearchTypes.h"

#include <QCoreApplication>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <optional>

class Query;
class SqlDialect;

// Statement text of the search dialogs that wrap the caller's SELECT as an inline view. The
// caller's statement is never edited: the dialog's own WHERE and ORDER BY lines go after it,
// found by their marker lines, so that they see the caller's column aliases. The typed word is
// always a bound parameter (parameterName()); only column names, quoted, enter the text.
class SearchStatement
{
    Q_DECLARE_TR_FUNCTIONS(SearchStatement)

public:
    // Name of the bound search value (without the colon).
    static QString parameterName() { return QStringLiteral("PESQUISA_VALOR"); }

    // The comparison that follows the column expression (" LIKE :PESQUISA_VALOR") and the
    // value to bind for it; the value is trimmed and, for the LIKE operators, gets its "%".
    struct Predicate
    {
        QString comparison;
        QString value;
    };
    static Predicate predicado(SearchOperator op, const QString &valor);
    // The same from the operator's own text ("Contendo", "Iniciado", "=", ...); throws Error
    // for an unknown operator.
    static Predicate predicado(const QString &operador, const QString &valor);

    // Operator texts as written in the source (translated for display by the dialogs).
    static const char *operatorText(SearchOperator op);
    static std::optional<SearchOperator> operatorFromText(const QString &text);
    static bool isPattern(SearchOperator op);

    // The column (of `type`) as compared: upper- or lower-cased text, or the bare column. Case
    // functions and LIKE get the column as text in the dialect's fixed formats, since not every
    // engine converts numbers and dates by itself, and Oracle would follow the session's NLS
    // settings (a decimal comma, its own date format).
    static QString columnExpression(const SqlDialect &dialect, const QString &column, QMetaType::Type type,
                                    SearchCase mode, SearchOperator op);
    // The typed word in the case of the mode.
    static QString caseValue(const QString &word, SearchCase mode);

    // The complete condition line ("WHERE ...") and the value to bind.
    struct Condition
    {
        QString line;
        QString value;
    };
    static Condition condition(const SqlDialect &dialect, const QString &column, QMetaType::Type type,
                               SearchCase mode, SearchOperator op, const QString &word);
    // The same for a column of the open `query`, spelled for its engine.
    static Condition condition(const Query &query, const QString &column, SearchCase mode, SearchOperator op,
                               const QString &word);

    // "SELECT * FROM (", the caller's statement as one entry, ") T", the WHERE marker, the ORDER BY
    // marker and, when orderField is not empty, "ORDER BY" with it quoted.
    static QStringList wrap(const QString &callerSql, const QString &orderField = {});

    // Replaces whatever follows the last WHERE marker up to the last ORDER BY marker with
    // `conditionLine`; the sort after the ORDER BY marker stays. Throws Error without markers.
    static QStringList withCondition(const QStringList &lines, const QString &conditionLine);

    // Replaces the last ORDER BY marker and everything after it with the marker and an ascending
    // sort on `field`.
    static QStringList withOrder(const QStringList &lines, const QString &field);

    // Index of the last line containing `marker`, -1 when none does.
    static int lastLineWith(const QStringList &lines, const QString &marker);
};
