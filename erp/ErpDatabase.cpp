#include "ErpDatabase.h"

#include "SqlScript.h"
#include "SqliteRoutines.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSysInfo>
#include <QUrlQuery>

#include <sqlite3.h>

#include <functional>
#include <stdexcept>

namespace erp {
namespace {

const QStringList schemaNames = {QStringLiteral("velor"),     QStringLiteral("velor_pec"),
                                 QStringLiteral("velor_mat"), QStringLiteral("velor_ven"),
                                 QStringLiteral("velor_fis"), QStringLiteral("velor_pcp")};

[[noreturn]] void fail(const QString &message)
{
    throw std::runtime_error(message.toStdString());
}

bool isSqlite(const QSqlDatabase &db)
{
    return db.driverName() == QLatin1String("QSQLITE");
}

void requireOpen(const QSqlDatabase &db)
{
    if (!db.isOpen())
        fail(QStringLiteral("ERP database connection \"%1\" is not open").arg(db.connectionName()));
}

void exec(QSqlQuery &query, const QString &sql)
{
    if (!query.exec(sql))
        fail(QStringLiteral("ERP stand-in statement failed: %1\n%2").arg(query.lastError().text(), sql));
}

void execAll(const QSqlDatabase &db, const QStringList &statements)
{
    QSqlQuery query(db);
    for (const QString &sql : statements)
        exec(query, sql);
}

// Runs `work` in one transaction; rolls back and rethrows on failure. Inside another one of
// this file on the same connection, `work` becomes part of it.
void inTransaction(const QSqlDatabase &db, const std::function<void()> &work)
{
    static thread_local QStringList running;
    if (running.contains(db.connectionName())) {
        work();
        return;
    }
    running.append(db.connectionName());
    const auto done = qScopeGuard([&db] { running.removeOne(db.connectionName()); });
    QSqlDatabase conn = db;
    if (!conn.transaction())
        fail(QStringLiteral("cannot start a transaction: %1").arg(conn.lastError().text()));
    try {
        work();
    } catch (...) {
        conn.rollback();
        throw;
    }
    if (!conn.commit())
        fail(QStringLiteral("cannot commit: %1").arg(conn.lastError().text()));
}

const QString &tablesScript()
{
    static const QString script = SqlScript::resource(QStringLiteral("tables.sql"));
    return script;
}

const QStringList &allTables()
{
    static const QStringList tables = SqlScript::tableNames(tablesScript());
    return tables;
}

const QList<SequenceEntry> &allSequences()
{
    static const QList<SequenceEntry> sequences = SqlScript::sequences();
    return sequences;
}

// Closes and unregisters a connection that failed half-way through opening.
void discardConnection(QSqlDatabase &db, const QString &connectionName)
{
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(connectionName);
}

QString mainFileName()
{
    return QStringLiteral("main.db");
}

sqlite3 *sqliteHandle(const QSqlDatabase &db)
{
    const QVariant v = db.driver()->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(v.constData());
}

QString describe(const QUrl &url)
{
    return QStringLiteral("%1:%2").arg(url.host().isEmpty() ? QStringLiteral("localhost") : url.host())
        .arg(url.port(5432));
}

// The terminal name as the module computes it, so that the demo work stations match this machine.
QString terminalName()
{
    const QString client = qEnvironmentVariable("ClientName");
    const QString trimmed = client.trimmed();
    const bool useHost = trimmed.isEmpty() || trimmed == QLatin1String("Console")
                         || trimmed == QLatin1String("MS Sans Serif") || trimmed.size() <= 3
                         || client.contains(QLatin1Char('?')) || client.contains(QChar(0x00FF));
    return (useHost ? QSysInfo::machineHostName().left(15) : client).toUpper();
}

QString quoted(const QString &text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

// A small 24-bit BMP: two horizontal bands and a border, enough to show a company logo.
QByteArray demoLogo(quint32 top, quint32 bottom)
{
    const int width = 96;
    const int height = 48;
    const int rowSize = width * 3; // multiple of 4 already
    const int pixelBytes = rowSize * height;
    QByteArray bmp;
    auto put16 = [&bmp](quint16 v) { bmp.append(char(v & 0xff)).append(char(v >> 8)); };
    auto put32 = [&bmp](quint32 v) {
        for (int i = 0; i < 4; ++i)
            bmp.append(char((v >> (8 * i)) & 0xff));
    };
    bmp.append("BM");
    put32(quint32(14 + 40 + pixelBytes));
    put32(0);
    put32(14 + 40);
    put32(40);
    put32(quint32(width));
    put32(quint32(height));
    put16(1);
    put16(24);
    put32(0);
    put32(quint32(pixelBytes));
    put32(2835);
    put32(2835);
    put32(0);
    put32(0);
    for (int y = 0; y < height; ++y) { // bottom-up rows
        for (int x = 0; x < width; ++x) {
            const bool border = x < 2 || y < 2 || x >= width - 2 || y >= height - 2;
            const quint32 rgb = border ? 0x202020u : (y < height / 2 ? bottom : top);
            bmp.append(char(rgb & 0xff)).append(char((rgb >> 8) & 0xff)).append(char((rgb >> 16) & 0xff));
        }
    }
    return bmp;
}

void installSqliteBehaviour(const QSqlDatabase &db, const QString &user)
{
    sqlite3 *handle = sqliteHandle(db);
    if (!handle)
        fail(QStringLiteral("the QSQLITE driver did not hand out its sqlite3 handle"));
    const QString error = SqliteRoutines::install(handle, user);
    if (!error.isEmpty())
        fail(QStringLiteral("cannot register the ERP routines: %1").arg(error));
    QSqlQuery query(db);
    exec(query, QStringLiteral("PRAGMA case_sensitive_like = ON"));
}

} // namespace

QSqlDatabase openSqlite(const QString &connectionName, const QString &folder, const QString &user)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    try {
        QDir dir(folder);
        if (folder.isEmpty()) {
            db.setDatabaseName(QStringLiteral(":memory:"));
        } else {
            if (!dir.mkpath(QStringLiteral(".")))
                fail(QCoreApplication::translate("erp", "não foi possível criar a pasta do banco de dados do ERP %1").arg(folder));
            db.setDatabaseName(dir.filePath(mainFileName()));
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        }
        if (!db.open())
            fail(QCoreApplication::translate("erp", "não foi possível abrir o banco de dados SQLite do ERP %1: %2")
                     .arg(db.databaseName(), db.lastError().text()));
        QSqlQuery query(db);
        for (const QString &schema : schemaNames) {
            const QString file = folder.isEmpty() ? QStringLiteral(":memory:")
                                                  : dir.filePath(schema + QStringLiteral(".db"));
            query.prepare(QStringLiteral("ATTACH DATABASE ? AS %1").arg(schema));
            query.addBindValue(file);
            if (!query.exec())
                fail(QCoreApplication::translate("erp", "não foi possível anexar %1 (%2): %3").arg(schema, file, query.lastError().text()));
        }
        installSqliteBehaviour(db, user);
    } catch (...) {
        discardConnection(db, connectionName);
        throw;
    }
    return db;
}

bool hasSqliteDatabase(const QString &folder)
{
    return QFileInfo::exists(QDir(folder).filePath(mainFileName()));
}

QSqlDatabase openExistingSqlite(const QString &connectionName, const QString &folder, const QString &user)
{
    const QDir dir(folder);
    QStringList files{mainFileName()};
    for (const QString &schema : schemaNames)
        files << schema + QStringLiteral(".db");
    for (const QString &file : std::as_const(files)) {
        const QFileInfo info(dir.filePath(file));
        if (!info.isFile())
            fail(QCoreApplication::translate("erp", "o banco de dados do ERP em %1 está incompleto: falta %2").arg(folder, file));
        // SQLite reads a zero-length file as an empty database; here it is a damaged one.
        if (info.size() == 0)
            fail(QCoreApplication::translate("erp", "o banco de dados do ERP em %1 está danificado: %2 está vazio").arg(folder, file));
    }
    QSqlDatabase db = openSqlite(connectionName, folder, user);
    try {
        QSqlQuery query(db);
        for (const QString &schema : schemaNames) {
            if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM %1.sqlite_master WHERE type = 'table'").arg(schema)))
                fail(QCoreApplication::translate("erp", "o banco de dados do ERP em %1 está danificado: %2.db não pode ser lido (%3)")
                         .arg(folder, schema, query.lastError().text()));
            if (!query.next() || query.value(0).toInt() == 0)
                fail(QCoreApplication::translate("erp", "o banco de dados do ERP em %1 está danificado: %2.db não tem tabelas").arg(folder, schema));
        }
    } catch (...) {
        discardConnection(db, connectionName);
        throw;
    }
    return db;
}

QSqlDatabase openPostgres(const QString &connectionName, const QUrl &url)
{
    if (!url.isValid() || (url.scheme() != QLatin1String("postgresql") && url.scheme() != QLatin1String("postgres")))
        fail(QCoreApplication::translate("erp", "não é uma URL PostgreSQL (postgresql://usuário:senha@servidor:porta/banco): %1")
                 .arg(url.toString(QUrl::RemovePassword)));
    QString dbName = url.path(QUrl::FullyDecoded);
    if (dbName.startsWith(QLatin1Char('/')))
        dbName.remove(0, 1);
    const QString user = url.userName(QUrl::FullyDecoded);
    if (dbName.isEmpty())
        dbName = user.isEmpty() ? QStringLiteral("postgres") : user;

    // Only plain libpq keywords may pass from the URL's query into the connect options, each
    // value quoted so that it stays one value; what the URL names itself cannot be replaced.
    // The driver turns every ';' into a separator, quoted or not.
    QStringList options;
    static const QRegularExpression keyword(QStringLiteral("^[a-z_]+$"));
    static const QStringList namedByUrl = {QStringLiteral("host"), QStringLiteral("hostaddr"), QStringLiteral("port"),
                                           QStringLiteral("dbname"), QStringLiteral("user"), QStringLiteral("password")};
    for (const auto &item : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) {
        if (!keyword.match(item.first).hasMatch() || namedByUrl.contains(item.first)
            || item.second.contains(QLatin1Char(';')))
            fail(QCoreApplication::translate("erp", "opção de URL PostgreSQL não suportada: %1").arg(item.first));
        QString value = item.second;
        value.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('\''), QLatin1String("\\'"));
        options << item.first + QStringLiteral("='") + value + QLatin1Char('\'');
    }
    if (!url.query().contains(QLatin1String("connect_timeout")))
        options << QStringLiteral("connect_timeout=10");

    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName);
    try {
        db.setHostName(url.host().isEmpty() ? QStringLiteral("localhost") : url.host());
        db.setPort(url.port(5432));
        db.setDatabaseName(dbName);
        db.setUserName(user);
        db.setPassword(url.password(QUrl::FullyDecoded));
        db.setConnectOptions(options.join(QLatin1Char(';')));
        if (!db.open()) {
            const QString error = db.lastError().text();
            const QString where = describe(url);
            if (error.contains(QLatin1String("does not exist")) && error.contains(QLatin1String("database")))
                fail(QCoreApplication::translate("erp", "o banco de dados PostgreSQL \"%1\" não existe em %2 (%3)").arg(dbName, where, error));
            if (error.contains(QLatin1String("authentication failed"), Qt::CaseInsensitive)
                || error.contains(QLatin1String("pg_hba.conf")) || error.contains(QLatin1String("password"))
                || (error.contains(QLatin1String("role")) && error.contains(QLatin1String("does not exist"))))
                fail(QCoreApplication::translate("erp", "a autenticação PostgreSQL falhou para o usuário \"%1\" em %2 (%3)")
                         .arg(user, where, error));
            // A server that took the connection and then said nothing did not refuse it.
            if (error.contains(QLatin1String("timeout expired"), Qt::CaseInsensitive))
                fail(QCoreApplication::translate("erp", "o servidor PostgreSQL em %1 não respondeu a tempo (%2)")
                         .arg(where, error));
            if (error.contains(QLatin1String("refused"), Qt::CaseInsensitive)
                || error.contains(QLatin1String("could not connect"), Qt::CaseInsensitive)
                || error.contains(QLatin1String("could not translate host name"), Qt::CaseInsensitive))
                fail(QCoreApplication::translate("erp", "o servidor PostgreSQL em %1 recusou a conexão ou não está em execução (%2)")
                         .arg(where, error));
            fail(QCoreApplication::translate("erp", "não foi possível abrir o banco de dados PostgreSQL \"%1\" em %2: %3").arg(dbName, where, error));
        }
        QSqlQuery query(db);
        exec(query, QStringLiteral("SET client_min_messages = warning"));
    } catch (...) {
        discardConnection(db, connectionName);
        throw;
    }
    return db;
}

