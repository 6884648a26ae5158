/*
 * A modal tool dialog on the carcass weighing window that shows the window's current lot and
 * either checks a weighing file or imports it into that lot. Both buttons go the same way first:
 * selectedFile validates the path, WeighingFileReader::load turns the file into lines, and target
 * builds the lot from the window's queries. Checking hands the lines to ImportFileCheck and lists
 * its findings. Importing adds a confirmation, a progress bar fed by ImportRun's callback and a
 * centred "importing" label, then makes the window reload through its B_Localiza button. Every
 * handler runs inside ErrorGuard::run.
 */
#include "carcass/importing/TF_CarcacaPesagemImportarArquivo.h"

#include "carcass/common/LotLock.h"
#include "carcass/importing/ImportCheckListDialog.h"
#include "carcass/importing/ImportFileCheck.h"
#include "carcass/importing/ImportRun.h"
#include "carcass/importing/WeighingFileReader.h"
#include "carcass/window/TF_CarcacaPesagem.h"

#include "forms/FlatSpeedButton.h"
#include "forms/FormLook.h"
#include "session/DataModuleLibrary.h"
#include "session/DatabaseHelpers.h"
#include "platform/Dialogs.h"
#include "platform/ErrorGuard.h"
#include "platform/db/Query.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScopeGuard>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>

// A QPointer clears itself when the dialog is destroyed, so once open() has returned this reads
// null.
QPointer<TF_CarcacaPesagemImportarArquivo> F_CarcacaPesagemImportarArquivo;

namespace {

// Builds the bold navy labels that show the lot's values beside the plain captions.
QLabel *valueLabel(QWidget *parent, const QString &name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, FormLook::navy());
    label->setPalette(p);
    return label;
}

} // namespace

