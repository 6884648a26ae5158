/*
 * Has the database record, through triggers on CARCACA_PESAGEM, each insert, each delete and each
 * update of a watched column, with the count of closed lots involved and who wrote it. On
 * PostgreSQL the schema, table, function and trigger are permanent, and the writer is read from
 * the session setting randomop.actor, which only the other connection sets. On SQLite everything
 * is temporary on the one shared connection, and the writer comes from a one-row table that
 * markOther flips. writesIntoClosedLots reports this station's rows whose count is above 0 and
 * then empties the log.
 */
#include "WriteLog.h"

#include "TestDatabase.h"

#include <QSqlError>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {

// The columns the module writes; a change of any of them is a change of the weighing.
const QStringList watched{u"ID_LOTE_ABATE"_s, u"CARCACA1"_s, u"PESO1"_s, u"CARCACA2"_s, u"PESO2"_s,
                          u"ID_ESPECIE_GADO"_s, u"ID_CLASSIFICACAO_PESAGEM"_s, u"ID_QUALIDADE_CARCACA"_s,
                          u"ID_TIPIFICACAO_GADO"_s, u"PERCENTUAL_DESCONTO_PESO"_s};

// Joins one null-aware comparison per watched column with OR, so a change from NULL to a value
// counts. For example, changed("IS NOT") begins "OLD.ID_LOTE_ABATE IS NOT NEW.ID_LOTE_ABATE OR
// OLD.CARCACA1 IS NOT NEW.CARCACA1".
QString changed(const QString &distinct)
{
    QStringList terms;
    for (const QString &c : watched)
        terms << u"OLD.%1 %2 NEW.%1"_s.arg(c, distinct);
    return terms.join(u" OR "_s);
}

} // namespace

WriteLog::WriteLog(const QSqlDatabase &here, const QSqlDatabase &other)
    : m_here(here), m_other(other), m_postgres(TestDatabase::isPostgres())
{
    if (m_postgres) {
        // %1 is the lot expression; the count is 1 when that lot has a closing date and 0
        // otherwise.
        const QString closed =
            u"(SELECT COUNT(*) FROM velor_pec.lote_abate l WHERE l.id_lote_abate = %1 AND l.data_encerramento IS NOT NULL)"_s;
        exec(m_here, u"CREATE SCHEMA IF NOT EXISTS randomop"_s);
        exec(m_here, u"CREATE TABLE IF NOT EXISTS randomop.writes (kind varchar(1), id bigint, lote bigint, "
                     "closed integer, who varchar(10))"_s);
        // An update is logged only when a watched column changed. Its count adds the new and the
        // old lot's counts, so moving a weighing into or out of a closed lot is caught.
        // current_setting with missing_ok true yields NULL on the test's own connection, where the
        // setting is never made.
        exec(m_here,
             uR"(CREATE OR REPLACE FUNCTION randomop.log_write() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
  who varchar(10) := current_setting('randomop.actor', true);
BEGIN
  IF TG_OP = 'INSERT' THEN
    INSERT INTO randomop.writes VALUES ('I', NEW.id_carcaca_pesagem, NEW.id_lote_abate, %1, who);
    RETURN NEW;
  ELSIF TG_OP = 'DELETE' THEN
    INSERT INTO randomop.writes VALUES ('D', OLD.id_carcaca_pesagem, OLD.id_lote_abate, %2, who);
    RETURN OLD;
  END IF;
  IF %3 THEN
    INSERT INTO randomop.writes VALUES ('U', NEW.id_carcaca_pesagem, NEW.id_lote_abate, %1 + %2, who);
  END IF;
  RETURN NEW;
END $$)"_s.arg(closed.arg(u"NEW.id_lote_abate"_s), closed.arg(u"OLD.id_lote_abate"_s),
               changed(u"IS DISTINCT FROM"_s)));
        // CREATE TRIGGER here has no OR REPLACE, so any earlier trigger is dropped first and a
        // second construction does not fail.
        exec(m_here, u"DROP TRIGGER IF EXISTS randomop_writes ON velor_pec.carcaca_pesagem"_s);
        exec(m_here, u"CREATE TRIGGER randomop_writes AFTER INSERT OR UPDATE OR DELETE ON velor_pec.carcaca_pesagem "
                     "FOR EACH ROW EXECUTE FUNCTION randomop.log_write()"_s);
        // The setting belongs to the other session only, so just that connection's writes carry
        // 'other'.
        exec(m_other, u"SET randomop.actor = 'other'"_s);
        // The window never keeps a lot or a weighing locked while it waits for the operator: the
        // second station would wait for ever, so it gives up and says so.
        exec(m_other, u"SET lock_timeout = '5s'"_s);
        return;
    }
    // Temporary triggers may watch the attached schemas' tables and write into temp tables.
    const QString closed = u"(SELECT COUNT(*) FROM VELOR_PEC.LOTE_ABATE L WHERE L.ID_LOTE_ABATE = %1 "
                           "AND L.DATA_ENCERRAMENTO IS NOT NULL AND L.DATA_ENCERRAMENTO <> '')"_s;
    exec(m_here, u"CREATE TEMP TABLE IF NOT EXISTS RANDOMOP_ACTOR (WHO TEXT)"_s);
    // Empties the actor table before inserting, so a repeated construction on the same connection
    // leaves a single row for the writer subquery.
    exec(m_here, u"DELETE FROM RANDOMOP_ACTOR"_s);
    exec(m_here, u"INSERT INTO RANDOMOP_ACTOR VALUES ('here')"_s);
    exec(m_here, u"CREATE TEMP TABLE IF NOT EXISTS RANDOMOP_WRITES (KIND TEXT, ID INTEGER, LOTE INTEGER, "
                 "CLOSED INTEGER, WHO TEXT)"_s);
    const QString who = u"(SELECT WHO FROM RANDOMOP_ACTOR)"_s;
    // Unlike the PostgreSQL form, the closed test also treats an empty-string closing date as
    // open.
    exec(m_here, u"CREATE TEMP TRIGGER IF NOT EXISTS RANDOMOP_I AFTER INSERT ON VELOR_PEC.CARCACA_PESAGEM BEGIN "
                 "INSERT INTO RANDOMOP_WRITES VALUES ('I', NEW.ID_CARCACA_PESAGEM, NEW.ID_LOTE_ABATE, %1, %2); END"_s
                     .arg(closed.arg(u"NEW.ID_LOTE_ABATE"_s), who));
    exec(m_here, u"CREATE TEMP TRIGGER IF NOT EXISTS RANDOMOP_D AFTER DELETE ON VELOR_PEC.CARCACA_PESAGEM BEGIN "
                 "INSERT INTO RANDOMOP_WRITES VALUES ('D', OLD.ID_CARCACA_PESAGEM, OLD.ID_LOTE_ABATE, %1, %2); END"_s
                     .arg(closed.arg(u"OLD.ID_LOTE_ABATE"_s), who));
    // The WHEN clause keeps updates that leave every watched column alone out of the log, as the
    // PostgreSQL function does.
    exec(m_here, u"CREATE TEMP TRIGGER IF NOT EXISTS RANDOMOP_U AFTER UPDATE ON VELOR_PEC.CARCACA_PESAGEM "
                 "WHEN %3 BEGIN "
                 "INSERT INTO RANDOMOP_WRITES VALUES ('U', NEW.ID_CARCACA_PESAGEM, NEW.ID_LOTE_ABATE, %1 + %4, %2); END"_s
                     .arg(closed.arg(u"NEW.ID_LOTE_ABATE"_s), who, changed(u"IS NOT"_s), closed.arg(u"OLD.ID_LOTE_ABATE"_s)));
}