bool hasSchema(const QSqlDatabase &db)
{
    requireOpen(db);
    QSqlQuery query(db);
    if (isSqlite(db))
        exec(query, QStringLiteral("SELECT COUNT(*) FROM velor_pec.sqlite_master "
                                   "WHERE type = 'table' AND name = 'CARCACA_PESAGEM' COLLATE NOCASE"));
    else
        exec(query, QStringLiteral("SELECT COUNT(*) FROM pg_catalog.pg_tables "
                                   "WHERE schemaname = 'velor_pec' AND tablename = 'carcaca_pesagem'"));
    return query.next() && query.value(0).toInt() > 0;
}

void createSchema(const QSqlDatabase &db)
{
    requireOpen(db);
    if (hasSchema(db))
        fail(QStringLiteral("the ERP schema exists already on connection \"%1\"").arg(db.connectionName()));
    inTransaction(db, [&db] {
        QStringList statements;
        if (isSqlite(db)) {
            statements << SqlScript::statements(SqlScript::toSqlite(tablesScript()));
            statements << SqlScript::statements(SqlScript::resource(QStringLiteral("sqlite.sql")));
            for (const SequenceEntry &s : allSequences())
                statements << QStringLiteral("INSERT INTO main.velor_sequence (name, last_value) VALUES (%1, 0)")
                                  .arg(quoted(s.name));
        } else {
            for (const QString &schema : schemaNames)
                statements << QStringLiteral("CREATE SCHEMA IF NOT EXISTS %1").arg(schema);
            statements << SqlScript::statements(tablesScript());
            for (const SequenceEntry &s : allSequences())
                statements << QStringLiteral("CREATE SEQUENCE %1").arg(s.name.toLower());
            statements << SqlScript::statements(SqlScript::resource(QStringLiteral("postgres.sql")));
        }
        execAll(db, statements);
    });
}

