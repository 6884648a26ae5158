// velor-import run as a program on the demo database: its exit code for each kind of refusal,
// the check's list, and an import that writes what the dialog's would. On PostgreSQL it works on
// a scratch database of its own.
#include "CommandDatabase.h"
#include "GarbageFile.h"
#include "TestDatabase.h"

#include "erp/ErpDatabase.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <csignal>
#include <sys/types.h>

using namespace Qt::StringLiterals;

namespace {

// Outcome of one velor-import process; exitCode stays -1 when the run timed out or did not end
// normally, so no expected code can match a crash or a hang.
struct Run
{
    int exitCode = -1;
    QString errors;
    QString output;
};

// Runs the built command once and collects both streams decoded as UTF-8. LC_ALL defaults to C, so
// the host's locale never decides the language or number format a test sees unless a test passes
// another locale.
Run runImport(const QStringList &arguments, const QString &locale = QStringLiteral("C"))
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LC_ALL overrides LANG and every LC_* variable inherited from the system environment, so this
    // value alone sets the child's locale.
    env.insert(QStringLiteral("LC_ALL"), locale);
    // As under a service: no session of a desktop around it.
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    p.setProcessEnvironment(env);
    // The program path comes from the build as the VELOR_IMPORT macro.
    p.start(QStringLiteral(VELOR_IMPORT), arguments);
    // After 60 s the child is killed and waited for again so it cannot outlive the test; the
    // returned errors text then says it did not finish.
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return {-1, u"velor-import did not finish"_s, QString()};
    }
    // A crashed child reports CrashExit, and its exit code then carries no meaning, so -1 is
    // returned in its place.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardError()),
            QString::fromUtf8(p.readAllStandardOutput())};
}

// Reads the demo file as Latin-1 and splits on any run of CR and LF, so CRLF, LF and blank lines
// all collapse and no entry is empty.
QStringList demoLines(const QString &path = QStringLiteral(DEMO_FILE))
{
    QFile f(path);
    // qFatal ends the whole run: almost every test builds its input from this file.
    if (!f.open(QIODevice::ReadOnly))
        qFatal("cannot read the demo file");
    return QString::fromLatin1(f.readAll()).split(QRegularExpression(u"[\r\n]+"_s), Qt::SkipEmptyParts);
}

// The demo file with field `field` (from 0) of line `line` (from 1) replaced.
QStringList withField(QStringList lines, int line, int field, const QString &value)
{
    // Fields are split on ';'. For example, withField(lines, 3, 3, "9") sets the fourth field of
    // the third line and leaves the other lines untouched.
    QStringList fields = lines.at(line - 1).split(u';');
    fields[field] = value;
    lines[line - 1] = fields.join(u';');
    return lines;
}

} // namespace

// Every slot starts the command as a separate process against one scratch database created in
// initTestCase. QtTest runs the slots in declaration order, and all of them share that database
// and m_dir, so rows written by importsFile are still there for the slots after it.
class tst_VelorImport : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void helpInEachLanguage_data();
    void helpInEachLanguage();
    void exitCodes_data();
    void exitCodes();
    void checkListsEveryProblem();
    void fixedFileLinesPerAnimal_data();
    void fixedFileLinesPerAnimal();
    void importsFile();
    void daySheet();
    void watchStopsInsideALargeFile();

private:
    // Writes lines into m_dir under name and returns the path. An existing file of that name is
    // truncated first.
    QString file(const QString &name, const QStringList &lines);
    // Builds a full import command line for path. Index 1 is the database value and the last entry
    // is the file, and exitCodes edits both in place.
    QStringList arguments(const QString &path, int company = 2, int lot = 1) const;
    void exec(const QString &sql);
    QVariant value(const QString &sql);
    int count(const QString &sql);

    // Holds every written file and the database folder "erp", and is removed with the test object.
    QTemporaryDir m_dir;
    // The value every run passes to --database.
    QString m_database;
    CommandDatabase m_demo;
};

