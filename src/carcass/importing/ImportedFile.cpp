/*
 * Stores a lot's imported file text in LOTE_ABATE_ARQUIVO and recognises that text when it comes
 * again. insert writes the text with its SHA-256, its length in QString characters, its name and
 * the server's time. find walks every file row of a lot whose PESAGENS_IMPORTADAS is 1. A row
 * matches when its stored text is a prefix of the new one, decided by hash and length when the row
 * has a hash and by the stored text itself otherwise. duplicateText turns the matching row's name
 * and time into the message that DuplicateImport carries.
 */
#include "carcass/importing/ImportedFile.h"

#include "session/ShortDateFormat.h"

#include "platform/db/SqlDialect.h"
#include "platform/db/SqlStatement.h"

#include <QCryptographicHash>
#include <QSqlQuery>

QString ImportedFile::hash(const QString &text)
{
    // Hashes the UTF-8 bytes and returns 64 lowercase hex characters. A match therefore needs the
    // same characters, whatever line endings or encoding the file had on disk.
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}

std::optional<ImportedFile::Earlier> ImportedFile::find(const QSqlDatabase &db, double idLoteAbate,
                                                        const QString &text)
{
    const QVariantMap lot{{QStringLiteral("id_lote_abate"), idLoteAbate}};
    // The join on PESAGENS_IMPORTADAS = 1 makes a lot with its import flag off match nothing, even
    // when its file rows are still there.
    QSqlQuery q = SqlStatement::exec(
        db,
        QStringLiteral("SELECT a.ID_LOTE_ABATE_ARQUIVO, a.HASH_ARQUIVO, a.TAMANHO_ARQUIVO, a.NOME_ARQUIVO, "
                       "a.DATA_IMPORTACAO FROM VELOR_PEC.LOTE_ABATE_ARQUIVO a JOIN VELOR_PEC.LOTE_ABATE l ON "
                       "l.ID_LOTE_ABATE = a.ID_LOTE_ABATE WHERE a.ID_LOTE_ABATE = :id_lote_abate AND "
                       "l.PESAGENS_IMPORTADAS = 1"),
        lot);
    while (q.next()) {
        // Indexes follow the select list: 3 is NOME_ARQUIVO and 4 is DATA_IMPORTACAO.
        const Earlier earlier{q.value(3).toString(), q.value(4).toDateTime()};
        if (!q.value(1).isNull()) {
            const qsizetype size = q.value(2).toLongLong();
            // Only the first `size` characters of the new text are hashed, so a text that grew
            // after the stored one still matches. For example, take a stored row of length 100. A
            // new 150-character text whose first 100 characters are the same gives the same hash
            // and returns that import. A new text of 90 characters can never match that row.
            if (size <= text.size() && hash(text.left(size)) == q.value(1).toString())
                return earlier;
            // A row that has a hash is decided by the hash alone; its ARQUIVO column is never
            // read.
            continue;
        }
        // Written before the fingerprint was kept: the text itself.
        const QString stored = SqlStatement::scalar(
                                   db,
                                   QStringLiteral("SELECT ARQUIVO FROM VELOR_PEC.LOTE_ABATE_ARQUIVO WHERE "
                                                  "ID_LOTE_ABATE_ARQUIVO = :id_lote_abate_arquivo"),
                                   {{QStringLiteral("id_lote_abate_arquivo"), q.value(0)}})
                                   .toString();
        // An empty stored text is excluded, since every text starts with an empty string.
        if (!stored.isEmpty() && text.startsWith(stored))
            return earlier;
    }
    return std::nullopt;
}

void ImportedFile::insert(const QSqlDatabase &db, double key, double idLoteAbate, const QString &text,
                          const QString &fileName)
{
    // The time comes from the server clock as the dialect writes it, placed into the statement
    // text rather than bound, so every station stamps the same clock.
    SqlStatement::exec(
        db,
        QStringLiteral("INSERT INTO VELOR_PEC.LOTE_ABATE_ARQUIVO (ID_LOTE_ABATE_ARQUIVO, ID_LOTE_ABATE, ARQUIVO, "
                       "HASH_ARQUIVO, TAMANHO_ARQUIVO, NOME_ARQUIVO, DATA_IMPORTACAO) VALUES (:id_lote_abate_arquivo, "
                       ":id_lote_abate, :arquivo, :hash_arquivo, :tamanho_arquivo, :nome_arquivo, %1)")
            .arg(SqlDialect::of(db).serverNow()),
        {{QStringLiteral("id_lote_abate_arquivo"), key},
         {QStringLiteral("id_lote_abate"), idLoteAbate},
         {QStringLiteral("arquivo"), text},
         {QStringLiteral("hash_arquivo"), hash(text)},
         {QStringLiteral("tamanho_arquivo"), double(text.size())},
         {QStringLiteral("nome_arquivo"), fileName.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(fileName)}});
}

QString ImportedFile::duplicateText(const Earlier &earlier)
{
    // An invalid time, as a Null DATA_IMPORTACAO reads, gives "data desconhecida". A valid one
    // gives the short date, a space and HH:mm:ss, for example a date followed by " 14:05:09".
    const QString when = earlier.importedAt.isValid()
                             ? ShortDateFormat::toText(earlier.importedAt.date()) + QLatin1Char(' ')
                                   + earlier.importedAt.time().toString(QStringLiteral("HH:mm:ss"))
                             : tr("data desconhecida");
    return earlier.name.isEmpty()
               ? tr("Atenção! Este arquivo já foi importado neste lote (em %1). Não foi importado de novo.").arg(when)
               : tr("Atenção! Este arquivo já foi importado neste lote, como \"%1\", em %2. Não foi importado de novo.")
                     .arg(earlier.name, when);
}