void clearData(const QSqlDatabase &db)
{
    requireOpen(db);
    if (isSqlite(db)) {
        inTransaction(db, [&db] {
            QStringList statements;
            // Slaughter records first, so the weighings' delete trigger finds nothing left to do.
            statements << QStringLiteral("DELETE FROM VELOR_PEC.REGISTRO_ABATE");
            for (const QString &table : allTables())
                statements << QStringLiteral("DELETE FROM %1").arg(table);
            statements << QStringLiteral("UPDATE main.velor_sequence SET last_value = 0");
            execAll(db, statements);
        });
        execAll(db, {QStringLiteral("SELECT velor__pkg_velor__set_empresa(NULL)")});
        return;
    }
    // One round trip. TRUNCATE costs several milliseconds per table, empty or not, so small
    // tables are emptied with DELETE and only large ones truncated; sequences restart and the
    // session forgets its company.
    QStringList tables;
    for (const QString &table : allTables())
        tables << quoted(table.toLower());
    QStringList sequences;
    for (const SequenceEntry &s : allSequences())
        sequences << quoted(s.name.toLower());
    const QString block = QStringLiteral(
        "DO $$\n"
        "DECLARE\n"
        "  t text;\n"
        "  large text[] := '{}';\n"
        "  has_rows boolean;\n"
        "  is_large boolean;\n"
        "BEGIN\n"
        "  FOREACH t IN ARRAY ARRAY[%1] LOOP\n"
        "    EXECUTE 'SELECT EXISTS (SELECT 1 FROM ' || t || '), EXISTS (SELECT 1 FROM ' || t || ' OFFSET 2000)'\n"
        "      INTO has_rows, is_large;\n"
        "    IF is_large THEN\n"
        "      large := large || t;\n"
        "    ELSIF has_rows THEN\n"
        "      EXECUTE 'DELETE FROM ' || t;\n"
        "    END IF;\n"
        "  END LOOP;\n"
        "  IF cardinality(large) > 0 THEN\n"
        "    EXECUTE 'TRUNCATE ' || array_to_string(large, ', ') || ' RESTART IDENTITY';\n"
        "  END IF;\n"
        "  FOREACH t IN ARRAY ARRAY[%2] LOOP\n"
        "    PERFORM setval(t::regclass, 1, false);\n"
        "  END LOOP;\n"
        "  PERFORM velor.pkg_velor__set_empresa(NULL);\n"
        "END $$")
                              .arg(tables.join(QLatin1String(", ")), sequences.join(QLatin1String(", ")));
    execAll(db, {block});
}