// Runs one statement on a fresh named connection. The inner block destroys the query and the
// connection handle before removeDatabase, because Qt warns when a connection is removed while
// still in use.
void tst_VelorImport::exec(const QString &sql)
{
    const QString name = u"velor_import_check"_s;
    {
        QSqlDatabase db = m_demo.open(name);
        QSqlQuery q(db);
        QVERIFY2(q.exec(sql), qPrintable(sql));
    }
    QSqlDatabase::removeDatabase(name);
}

// Returns the first column of the first row, or an invalid QVariant when the query fails or
// returns no row.
QVariant tst_VelorImport::value(const QString &sql)
{
    const QString name = u"velor_import_check"_s;
    QVariant v;
    {
        QSqlDatabase db = m_demo.open(name);
        QSqlQuery q(db);
        if (q.exec(sql) && q.next())
            v = q.value(0);
    }
    QSqlDatabase::removeDatabase(name);
    return v;
}

// Returns -1 for a failed query, so a test comparing a COUNT(*) with 0 cannot pass on a query that
// did not run.
int tst_VelorImport::count(const QString &sql)
{
    const QVariant v = value(sql);
    return v.isValid() ? v.toInt() : -1;
}

// Creates the scratch database once for all tests; a temporary folder that could not be made fails
// the whole test case.
void tst_VelorImport::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(m_demo.create(u"velor_import_run"_s, m_dir.filePath(u"erp"_s)));
    // location() is what --database receives in every run.
    m_database = m_demo.location();
}

QString tst_VelorImport::file(const QString &name, const QStringList &lines)
{
    const QString path = m_dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    // Lines are joined with CRLF and end with one more CRLF. They are encoded as Latin-1 to match
    // how demoLines read them.
    f.write(lines.join(u"\r\n"_s).toLatin1() + "\r\n");
    return path;
}

QStringList tst_VelorImport::arguments(const QString &path, int company, int lot) const
{
    // The date is today in dd/MM/yyyy and the path comes last. Default company 2 and lot 1 are the
    // case the refusal tests spoil.
    return {u"--database"_s, m_database, u"--company"_s, QString::number(company), u"--date"_s,
            QDate::currentDate().toString(u"dd/MM/yyyy"_s), u"--lot"_s, QString::number(lot), path};
}

// The command's own texts and Qt's (the parser's headings) in the language asked for.
void tst_VelorImport::helpInEachLanguage_data()
{
    // The language column is the --language value; the rows pair 1, 2 and 3 with Portuguese,
    // Spanish and English.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("Portuguese") << u"1"_s << QStringList{u"Mostra esta ajuda."_s, u"Opções:"_s, u"[ARQUIVO]"_s};
    QTest::newRow("Spanish") << u"2"_s << QStringList{u"Muestra esta ayuda."_s, u"Opciones:"_s, u"[ARCHIVO]"_s};
    QTest::newRow("English") << u"3"_s << QStringList{u"Shows this help."_s, u"Options:"_s, u"[FILE]"_s};
}

// --help must exit 0 and print to stdout both the command's own help line and the parser's
// translated headings.
void tst_VelorImport::helpInEachLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, texts);
    const Run run = runImport({u"--language"_s, language, u"--help"_s});
    QCOMPARE(run.exitCode, 0);
    for (const QString &text : texts)
        QVERIFY2(run.output.contains(text), qPrintable(run.output));
}

