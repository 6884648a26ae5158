// The exit checks of the import configuration on a record of their own, on both engines.
#include "ImportConfigFixture.h"
#include "TestDatabase.h"

#include "carcass/importing/ImportConfigChecks.h"
#include "carcass/importing/ImportConfigSearches.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "search/SearchStatement.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using namespace WindowFixture;
using Kind = ImportConfigChecks::Outcome::Kind;

// Lets the Kind enum be a column of QTest data tables.
Q_DECLARE_METATYPE(ImportConfigChecks::Outcome::Kind)

class TestImportConfigChecks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void species_data();
    void species();
    void age_data();
    void age();
    void address_data();
    void address();
    void addressesAreTheConfigurationsCompanys();
    void suppliersSearchListsEverySupplier();
    void typificationAndSilentLookups();

private:
    // The configuration record in edit, with `field` set to `value`.
    void editing(const QString &field, const QVariant &value);

    // Kept for the whole test case; init() resets its database before each test.
    std::unique_ptr<Environment> m_env;
    // Rebuilt in each init(), so no test sees another test's edits.
    std::unique_ptr<DataSet> m_record;
};

void TestImportConfigChecks::initTestCase()
{
    TestDatabase::refuseStatementsOutsideTheirTransaction();
    m_env = std::make_unique<Environment>();
}

void TestImportConfigChecks::init()
{
    // The order matters: reset clears the database, reference adds the rows the configuration
    // points to, then the configuration goes on top.
    m_env->reset();
    reference();
    ImportConfigFixture::configuration();
    m_record = std::make_unique<DataSet>();
    // Description and name fields are strings; every id and code is a double, as the checks read
    // them.
    for (const QString &field :
         {u"CODIGO_EMPRESA"_s, u"ID_ESPECIE_PADRAO"_s, u"DESCRICAO_ESPECIE"_s, u"CODIGO_IDADE"_s, u"ID_IDADE_PADRAO"_s, u"DESCRICAO_IDADE"_s,
          u"ID_ENDERECO_PADRAO"_s, u"DESCRICAO_ENDERECO"_s, u"ID_TIPIFICACAO_CARCACA_PADRAO"_s,
          u"DESCRICAO_TIPIFICACAO"_s, u"ID_TIPIFICACAO_GADO_PADRAO"_s, u"DESCRICAO_DESTINO"_s,
          u"CODIGO_FORNECEDOR"_s, u"RAZAO_SOCIAL_FORNECEDOR"_s})
        m_record->addField(field, field.startsWith(u"DESCRICAO"_s) || field.startsWith(u"RAZAO"_s)
                                      ? QMetaType::QString
                                      : QMetaType::Double);
    m_record->open();
    // The single appended row stays in edit, which is the state the checks expect.
    m_record->append();
    // What a record read before the edit holds: every description and id filled.
    m_record->setValue(u"CODIGO_EMPRESA"_s, 1.0);
    m_record->setValue(u"DESCRICAO_ESPECIE"_s, u"ANTES"_s);
    // The age id is filled ahead of time, so the "unknown code clears the id" row can show the
    // check emptying it.
    m_record->setValue(u"ID_IDADE_PADRAO"_s, 11.0);
    m_record->setValue(u"DESCRICAO_IDADE"_s, u"ANTES"_s);
    // Each description starts as "ANTES", so a test can tell whether a check overwrote it, cleared
    // it or left it alone.
    m_record->setValue(u"DESCRICAO_ENDERECO"_s, u"ANTES"_s);
    m_record->setValue(u"DESCRICAO_TIPIFICACAO"_s, u"ANTES"_s);
    m_record->setValue(u"DESCRICAO_DESTINO"_s, u"ANTES"_s);
    m_record->setValue(u"RAZAO_SOCIAL_FORNECEDOR"_s, u"ANTES"_s);
}

void TestImportConfigChecks::cleanupTestCase()
{
    m_record.reset();
    m_env.reset();
}

// Sets the value straight on the record; the check under test runs only when a test calls it.
void TestImportConfigChecks::editing(const QString &field, const QVariant &value)
{
    m_record->setValue(field, value);
}

void TestImportConfigChecks::species_data()
{
    QTest::addColumn<QVariant>("code");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("description");
    // Species 1 (BOI) is active in the reference rows; species 2 (BÚFALO) is inactive, so it is
    // refused with its own name in the message.
    QTest::newRow("active") << QVariant(1.0) << Kind::Accepted << QString() << u"BOI"_s;
    QTest::newRow("inactive") << QVariant(2.0) << Kind::Rejected
                              << u"Atenção! Este gênero BÚFALO está inativado no sistema!"_s << QString();
    QTest::newRow("unknown") << QVariant(9.0) << Kind::Rejected << u"Atenção! Gênero não Localizado!"_s << QString();
    // Zero and null both count as empty: they are accepted, and the description is cleared from
    // "ANTES" to nothing.
    QTest::newRow("zero") << QVariant(0.0) << Kind::Accepted << QString() << QString();
    QTest::newRow("null") << QVariant() << Kind::Accepted << QString() << QString();
}

