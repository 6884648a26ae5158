/*
 * Tests how reports lay out and print: column placement on A4 in portrait or landscape, listings
 * built from the three kinds of grid, the footer shifted in landscape, the company logo and its
 * fallback, pagination, memo growth, printing to PDF through a scripted printer chooser, the
 * preview's save and keyboard use, locale-following numbers and dates, and the grid's row header
 * width. init gives each test a fresh database and data module behind the global pointer. cleanup
 * clears the static logo source and printer chooser, so a hook installed by one test does not
 * reach the next.
 */
#include "TestDatabase.h"

#include "errors/InconsistencyReport.h"
#include "errors/TF_ProcessarContabilizacaoInconsistencia.h"
#include "forms/TF_Listagem5.h"
#include "platform/DataGrid.h"
#include "platform/Dialogs.h"
#include "platform/LanguageDispatcher.h"
#include "platform/SessionLocale.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/SqlStatement.h"
#include "platform/report/ReportLayout.h"
#include "session/DataModuleLibrary.h"

#include <QAction>
#include <QDeadlineTimer>
#include <QHeaderView>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QToolBar>
#include <QPrinter>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A4 printable widths at 10 mm margins, in screen pixels.
constexpr int Portrait = 718;
// With Portrait, the printable width a placement may fill before the report turns sideways.
constexpr int Landscape = 1047;

// PDFs are kept for a look when VELOR_REPORT_DIR names a folder; a scratch folder otherwise.
QString outputPath(const QTemporaryDir &scratch, const QString &name)
{
    const QString dir = qEnvironmentVariable("VELOR_REPORT_DIR");
    // The engine's name is in the file name, so PDFs from both engines can sit side by side in a
    // kept folder.
    return (dir.isEmpty() ? scratch.path() : dir) + u'/' + name + u'_' + TestDatabase::engine() + u".pdf"_s;
}

// A grid of three columns on an in-memory set: a number, a text and a date.
struct GridFixture
{
    DataSet data;
    DataGrid grid;

    // Day 1 + i % 28 stays a valid May date for any row count, including the 111 rows used below.
    explicit GridFixture(int rows = 3)
    {
        data.addField(u"CODIGO"_s, QMetaType::Double);
        data.addField(u"NOME"_s, QMetaType::QString);
        data.addField(u"DATA"_s, QMetaType::QDateTime);
        data.open();
        for (int i = 0; i < rows; ++i) {
            data.append();
            data.setValue(u"CODIGO"_s, double(i + 1));
            data.setValue(u"NOME"_s, u"Carcaça %1"_s.arg(i + 1));
            data.setValue(u"DATA"_s, QDateTime(QDate(2024, 5, 1 + i % 28), QTime(8, 0)));
            data.post();
        }
        QList<DataSetModel::Column> columns;
        for (const auto &[field, title] : {std::pair{u"CODIGO"_s, u"Código"_s}, {u"NOME"_s, u"Nome"_s}, {u"DATA"_s, u"Data"_s}}) {
            DataSetModel::Column column;
            column.field = field;
            column.title = title;
            columns.append(column);
        }
        // Columns follow the order of the fields, so column index i and field index i are the
        // same; setWidths and the width lookup in listingFromGrid rely on this.
        grid.setDataSet(&data, columns);
    }
    void setWidths(const QList<int> &widths)
    {
        for (int i = 0; i < widths.size(); ++i)
            grid.setColumnWidth(i, widths.at(i));
    }
};

QStringList fieldsOf(const ReportBand &band)
{
    QStringList fields;
    // Keeps the band's item order, which is the printed left-to-right order of the columns.
    for (const ReportItem &i : band.items())
        fields.append(i.field);
    return fields;
}

} // namespace

class ReportsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void placement_data();
    void placement();
    void listingFromGrid_data();
    void listingFromGrid();
    void landscapeMovesFooter();
    void noDataSetGivesFrameOnly();
    void logo_data();
    void logo();
    void logoReadOnce();
    void rowsRunOntoMorePages();
    void memoGrowsDownwards();
    void inconsistencyReportPrints();
    void previewSavesPdf();
    void previewAtTheKeyboard();
    void printedTextsFollowTheLanguage();
    void rowNumbersFitTheirColumn();

private:
    std::unique_ptr<TDataModule_Library> m_dm;
    QTemporaryDir m_scratch;
};

void ReportsTest::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    TestDatabase::fresh();
}

void ReportsTest::init()
{
    m_dm = std::make_unique<TDataModule_Library>();
    // Code that reaches the data module through the global pointer finds this test's instance;
    // cleanup sets the pointer back to null before the module is destroyed.
    DataModule_Library = m_dm.get();
    m_dm->Database1->attach(TestDatabase::fresh());
}

void ReportsTest::cleanup()
{
    // An empty logo source and an empty printer chooser bring back the default behaviour for the
    // next test.
    TF_Relatorio_Default5::setLogoSource({});
    BandedReport::setPrinterChooser({});
    DataModule_Library = nullptr;
    m_dm.reset();
}

void ReportsTest::placement_data()
{
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<QList<int>>("lefts"); // -1: left out

    // Placed columns start at 1 and each one starts 10 after the previous one ends, for example 1
    // + 100 + 10 = 111. A column fits when its left plus its width is at most the page width: 1 +
    // 717 = 718 fits portrait, while 718 wide does not and the page turns.
    QTest::newRow("fits portrait") << QList<int>{100, 200} << false << QList<int>{1, 111};
    QTest::newRow("ends on the portrait edge") << QList<int>{717} << false << QList<int>{1};
    QTest::newRow("one pixel past it") << QList<int>{718} << true << QList<int>{1};
    // In landscape 500 and 400 sit at 1 and 511; the 300 would end at 921 + 300 = 1221 > 1047 and
    // is dropped, while the 100 ends at 1021 and takes its place.
    QTest::newRow("turns, drops, a narrower one still fits")
        << QList<int>{500, 400, 300, 100} << true << QList<int>{1, 511, -1, 921};
    QTest::newRow("ends on the landscape edge") << QList<int>{500, 536} << true << QList<int>{1, 511};
    QTest::newRow("too wide for either") << QList<int>{1100, 50} << true << QList<int>{-1, 1};
}

void ReportsTest::placement()
{
    QFETCH(QList<int>, widths);
    QFETCH(bool, landscape);
    QFETCH(QList<int>, lefts);

    QList<ReportLayout::Column> columns;
    for (int i = 0; i < widths.size(); ++i)
        columns.append({u"F%1"_s.arg(i), u"T%1"_s.arg(i), widths.at(i), false});
    const ReportLayout::Result result = ReportLayout::place(columns, Portrait, Landscape);

    QCOMPARE(result.landscape, landscape);
    QList<int> placedLefts;
    int next = 0;
    for (int i = 0; i < columns.size(); ++i) {
        // The placed list keeps column order and skips dropped columns, so a single cursor matched
        // by field rebuilds one left per column, with -1 for each drop.
        const bool placed = next < result.placed.size() && result.placed.at(next).column.field == columns.at(i).field;
        placedLefts.append(placed ? result.placed.at(next++).left : -1);
    }
    QCOMPARE(placedLefts, lefts);
    // Every column ends up either placed or dropped, with none lost and none counted twice.
    QCOMPARE(result.placed.size() + result.dropped.size(), columns.size());
}