void loadDemoData(const QSqlDatabase &db)
{
    requireOpen(db);
    const QDate today = QDate::currentDate();
    auto day = [&today](int offset) { return quoted(today.addDays(offset).toString(Qt::ISODate) + QStringLiteral(" 00:00:00")); };
    auto at = [&today](int offset, const char *time) {
        return quoted(today.addDays(offset).toString(Qt::ISODate) + QLatin1Char(' ') + QLatin1String(time));
    };
    QString script = SqlScript::resource(QStringLiteral("demo.sql"));
    // Computed values only (dates, this machine's terminal name), never outside input.
    static const QRegularExpression placeholder(QStringLiteral("\\{([A-Z_]+)([+-][0-9]+)?(?: ([0-9:]+))?\\}"));
    QString expanded;
    qsizetype last = 0;
    for (auto it = placeholder.globalMatch(script); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        expanded += script.mid(last, m.capturedStart() - last);
        last = m.capturedEnd();
        const QString name = m.captured(1);
        const int offset = m.captured(2).isEmpty() ? 0 : m.captured(2).toInt();
        if (name == QLatin1String("DIA"))
            expanded += m.captured(3).isEmpty() ? day(offset) : at(offset, m.captured(3).toLatin1().constData());
        else if (name == QLatin1String("ESTACAO"))
            expanded += quoted(terminalName());
        else
            fail(QStringLiteral("unknown placeholder in demo.sql: %1").arg(m.captured(0)));
    }
    expanded += script.mid(last);

    inTransaction(db, [&] {
        execAll(db, SqlScript::statements(expanded));
        QSqlQuery query(db);
        const QList<std::pair<int, QByteArray>> logos = {{1, demoLogo(0x1f4e79u, 0xc9a227u)},
                                                         {2, demoLogo(0x2e7d32u, 0xf5f5f5u)}};
        for (const auto &[company, logo] : logos) {
            query.prepare(QStringLiteral("UPDATE VELOR_FIS.EMPRESA SET LOGOTIPO = :logo WHERE CODIGO_EMPRESA = :empresa"));
            query.bindValue(QStringLiteral(":logo"), logo);
            query.bindValue(QStringLiteral(":empresa"), company);
            if (!query.exec())
                fail(QStringLiteral("cannot store the demo logo: %1").arg(query.lastError().text()));
        }
        // Keys were given explicitly: move every sequence past its table's largest key.
        QStringList statements;
        for (const SequenceEntry &s : allSequences()) {
            const QString maxKey = QStringLiteral("(SELECT COALESCE(MAX(%1), 0) FROM %2)").arg(s.keyColumn, s.table);
            if (isSqlite(db))
                statements << QStringLiteral("UPDATE main.velor_sequence SET last_value = %1 WHERE name = %2")
                                  .arg(maxKey, quoted(s.name));
            else
                statements << QStringLiteral("SELECT setval('%1', %2 + 1, false)").arg(s.name.toLower(), maxKey);
        }
        execAll(db, statements);
    });
}

void createDemoDatabase(const QSqlDatabase &db)
{
    inTransaction(db, [&db] {
        createSchema(db);
        loadDemoData(db);
    });
}

} // namespace erp
