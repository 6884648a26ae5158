// Grabs the carcass weighing window and its dialogs on the demo data set into PNG files, so
// that their layout can be looked at: carcass_screenshots [folder [language]] (default /tmp,
// 1 Portuguese; 2 Spanish, 3 English, whose files end in _es and _en). Without a display it
// draws offscreen; under xvfb-run it uses the X server's fonts and style, as a person would see
// the window.
#include "erp/ErpDatabase.h"

#include "carcass/detail/TF_CarcacaPesagemDetalhe.h"
#include "carcass/importing/ImportCheckListDialog.h"
#include "carcass/importing/TF_CarcacaPesagemConfigurar.h"
#include "carcass/importing/TF_CarcacaPesagemImportarArquivo.h"
#include "carcass/window/TF_CarcacaPesagem.h"
#include "forms/FlatSpeedButton.h"
#include "forms/TNumEdit.h"
#include "platform/Dialogs.h"
#include "platform/ErrorGuard.h"
#include "platform/LanguageDispatcher.h"
#include "search/TF_PesquisaGlobal5.h"
#include "session/DataModuleLibrary.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QTabWidget>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Both are set once in main before the first save.
QString s_folder;
QString s_suffix;

void save(QWidget *w, const QString &name)
{
    QString file = name;
    // The suffix goes before the last dot: with language 2, carcass_import.png becomes
    // carcass_import_es.png.
    file.insert(file.lastIndexOf(u'.'), s_suffix);
    const QString path = QDir(s_folder).filePath(file);
    // Each path that is written is printed on standard output and each failure on standard error;
    // the run continues either way.
    if (w->grab().save(path))
        std::printf("%s\n", qPrintable(path));
    else
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
}

void settle()
{
    // A fixed five passes of processEvents, with no wait in between, let queued layout and paint
    // events run before a grab.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// Runs `steps` on the next modal window once it is up.
void whenModal(std::function<void(QWidget *)> steps)
{
    auto *timer = new QTimer(qApp);
    timer->setInterval(20);
    // Unlike the tests' whenModal, this takes the first visible modal of any name and has no
    // deadline, so a modal that never appears leaves the timer polling.
    QObject::connect(timer, &QTimer::timeout, timer, [timer, steps] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        settle();
        steps(modal);
        if (modal->isVisible())
            modal->hide();
    });
    timer->start();
}

std::unique_ptr<TF_CarcacaPesagem> windowOnLot(int lot)
{
    auto w = std::make_unique<TF_CarcacaPesagem>();
    w->show();
    // The lot number is set directly and B_Localiza is clicked to load it, instead of typing.
    w->NumEdit1->setValue(lot);
    w->B_Localiza->click();
    settle();
    return w;
}

} // namespace

int main(int argc, char **argv)
{
    // With no X display Qt draws offscreen. The variable must be set before QApplication is
    // constructed.
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The Brazilian Portuguese locale fixes the number and date formats in the grabs, whatever the
    // host's locale is.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    s_folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : u"/tmp"_s;
    const int language = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 1;
    // Only languages 2 and 3 get a suffix; any other value writes the unsuffixed file names.
    s_suffix = language == 2 ? u"_es"_s : language == 3 ? u"_en"_s : QString();

    // A SQLite database named demo is created and filled with the demo data. The lots 1, 2, 3 and
    // 7 grabbed below come from it.
    QSqlDatabase db = erp::openSqlite(u"demo"_s, QString());
    erp::createSchema(db);
    erp::loadDemoData(db);
    TDataModule_Library dm;
    DataModule_Library = &dm;
    dm.Database1->attach(db);
    if (language > 1)
        dm.siLangDispatcher_Main->setActiveLanguage(language);
    Dialogs::install(std::make_unique<ScriptedDialogs>());
    // Errors are printed to standard error instead of shown, so the grabbing goes on.
    ErrorGuard::setHandler([](const std::exception &e) { std::fprintf(stderr, "error: %s\n", e.what()); });
    QWidget searchOwner;
    createF_PesquisaGlobal5(&searchOwner);

    dm.SetEmpresa(1);
    {
        auto w = windowOnLot(1);
        save(w.get(), u"carcass_open_lot.png"_s);
        TF_CarcacaPesagemDetalhe editor(w.get());
        // The steps are armed before AlteraRegistro so that they run once the editor's modal
        // window is up.
        whenModal([](QWidget *modal) {
            save(modal, u"carcass_detail_editor.png"_s);
            modal->hide();
        });
        editor.AlteraRegistro(w->MainTable);
    }
    {
        auto w = windowOnLot(3);
        save(w.get(), u"carcass_closed_lot.png"_s);
    }
    {
        auto w = windowOnLot(2);
        TF_CarcacaPesagemImportarArquivo import(*w);
        import.show();
        settle();
        save(&import, u"carcass_import.png"_s);
        // A long text, three line numbers followed by twelve joined copies of one warning, shows
        // how the list lays out a long message.
        ImportCheckListDialog list(u"Linhas 3, 7, 9 [%1]: "_s.arg(u"Gênero"_s)
                                   + QStringList(12, u"Atenção! Campo Lote Abate inválido"_s).join(u"; "_s),
                                   nullptr);
        list.show();
        settle();
        save(&list, u"carcass_check_list.png"_s);
        whenModal([](QWidget *modal) {
            save(modal, u"carcass_configure.png"_s);
            // The second tab of PageControl1 is selected, when it is found, for the field settings
            // grab.
            if (auto *pages = modal->findChild<QTabWidget *>(u"PageControl1"_s))
                pages->setCurrentIndex(1);
            settle();
            save(modal, u"carcass_configure_fields.png"_s);
            modal->hide();
        });
        TF_CarcacaPesagemConfigurar::run(*w);
    }
    // Company 2 shows side B and records dead animals; its lot 7 has one dead in transport.
    dm.SetEmpresa(2);
    {
        auto w = windowOnLot(7);
        save(w.get(), u"carcass_destino_b.png"_s);
        whenModal([](QWidget *modal) {
            save(modal, u"carcass_dead_animals.png"_s);
            modal->hide();
        });
        w->SpeedButton3->click();
    }
    // The global is cleared before dm, a local, is destroyed at return.
    DataModule_Library = nullptr;
    return 0;
}