void tst_VelorImport::exitCodes_data()
{
    // kind picks how exitCodes spoils otherwise valid arguments. Going by the rows, the codes are
    // 2 for arguments, 3 for the database, 4 for the lot, and 5 for the file's contents or a
    // failed check.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    QTest::newRow("no lot given") << u"arguments"_s << 2 << u"--lot"_s;
    QTest::newRow("no such language") << u"language 4"_s << 2 << u"--language deve ser 1, 2 ou 3."_s;
    QTest::newRow("database unreachable") << u"database"_s << 3 << u"não foi possível abrir o banco de dados"_s;
    // The command has no --create-demo: it names the tool that creates one.
    QTest::newRow("no ERP database in the folder") << u"no database folder"_s << 3 << u"; crie-o com velor-demo-db"_s;
    QTest::newRow("lot not found") << u"missing lot"_s << 4 << u"não encontrado"_s;
    QTest::newRow("lot not found, in Spanish") << u"missing lot, language 2"_s << 4 << u"no encontrado"_s;
    QTest::newRow("lot not found, in English") << u"missing lot, language 3"_s << 4 << u"not found"_s;
    QTest::newRow("lot closed") << u"closed lot"_s << 4 << u"encerrado"_s;
    QTest::newRow("file missing") << u"missing file"_s << 5 << u"Não foi possível ler o arquivo"_s;
    QTest::newRow("unmapped code") << u"unmapped"_s << 5 << u"Configurar o \"de para\""_s;
    QTest::newRow("short line") << u"short"_s << 5 << u"Arquivo CSV inválido"_s;
    QTest::newRow("file missing, in English") << u"missing file, language 3"_s << 5 << u"could not be read"_s;
    QTest::newRow("check finds a problem") << u"check"_s << 5 << u"1 problema(s)"_s;
}

// Starts from valid arguments for good.txt and changes exactly one thing per kind, then checks the
// exit code, the message and that nothing was written.
void tst_VelorImport::exitCodes()
{
    QFETCH(QString, kind);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    // good.txt is rewritten for each row, so an earlier row cannot leave a changed file behind.
    const QString good = file(u"good.txt"_s, demoLines());
    QStringList args = arguments(good);
    // remove(index, 2) drops "--lot" together with its value. The following branches replace the
    // database at index 1, the whole argument list, or the file at the end.
    if (kind == u"arguments"_s)
        args.remove(args.indexOf(u"--lot"_s), 2);
    else if (kind == u"language 4"_s)
        args << u"--language=4"_s;
    else if (kind == u"database"_s)
        args[1] = TestDatabase::isPostgres() ? u"postgresql://postgres@127.0.0.1:1/none"_s : m_dir.filePath(u"none"_s);
    else if (kind == u"no database folder"_s)
        args[1] = m_dir.filePath(u"none"_s);
    else if (kind.startsWith(u"missing lot"_s))
        args = arguments(good, 2, 9);
    else if (kind == u"closed lot"_s)
        args = arguments(good, 1, 3);
    else if (kind.startsWith(u"missing file"_s))
        args.last() = m_dir.filePath(u"absent.txt"_s);
    else if (kind == u"unmapped"_s)
        args.last() = file(u"unmapped.txt"_s, withField(demoLines(), 3, 3, u"9"_s));
    else if (kind == u"short"_s)
        args.last() = file(u"short.txt"_s, {demoLines().first(), u"101;1"_s});
    else if (kind == u"check"_s)
        args = QStringList{u"--check"_s} + arguments(file(u"unmapped.txt"_s, withField(demoLines(), 3, 3, u"9"_s)));
    // A kind such as "missing lot, language 2" also gets --language with its last character, here
    // "2".
    if (kind.contains(u", language "_s))
        args << u"--language"_s << kind.right(1);
    const Run run = runImport(args);
    // On a mismatch the message shows the actual exit code followed by stderr.
    QVERIFY2(run.exitCode == exitCode, qPrintable(u"%1\n%2"_s.arg(run.exitCode).arg(run.errors)));
    // The check's summary goes to stdout and refusals go to stderr, so the message is searched in
    // both.
    QVERIFY2((run.errors + run.output).contains(message), qPrintable(run.errors + run.output));
    // No refusal may point the user to --create-demo.
    QVERIFY2(!run.errors.contains(u"--create-demo"_s), qPrintable(run.errors));
    // Whatever the refusal, lot id 6 must still have no weighings. This holds only because
    // importsFile, which writes them, comes later in the slot order.
    QCOMPARE(count(u"SELECT COUNT(*) FROM VELOR_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = 6"_s), 0);
}