void ReportsTest::listingFromGrid_data()
{
    QTest::addColumn<TF_Listagem5::GridKind>("kind");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QList<bool>>("rightAligned");

    // The plain grid prints the hidden NOME and right-aligns only the number; the table view
    // right-aligns all three; the banded view leaves the hidden column out.
    QTest::newRow("data grid prints the hidden column")
        << TF_Listagem5::GridKind::Grid << QStringList{u"CODIGO"_s, u"NOME"_s, u"DATA"_s} << QList<bool>{true, false, false};
    QTest::newRow("table view too, text and dates to the right")
        << TF_Listagem5::GridKind::TableView << QStringList{u"CODIGO"_s, u"NOME"_s, u"DATA"_s}
        << QList<bool>{true, true, true};
    QTest::newRow("banded view leaves it out")
        << TF_Listagem5::GridKind::BandedTableView << QStringList{u"CODIGO"_s, u"DATA"_s} << QList<bool>{true, true};
}

void ReportsTest::listingFromGrid()
{
    QFETCH(TF_Listagem5::GridKind, kind);
    QFETCH(QStringList, fields);
    QFETCH(QList<bool>, rightAligned);

    GridFixture f;
    f.setWidths({60, 150, 90});
    f.grid.setColumnHidden(1, true);
    TF_Listagem5 listing;
    listing.CriaRelatorio(&f.grid, kind);

    QCOMPARE(listing.dataSet(), &f.data);
    QCOMPARE(fieldsOf(listing.detail), fields);
    QCOMPARE(listing.columnHeader.items().size(), fields.size());
    for (int i = 0; i < fields.size(); ++i) {
        const ReportItem &heading = listing.columnHeader.items().at(i);
        const ReportItem &text = listing.detail.items().at(i);
        // The heading's text is the model's header for that field's column, read by field index
        // because a printed column may have skipped one.
        QCOMPARE(heading.text, f.grid.dataModel()->headerData(f.data.fieldIndex(fields.at(i)), Qt::Horizontal,
                                                               Qt::DisplayRole).toString());
        QVERIFY(heading.font.bold());
        QCOMPARE(text.rect.left(), heading.rect.left());
        QCOMPARE(text.rect.width(), heading.rect.width());
        QCOMPARE(bool(text.alignment & Qt::AlignRight), rightAligned.at(i));
        // Every column at its own width, the hidden one included.
        const int width = QList<int>{60, 150, 90}.at(f.data.fieldIndex(fields.at(i)));
        // The expected width is looked up by field, not by printed position, and converted from
        // pixels the same way the layout converts it.
        QCOMPARE(heading.rect.width(), ReportLayout::millimetres(width));
    }
    // The first column begins at the layout's left of 1 pixel, converted.
    QCOMPARE(listing.columnHeader.items().first().rect.left(), ReportLayout::millimetres(1));
    QCOMPARE(listing.orientation(), QPageLayout::Portrait);
}

void ReportsTest::landscapeMovesFooter()
{
    // Widths 500 + 400 + 300 do not fit portrait, so the page turns; DATA, at 921, would end past
    // 1047 and is dropped.
    GridFixture f(40);
    f.setWidths({500, 400, 300});
    TF_Listagem5 listing;
    // The footer label's left edge is read before the report is built, so the shift caused by
    // landscape can be measured.
    const double issuedAt = listing.footerItem(u"QRLabel5"_s).rect.left();
    listing.CriaRelatorio(&f.grid);

    QCOMPARE(listing.orientation(), QPageLayout::Landscape);
    QCOMPARE(fieldsOf(listing.detail), (QStringList{u"CODIGO"_s, u"NOME"_s}));
    // Both labels move 86.8 mm to the right; positions are compared in tenths of a millimetre
    // through qRound, so floating-point noise does not fail the test.
    QCOMPARE(qRound(listing.footerItem(u"QRLabel5"_s).rect.left() * 10), qRound((issuedAt + 86.8) * 10));
    QCOMPARE(qRound(listing.footerItem(u"QRLabel6"_s).rect.left() * 10), qRound((165.1 + 86.8) * 10));

    listing.QRLabel1().text = u"Listagem Carcaças"_s;
    QVERIFY(listing.savePdf(outputPath(m_scratch, u"listing_landscape"_s)));
}

