/*
 * Builds the import tests' database state and inputs, and reads back what an import left behind.
 * configuration inserts the supplier, its code mappings, species, weighing classes, ages and the
 * import configuration row 1, then lays out five fields through field. lot gives the window's
 * import values, and lines plus write produce a weighing file on disk. snapshot turns a lot's rows
 * into text so the test can compare before and after. field rows all point at configuration 1, so
 * configuration has to run before any other field call.
 */
#include "ImportFixture.h"

#include "TestDatabase.h"
#include "tests/carcass/WindowFixture.h"

#include "platform/db/SqlStatement.h"
#include "session/DataModuleLibrary.h"

#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>

using namespace Qt::StringLiterals;
using WindowFixture::insert;

namespace ImportFixture {

void configuration(int validarQuantidade)
{
    insert(u"VELOR_MAT.FORNECEDOR"_s, u"CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC, ATIVO"_s, {1, u"BALANÇAS SA"_s, u"123"_s, 1});
    insert(u"VELOR_VEN.FORNECEDOR_INTEGRACAO"_s, u"ID_FORNECEDOR_INTEGRACAO, CNPJ, DESCRICAO"_s, {1, u"123"_s, u"Balança"_s});
    const QString species = u"ID_ESPECIE_GADO_INTEGRA, ID_FORNECEDOR_INTEGRACAO, ID_ESPECIE_GADO_ORIGEM, ID_ESPECIE_GADO"_s;
    insert(u"VELOR_PEC.ESPECIE_GADO_INTEGRA"_s, species, {1, 1, u"1"_s, 1});
    insert(u"VELOR_PEC.ESPECIE_GADO_INTEGRA"_s, species, {2, 1, u"3"_s, 3});
    const QString ages = u"ID_IDADE_INTEGRA, ID_FORNECEDOR_INTEGRACAO, ID_IDADE_ORIGEM, ID_IDADE"_s;
    insert(u"VELOR_PEC.IDADE_INTEGRA"_s, ages, {1, 1, u"A"_s, 11});
    insert(u"VELOR_PEC.IDADE_INTEGRA"_s, ages, {2, 1, u"B"_s, 12});
    insert(u"VELOR_PEC.ESPECIE_GADO"_s, u"ID_ESPECIE_GADO, DESCRICAO, SEXO, ATIVO"_s, {3, u"VACA"_s, u"F"_s, 1});
    insert(u"VELOR_PEC.ESPECIE_GADO"_s, u"ID_ESPECIE_GADO, DESCRICAO, SEXO, ATIVO"_s, {4, u"NOVILHA"_s, u"F"_s, 1});
    const QString classes =
        u"ID_CLASSIFICACAO_PESAGEM, CODIGO_EMPRESA, ID_ESPECIE_GADO, DESCRICAO, PESO_INICIAL, PESO_FINAL, ATIVO"_s;
    insert(u"VELOR_PEC.CLASSIFICACAO_PESAGEM"_s, classes, {301, 1, 3, u"VACA"_s, 0.01, 9999.0, 1});
    insert(u"VELOR_PEC.CLASSIFICACAO_PESAGEM"_s, classes, {401, 1, 4, u"NOVILHA"_s, 0.01, 9999.0, 1});
    const QString age = u"ID_IDADE, CODIGO_IDADE, DESCRICAO, MESES_FIM, ATIVO"_s;
    insert(u"VELOR_PEC.IDADE"_s, age, {10, 10, u"ATÉ 12 MESES"_s, 12, 1});
    insert(u"VELOR_PEC.IDADE"_s, age, {11, 11, u"ATÉ 24 MESES"_s, 24, 1});
    insert(u"VELOR_PEC.IDADE"_s, age, {12, 12, u"ATÉ 25 MESES"_s, 25, 1});
    // Row 1 is the configuration every field row refers to; only the head-count validation varies
    // between tests.
    insert(u"VELOR_PEC.IMPORTACAO_CARCACA"_s,
           u"ID_IMPORTACAO_CARCACA, CODIGO_EMPRESA, FORMATO_ARQUIVO, VALIDAR_QUANTIDADE_CABECAS, CODIGO_FORNECEDOR, "
           "ID_TIPIFICACAO_GADO_PADRAO, ID_TIPIFICACAO_CARCACA_PADRAO, ID_QUALIDADE_PADRAO, IDADE_MESES_ABAIXO, ID_IDADE, "
           "FEMEA_MESES_ACIMA, ID_ESPECIE_FEMEA_REC_IDADE, ID_ESPECIE_FEMEA, MACHO_MESES_ACIMA"_s,
           {1, 1, u"C"_s, validarQuantidade, 1, 1, 1, 1, 24, 10, 24, 3, 4, 0});
    // These calls come after the configuration insert because each field row references
    // configuration 1.
    field(u"Sequência Abate"_s, 1);
    field(u"Gênero"_s, 2);
    field(u"Idade"_s, 3);
    field(u"Peso 1"_s, 4);
    field(u"Animal Selecionado"_s, 5);
}

void field(const QString &name, int posicaoCsv, int importar)
{
    // Deleting by name first makes a second call for the same field replace its row rather than
    // add one; the delete matches the name only, not configuration 1.
    TestDatabase::exec(u"DELETE FROM VELOR_PEC.IMPORTACAO_CARCACA_CAMPOS WHERE NOME_CAMPO = %1"_s.arg(TestDatabase::literal(name)));
    // The next id is the table's maximum plus one, so 1 on an empty table.
    const int id = int(WindowFixture::scalar(u"SELECT COALESCE(MAX(ID_IMPORTACAO_CARCACA_CAMPOS), 0) + 1 "
                                             "FROM VELOR_PEC.IMPORTACAO_CARCACA_CAMPOS"_s)
                           .toDouble());
    insert(u"VELOR_PEC.IMPORTACAO_CARCACA_CAMPOS"_s,
           u"ID_IMPORTACAO_CARCACA_CAMPOS, ID_IMPORTACAO_CARCACA, IMPORTAR, NOME_CAMPO, POSICAO_CSV"_s,
           {id, 1, importar, name, posicaoCsv});
}

ImportRun::Lot lot(int id, const QDate &data)
{
    ImportRun::Lot l;
    l.idLoteAbate = id;
    l.data = data;
    // The lot number is the lot id, so lot(6, d) imports into lot 6.
    l.lote = id;
    l.codigoEmpresa = 1;
    l.nomeTerminal = u"BALANCA01"_s;
    return l;
}

QStringList lines(int animals)
{
    QStringList lines;
    for (int i = 1; i <= animals; ++i) {
        // Animal 1 gives "1;1;A;121.5;" and "1;1;A;122,25;". Because of i % 100 the weights wrap
        // back: animal 100 gives 120.5 and 121,25.
        lines << u"%1;1;A;%2.5;"_s.arg(i).arg(120 + i % 100);
        lines << u"%1;1;A;%2,25;"_s.arg(i).arg(121 + i % 100);
    }
    return lines;
}

std::unique_ptr<File> write(const QByteArray &bytes)
{
    auto file = std::make_unique<File>();
    // The file lies inside the temporary folder, so it is removed when the returned object is
    // destroyed.
    file->path = file->dir.filePath(u"pesagens.txt"_s);
    QFile f(file->path);
    // A failed open or a short write aborts the whole run, so no test goes on with a missing file.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write the weighing file");
    return file;
}

QString snapshot(int idLote)
{
    QStringList rows;
    const QStringList statements{
        u"SELECT ID_CARCACA_PESAGEM, PESO1, PESO2 FROM VELOR_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = %1 "
        "ORDER BY ID_CARCACA_PESAGEM"_s,
        u"SELECT COUNT(*) FROM VELOR_PEC.REGISTRO_ABATE WHERE ID_LOTE_ABATE = %1"_s,
        u"SELECT COUNT(*) FROM VELOR_PEC.CARCACA_PESAGEM_IMPORTACAO"_s,
        u"SELECT PESAGENS_IMPORTADAS FROM VELOR_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = %1"_s,
        u"SELECT ID_LOTE_ABATE_ARQUIVO, ARQUIVO FROM VELOR_PEC.LOTE_ABATE_ARQUIVO WHERE ID_LOTE_ABATE = %1"_s,
    };
    for (const QString &sql : statements) {
        // Statements without a placeholder run unchanged, so the import-table count covers every
        // lot, not just idLote.
        QSqlQuery q = SqlStatement::exec(TDataModule_Library::database(), sql.contains(u"%1"_s) ? sql.arg(idLote) : sql);
        while (q.next()) {
            QStringList values;
            for (int i = 0; i < q.record().count(); ++i)
                values << q.value(i).toString();
            // Each row's columns are joined with '|', and rows are then joined with newlines, so
            // one changed value changes the text.
            rows << values.join(u'|');
        }
    }
    return rows.join(u'\n');
}

} // namespace ImportFixture