void tst_VelorImport::checkListsEveryProblem()
{
    // Three unmapped codes (species on two lines, destination on two, age on one) and a short
    // line: the check lists four entries with their lines, the import stops at the first.
    QStringList lines = demoLines();
    // The first two lines get the same species code so the check groups them into one entry.
    lines = withField(lines, 1, 3, u"9"_s);
    lines = withField(lines, 2, 3, u"9"_s);
    lines = withField(lines, 3, 4, u"8"_s);
    lines = withField(lines, 4, 4, u"8"_s);
    lines = withField(lines, 5, 7, u"XX"_s);
    // lines[5] counts from 0, unlike withField, so this replaces the sixth line with a two-field
    // line.
    lines[5] = u"103;1"_s;
    const QString path = file(u"problems.txt"_s, lines);

    // The check writes its entries and a summary to stdout and exits 5 once it finds anything.
    const Run check = runImport(QStringList{u"--check"_s} + arguments(path));
    QCOMPARE(check.exitCode, 5);
    // SkipEmptyParts drops the empty piece after the final newline, so only entries and the
    // summary are counted.
    const QStringList listed = check.output.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(listed.size(), 5); // four entries and the summary
    QVERIFY2(listed.at(0).startsWith(u"Linhas 1, 2 [Gênero]: "_s) && listed.at(0).contains(u"9"_s), qPrintable(listed.at(0)));
    QVERIFY2(listed.at(1).startsWith(u"Linhas 3, 4 [Destino]: "_s), qPrintable(listed.at(1)));
    QVERIFY2(listed.at(2).startsWith(u"Linha 5 [Idade]: "_s) && listed.at(2).contains(u"XX"_s), qPrintable(listed.at(2)));
    QVERIFY2(listed.at(3).startsWith(u"Linha 6: "_s) && listed.at(3).contains(u"CSV"_s), qPrintable(listed.at(3)));
    QVERIFY(listed.at(4).startsWith(u"velor-import: 4 problema(s)"_s));

    const Run import = runImport(arguments(path));
    QCOMPARE(import.exitCode, 5);
    QVERIFY2(import.errors.contains(u"Gênero/Espécie 9"_s) && !import.errors.contains(u"XX"_s), qPrintable(import.errors));
    QCOMPARE(count(u"SELECT COUNT(*) FROM VELOR_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = 6"_s), 0);
}

void tst_VelorImport::fixedFileLinesPerAnimal_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("summary");
    // Company 1 reads both weights from each fixed-width line and checks the lot's 8 heads.
    const QStringList shipped = demoLines(QStringLiteral(DEMO_FIXED_FILE));
    // An empty listed means a clean file: exit 0 and no import attempt.
    QTest::newRow("as shipped") << shipped << QStringList()
                                << u"velor-import: 0 problema(s); 8 carcaça(s) seriam importadas no lote 2"_s;
    // The second line of sequence 1 overwrote its second weight, and the check found nothing.
    QTest::newRow("the first line twice")
        << QStringList{shipped.first()} + shipped
        << QStringList{u"Linhas 1, 2 [Sequência Abate]: Atenção! A Sequência Abate 1 está em mais de uma linha, e o "
                       "layout lê os dois pesos de cada linha: uma linha por animal."_s}
        << u"velor-import: 1 problema(s); nenhuma carcaça seria importada no lote 2"_s;
}