// Any failure of the log's own statements ends the whole test process through qFatal.
void WriteLog::exec(const QSqlDatabase &db, const QString &sql) const
{
    QSqlQuery q(db);
    if (!q.exec(sql))
        qFatal("the write log's statement failed: %s\n%s", qPrintable(q.lastError().text()), qPrintable(sql));
}

void WriteLog::clear()
{
    // Serves both between episodes and after each read.
    exec(m_here, m_postgres ? u"DELETE FROM randomop.writes"_s : u"DELETE FROM RANDOMOP_WRITES"_s);
}

void WriteLog::markOther(bool other)
{
    // On PostgreSQL the writer is known from the other session's setting, so there is nothing to
    // flip.
    if (!m_postgres)
        exec(m_here, u"UPDATE RANDOMOP_ACTOR SET WHO = '%1'"_s.arg(other ? u"other"_s : u"here"_s));
}

QStringList WriteLog::writesIntoClosedLots()
{
    QSqlQuery q(m_here);
    const QString table = m_postgres ? u"randomop.writes"_s : u"RANDOMOP_WRITES"_s;
    // WHO IS NULL catches the test connection's rows on PostgreSQL; on SQLite those rows carry
    // 'here'.
    if (!q.exec(u"SELECT KIND, ID, LOTE FROM %1 WHERE CLOSED > 0 AND (WHO IS NULL OR WHO <> 'other')"_s.arg(table)))
        qFatal("cannot read the write log: %s", qPrintable(q.lastError().text()));
    QStringList found;
    const QMap<QString, QString> verb{{u"I"_s, u"inserted"_s}, {u"U"_s, u"changed"_s}, {u"D"_s, u"deleted"_s}};
    while (q.next())
        found << u"weighing %1 %2 while its lot %3 was closed"_s.arg(q.value(1).toString(), verb.value(q.value(0).toString()),
                                                                    q.value(2).toString());
    // Clearing after the read means each call reports only the writes made since the previous one.
    clear();
    return found;
}