void TestImportConfigChecks::species()
{
    QFETCH(QVariant, code);
    QFETCH(Kind, kind);
    QFETCH(QString, message);
    QFETCH(QString, description);
    editing(u"ID_ESPECIE_PADRAO"_s, code);
    // A fresh checks object is built for each call; it gets the field names to check and to
    // describe, so one species check serves every species field.
    const auto outcome = ImportConfigChecks(m_env->db, *m_record)
                             .species(u"ID_ESPECIE_PADRAO"_s, u"DESCRICAO_ESPECIE"_s);
    QCOMPARE(outcome.kind, kind);
    QCOMPARE(outcome.message, message);
    QCOMPARE(m_record->asString(u"DESCRICAO_ESPECIE"_s), description);
}

void TestImportConfigChecks::age_data()
{
    QTest::addColumn<QVariant>("code");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QVariant>("id");
    QTest::addColumn<QString>("description");
    // The code users type is not the class's id.
    QTest::newRow("known code") << QVariant(2.0) << Kind::Accepted << QVariant(12.0) << u"ATÉ 24 MESES"_s;
    // Code 77 is rejected, and the preset id 11 is cleared, not left in place.
    QTest::newRow("unknown code clears the id") << QVariant(77.0) << Kind::Rejected << QVariant() << QString();
    // 11 is only an age id, never a code, so it is rejected like any other unknown code.
    QTest::newRow("an id is no code") << QVariant(11.0) << Kind::Rejected << QVariant() << QString();
    // Zero is accepted, but it still clears the id and the description.
    QTest::newRow("zero") << QVariant(0.0) << Kind::Accepted << QVariant() << QString();
}

void TestImportConfigChecks::age()
{
    QFETCH(QVariant, code);
    QFETCH(Kind, kind);
    QFETCH(QVariant, id);
    QFETCH(QString, description);
    editing(u"CODIGO_IDADE"_s, code);
    const auto outcome = ImportConfigChecks(m_env->db, *m_record)
                             .age(u"CODIGO_IDADE"_s, u"ID_IDADE_PADRAO"_s, u"DESCRICAO_IDADE"_s);
    QCOMPARE(outcome.kind, kind);
    QCOMPARE(outcome.message, kind == Kind::Rejected ? u"Atenção! Idade não localizada no sistema!"_s : QString());
    QCOMPARE(m_record->value(u"ID_IDADE_PADRAO"_s), id);
    QCOMPARE(m_record->asString(u"DESCRICAO_IDADE"_s), description);
}

void TestImportConfigChecks::address_data()
{
    QTest::addColumn<QVariant>("code");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QVariant>("id");
    QTest::addColumn<QString>("description");
    // The usable addresses keep their id and show their own description.
    QTest::newRow("carcass chamber") << QVariant(10.0) << Kind::Accepted << QVariant(10.0) << u"C1-A"_s;
    QTest::newRow("sequestration chamber") << QVariant(15.0) << Kind::Accepted << QVariant(15.0) << u"SEQ-A"_s;
    // Each unusable address gives a warning rather than a rejection: the id is cleared and the
    // description shows "-". Rows cover another company, an inactive address, an inactive chamber,
    // a chamber type other than C or S, and an unknown id.
    QTest::newRow("another company's") << QVariant(11.0) << Kind::Warned << QVariant() << u"-"_s;
    QTest::newRow("inactive address") << QVariant(12.0) << Kind::Warned << QVariant() << u"-"_s;
    QTest::newRow("inactive chamber") << QVariant(13.0) << Kind::Warned << QVariant() << u"-"_s;
    QTest::newRow("chamber type X") << QVariant(14.0) << Kind::Warned << QVariant() << u"-"_s;
    QTest::newRow("unknown") << QVariant(999.0) << Kind::Warned << QVariant() << u"-"_s;
    // Zero is accepted with an empty description, unlike the "-" of a warned address.
    QTest::newRow("zero") << QVariant(0.0) << Kind::Accepted << QVariant() << QString();
}

void TestImportConfigChecks::address()
{
    QFETCH(QVariant, code);
    QFETCH(Kind, kind);
    QFETCH(QVariant, id);
    QFETCH(QString, description);
    editing(u"ID_ENDERECO_PADRAO"_s, code);
    const auto outcome = ImportConfigChecks(m_env->db, *m_record).address();
    QCOMPARE(outcome.kind, kind);
    QCOMPARE(outcome.message, kind == Kind::Warned ? u"Endereço Inválido!"_s : QString());
    QCOMPARE(m_record->value(u"ID_ENDERECO_PADRAO"_s), id);
    QCOMPARE(m_record->asString(u"DESCRICAO_ENDERECO"_s), description);
}