// Runs the check for company 1, lot 2 on each row's lines, then runs a real import when the check
// listed anything.
void tst_VelorImport::fixedFileLinesPerAnimal()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, listed);
    QFETCH(QString, summary);
    const QString path = file(u"fixed.txt"_s, lines);
    const Run check = runImport(QStringList{u"--check"_s} + arguments(path, 1, 2));
    QStringList output = check.output.split(u'\n', Qt::SkipEmptyParts);
    // takeLast removes the summary so the remaining lines can be compared exactly. startsWith
    // allows the summary to go on past the expected text.
    QVERIFY2(!output.isEmpty() && output.takeLast().startsWith(summary), qPrintable(check.output));
    QCOMPARE(output, listed);
    // Exit 0 only when nothing is listed, otherwise 5, the same code as a refused CSV file.
    QCOMPARE(check.exitCode, listed.isEmpty() ? 0 : 5);
    if (listed.isEmpty())
        return;
    // The import refuses the file: nothing of it is written.
    const Run import = runImport(arguments(path, 1, 2));
    QCOMPARE(import.exitCode, 5);
    QVERIFY2(import.errors.contains(u"Linhas 1, 2 [Sequência Abate]"_s), qPrintable(import.errors));
    // Here the lot id is 2, unlike the other tests.
    QCOMPARE(count(u"SELECT COUNT(*) FROM VELOR_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = 2"_s), 0);
}