void ReportsTest::noDataSetGivesFrameOnly()
{
    DataGrid grid;
    TF_Listagem5 listing;
    // The grid has no data set, so the listing gets no columns.
    listing.CriaRelatorio(&grid);

    QVERIFY(!listing.dataSet());
    QVERIFY(listing.columnHeader.isEmpty());
    QVERIFY(listing.detail.isEmpty());
    QCOMPARE(listing.orientation(), QPageLayout::Portrait);
    QPdfWriter writer(m_scratch.filePath(u"empty.pdf"_s));
    // render returns the number of pages; the frame alone fills exactly one.
    QCOMPARE(listing.render(writer), 1);
}

void ReportsTest::logo_data()
{
    QTest::addColumn<QByteArray>("stored"); // null: no logo
    QTest::addColumn<bool>("ownPicture");

    // Builds a 20 × 10 red PNG in memory to stand as the company's own logo.
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    QImage own(20, 10, QImage::Format_RGB32);
    own.fill(Qt::red);
    own.save(&png, "PNG");

    QTest::newRow("company logo") << png.data() << true;
    QTest::newRow("no logo") << QByteArray() << false;
    // Bytes that do not form an image fall back to the default logo, just as a missing one does.
    QTest::newRow("not a picture") << QByteArray("not a picture") << false;
}

void ReportsTest::logo()
{
    QFETCH(QByteArray, stored);
    QFETCH(bool, ownPicture);

    const QSqlDatabase db = TDataModule_Library::database();
    TestDatabase::exec(u"INSERT INTO VELOR_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, ATIVO) VALUES (7, 'Frigorífico', 1)"_s);
    if (!stored.isNull()) {
        SqlStatement::exec(db, u"UPDATE VELOR_FIS.EMPRESA SET LOGOTIPO = :logo WHERE CODIGO_EMPRESA = 7"_s,
                           {{u"logo"_s, stored}});
    }
    // The call goes through the engine's own procedure-call syntax. The expectations below show
    // that the report then reads company 7's logo.
    SqlStatement::exec(db, SqlDialect::of(db).procedureCall(u"velor.pkg_velor.set_empresa"_s, {u":empresa"_s}),
                       {{u"empresa"_s, 7.0}});

    TF_Relatorio_Default5 report;
    QPdfWriter writer(m_scratch.filePath(u"logo.pdf"_s));
    report.render(writer);

    const QImage shown = report.QRImage1().image.convertToFormat(QImage::Format_RGB32);
    // The shown image equals the default logo exactly when no picture of the company's own was
    // stored.
    QCOMPARE(shown == TF_Relatorio_Default5::defaultLogo(), !ownPicture);
    if (ownPicture)
        QCOMPARE(shown.size(), QSize(20, 10));
    QCOMPARE(TF_Relatorio_Default5::defaultLogo().size(), QSize(153, 74));
}

void ReportsTest::logoReadOnce()
{
    int reads = 0;
    // The source is called every time and throws every time. Even so, a 200-row listing across
    // several pages reads it just once and prints the default logo.
    TF_Relatorio_Default5::setLogoSource([&]() -> std::optional<QImage> {
        ++reads;
        throw std::runtime_error("database gone");
    });
    GridFixture f(200);
    TF_Listagem5 listing;
    listing.CriaRelatorio(&f.grid);
    QPdfWriter writer(m_scratch.filePath(u"once.pdf"_s));
    QVERIFY(listing.render(writer) > 1);
    QCOMPARE(reads, 1);
    QCOMPARE(listing.QRImage1().image, TF_Relatorio_Default5::defaultLogo());
}