TF_CarcacaPesagemImportarArquivo::TF_CarcacaPesagemImportarArquivo(TF_CarcacaPesagem &window)
    : TF_Single_Form5(&window), m_window(window)
{
    setObjectName(QStringLiteral("F_CarcacaPesagemImportarArquivo"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    bImportar = Panel_ToolBar->addButton(QStringLiteral("bImportar"), FlatSpeedButton::Glyph::Import);
    connect(bImportar, &QToolButton::clicked, this, [this] { ErrorGuard::run([this] { bImportarClick(); }); });
    bVerificar = Panel_ToolBar->addButton(QStringLiteral("bVerificar"), FlatSpeedButton::Glyph::Search);
    connect(bVerificar, &QToolButton::clicked, this, [this] { ErrorGuard::run([this] { bVerificarClick(); }); });

    auto *grid = new QGridLayout(clientArea());
    grid->setContentsMargins(12, 10, 12, 10);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    // The captions go into rows 0 to 3 in this order; retranslateUi sets their texts by index, so
    // its list must keep the same order.
    for (const QString &name : {QStringLiteral("lblCaptionDataAbate"), QStringLiteral("lblCaptionLote"),
                                QStringLiteral("lblCaptionPecuarista"), QStringLiteral("lblCaptionArquivo")}) {
        auto *caption = new QLabel(clientArea());
        caption->setObjectName(name);
        // The row is the number of captions added so far, so the first caption lands in row 0 and
        // the fourth in row 3.
        grid->addWidget(caption, int(m_captions.size()), 0);
        m_captions.append(caption);
    }
    lblDataAbate = valueLabel(clientArea(), QStringLiteral("lblDataAbate"));
    lblLote = valueLabel(clientArea(), QStringLiteral("lblLote"));
    lblPecuarista = valueLabel(clientArea(), QStringLiteral("lblPecuarista"));
    grid->addWidget(lblDataAbate, 0, 1);
    grid->addWidget(lblLote, 1, 1);
    grid->addWidget(lblPecuarista, 2, 1);

    ed_Arquivo = new QLineEdit(clientArea());
    ed_Arquivo->setObjectName(QStringLiteral("ed_Arquivo"));
    QAction *browse = ed_Arquivo->addAction(style()->standardIcon(QStyle::SP_DirOpenIcon), QLineEdit::TrailingPosition);
    browse->setObjectName(QStringLiteral("ed_ArquivoButton"));
    connect(browse, &QAction::triggered, this,
            [this] { ErrorGuard::run([this] { cxbtneditSalvarPropertiesButtonClick(); }); });
    grid->addWidget(ed_Arquivo, 3, 1);

    Gauge1 = new QProgressBar(clientArea());
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    // 0 to 100 only until the first import, when progress sets the maximum to the file's line
    // count.
    Gauge1->setRange(0, 100);
    Gauge1->setValue(0);
    grid->addWidget(Gauge1, 4, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    // The stretch on the empty row 5 keeps the rows packed at the top when the dialog grows.
    grid->setRowStretch(5, 1);

    // Parented to the dialog, not to the client area's grid, so it floats over the other widgets;
    // showPanel places it.
    pnlImportandoArquivo = new QLabel(this);
    pnlImportandoArquivo->setObjectName(QStringLiteral("pnlImportandoArquivo"));
    pnlImportandoArquivo->setAlignment(Qt::AlignCenter);
    pnlImportandoArquivo->setFrameShape(QFrame::Box);
    pnlImportandoArquivo->setAutoFillBackground(true);
    QFont bold = pnlImportandoArquivo->font();
    bold.setBold(true);
    // The window's look may size its font in pixels.
    if (bold.pixelSize() > 0)
        bold.setPixelSize(bold.pixelSize() + 3);
    else
        bold.setPointSize(bold.pointSize() + 2);
    pnlImportandoArquivo->setFont(bold);
    QPalette p = pnlImportandoArquivo->palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, Qt::blue);
    pnlImportandoArquivo->setPalette(p);
    pnlImportandoArquivo->resize(320, 60);
    pnlImportandoArquivo->hide();

    resize(520, 230);
    // Runs last because it sets texts on widgets that must already exist.
    retranslateUi();
}

void TF_CarcacaPesagemImportarArquivo::open(TF_CarcacaPesagem &window)
{
    auto *dialog = new TF_CarcacaPesagemImportarArquivo(window);
    F_CarcacaPesagemImportarArquivo = dialog;
    // The guard deletes the dialog when exec returns, and also when it throws.
    const auto release = qScopeGuard([dialog] { delete dialog; });
    dialog->exec();
}

void TF_CarcacaPesagemImportarArquivo::retranslateUi()
{
    TF_Single_Form5::retranslateUi();
    setWindowTitle(tr("Importar Pesagens de Abate"));
    const QStringList captions{tr("Data Abate"), tr("Lote"), tr("Pecuarista"), tr("Arquivo")};
    for (int i = 0; i < m_captions.size(); ++i)
        m_captions.at(i)->setText(captions.at(i));
    bImportar->setText(tr("&Importar"));
    bImportar->setToolTip(tr("Importar Arquivo"));
    bVerificar->setText(tr("&Verificar Arquivo"));
    bVerificar->setToolTip(tr("Lista todos os problemas do arquivo, sem importar"));
    pnlImportandoArquivo->setText(tr("Aguarde, importando arquivo..."));
}

void TF_CarcacaPesagemImportarArquivo::showEvent(QShowEvent *event)
{
    TF_Single_Form5::showEvent(event);
    // Spontaneous show events come from the system, for example on restoring a minimised window;
    // only the application's own show fills the labels and moves the focus.
    if (!event->spontaneous())
        ErrorGuard::run([this] { FormShow(); });
}

void TF_CarcacaPesagemImportarArquivo::FormShow()
{
    const Query *lot = m_window.Q_loteAbate;
    // With no active query or no current row, all three labels are left empty.
    const bool current = lot && lot->isActive() && lot->hasCurrent();
    lblDataAbate->setText(current ? lot->asDateTime(QStringLiteral("DATA")).date().toString(QStringLiteral("dd/MM/yyyy"))
                                  : QString());
    // The lot as the operator typed it in the window's "Lote".
    lblLote->setText(current ? lot->asString(QStringLiteral("ID_LOTE_ABATE")) : QString());
    lblPecuarista->setText(current ? lot->asString(QStringLiteral("NOME_PECUARISTA")) : QString());
    ed_Arquivo->setFocus(Qt::OtherFocusReason);
}

void TF_CarcacaPesagemImportarArquivo::cxbtneditSalvarPropertiesButtonClick()
{
    // Cleared first, so cancelling the file dialog leaves the field empty.
    ed_Arquivo->clear();
    const QString file = Dialogs::instance().openFileName(tr("Importar Pesagens de Abate"),
                                                          QStringLiteral("*.*;;*.txt"), this);
    if (!file.isEmpty())
        ed_Arquivo->setText(file);
}

void TF_CarcacaPesagemImportarArquivo::showPanel()
{
    // Centres the panel: in a 520 by 230 dialog a 320 by 60 panel goes to (100, 85).
    const QRect area = rect();
    pnlImportandoArquivo->move(area.width() / 2 - pnlImportandoArquivo->width() / 2,
                               area.height() / 2 - pnlImportandoArquivo->height() / 2);
    pnlImportandoArquivo->show();
    pnlImportandoArquivo->raise();
    // repaint paints at once, since the import that follows runs inside the same handler before
    // the event loop could paint.
    pnlImportandoArquivo->repaint();
}

void TF_CarcacaPesagemImportarArquivo::progress(int position, int maximum)
{
    // Painted at once only when the bar moves a whole percent: a file of thousands of lines
    // reports every line.
    const auto percent = [this](int value) { return qint64(value) * 100 / Gauge1->maximum(); };
    // qMax(1, maximum) keeps the divisor above zero for an empty file.
    const bool rescaled = Gauge1->maximum() != qMax(1, maximum);
    // Taken before the maximum changes, so it is measured against the old scale.
    const qint64 before = percent(Gauge1->value());
    if (rescaled)
        Gauge1->setMaximum(qMax(1, maximum));
    Gauge1->setValue(position);
    if (rescaled || percent(position) != before)
        Gauge1->repaint();
}

QString TF_CarcacaPesagemImportarArquivo::selectedFile()
{
    const QString path = ed_Arquivo->text().trimmed();
    if (path.isEmpty()) {
        Dialogs::warning(tr("Arquivo não selecionado!"), this);
        return {};
    }
    // isFile is false for a missing path and for a directory.
    if (!QFileInfo(path).isFile()) {
        Dialogs::warning(tr("Arquivo não encontrado!"), this);
        return {};
    }
    return path;
}

ImportRun::Lot TF_CarcacaPesagemImportarArquivo::target() const
{
    const Query *lot = m_window.Q_loteAbate;
    const bool current = lot && lot->isActive() && lot->hasCurrent();
    ImportRun::Lot target;
    // Without a current row, the lot comes from the window's own values and LOTE is 0.
    target.idLoteAbate = current ? lot->asDouble(QStringLiteral("ID_LOTE_ABATE")) : m_window.idLoteAbate();
    target.data = current ? lot->asDateTime(QStringLiteral("DATA")).date() : m_window.dataAbate();
    target.lote = current ? lot->asDouble(QStringLiteral("LOTE")) : 0;
    target.codigoEmpresa = m_window.codigoEmpresa();
    const Query *parametros = m_window.Q_Parametro;
    // Without a current parameter row, tara keeps the default of ImportRun::Lot.
    if (parametros && parametros->isActive() && parametros->hasCurrent())
        target.tara = parametros->value(QStringLiteral("TARA_PESAGEM_CARCACA"));
    target.nomeTerminal = m_window.nomeTerminal.isEmpty() ? ObtemNomeTerminal() : m_window.nomeTerminal;
    return target;
}

void TF_CarcacaPesagemImportarArquivo::bVerificarClick()
{
    const QString path = selectedFile();
    if (path.isEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    const QStringList lines = WeighingFileReader::load(path);
    ImportFileCheck check(TDataModule_Library::database(), target());
    const QList<ImportFileCheck::Entry> entries = check.run(lines);
    // On success the guard is dismissed and the cursor restored by hand, so the message boxes
    // below show the normal cursor; on a throw the guard restores it.
    restore.dismiss();
    QApplication::restoreOverrideCursor();
    // No entries means no problem: only the number of carcasses to import is reported.
    if (entries.isEmpty()) {
        Dialogs::information(tr("Nenhum problema encontrado: %1 carcaça(s) a importar.").arg(check.carcasses()), this);
        return;
    }
    ImportCheckListDialog list(check.text(), check.summary(), this);
    list.exec();
}

void TF_CarcacaPesagemImportarArquivo::bImportarClick()
{
    const QString path = selectedFile();
    if (path.isEmpty())
        return;
    if (!Dialogs::confirm(tr("Confirma a importação do arquivo selecionado?"), this)) {
        // The focus goes back only when the field can take it.
        if (ed_Arquivo->isEnabled() && ed_Arquivo->isVisible())
            ed_Arquivo->setFocus(Qt::OtherFocusReason);
        return;
    }

    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Hides the panel and restores the cursor on every way out, exceptions included.
    const auto restore = qScopeGuard([this] {
        pnlImportandoArquivo->hide();
        QApplication::restoreOverrideCursor();
    });
    const QStringList lines = WeighingFileReader::load(path);
    // Sets the bar's maximum to the line count before the panel appears.
    progress(0, int(lines.size()));
    showPanel();

    const ImportRun::Lot lot = target();
    ImportRun run(TDataModule_Library::database(), lot);
    run.fileName = QFileInfo(path).fileName();
    run.progress = [this](int position, int maximum) { progress(position, maximum); };
    int animals = 0;
    try {
        animals = run.run(lines);
    } catch (const LotChangedElsewhere &) {
        m_window.B_Localiza->click();
        throw;
    }
    // Hidden before the reload and the message; the guard's later hide does no harm.
    pnlImportandoArquivo->hide();
    m_window.B_Localiza->click();
    // The id is held as a double; as an integer, 1234.0 reads "1234".
    const QString lote = QString::number(qint64(lot.idLoteAbate));
    Dialogs::information(tr("Importação do arquivo concluída.") + QLatin1Char('\n')
                             + tr("%1 carcaça(s) importada(s) no lote %2.").arg(animals).arg(lote),
                         this);
}