// Four stages on the same database: a write refused by a trigger, a real import of the demo file,
// a CSV export of the lot, and the lot sheet PDF in English and then in Portuguese.
void tst_VelorImport::importsFile()
{
    const QString good = file(u"good.txt"_s, demoLines());
    // A write the database refuses: nothing stays, and the code tells it from a refused file.
    if (TestDatabase::isPostgres()) {
        // PostgreSQL needs a plpgsql trigger function. SQLite raises the error inline with
        // RAISE(ABORT).
        exec(u"CREATE FUNCTION velor_pec.refuse() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'refused'; END $$ "
             "LANGUAGE plpgsql"_s);
        exec(u"CREATE TRIGGER refuse BEFORE INSERT ON velor_pec.lote_abate_arquivo FOR EACH ROW EXECUTE FUNCTION "
             "velor_pec.refuse()"_s);
    } else {
        exec(u"CREATE TRIGGER VELOR_PEC.refuse BEFORE INSERT ON LOTE_ABATE_ARQUIVO BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
    }
    const Run failed = runImport(arguments(good));
    // Exit 6 marks a database failure, distinct from 5 for a refused file.
    QVERIFY2(failed.exitCode == 6, qPrintable(failed.errors));
    QCOMPARE(count(u"SELECT COUNT(*) FROM VELOR_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = 6"_s), 0);
    // Dropping the trigger lets the next run succeed. On PostgreSQL the function velor_pec.refuse
    // stays in place.
    exec(TestDatabase::isPostgres() ? u"DROP TRIGGER refuse ON velor_pec.lote_abate_arquivo"_s : u"DROP TRIGGER VELOR_PEC.refuse"_s);

    const Run run = runImport(arguments(good));
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    const int animals = count(u"SELECT COUNT(*) FROM VELOR_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = 6"_s);
    QVERIFY(animals > 0);
    // The summary's count must equal the rows the import left in the database.
    QVERIFY2(run.output.startsWith(u"velor-import: %1 carcaça(s) importada(s)"_s.arg(animals)), qPrintable(run.output));
    // Not a terminal: plain progress lines, each the command's own, nothing rewritten in place.
    QVERIFY2(run.errors.contains(u"lendo"_s) && run.errors.contains(u"gravando"_s), qPrintable(run.errors));
    // A carriage return would mean the progress line was redrawn in place, which the test rules
    // out when stderr is not a terminal.
    QVERIFY2(!run.errors.contains(u'\r'), qPrintable(run.errors));
    // Every stderr line must be progress, for example "velor-import: lendo 3/10 (30%)"; any other
    // text fails the test.
    for (const QString &line : run.errors.split(u'\n', Qt::SkipEmptyParts))
        QVERIFY2(QRegularExpression(u"^velor-import: (lendo|gravando) \\d+/\\d+ \\(\\d+%\\)$"_s).match(line).hasMatch(),
                 qPrintable(line));
    // After exactly one successful import the lot's PESAGENS_IMPORTADAS counter is 1.
    QCOMPARE(count(u"SELECT PESAGENS_IMPORTADAS FROM VELOR_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 6"_s), 1);

    // The lot's weighings as the grid lists them, with the grid's captions and "," decimals.
    // Named without an extension: ".csv" is added, and the summary says where the file went.
    const QString csv = m_dir.filePath(u"lot.csv"_s);
    // arguments(QString()) ends with an empty path. Removing it leaves database, company, date and
    // lot, with no file to import.
    QStringList exportOnly = arguments(QString());
    exportOnly.removeLast();
    // The pt_BR locale here makes the decimal comma visible in the export.
    const Run exported = runImport(exportOnly << u"--csv"_s << m_dir.filePath(u"lot"_s), u"pt_BR.UTF-8"_s);
    QVERIFY2(exported.exitCode == 0, qPrintable(exported.errors));
    QVERIFY2(exported.output.contains(csv), qPrintable(exported.output));
    QFile f(csv);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    const QStringList rows = QString::fromUtf8(bytes.mid(3)).split(u"\r\n"_s, Qt::SkipEmptyParts);
    // One caption row plus one row per imported animal.
    QCOMPARE(rows.size(), animals + 1);
    QVERIFY2(rows.first().startsWith(u"Gênero;Número;Peso1;Número;Peso2;Total;"_s), qPrintable(rows.first()));
    QVERIFY2(rows.at(1).contains(u",4;"_s), qPrintable(rows.at(1))); // 128.4 of the first line

    // The lot sheet, in English: its title, and the lot's weight as the database sums it.
    const QString pdf = m_dir.filePath(u"lot.pdf"_s);
    // These two removals drop "--csv" and its path, leaving the lot arguments again.
    exportOnly.removeLast();
    exportOnly.removeLast();
    const Run sheet = runImport(exportOnly << u"--lot-sheet"_s << pdf << u"--language"_s << u"3"_s, u"en_US.UTF-8"_s);
    QVERIFY2(sheet.exitCode == 0, qPrintable(sheet.errors));
    QVERIFY2(sheet.output.contains(u"lot sheet written to"_s), qPrintable(sheet.output));
    QProcess text;
    text.start(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s});
    // The PDF is read through the pdftotext tool from poppler-utils; without it the test fails
    // here.
    QVERIFY2(text.waitForFinished(30000) && text.exitCode() == 0, "pdftotext (poppler-utils) could not read the sheet");
    const QString page = QString::fromUtf8(text.readAllStandardOutput());
    // A missing PESO2 counts as 0, so the total is what the sheet should print.
    const double total = value(u"SELECT SUM(PESO1 + COALESCE(PESO2, 0)) FROM VELOR_PEC.CARCACA_PESAGEM"
                               " WHERE ID_LOTE_ABATE = 6"_s).toDouble();
    QVERIFY(total > 0);
    // In en_US, two decimals and grouping turn, for example, 1234.5 into "1,234.50".
    QVERIFY2(page.contains(u"Lot Sheet"_s) && page.contains(QLocale(u"en_US"_s).toString(total, 'f', 2)), qPrintable(page));
    const QString today = QDate::currentDate().toString(u"dd/MM/yyyy"_s);
    // \s+ tolerates however many spaces pdftotext's layout mode puts between the label and the
    // date.
    QVERIFY2(page.contains(QRegularExpression(u"Issued:\\s+"_s + QRegularExpression::escape(today))), qPrintable(page));

    // In Portuguese under the C locale of a service: Portuguese numbers and dates all the same,
    // and not a word from Qt on the error stream.
    const Run portuguese = runImport(exportOnly.mid(0, exportOnly.size() - 2) << u"--language"_s << u"1"_s);
    // The run above drops the last two arguments, "--language" and "3", and adds "1", so the same
    // PDF path is rewritten under the default C locale.
    QVERIFY2(portuguese.exitCode == 0, qPrintable(portuguese.errors));
    // Under the C locale nothing may reach stderr, not even a warning from Qt.
    QVERIFY2(portuguese.errors.isEmpty(), qPrintable(portuguese.errors));
    QProcess portugueseText;
    portugueseText.start(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s});
    QVERIFY(portugueseText.waitForFinished(30000) && portugueseText.exitCode() == 0);
    const QString pagina = QString::fromUtf8(portugueseText.readAllStandardOutput());
    // pt_BR formats 1234.5 as "1.234,50", so this proves the numbers follow the chosen language
    // and not the process locale.
    QVERIFY2(pagina.contains(u"Ficha do Lote"_s) && pagina.contains(QLocale(u"pt_BR"_s).toString(total, 'f', 2)),
             qPrintable(pagina));
    QVERIFY2(pagina.contains(QRegularExpression(u"Emissão:\\s+"_s + QRegularExpression::escape(today))),
             qPrintable(pagina));
}