void ReportsTest::rowsRunOntoMorePages()
{
    // Printable height 277 mm less header 17.5, column header 5.3 and footer 8.7: 245.5 mm,
    // 54 rows of 4.5 mm.
    GridFixture f(55);
    f.setWidths({60, 200, 120});
    TF_Listagem5 listing;
    listing.CriaRelatorio(&f.grid);
    listing.QRLabel1().text = u"Listagem Carcaças"_s;
    QPdfWriter writer(outputPath(m_scratch, u"listing_portrait"_s));
    // 55 rows need two pages; after the last row is removed, 54 fit on one, and a second render
    // reads the data set anew.
    QCOMPARE(listing.render(writer), 2);

    f.data.last();
    f.data.remove();
    QPdfWriter again(m_scratch.filePath(u"again.pdf"_s));
    QCOMPARE(listing.render(again), 1);
}

void ReportsTest::memoGrowsDownwards()
{
    DataSet data;
    data.addField(u"DESCRICAO_ERRO"_s);
    data.open();
    const QString word = u"inconsistência "_s;
    // One row holds a single word, the other holds the word 60 times, so the two heights can be
    // compared.
    for (int words : {1, 60}) {
        data.append();
        data.setValue(u"DESCRICAO_ERRO"_s, word.repeated(words).trimmed());
        data.post();
    }
    InconsistencyReport report;
    QPdfWriter writer(m_scratch.filePath(u"memo.pdf"_s));
    // A 300 dpi device, so heights are measured at print resolution.
    writer.setResolution(300);
    QPainter painter(&writer);
    const double width = report.printableWidth();
    // A one-line memo keeps the band's own height of 3.7 mm.
    QCOMPARE(report.detail.heightFor(painter, width, &data, 0), 3.7);
    const double tall = report.detail.heightFor(painter, width, &data, 1);
    // 60 words in 85.5 mm at 8 pt wrap onto several lines of about 3.5 mm.
    QVERIFY2(tall > 3 * 3.7, qPrintable(QString::number(tall)));
}

void ReportsTest::inconsistencyReportPrints()
{
    const QString longText = u"Conta contábil não encontrada para o histórico padrão do lançamento. "_s.repeated(12);
    // The description is longer than 250 characters, so the cut checked just below can be seen.
    QCOMPARE(longText.size() > 250, true);
    for (int i = 0; i < 3; ++i) {
        TestDatabase::exec(u"INSERT INTO VELOR_FIS.INCONSISTENCIA_CONTABILIZACAO "
                           "(CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO) VALUES (%1)"_s
                               .arg(TestDatabase::literals({1, QDateTime(QDate(2024, 5, 2 + i), QTime()), 100 + i,
                                                            u"NOTA FISCAL"_s, u"NF-%1"_s.arg(i), longText})));
    }
    TF_ProcessarContabilizacaoInconsistencia list;
    QVERIFY(list.B_Imprime->isEnabled());
    // The list's query cuts DESCRICAO to 250 characters, whatever the stored length.
    QCOMPARE(list.Q_Inconsistencia->value(u"DESCRICAO"_s).toString().size(), 250);

    const QString path = outputPath(m_scratch, u"inconsistencies"_s);
    // Removes any file left from an earlier run in a kept folder, so the existence check proves
    // this run wrote it.
    QFile::remove(path);
    bool asked = false;
    // Stands in for the printer dialog: it sends the output to a PDF at `path`, and returning true
    // lets printing go ahead.
    BandedReport::setPrinterChooser([&](QPrinter &printer, QWidget *) {
        asked = true;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return true;
    });
    list.B_Imprime->click();

    QVERIFY(asked);
    QCOMPARE(list.Relatorio->pplbEmpresa().text, list.sEmpresaContabil);
    QCOMPARE(list.Relatorio->pplbPeriodo().text, list.sPeriodoContabil);
    const QString today = QDate::currentDate().toString(u"dd/MM/yyyy"_s);
    // With no period chosen, both ends of the period are today's date.
    QCOMPARE(list.sPeriodoContabil, today + u" a "_s + today);
    QFile pdf(path);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    // A PDF file begins with the bytes "%PDF-".
    QVERIFY(pdf.read(5) == "%PDF-");
}