// The configuration's own company counts, not the session's: the window may work on another.
void TestImportConfigChecks::addressesAreTheConfigurationsCompanys()
{
    // Lists the address codes that the address search SQL gives for a company, in the order the
    // query returns them.
    const auto listed = [this](double company) {
        Query q(m_env->db);
        q.setSql(ImportConfigSearches::MontaSqlEndereco(m_env->db, false, {}, company));
        q.open();
        QList<double> codes;
        for (int r = 0; r < q.recordCount(); ++r)
            codes.append(q.valueAt(r, 0).toDouble());
        return codes;
    };
    // In storage order (the sequestration chamber first).
    QCOMPARE(listed(1), (QList<double>{15, 10}));
    // Company 2 has only address 11, and 11 passes every other test.
    QCOMPARE(listed(2), QList<double>{11});
    // The session stays on company 1; the record is company 2's.
    editing(u"CODIGO_EMPRESA"_s, 2.0);
    editing(u"ID_ENDERECO_PADRAO"_s, 10.0);
    // The record is company 2's, so company 1's address 10 is warned even though the session is
    // company 1.
    QCOMPARE(ImportConfigChecks(m_env->db, *m_record).address().kind, Kind::Warned);
    editing(u"ID_ENDERECO_PADRAO"_s, 11.0);
    QCOMPARE(ImportConfigChecks(m_env->db, *m_record).address().kind, Kind::Accepted);
}

// The supplier's search, as its dialog runs it: every supplier, the code first.
void TestImportConfigChecks::suppliersSearchListsEverySupplier()
{
    // Supplier 7 is stored inactive, yet it is still expected in the listing: the supplier search
    // does not filter on ATIVO.
    insert(u"VELOR_MAT.FORNECEDOR"_s, u"CODIGO_FORNECEDOR, RAZAO_SOCIAL, ATIVO"_s, {7, u"FRIGORÍFICO NORTE"_s, 0});
    Query q(m_env->db);
    q.setSql(SearchStatement::wrap(ImportConfigSearches::suppliers(), u"Código"_s));
    q.open();
    QStringList listed;
    for (int r = 0; r < q.recordCount(); ++r)
        listed.append(q.valueAt(r, 0).toString() + u' ' + q.valueAt(r, 1).toString());
    // Rows come code first and in code order, with the code and the name joined for comparison.
    QCOMPARE(listed, (QStringList{u"5 BALANÇAS SUL LTDA"_s, u"7 FRIGORÍFICO NORTE"_s}));
}

void TestImportConfigChecks::typificationAndSilentLookups()
{
    // One checks object serves every call below, so each call reads the record's value at that
    // moment, not the value from when it was built.
    ImportConfigChecks checks(m_env->db, *m_record);
    editing(u"ID_TIPIFICACAO_CARCACA_PADRAO"_s, 8.0);
    const auto unknown = checks.typification();
    QCOMPARE(unknown.kind, Kind::Warned);
    QCOMPARE(unknown.message, u"Tipificação Inválida!"_s);
    // An unknown typification keeps its id, unlike an unknown address, and only its description is
    // emptied.
    QCOMPARE(m_record->asDouble(u"ID_TIPIFICACAO_CARCACA_PADRAO"_s), 8.0);
    QCOMPARE(m_record->asString(u"DESCRICAO_TIPIFICACAO"_s), QString());
    editing(u"ID_TIPIFICACAO_CARCACA_PADRAO"_s, 1.0);
    QCOMPARE(checks.typification().kind, Kind::Accepted);
    QCOMPARE(m_record->asString(u"DESCRICAO_TIPIFICACAO"_s), u"INTEIRA"_s);

    // Unknown destination or supplier: kept, without a description and without a word.
    editing(u"ID_TIPIFICACAO_GADO_PADRAO"_s, 77.0);
    editing(u"CODIGO_FORNECEDOR"_s, 999.0);
    checks.destination();
    checks.supplier();
    QCOMPARE(m_record->asString(u"DESCRICAO_DESTINO"_s), QString());
    QCOMPARE(m_record->asString(u"RAZAO_SOCIAL_FORNECEDOR"_s), QString());
    QCOMPARE(m_record->asDouble(u"CODIGO_FORNECEDOR"_s), 999.0);
    editing(u"CODIGO_FORNECEDOR"_s, 5.0);
    checks.supplier();
    QCOMPARE(m_record->asString(u"RAZAO_SOCIAL_FORNECEDOR"_s), u"BALANÇAS SUL LTDA"_s);
    // None of the lookups above put up a dialog; the typification warning comes back only in the
    // outcome.
    QVERIFY(m_env->dialogs->shown.isEmpty());
}

QTEST_MAIN(TestImportConfigChecks)
#include "tst_importconfigchecks.moc"