// The day's production of company 1 today, in English, on paper and as a spreadsheet; the heads
// its total counts are the database's. A lot or a file does not go with it.
void tst_VelorImport::daySheet()
{
    const QString pdf = m_dir.filePath(u"day.pdf"_s);
    const QString csv = m_dir.filePath(u"day.csv"_s);
    const QString today = QDate::currentDate().toString(u"dd/MM/yyyy"_s);
    // No --lot and no file: the day sheet covers the company's whole date.
    const QStringList base{u"--database"_s, m_database, u"--company"_s, u"1"_s, u"--date"_s, today};
    const Run run = runImport(QStringList(base) << u"--day-sheet"_s << pdf << u"--csv"_s << csv << u"--language"_s << u"3"_s,
                              u"en_US.UTF-8"_s);
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    QVERIFY2(run.output.contains(u"day's production written to"_s), qPrintable(run.output));
    QProcess text;
    text.start(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s});
    QVERIFY(text.waitForFinished(30000) && text.exitCode() == 0);
    QVERIFY2(QString::fromUtf8(text.readAllStandardOutput()).contains(u"Day's Production"_s), "no title");
    QFile f(csv);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // mid(3) skips the same three leading bytes that importsFile checks for. Without
    // SkipEmptyParts a trailing empty row may remain, but find_if ignores it.
    const QStringList rows = QString::fromUtf8(f.readAll().mid(3)).split(u"\r\n"_s);
    // The totals row is the one whose first field is "Total".
    const auto total = std::find_if(rows.cbegin(), rows.cend(), [](const QString &r) { return r.startsWith(u"Total;"_s); });
    QVERIFY(total != rows.cend());
    // Counts weighings of company 1's lots dated today or later, comparing the date column against
    // an ISO date string.
    const int heads = count(u"SELECT COUNT(*) FROM VELOR_PEC.CARCACA_PESAGEM C JOIN VELOR_PEC.LOTE_ABATE L "
                            "ON L.ID_LOTE_ABATE = C.ID_LOTE_ABATE JOIN VELOR_PEC.ORDEM_COMPRA_GADO O "
                            "ON O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO WHERE O.CODIGO_EMPRESA = 1 "
                            "AND L.DATA >= '%1'"_s.arg(QDate::currentDate().toString(Qt::ISODate)));
    QVERIFY(heads > 0);
    // section(';', 5, 5) is the sixth field of the totals row, the head count.
    QCOMPARE(total->section(u';', 5, 5).toInt(), heads);

    // Adding --lot to --day-sheet is refused with exit code 2 and a message that names
    // --day-sheet.
    const Run refused = runImport(QStringList(base) << u"--lot"_s << u"1"_s << u"--day-sheet"_s << pdf);
    QCOMPARE(refused.exitCode, 2);
    QVERIFY2(refused.errors.contains(u"--day-sheet"_s), qPrintable(refused.errors));
}