// The preview without the mouse: Ctrl+S saves, Ctrl+P is the print action's, Tab walks its buttons.
void ReportsTest::previewAtTheKeyboard()
{
    // Dialogs takes ownership; the raw pointer stays usable until the guard installs null on the
    // way out.
    auto *scripted = new ScriptedDialogs;
    Dialogs::install(std::unique_ptr<Dialogs>(scripted));
    const auto restore = qScopeGuard([&] { Dialogs::install(nullptr); });
    const QString path = m_scratch.filePath(u"keys.pdf"_s);
    // The single answer the scripted save dialog gives.
    scripted->files = {path};
    DataSet rows;
    rows.addField(u"NOME"_s);
    rows.open();
    TF_Relatorio_Default5 report;
    report.setDataSet(&rows);
    QStringList printKeys;
    QStringList walked;
    qsizetype shown = 0;
    QTimer poll;
    poll.setInterval(20);
    const QDeadlineTimer deadline(15000);
    // preview() blocks in the modal dialog, so the checks run from a timer that polls for the
    // active modal widget.
    connect(&poll, &QTimer::timeout, this, [&] {
        auto *preview = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
        // After 15 s with no preview showing, whatever other modal is up is closed so preview()
        // returns and the checks below fail.
        if (!preview && deadline.hasExpired()) {
            poll.stop();
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
        }
        if (!preview)
            return;
        // The timer is stopped first, so the nested event loops started by the key sequence and
        // dialogs cannot run this lambda again.
        poll.stop();
        preview->activateWindow();
        QTest::qWaitForWindowActive(preview);
        // The standard Save sequence triggers the save, which writes to the scripted file and
        // shows one information dialog.
        QTest::keySequence(preview, QKeySequence::Save);
        // Exactly one action may hold the standard Print shortcut.
        for (QAction *action : preview->findChildren<QAction *>()) {
            if (action->shortcut() == QKeySequence(QKeySequence::Print))
                printKeys << action->text();
        }
        auto *bar = preview->findChild<QToolBar *>();
        // Each visible, enabled button on the bar must accept Tab focus; shown counts them and
        // walked lists the ones that do.
        for (QToolButton *button : bar->findChildren<QToolButton *>()) {
            if (!button->isVisible() || !button->isEnabled())
                continue;
            ++shown;
            if (button->focusPolicy() & Qt::TabFocus)
                walked << button->text();
        }
        // Rejecting the dialog closes the preview, so preview() returns.
        preview->reject();
    });
    poll.start();
    report.preview(nullptr);

    QVERIFY(QFile::exists(path));
    QCOMPARE(scripted->shown.size(), 1);
    QCOMPARE(scripted->shown.first().kind, Dialogs::Kind::Information);
    QCOMPARE(printKeys.size(), 1);
    // Every button the bar shows is a stop of the Tab walk.
    QVERIFY2(walked.size() == shown && shown > 5, qPrintable(walked.join(u", "_s)));
}

