#pragma once

#include <QDateTime>
#include <QImage>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

class DataSet;

// The shared database helper routines. Each runs its own statement on "Data_Base" and keeps
// nothing. Table, column and sequence names are checked as identifiers before they enter the
// statement text; values are bound.

// Next value of a schema-qualified sequence ("VELOR_PEC.SQ_CARCACA_PESAGEM").
// Throws Error "Sequence <name> não existe!" on any failure but a lost connection or a passing
// fault of the database (DatabaseError, as it came).
double ProximoSequencial(const QString &sequence);
// The next `count` values of the sequence in one statement.
QList<double> ProximosSequenciais(const QString &sequence, int count);
// The same on another connection (a station of its own, a worker thread's).
QList<double> ProximosSequenciais(const QSqlDatabase &database, const QString &sequence, int count);

QDateTime DataHoraServidor();
QVariant EmpresaAtual();
QString NomeEmpresa(double codigoEmpresa);
std::optional<QImage> LogotipoEmpresa();
QString UsuarioBanco();
// `extraCondition` is SQL text written by the calling code (never typed by a person); it is
// added as a second line "AND (<condition>)".
QVariant BuscaValor(const QString &table, const QString &column, const QString &keyColumn,
                    const QVariant &key, const QString &extraCondition = {});
// The statement lines BuscaValor runs (the key is the parameter :1).
QStringList BuscaValorSql(const QString &table, const QString &column, const QString &keyColumn,
                          const QString &extraCondition = {});
QVariant ConfiguracaoSistema(const QString &column);
void GravaLogAuditoria(const QString &log, const QString &action, const QString &formName);
bool RegistroAlterado(const DataSet *query);
QString ObtemNomeTerminal();
QString ParametrosSessaoBanco();
QVariant IIf(const QVariant &condition, const QVariant &ifTrue, const QVariant &ifFalse);

// Audit rows are written only once a list window has been created in this module (the list
// window base calls setListWindowCreated(); tests may clear it again).
void setListWindowCreated(bool created = true);
bool listWindowCreated();
