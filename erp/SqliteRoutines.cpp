/*
 * Registers scalar SQL functions on a SQLite connection that provide the ERP database routines and
 * Oracle-style upper, lower, lpad and rpad. install() allocates one Session, holding the
 * upper-cased user and an optional current company, and passes the same pointer as user data to
 * every function, so set_empresa and get_empresa share it and routines bind the user from it.
 * Routines that read or write tables run a NestedStatement on the calling connection, which turns
 * any prepare or step failure into the calling function's error. Each routine therefore sets its
 * own result only while that statement is still ok, and routines that only act return Null.
 */
#include "SqliteRoutines.h"

#include <QByteArray>
#include <QList>
#include <QRegularExpression>
#include <QString>

#include <sqlite3.h>

#include <cmath>
#include <optional>

namespace erp {
namespace {

// One Session exists per connection: user is fixed at install(), company starts empty and changes
// only through set_empresa, and an empty company reads back as Null.
struct Session
{
    QByteArray user; // upper case, UTF-8
    std::optional<qint64> company;
};

// Every function in this file is registered with the same Session pointer as user data, so this
// cast holds in all of them.
Session *session(sqlite3_context *ctx)
{
    return static_cast<Session *>(sqlite3_user_data(ctx));
}

bool isNull(sqlite3_value *v)
{
    return sqlite3_value_type(v) == SQLITE_NULL;
}

// Text of a value as Oracle would print it: whole reals without ".0".
QString valueText(sqlite3_value *v)
{
    // Reals go through 'g' with 15 digits, so 3.0 gives "3", 2.5 gives "2.5" and 1e20 gives
    // "1e+20"; integers and text use SQLite's own text conversion.
    if (sqlite3_value_type(v) == SQLITE_FLOAT)
        return QString::number(sqlite3_value_double(v), 'g', 15);
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
}

void resultText(sqlite3_context *ctx, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which is required because utf8 is destroyed
    // when this function returns.
    sqlite3_result_text(ctx, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

void resultError(sqlite3_context *ctx, const QString &message)
{
    const QByteArray utf8 = message.toUtf8();
    // sqlite3_result_error keeps its own copy of the message, so the local buffer may go.
    sqlite3_result_error(ctx, utf8.constData(), int(utf8.size()));
}

// A statement run from inside a function, on the connection that called it. On failure the
// calling function's result becomes the error.
class NestedStatement
{
public:
    // The statement is prepared on the same connection that runs the calling SQL, so it sees that
    // connection's uncommitted changes. A prepare failure leaves m_stmt null and turns every later
    // bind and step into a no-op.
    NestedStatement(sqlite3_context *ctx, const char *sql)
        : m_ctx(ctx)
        , m_db(sqlite3_context_db_handle(ctx))
    {
        if (sqlite3_prepare_v2(m_db, sql, -1, &m_stmt, nullptr) != SQLITE_OK)
            fail();
    }
    // sqlite3_finalize accepts a null statement, so a failed prepare needs no special case.
    ~NestedStatement() { sqlite3_finalize(m_stmt); }
    NestedStatement(const NestedStatement &) = delete;
    NestedStatement &operator=(const NestedStatement &) = delete;

    // Parameters are bound in call order starting from 1, matching ?1, ?2, ?3; a numbered
    // parameter used several times in the SQL is bound only once.
    NestedStatement &bind(sqlite3_value *value)
    {
        if (m_ok)
            sqlite3_bind_value(m_stmt, ++m_index, value);
        return *this;
    }
    NestedStatement &bind(const QByteArray &text)
    {
        if (m_ok)
            sqlite3_bind_text(m_stmt, ++m_index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        return *this;
    }

    // True when a row came back; check ok() to tell "no row" from failure.
    bool step()
    {
        if (!m_ok)
            return false;
        const int rc = sqlite3_step(m_stmt);
        if (rc == SQLITE_ROW)
            return true;
        if (rc != SQLITE_DONE)
            fail();
        return false;
    }
    // Meant for statements that return no rows; if one comes back, it is left unread and the call
    // still counts as success.
    bool run()
    {
        step();
        return m_ok;
    }
    bool ok() const { return m_ok; }
    sqlite3_value *column(int i) const { return sqlite3_column_value(m_stmt, i); }
    // Reports the rows changed by the most recent INSERT, UPDATE or DELETE on the connection,
    // which is this statement's own run when called right after run().
    int changes() const { return sqlite3_changes(m_db); }

private:
    // Once failed, a statement stays failed and the caller's result is already the engine's
    // message; callers must then set no result of their own, or they would replace the error.
    void fail()
    {
        m_ok = false;
        sqlite3_result_error(m_ctx, sqlite3_errmsg(m_db), -1);
    }

    sqlite3_context *m_ctx;
    sqlite3 *m_db;
    sqlite3_stmt *m_stmt = nullptr;
    int m_index = 0;
    bool m_ok = true;
};

// ------------------------------------------------------------------ engine behaviour

void velorUser(sqlite3_context *ctx, int, sqlite3_value **)
{
    // Returns the bytes stored at install(), which are already upper case, so velor_user() differs
    // from the name passed in only by case.
    const QByteArray &user = session(ctx)->user;
    sqlite3_result_text(ctx, user.constData(), int(user.size()), SQLITE_TRANSIENT);
}

void changeCase(sqlite3_context *ctx, sqlite3_value *arg, bool toUpper)
{
    if (isNull(arg)) {
        sqlite3_result_null(ctx);
        return;
    }
    // The text is fetched before its byte count, so the count describes the UTF-8 form even when
    // SQLite converts a number: upper(5) gives '5'.
    const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(arg));
    const int size = sqlite3_value_bytes(arg);
    QByteArray out(text, size);
    // The ASCII loop maps letters in place. The first byte of 0x80 or above stops it, and the
    // whole text is then redone with QString's Unicode mapping, so "ação" becomes "AÇÃO"; SQLite's
    // built-in upper folds only ASCII letters.
    bool ascii = true;
    for (char &c : out) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
        if (toUpper && c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
        else if (!toUpper && c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    if (!ascii) {
        const QString s = QString::fromUtf8(text, size);
        out = (toUpper ? s.toUpper() : s.toLower()).toUtf8();
    }
    sqlite3_result_text(ctx, out.constData(), int(out.size()), SQLITE_TRANSIENT);
}

void upperFn(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    changeCase(ctx, argv[0], true);
}

void lowerFn(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    changeCase(ctx, argv[0], false);
}

// Oracle's LPAD/RPAD: the result has exactly n characters (the text is cut when longer);
// Null for a Null text, a Null or empty pad, or n < 1.
void pad(sqlite3_context *ctx, int argc, sqlite3_value **argv, bool left)
{
    // The function is registered with argc -1, so SQLite passes any number of arguments and the
    // count is checked here.
    if (argc < 2 || argc > 3) {
        sqlite3_result_error(ctx, "wrong number of arguments to lpad/rpad", -1);
        return;
    }
    if (isNull(argv[0]) || isNull(argv[1]) || (argc == 3 && isNull(argv[2]))) {
        sqlite3_result_null(ctx);
        return;
    }
    // The width is truncated toward zero, so 2.9 pads to 2; a text width such as 'abc' reads as 0
    // and gives Null.
    const double width = std::trunc(sqlite3_value_double(argv[1]));
    const QString filler = argc == 3 ? valueText(argv[2]) : QStringLiteral(" ");
    if (width < 1 || filler.isEmpty()) {
        sqlite3_result_null(ctx);
        return;
    }
    // The width is capped at one million to bound the allocation; lengths count QString UTF-16
    // units.
    const qsizetype n = qsizetype(qMin(width, 1.0e6));
    const QString text = valueText(argv[0]);
    if (text.size() >= n) {
        resultText(ctx, text.left(n));
        return;
    }
    QString fill;
    // The filler repeats and is then cut to fit: lpad('x', 5, 'ab') builds "abab" and returns
    // "ababx", and lpad(7, 3, 0) returns "007" because numbers go through valueText.
    while (fill.size() < n - text.size())
        fill += filler;
    fill.truncate(n - text.size());
    resultText(ctx, left ? fill + text : text + fill);
}

void lpadFn(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    pad(ctx, argc, argv, true);
}

void rpadFn(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    pad(ctx, argc, argv, false);
}

// ------------------------------------------------------------------ VELOR

void setEmpresa(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    Session *s = session(ctx);
    // A Null argument clears the company; otherwise the value is truncated toward zero, so 12.7
    // and '12.7' both store 12.
    if (isNull(argv[0]))
        s->company.reset();
    else
        s->company = qint64(std::trunc(sqlite3_value_double(argv[0])));
    sqlite3_result_null(ctx);
}

void getEmpresa(sqlite3_context *ctx, int, sqlite3_value **)
{
    const Session *s = session(ctx);
    if (s->company)
        sqlite3_result_int64(ctx, *s->company);
    else
        sqlite3_result_null(ctx);
}

void userRight(sqlite3_context *ctx, const char *sql)
{
    NestedStatement q(ctx, sql);
    q.bind(session(ctx)->user);
    // Only the first row counts. No row for the user gives Null, and a failed query leaves
    // NestedStatement's error in place.
    if (q.step())
        sqlite3_result_value(ctx, q.column(0));
    else if (q.ok())
        sqlite3_result_null(ctx);
}

void getNoInsert(sqlite3_context *ctx, int, sqlite3_value **)
{
    userRight(ctx, "SELECT NO_INSERT FROM velor.USUARIO_DIREITO WHERE USUARIO = ?1");
}

void getNoUpdate(sqlite3_context *ctx, int, sqlite3_value **)
{
    userRight(ctx, "SELECT NO_UPDATE FROM velor.USUARIO_DIREITO WHERE USUARIO = ?1");
}

void getNoDelete(sqlite3_context *ctx, int, sqlite3_value **)
{
    userRight(ctx, "SELECT NO_DELETE FROM velor.USUARIO_DIREITO WHERE USUARIO = ?1");
}

// Date and number conventions are the client's business here; nothing to set.
void setNlsParameters(sqlite3_context *ctx, int, sqlite3_value **)
{
    sqlite3_result_null(ctx);
}

void permissaoEmpresa(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    // Permission means the absence of a denial row: the result is 1 unless USUARIO_EMPRESA_NEGADA
    // holds this user with this company. A Null company never compares equal, so it yields 1.
    NestedStatement q(ctx, "SELECT 1 FROM velor.USUARIO_EMPRESA_NEGADA WHERE USUARIO = ?1 AND CODIGO_EMPRESA = ?2");
    q.bind(session(ctx)->user).bind(argv[0]);
    const bool denied = q.step();
    if (q.ok())
        sqlite3_result_int(ctx, denied ? 0 : 1);
}

// The errors a user can cause, as sentences; %1 takes the pattern's first capture. The texts of
// PostgreSQL are known as well, so that one mapping serves whatever text is handed in.
struct UserErrorText
{
    // Each pattern is searched anywhere in the message, not anchored; only the connection pattern
    // ignores case.
    QRegularExpression pattern;
    QString sentence;
};

const QList<UserErrorText> &userErrorTexts()
{
    // The first entry that matches decides: 'invalid input syntax for type integer: "12a"' gives
    // the number sentence with 12a in place of %1.
    static const QList<UserErrorText> texts = {
        {QRegularExpression(QStringLiteral(
             "invalid input syntax for type (?:numeric|bigint|integer|smallint|real|double precision): \"([^\"]*)\"")),
         QStringLiteral("O valor \"%1\" não é um número válido.")},
        {QRegularExpression(QStringLiteral("(?:invalid input syntax for type (?:date|time|timestamp)[a-z ]*|"
                                           "date/time field value out of range): \"([^\"]*)\"")),
         QStringLiteral("O valor \"%1\" não é uma data válida.")},
        {QRegularExpression(QStringLiteral("value too long for type character(?: varying)?\\((\\d+)\\)")),
         QStringLiteral("O texto informado é longo demais: o máximo é de %1 caracteres.")},
        {QRegularExpression(QStringLiteral("duplicate key value violates unique constraint|UNIQUE constraint failed")),
         QStringLiteral("Este registro já existe: a chave informada já está cadastrada.")},
        {QRegularExpression(QStringLiteral("server closed the connection|terminating connection|no connection to the "
                                           "server|could not connect to server|connection to server .* failed|"
                                           "database not open|unable to open database file"),
                            QRegularExpression::CaseInsensitiveOption),
         QStringLiteral("A conexão com o banco de dados foi perdida.")},
    };
    return texts;
}

void mensagemErro(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (isNull(argv[0])) {
        sqlite3_result_null(ctx);
        return;
    }
    const QString message = valueText(argv[0]);
    for (const UserErrorText &text : userErrorTexts()) {
        const QRegularExpressionMatch match = text.pattern.match(message);
        if (match.hasMatch()) {
            // Patterns without a capture give their sentence unchanged; the length pattern puts
            // the declared maximum into %1, for example 20 from character varying(20).
            resultText(ctx, text.pattern.captureCount() > 0 ? text.sentence.arg(match.captured(1)) : text.sentence);
            return;
        }
    }
    // An unknown message comes back as the same value, type included.
    sqlite3_result_value(ctx, argv[0]);
}

// ------------------------------------------------------------------ VELOR_FIS

void gravaInconsistencia(sqlite3_context *ctx, int, sqlite3_value **)
{
    NestedStatement q(ctx, "INSERT INTO velor_fis.INCONSISTENCIA_CONTABILIZACAO "
                           "(CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO) "
                           "SELECT CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO "
                           "FROM velor_fis.INCONSISTENCIA_CONTABIL_PENDENTE");
    // Copies every pending row and leaves the pending table as it was; emptying it is
    // zeraInconsistencia's job.
    if (q.run())
        sqlite3_result_null(ctx);
}

void zeraInconsistencia(sqlite3_context *ctx, int, sqlite3_value **)
{
    NestedStatement q(ctx, "DELETE FROM velor_fis.INCONSISTENCIA_CONTABIL_PENDENTE");
    if (q.run())
        sqlite3_result_null(ctx);
}

// ------------------------------------------------------------------ VELOR_PEC

// Heads received for a purchase order: with a lot, the heads its pens take from the order's
// receipt items; without one, the items' quantities. An optional species narrows the items.
void somaEspecieGado(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    // The arguments are order (?1), species (?2) and lot (?3). A Null species takes all species; a
    // Null lot sums receipt item quantities, otherwise the pen quantities of that lot. The
    // aggregate always yields one row, and COALESCE turns no match into 0.
    NestedStatement q(ctx,
                      "SELECT CASE WHEN ?3 IS NULL THEN"
                      " (SELECT COALESCE(SUM(I.QUANTIDADE), 0)"
                      "    FROM velor_pec.ITEM_RECEBIMENTO_GADO I"
                      "    JOIN velor_pec.RECEBIMENTO_GADO R ON R.ID_RECEBIMENTO_GADO = I.ID_RECEBIMENTO_GADO"
                      "   WHERE R.ID_ORDEM_COMPRA_GADO = ?1 AND (?2 IS NULL OR I.ID_ESPECIE_GADO = ?2))"
                      " ELSE"
                      " (SELECT COALESCE(SUM(LC.QUANTIDADE), 0)"
                      "    FROM velor_pec.LOTE_ABATE_CURRAL LC"
                      "    JOIN velor_pec.ITEM_RECEBIMENTO_GADO I ON I.ID_ITEM_RECEBIMENTO_GADO = LC.ID_ITEM_RECEBIMENTO_GADO"
                      "    JOIN velor_pec.RECEBIMENTO_GADO R ON R.ID_RECEBIMENTO_GADO = I.ID_RECEBIMENTO_GADO"
                      "   WHERE R.ID_ORDEM_COMPRA_GADO = ?1 AND LC.ID_LOTE_ABATE = ?3"
                      "     AND (?2 IS NULL OR I.ID_ESPECIE_GADO = ?2))"
                      " END");
    q.bind(argv[0]).bind(argv[1]).bind(argv[2]);
    if (q.step())
        sqlite3_result_value(ctx, q.column(0));
}

void changeLotState(sqlite3_context *ctx, sqlite3_value *lot, const char *sql, bool bindUser)
{
    NestedStatement q(ctx, sql);
    q.bind(lot);
    if (bindUser)
        q.bind(session(ctx)->user);
    if (!q.run())
        return;
    // SQLite counts every row the WHERE clause matched, so releasing a lot that is already open
    // still succeeds; only an unknown lot id is refused.
    if (q.changes() == 0)
        resultError(ctx, QStringLiteral("Lote de abate %1 não encontrado.").arg(valueText(lot)));
    else
        sqlite3_result_null(ctx);
}

void encerrarPesagem(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    // datetime('now', 'localtime') stores local time as text, and ?2 is the session user.
    changeLotState(ctx, argv[0],
                   "UPDATE velor_pec.LOTE_ABATE SET DATA_ENCERRAMENTO = datetime('now', 'localtime'),"
                   " USUARIO_ENCERRAMENTO = ?2 WHERE ID_LOTE_ABATE = ?1",
                   true);
}

void liberarPesagem(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    changeLotState(ctx, argv[0],
                   "UPDATE velor_pec.LOTE_ABATE SET DATA_ENCERRAMENTO = NULL, USUARIO_ENCERRAMENTO = NULL"
                   " WHERE ID_LOTE_ABATE = ?1",
                   false);
}

// ------------------------------------------------------------------ VELOR_PCP

void geraQuarteio(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    {
        // The check sits in its own block, so its statement is finalized before the insert is
        // prepared; a missing carcass is refused with its id in the message.
        NestedStatement exists(ctx, "SELECT 1 FROM velor_pec.CARCACA_PESAGEM WHERE ID_CARCACA_PESAGEM = ?1");
        exists.bind(argv[0]);
        const bool found = exists.step();
        if (!exists.ok())
            return;
        if (!found) {
            resultError(ctx, QStringLiteral("Pesagem de carcaça %1 não encontrada.").arg(valueText(argv[0])));
            return;
        }
    }
    // NOT EXISTS makes the call repeatable: a second call for the same carcass inserts nothing and
    // still returns Null.
    NestedStatement q(ctx, "INSERT INTO velor_pcp.QUARTEIO_PESAGEM (ID_CARCACA_PESAGEM, DATA, USUARIO)"
                           " SELECT ?1, datetime('now', 'localtime'), ?2"
                           " WHERE NOT EXISTS (SELECT 1 FROM velor_pcp.QUARTEIO_PESAGEM WHERE ID_CARCACA_PESAGEM = ?1)");
    q.bind(argv[0]).bind(session(ctx)->user);
    if (q.run())
        sqlite3_result_null(ctx);
}

void estornaQuarteio(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    // Deleting nothing is not an error here, unlike in changeLotState.
    NestedStatement q(ctx, "DELETE FROM velor_pcp.QUARTEIO_PESAGEM WHERE ID_CARCACA_PESAGEM = ?1");
    q.bind(argv[0]);
    if (q.run())
        sqlite3_result_null(ctx);
}

void destroySession(void *p)
{
    // SQLite calls this when velor_user is dropped or the connection closes, and also when
    // registering velor_user fails, so the Session is freed exactly once in each case.
    delete static_cast<Session *>(p);
}

struct Routine
{
    const char *name;
    int argc;
    void (*fn)(sqlite3_context *, int, sqlite3_value **);
    // deterministic adds SQLITE_DETERMINISTIC, which allows the function in index expressions and
    // CHECK constraints; only the entries whose result depends on their arguments alone set it.
    bool deterministic;
};

// An argc of -1 accepts any number of arguments. install() registers the entries in this order and
// stops at the first failure, leaving the earlier ones registered.
const Routine routines[] = {
    {"upper", 1, upperFn, true},
    {"lower", 1, lowerFn, true},
    {"lpad", -1, lpadFn, true},
    {"rpad", -1, rpadFn, true},
    {"velor__pkg_velor__set_empresa", 1, setEmpresa, false},
    {"velor__pkg_velor__get_empresa", 0, getEmpresa, false},
    {"velor__pkg_velor__get_no_insert", 0, getNoInsert, false},
    {"velor__pkg_velor__get_no_update", 0, getNoUpdate, false},
    {"velor__pkg_velor__get_no_delete", 0, getNoDelete, false},
    {"velor__set_nls_parameters", 0, setNlsParameters, false},
    {"velor__permissao_empresa", 1, permissaoEmpresa, false},
    {"velor__pkg_erro__mensagem_erro", 1, mensagemErro, true},
    {"velor_fis__pkg_inconsistencia_contabil__grava_inconsistencia", 0, gravaInconsistencia, false},
    {"velor_fis__pkg_inconsistencia_contabil__zera_inconsistencia", 0, zeraInconsistencia, false},
    {"velor_pec__pkg_especie_gado__soma_especie_gado", 3, somaEspecieGado, false},
    {"velor_pec__pkg_lote_abate__encerrar_pesagem", 2, encerrarPesagem, false},
    {"velor_pec__pkg_lote_abate__liberar_pesagem", 2, liberarPesagem, false},
    {"velor_pcp__pkg_quarteio__gera_quarteio_pesagem_carcaca", 2, geraQuarteio, false},
    {"velor_pcp__pkg_quarteio__estorna_quart_pesagem_carcaca", 2, estornaQuarteio, false},
};

} // namespace

QString SqliteRoutines::install(sqlite3 *handle, const QString &user)
{
    // One Session is created per install() call. velor_user is registered first, so its destructor
    // owns the state before the other functions share it; those pass no destructor, so the state
    // is freed only once.
    auto *state = new Session{user.toUpper().toUtf8(), std::nullopt};
    // velor_user() owns the session state: SQLite destroys it with the connection.
    if (sqlite3_create_function_v2(handle, "velor_user", 0, SQLITE_UTF8, state, velorUser, nullptr, nullptr,
                                   destroySession)
        != SQLITE_OK)
        return QString::fromUtf8(sqlite3_errmsg(handle));
    for (const Routine &r : routines) {
        const int flags = SQLITE_UTF8 | (r.deterministic ? SQLITE_DETERMINISTIC : 0);
        // A failure names the routine, as in "lpad: " followed by the engine's message.
        if (sqlite3_create_function_v2(handle, r.name, r.argc, flags, state, r.fn, nullptr, nullptr, nullptr)
            != SQLITE_OK)
            return QStringLiteral("%1: %2").arg(QLatin1String(r.name), QString::fromUtf8(sqlite3_errmsg(handle)));
    }
    return {};
}

} // namespace erp
