/*
 * Does the error form's database and text work without widgets. It spots accounting errors by a
 * case-sensitive marker, takes the raw message from an exception, and asks
 * velor.pkg_erro.mensagem_erro for the user's text. It also calls the accounting inconsistency
 * procedures and converts between the memo's lines and the text that is copied out. SqlDialect
 * spells each call for the connection's engine.
 */
#include "ErrorTranslation.h"

#include "platform/Errors.h"
#include "platform/db/Query.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/SqlStatement.h"
#include "platform/db/Transaction.h"

#include <QCoreApplication>

namespace {
const auto mensagemErro = QStringLiteral("velor.pkg_erro.mensagem_erro");
const auto gravaInconsistencia = QStringLiteral("velor_fis.pkg_inconsistencia_contabil.grava_inconsistencia");
const auto zeraInconsistencia = QStringLiteral("velor_fis.pkg_inconsistencia_contabil.zera_inconsistencia");
} // namespace

bool ErrorTranslation::isAccountingError(const QString &rawMessage)
{
    return rawMessage.contains(accountingMarker(), Qt::CaseSensitive);
}

QString ErrorTranslation::rawMessage(const std::exception &e)
{
    // The module's own Error keeps its message as a QString; any other exception's what() is read
    // as UTF-8.
    if (const auto *own = dynamic_cast<const Error *>(&e))
        return own->message();
    return QString::fromUtf8(e.what());
}

QString ErrorTranslation::lookupSql(const QSqlDatabase &db)
{
    const SqlDialect &dialect = SqlDialect::of(db);
    // The function is applied to the bound :mensagem, under the alias the lookup reads, from the
    // dialect's one-row table.
    return QStringLiteral("select %1 mensagem from %2")
        .arg(dialect.functionCall(mensagemErro, {QStringLiteral(":mensagem")}), dialect.dual());
}

QString ErrorTranslation::lookupMessage(const QSqlDatabase &db, const QString &rawMessage)
{
    Query query(db);
    query.setSql(lookupSql(db));
    query.setParam(QStringLiteral("mensagem"), rawMessage);
    query.open();
    // With no row the result is an empty text.
    return query.isEmpty() ? QString() : query.asString(QStringLiteral("mensagem"));
}

void ErrorTranslation::recordInconsistencies(const QSqlDatabase &db)
{
    SqlStatement::exec(db, SqlDialect::of(db).procedureCall(gravaInconsistencia));
}

void ErrorTranslation::resetInconsistencies(const QSqlDatabase &db)
{
    // One transaction instead of one anonymous block: the same all-or-nothing on every engine.
    TransactionGuard transaction(db);
    // commit is reached only when both statements have run without throwing.
    SqlStatement::exec(db, SqlDialect::of(db).procedureCall(zeraInconsistencia));
    SqlStatement::exec(db, QStringLiteral("DELETE FROM VELOR_FIS.INCONSISTENCIA_CONTABILIZACAO"));
    transaction.commit();
}

QString ErrorTranslation::lineBreak()
{
#ifdef Q_OS_WIN
    return QStringLiteral("\r\n");
#else
    return QStringLiteral("\n");
#endif
}

QStringList ErrorTranslation::memoLines(const QString &text)
{
    // Empty text gives no lines, not one empty line.
    if (text.isEmpty())
        return {};
    QString t = text;
    // CRLF is replaced first so its CR doesn't become a second line end. For example, "a\r\nb\r"
    // becomes "a\nb\n", then ["a", "b"].
    t.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Only one trailing end is dropped: "a\n\n" gives ["a", ""].
    if (t.endsWith(QLatin1Char('\n')))
        t.chop(1);
    return t.split(QLatin1Char('\n'));
}

QString ErrorTranslation::memoText(const QStringList &lines)
{
    QString text;
    // The last line gets a break too, so memoText(memoLines(t)) always ends with exactly one
    // break.
    for (const QString &line : lines)
        text += line + lineBreak();
    return text;
}

QString ErrorTranslation::technicalInfo(const QString &shownMemoText, const QString &technicalMessage)
{
    // Headed in the session's language, as the form itself.
    const QStringList lines{QCoreApplication::translate("ErrorTranslation", "****** Mensagem Exibida ******"),
                            shownMemoText, QString(),
                            QCoreApplication::translate("ErrorTranslation", "****** Mensagem Técnica ******"),
                            technicalMessage};
    return memoText(lines);
}
