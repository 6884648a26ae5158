// Not a test: grabs each tab of the import configuration dialog, in both file formats, into PNG
// files so that its layout can be looked at, in the folder named by IMPORTCONFIG_SHOTS (default /tmp),
// in the language numbered by IMPORTCONFIG_LANGUAGE (1 Portuguese, 2 Spanish, 3 English).
#include "ImportConfigFixture.h"

#include "carcass/importing/TF_CarcacaPesagemConfigurar.h"
#include "platform/LanguageDispatcher.h"

#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace WindowFixture;

class ImportConfigScreenshots : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void grabTabs()
    {
        const QString folder = qEnvironmentVariable("IMPORTCONFIG_SHOTS", u"/tmp"_s);
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        Environment env;
        env.reset();
        reference();
        ImportConfigFixture::configuration();
        const int language = qEnvironmentVariableIntValue("IMPORTCONFIG_LANGUAGE");
        DataModule_Library->siLangDispatcher_Main->setActiveLanguage(language > 0 ? language : 1);
        TF_CarcacaPesagem::setDialogRunner(TF_CarcacaPesagem::DialogKind::Configurar, &TF_CarcacaPesagemConfigurar::run);
        auto window = openWindow();
        whenModal(u"F_CarcacaPesagemConfigurar"_s, [&](QWidget *dialog) {
            auto *pages = dialog->findChild<QTabWidget *>(u"PageControl1"_s);
            for (const QString &format : {u"fixo"_s, u"csv"_s}) {
                if (format == u"csv"_s)
                    QTest::mouseClick(dialog->findChild<QRadioButton *>(u"cxDBRadioGroup1Item1"_s), Qt::LeftButton);
                for (int tab = 0; tab < pages->count(); ++tab) {
                    pages->setCurrentIndex(tab);
                    QTest::qWait(20);
                    dialog->grab().save(u"%1/importconfig_%2_tab%3.png"_s.arg(folder, format).arg(tab));
                }
            }
            env.dialogs->answers = {Dialogs::No};
            dialog->close();
        });
        window->bConfigurarImportacao->click();
        QVERIFY(modalStepsRan());
    }
};

QTEST_MAIN(ImportConfigScreenshots)
#include "importconfig_screenshots.moc"
