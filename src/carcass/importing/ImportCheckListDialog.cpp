/*
 * Shows a check's problem list in a read-only, wrapped text box under a bold summary. The operator
 * can copy or save the two together. Copy and save both use wholeText(), so the clipboard and the
 * saved file hold the same text. Fechar and Escape reject the dialog.
 */
#include "carcass/importing/ImportCheckListDialog.h"

#include "platform/Dialogs.h"
#include "platform/SavedFile.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QSaveFile>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

ImportCheckListDialog::ImportCheckListDialog(const QString &text, const QString &summaryText, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ImportCheckListDialog"));
    setWindowTitle(tr("Verificação do Arquivo"));
    summary = new QLabel(summaryText, this);
    summary->setObjectName(QStringLiteral("summary"));
    summary->setWordWrap(true);
    QFont bold = summary->font();
    bold.setBold(true);
    summary->setFont(bold);
    list = new QPlainTextEdit(this);
    list->setObjectName(QStringLiteral("list"));
    list->setReadOnly(true);
    // Every problem read whole, however long its line.
    list->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    list->setPlainText(text);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *copy = buttons->addButton(tr("&Copiar"), QDialogButtonBox::ActionRole);
    QPushButton *saveButton = buttons->addButton(tr("&Salvar..."), QDialogButtonBox::ActionRole);
    // The lambda's context is the dialog, so the connection ends with it.
    connect(copy, &QPushButton::clicked, this, [this] { QApplication::clipboard()->setText(wholeText()); });
    connect(saveButton, &QPushButton::clicked, this, &ImportCheckListDialog::save);
    // RejectRole makes the button emit rejected(), which the next line turns into reject().
    buttons->addButton(tr("&Fechar"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(summary);
    layout->addWidget(list);
    layout->addWidget(buttons);
    resize(760, 360);
}

QString ImportCheckListDialog::wholeText() const
{
    // The list comes first and the summary last, one newline apart; save() adds a final newline.
    return list->toPlainText() + QLatin1Char('\n') + summary->text();
}

void ImportCheckListDialog::save()
{
    const QString path = SavedFile::ask(windowTitle(), QStringLiteral("*.txt"), QStringLiteral("txt"), this);
    // An empty path means no file was chosen, and nothing is written.
    if (path.isEmpty())
        return;
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves any earlier file as it was. Each of the three failures gives the same warning
    // with errorString().
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text) || file.write(wholeText().toUtf8() + '\n') < 0
        || !file.commit()) {
        Dialogs::warning(tr("Não foi possível gravar o arquivo %1: %2").arg(path, file.errorString()), this);
        return;
    }
    // Reached only after commit() succeeded.
    SavedFile::tell(path, this);
}
