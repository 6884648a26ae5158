// The grid and editor localizer and the data module's loading of "traducaodevexpress.ini".
#include "session/DataModuleLibrary.h"
#include "platform/ComponentLocalizer.h"

#include <QFile>
#include <QtTest>

namespace {

const char *const twoLanguages = "; grid texts\n"
                                 "[Português (Brasil)]\n"
                                 "cxSFilterBoxCaption=Filtro\n"
                                 "\n"
                                 "[Español (España)]\n"
                                 "cxSFilterBoxCaption = \"Filtro personalizado\"\n"
                                 "cxSGridNoDataInfo=<Sin datos>\n"
                                 "# a comment\n"
                                 "broken line\n"
                                 "[English]\n"
                                 "cxSGridNoDataInfo=<No data>\n";

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

} // namespace

class TestComponentLocalizer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { QFile::remove(TDataModule_Library::localizerPath()); }

    void languagesInFileOrder()
    {
        ComponentLocalizer localizer;
        localizer.loadFromText(QString::fromUtf8(twoLanguages));
        QCOMPARE(localizer.languages(), (QStringList{QStringLiteral("Português (Brasil)"),
                                                    QStringLiteral("Español (España)"), QStringLiteral("English")}));
        QVERIFY(!localizer.selectLanguage(3));
        QVERIFY(!localizer.selectLanguage(-1));
        QCOMPARE(localizer.text(QStringLiteral("cxSGridNoDataInfo"), QStringLiteral("built in")), QStringLiteral("built in"));
        QVERIFY(localizer.selectLanguage(1));
        QCOMPARE(localizer.languageName(), QStringLiteral("Español (España)"));
        QCOMPARE(localizer.text(QStringLiteral("cxSFilterBoxCaption"), QString()), QStringLiteral("Filtro personalizado"));
        QCOMPARE(localizer.text(QStringLiteral("cxSGridNoDataInfo"), QString()), QStringLiteral("<Sin datos>"));
        QCOMPARE(localizer.text(QStringLiteral("unknown"), QStringLiteral("built in")), QStringLiteral("built in"));
    }

    void onlyTheActiveLocalizerAnswers()
    {
        QCOMPARE(ComponentLocalizer::translate(QStringLiteral("cxSGridNoDataInfo"), QStringLiteral("<Sem dados>")),
                 QStringLiteral("<Sem dados>"));
        {
            ComponentLocalizer localizer;
            localizer.loadFromText(QString::fromUtf8(twoLanguages));
            QVERIFY(localizer.selectLanguage(2));
            QVERIFY(!localizer.isActive());
            QCOMPARE(ComponentLocalizer::translate(QStringLiteral("cxSGridNoDataInfo"), QStringLiteral("<Sem dados>")),
                     QStringLiteral("<Sem dados>"));
            localizer.activate();
            QCOMPARE(ComponentLocalizer::translate(QStringLiteral("cxSGridNoDataInfo"), QStringLiteral("<Sem dados>")),
                     QStringLiteral("<No data>"));
        }
        // Gone with its owner.
        QCOMPARE(ComponentLocalizer::translate(QStringLiteral("cxSGridNoDataInfo"), QStringLiteral("<Sem dados>")),
                 QStringLiteral("<Sem dados>"));
    }

    void latin1File()
    {
        const QString path = QDir::temp().filePath(QStringLiteral("localizer_latin1_%1.ini").arg(QCoreApplication::applicationPid()));
        writeFile(path, QByteArray("[Portugu\xEAs]\nk=v\n[Espa\xF1ol]\nk=Bot\xF3n\n"));
        ComponentLocalizer localizer;
        QVERIFY(localizer.loadFromFile(path));
        QFile::remove(path);
        QVERIFY(localizer.selectLanguage(1));
        QCOMPARE(localizer.languageName(), QStringLiteral("Español"));
        QCOMPARE(localizer.text(QStringLiteral("k"), QString()), QStringLiteral("Botón"));
        QVERIFY(!localizer.loadFromFile(path));
        QVERIFY(localizer.languages().isEmpty());
    }

    void dataModuleLoadsTheFileBesideTheExecutable()
    {
        writeFile(TDataModule_Library::localizerPath(), twoLanguages);
        TDataModule_Library dm;
        QVERIFY(dm.cxLocalizer.isActive());
        QCOMPARE(dm.cxLocalizer.languageName(), QStringLiteral("Español (España)"));
        QCOMPARE(ComponentLocalizer::translate(QStringLiteral("cxSGridNoDataInfo"), QStringLiteral("<Sem dados>")),
                 QStringLiteral("<Sin datos>"));
    }

    void dataModuleWithoutTheFile()
    {
        QVERIFY(!QFile::exists(TDataModule_Library::localizerPath()));
        TDataModule_Library dm;
        QVERIFY(!dm.cxLocalizer.isActive());
        QCOMPARE(ComponentLocalizer::translate(QStringLiteral("cxSGridNoDataInfo"), QStringLiteral("<Sem dados>")),
                 QStringLiteral("<Sem dados>"));
    }

    void dataModuleWithAFileOfOneLanguage()
    {
        writeFile(TDataModule_Library::localizerPath(), "[Português]\ncxSGridNoDataInfo=<Nada>\n");
        TDataModule_Library dm;
        QVERIFY(!dm.cxLocalizer.isActive());
        QCOMPARE(ComponentLocalizer::translate(QStringLiteral("cxSGridNoDataInfo"), QStringLiteral("<Sem dados>")),
                 QStringLiteral("<Sem dados>"));
    }
};

QTEST_MAIN(TestComponentLocalizer)
#include "tst_component_localizer.moc"
