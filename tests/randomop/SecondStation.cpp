/*
 * Carries out the second station's writes as plain SQL on its own connection. Every action goes
 * through run, which marks the write log as the other station's while its statements execute and,
 * when it opens its own transaction, commits them all or rolls them all back at the first failure.
 * close and release first ask lotOpen for the lot's state and refuse when it is already in the
 * state asked for. The weight, removal and entry writes check nothing before they run.
 */
#include "SecondStation.h"

#include "WriteLog.h"

#include "TestDatabase.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

SecondStation::SecondStation(const QSqlDatabase &db, WriteLog &log) : m_db(db), m_log(log) {}

bool SecondStation::run(const QStringList &statements)
{
    m_log.markOther(true);
    // When transaction() returns false (say, one is already open on this connection), the
    // statements run in whatever scope is current, and nothing is committed or rolled back here.
    const bool own = m_db.transaction();
    bool ok = true;
    for (const QString &sql : statements) {
        QSqlQuery q(m_db);
        // Stops at the first statement that fails and leaves the rest unrun; `failure` keeps the
        // driver's text together with the statement.
        if (!q.exec(sql)) {
            failure = u"the second station's statement failed: %1\n%2"_s.arg(q.lastError().text(), sql);
            ok = false;
            break;
        }
    }
    if (own) {
        if (ok)
            m_db.commit();
        else
            m_db.rollback();
    }
    // The mark is lifted whether or not the batch went through, so the test's own later writes are
    // not logged as the other station's.
    m_log.markOther(false);
    return ok;
}

bool SecondStation::lotOpen(int lot) const
{
    QSqlQuery q(m_db);
    q.exec(u"SELECT COUNT(*) FROM VELOR_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = %1 AND DATA_ENCERRAMENTO IS NULL"_s.arg(lot));
    // True only when exactly one row matches: a lot that does not exist counts 0, so close refuses
    // it.
    return q.next() && q.value(0).toInt() == 1;
}

bool SecondStation::close(int lot)
{
    if (!lotOpen(lot))
        return false;
    // One timestamp serves both the lot's closing date and every quartering row written with it.
    const QString at = TestDatabase::literal(QDateTime::currentDateTime());
    // Besides closing the lot, writes one quartering row for each of the lot's weighings with
    // ORIGEM 'M'.
    return run({u"UPDATE VELOR_PEC.LOTE_ABATE SET DATA_ENCERRAMENTO = %1, USUARIO_ENCERRAMENTO = 'ESCRITORIO' "
                "WHERE ID_LOTE_ABATE = %2"_s.arg(at).arg(lot),
                u"INSERT INTO VELOR_PCP.QUARTEIO_PESAGEM (ID_CARCACA_PESAGEM, DATA, USUARIO) "
                "SELECT ID_CARCACA_PESAGEM, %1, 'ESCRITORIO' FROM VELOR_PEC.CARCACA_PESAGEM "
                "WHERE ID_LOTE_ABATE = %2 AND ORIGEM = 'M'"_s.arg(at).arg(lot)});
}

bool SecondStation::release(int lot)
{
    if (lotOpen(lot))
        return false;
    // The quartering of all the lot's weighings, whatever their origin, is deleted before the
    // closing date is cleared.
    return run({u"DELETE FROM VELOR_PCP.QUARTEIO_PESAGEM WHERE ID_CARCACA_PESAGEM IN "
                "(SELECT ID_CARCACA_PESAGEM FROM VELOR_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = %1)"_s.arg(lot),
                u"UPDATE VELOR_PEC.LOTE_ABATE SET DATA_ENCERRAMENTO = NULL, USUARIO_ENCERRAMENTO = NULL "
                "WHERE ID_LOTE_ABATE = %1"_s.arg(lot)});
}

bool SecondStation::changeWeights(qint64 id, const Decimal &peso1, const Decimal &peso2, int classe)
{
    // The class is written as given, with no check that it matches the new weights.
    return run({u"UPDATE VELOR_PEC.CARCACA_PESAGEM SET PESO1 = %1, PESO2 = %2, ID_CLASSIFICACAO_PESAGEM = %3 "
                "WHERE ID_CARCACA_PESAGEM = %4"_s.arg(peso1.toString(), peso2.toString()).arg(classe).arg(id)});
}

bool SecondStation::remove(qint64 id)
{
    return run({u"DELETE FROM VELOR_PEC.CARCACA_PESAGEM WHERE ID_CARCACA_PESAGEM = %1"_s.arg(id)});
}

bool SecondStation::releaseEntry(qint64 id)
{
    return run({u"UPDATE VELOR_PEC.CARCACA_PESAGEM SET LIBERADO_ENTRADA = 1 WHERE ID_CARCACA_PESAGEM = %1"_s.arg(id)});
}