// The characters a process has read so far (its file and the database's), -1 when it is gone.
qint64 charactersRead(qint64 pid)
{
    // Reads /proc, so this works only on Linux. It returns -1 when the file cannot be opened, for
    // example once the process has exited.
    QFile io(u"/proc/%1/io"_s.arg(pid));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : io.readAll().split('\n')) {
        // "rchar: " is seven characters long, so mid(7) is the number itself.
        if (line.startsWith("rchar: "))
            return line.mid(7).toLongLong();
    }
    return -1;
}

// SIGTERM while the watch checks a large garbage file line by line: it stops before the next
// line, not after the last (which would have refused the file and moved it), and the file stays
// where it was, neither imported nor refused.
void tst_VelorImport::watchStopsInsideALargeFile()
{
    // A folder of its own, so the watch sees only this one file.
    QTemporaryDir folder;
    // 16 << 20 is 16,777,216 bytes, far more than one read call takes, so a moment exists when the
    // file has been read but its lines are still being checked.
    const qsizetype size = 16 << 20;
    // Under the pattern given below, this name reads as company 2, today's date and lot 1.
    const QString name = u"2_%1_1.txt"_s.arg(QDate::currentDate().toString(u"yyyyMMdd"_s));
    {
        QFile f(folder.filePath(name));
        // The write must succeed with at least one byte; the inner block closes the file before
        // the watch starts.
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(garbageFile(size, 7)) > 0);
    }
    const QString weighings = u"SELECT COUNT(*) FROM VELOR_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = 6"_s;
    // Baseline for the lot, so the test holds whatever earlier slots imported.
    const int before = count(weighings);
    QProcess watcher;
    // Both streams are merged, so one readAll gives the whole output for the failure message and
    // the check below.
    watcher.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"LC_ALL"_s, u"C"_s);
    watcher.setProcessEnvironment(env);
    // --settle 0.2 makes the watch pick up the already complete file almost at once.
    watcher.start(QStringLiteral(VELOR_IMPORT), {u"--watch"_s, folder.path(), u"--database"_s, m_database, u"--settle"_s,
                                                 u"0.2"_s, u"--name-pattern"_s, u"{empresa}_{aaaammdd}_{lote}*.txt"_s});
    QVERIFY(watcher.waitForStarted());
    // The file is read whole before its first line is: past that, the lines are being gone through.
    QVERIFY2(QTest::qWaitFor([&] { return charactersRead(watcher.processId()) >= size; }, 60000),
             qPrintable(QString::fromUtf8(watcher.readAll())));
    ::kill(pid_t(watcher.processId()), SIGTERM);
    // Up to 30 s for the process to react to SIGTERM and exit.
    QVERIFY2(watcher.waitForFinished(30000), "velor-import did not stop");
    const QString output = QString::fromUtf8(watcher.readAll());
    // Stopping on SIGTERM counts as a normal end, with exit code 0.
    QCOMPARE(watcher.exitCode(), 0);
    QVERIFY2(output.contains(u"interrompido antes do fim da leitura"_s), qPrintable(output));
    // The file must stay where it was, neither moved away as imported nor refused.
    QVERIFY(QFile::exists(folder.filePath(name)));
    // The "recusados" folder may be missing or empty, but it must not hold the file.
    QVERIFY(!QDir(folder.filePath(u"recusados"_s)).exists() || QDir(folder.filePath(u"recusados"_s)).isEmpty());
    QCOMPARE(count(weighings), before);
}

// Runs the test under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(tst_VelorImport)
#include "tst_velorimport.moc"