// The preview's save action writes where the save dialog says, or tells why it could not.
void ReportsTest::previewSavesPdf()
{
    auto *scripted = new ScriptedDialogs;
    Dialogs::install(std::unique_ptr<Dialogs>(scripted));
    const auto restore = qScopeGuard([&] { Dialogs::install(nullptr); });
    // Given without the extension, which the save adds.
    const QString path = m_scratch.filePath(u"preview"_s); // ".pdf" is added
    // The second answer lies in a folder that does not exist, so the second save must fail.
    scripted->files = {path, m_scratch.filePath(u"missing/preview.pdf"_s)};

    DataSet rows;
    rows.addField(u"NOME"_s);
    rows.open();
    TF_Relatorio_Default5 report;
    report.setDataSet(&rows);
    bool saved = false;
    QTimer poll;
    poll.setInterval(20);
    const QDeadlineTimer deadline(15000);
    connect(&poll, &QTimer::timeout, this, [&] {
        auto *preview = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
        if (!preview && deadline.hasExpired()) {
            // Something else is up, or nothing: end it, and the checks below fail.
            poll.stop();
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
        }
        if (!preview)
            return;
        poll.stop();
        for (QAction *action : preview->findChildren<QAction *>()) {
            if (action->text() == u"Salvar em PDF"_s) {
                // Triggered twice: the first save gets `path`, the second gets the missing folder.
                action->trigger();
                action->trigger();
                saved = true;
            }
        }
        preview->reject();
    });
    poll.start();
    report.preview(nullptr);

    QVERIFY(saved);
    QFile pdf(path + u".pdf"_s);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(5) == "%PDF-");
    // The first save says where the file went; the second, that it could not be written.
    QCOMPARE(scripted->shown.size(), 2);
    QCOMPARE(scripted->shown.first().kind, Dialogs::Kind::Information);
    QCOMPARE(scripted->shown.first().text,
             u"Arquivo gravado em %1."_s.arg(QDir::toNativeSeparators(QFileInfo(path + u".pdf"_s).absoluteFilePath())));
    QVERIFY2(scripted->shown.last().text.startsWith(u"Não foi possível gravar o arquivo "_s),
             qPrintable(scripted->shown.last().text));
    QCOMPARE(scripted->shown.last().kind, Dialogs::Kind::Warning);
}

// Printed dates and numbers follow the language of the session, not the process's locale (C
// under a service): one locale per language, and dates dd/mm/yyyy in all three.
void ReportsTest::printedTextsFollowTheLanguage()
{
    const QLocale process;
    // The C locale stands in for a process running as a service; the guard restores language 1 and
    // the process locale afterwards.
    QLocale::setDefault(QLocale::c());
    LanguageDispatcher languages;
    const auto restore = qScopeGuard([&] {
        languages.setActiveLanguage(1);
        QLocale::setDefault(process);
    });
    const struct
    {
        int language;
        const char *number;
    } cases[] = {{1, "12.094,50"}, {2, "12.094,50"}, {3, "12,094.50"}};
    for (const auto &c : cases) {
        languages.setActiveLanguage(c.language);
        QCOMPARE(SessionLocale::number(12094.5, 2), QString::fromLatin1(c.number));
        QCOMPARE(SessionLocale::date(QDate(2026, 3, 5)), u"05/03/2026"_s);
        // The date and time is printed to the minute, without seconds.
        QCOMPARE(SessionLocale::dateTime(QDateTime(QDate(2026, 12, 15), QTime(10, 46, 14))), u"15/12/2026 10:46"_s);

        // A listing's numbers go the same way.
        DataSet rows;
        rows.addField(u"PESO"_s, QMetaType::Double);
        rows.setDisplayFormat(u"PESO"_s, u"#,##0.00"_s);
        rows.open();
        rows.append();
        rows.setValue(u"PESO"_s, 12094.5);
        rows.post();
        // The display format, read with the session locale, gives the same text as
        // SessionLocale::number.
        QCOMPARE(rows.displayText(0, 0, SessionLocale::locale()), QString::fromLatin1(c.number));
    }
}

// A grid's row numbers are read whole however many rows it has.
void ReportsTest::rowNumbersFitTheirColumn()
{
    // 111 rows, so the row numbers reach three digits.
    GridFixture f(111);
    f.grid.resize(400, 300);
    f.grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.grid));
    // Scrolling to the bottom brings row 111 into view; the events processed next let the header
    // update its width.
    f.grid.scrollToBottom();
    QCoreApplication::processEvents();
    const QHeaderView *rows = f.grid.verticalHeader();
    // The header must be at least as wide as "111" drawn in its own font.
    QVERIFY2(rows->width() >= rows->fontMetrics().horizontalAdvance(u"111"_s),
             qPrintable(QString::number(rows->width())));
}

// QTEST_MAIN creates the application object the widgets and PDF writers need.
QTEST_MAIN(ReportsTest)
#include "tst_reports.moc"
