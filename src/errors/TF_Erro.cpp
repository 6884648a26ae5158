/*
 * Shows errors in a frameless, fixed-size dialog and decides which text the user reads. Translate
 * sends ordinary errors to translateMessage, which keeps the raw message, gets the user text from
 * userText and opens the form modally; accounting errors go to translateAccountingError, which
 * records the inconsistencies, shows them in a list form if there are any, and resets them. The OK
 * button and the Fechar menu entry both end in SpeedButton1Click, and the copy entry puts the memo
 * and the raw message on the clipboard.
 */
#include "TF_Erro.h"

#include "ErrorFormPictures.h"
#include "ErrorTranslation.h"
#include "TF_ProcessarContabilizacaoInconsistencia.h"

#include "forms/FormLook.h"
#include "session/DataModuleLibrary.h"
#include "platform/ErrorGuard.h"
#include "platform/Errors.h"
#include "platform/db/Query.h"

#include <QAction>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QScreen>
#include <QShowEvent>
#include <QToolButton>

TF_Erro *F_Erro = nullptr;

TF_Erro::TF_Erro(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("F_Erro"));
    setFixedSize(479, 208);
    setFont(FormLook::windowFont());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    // The background covers the whole form; lower() at the end of the constructor keeps it behind
    // the icon, memo and button.
    Image1->setGeometry(0, 0, 479, 209);
    Image1->setPixmap(QPixmap::fromImage(ErrorFormPictures::background()));

    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(53, 57, 48, 49);
    Image2->setPixmap(QPixmap::fromImage(ErrorFormPictures::icon()));

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(159, 71, 305, 90);
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QPalette memoPalette = Memo1->palette();
    memoPalette.setColor(QPalette::Text, FormLook::navy());
    memoPalette.setColor(QPalette::Base, Qt::white);
    Memo1->setPalette(memoPalette);
    // The custom policy replaces the editor's standard context menu with PopupMenu1, opened by the
    // connection below at the clicked point.
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);

    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setGeometry(270, 169, 100, 25);
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setCursor(Qt::PointingHandCursor);
    SpeedButton1->setFocusPolicy(Qt::StrongFocus);
    SpeedButton1->setFont(FormLook::buttonFont());
    QPalette buttonPalette = SpeedButton1->palette();
    buttonPalette.setColor(QPalette::ButtonText, FormLook::navy());
    SpeedButton1->setPalette(buttonPalette);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Copiarinformaestcnicas1 = PopupMenu1->addAction(QString());
    Copiarinformaestcnicas1->setObjectName(QStringLiteral("Copiarinformaestcnicas1"));
    Fechar1 = PopupMenu1->addAction(QString());
    Fechar1->setObjectName(QStringLiteral("Fechar1"));
    // Enter closes the form while the memo has the focus; the keypad key is listed first so
    // the menu reads "Enter".
    Fechar1->setShortcuts({QKeySequence(Qt::Key_Enter), QKeySequence(Qt::Key_Return)});
    // A widget shortcut fires only while the memo, to which the action is added next, has the
    // focus.
    Fechar1->setShortcutContext(Qt::WidgetShortcut);
    Memo1->addAction(Fechar1);

    // Each handler runs inside ErrorGuard::run instead of being called directly, so an exception
    // from it goes there rather than through Qt's signal dispatch.
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { ErrorGuard::run([this] { SpeedButton1Click(); }); });
    connect(Fechar1, &QAction::triggered, this, [this] { ErrorGuard::run([this] { SpeedButton1Click(); }); });
    connect(Copiarinformaestcnicas1, &QAction::triggered, this,
            [this] { ErrorGuard::run([this] { Copiarinformaestcnicas1Click(); }); });
    connect(Memo1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenu1->popup(Memo1->viewport()->mapToGlobal(pos)); });

    Image1->lower();
    setTabOrder(Memo1, SpeedButton1);
    retranslateUi();
}

// The global pointer is cleared only when it still refers to this form, so destroying another
// instance leaves it alone.
TF_Erro::~TF_Erro()
{
    if (F_Erro == this)
        F_Erro = nullptr;
}

void TF_Erro::retranslateUi()
{
    setWindowTitle(tr("Mensagem"));
    SpeedButton1->setText(tr("&OK"));
    Copiarinformaestcnicas1->setText(tr("Copiar informações técnicas"));
    Fechar1->setText(tr("Fechar"));
}

void TF_Erro::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void TF_Erro::keyPressEvent(QKeyEvent *event)
{
    // Only the OK button and "Fechar" close the form.
    if (event->key() == Qt::Key_Escape) {
        // Accepting and returning before QDialog::keyPressEvent stops the dialog's default reject
        // on Escape.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TF_Erro::showEvent(QShowEvent *event)
{
    // Centred on the screen whatever window owns the form.
    if (!event->spontaneous())
        FormLook::centerOnScreen(this);
    QDialog::showEvent(event);
    // The memo gets the focus after each show so the Enter shortcut of Fechar1 works at once.
    Memo1->setFocus(Qt::OtherFocusReason);
}

void TF_Erro::Translate(QObject *, const std::exception &E)
{
    Translate(E);
}

void TF_Erro::Translate(const std::exception &E)
{
    const QString raw = ErrorTranslation::rawMessage(E);
    if (!ErrorTranslation::isAccountingError(raw)) {
        const auto *database = dynamic_cast<const DatabaseError *>(&E);
        // When a database error reports a lost connection, the fixed connection text is shown
        // without a lookup, which would need the connection.
        translateMessage(raw, database && database->connectionLost());
        return;
    }
    // An Abort thrown while listing ends the handling with no message shown.
    try {
        translateAccountingError();
    } catch (const Abort &) {
    } catch (const std::exception &failure) {
        // The inconsistencies could not be listed: the user learns why instead of nothing.
        translateMessage(ErrorTranslation::rawMessage(failure), false);
    }
}

void TF_Erro::translateMessage(const QString &rawMessage, bool connectionLost)
{
    sMensagemTecnica = rawMessage;
    // The raw message is kept before the lookup, so the copy entry offers it whatever text the
    // database returned.
    const QString shown = connectionLost ? connectionLostText() : userText(rawMessage);
    Memo1->setPlainText(ErrorTranslation::memoLines(shown).join(QLatin1Char('\n')));
    // The cursor goes to the start so a long message shows its first lines.
    Memo1->moveCursor(QTextCursor::Start);
    showModal();
}

QString TF_Erro::userText(const QString &rawMessage) const
{
    // A driver that lost its server reports later failures without a text, and the message
    // function cannot be reached without a connection: the form has to say it itself.
    if (rawMessage.trimmed().isEmpty())
        return connectionLostText();
    QSqlDatabase db;
    try {
        // The handle is fetched inside the try: if that throws, db stays invalid and the catch
        // below returns the raw message.
        db = TDataModule_Library::database();
        if (!db.isOpen())
            return connectionLostText();
        // Exactly what the function returns, an empty text included.
        return ErrorTranslation::lookupMessage(db, rawMessage);
    } catch (const std::exception &) {
        // A connection that is valid but closed after the failure is reported as lost; any other
        // failure keeps the raw message.
        if (db.isValid() && !db.isOpen())
            return connectionLostText();
        // Without the database's text the raw message is still better than no message.
        return rawMessage;
    }
}

QString TF_Erro::connectionLostText() const
{
    return tr("A conexão com o banco de dados foi perdida.");
}

void TF_Erro::translateAccountingError()
{
    const QSqlDatabase db = TDataModule_Library::database();
    ErrorTranslation::recordInconsistencies(db);
    std::exception_ptr failure;
    try {
        TF_ProcessarContabilizacaoInconsistencia list;
        F_ProcessarContabilizacaoInconsistencia = &list;
        // Declared after the list, the guard runs first on leaving the scope, so the global
        // pointer is cleared before the list is destroyed, on normal and exceptional exit alike.
        const auto release = qScopeGuard([] { F_ProcessarContabilizacaoInconsistencia = nullptr; });
        // Closing first makes the query read its rows again even if it is already active.
        list.Q_Inconsistencia->close();
        list.Q_Inconsistencia->open();
        if (!list.Q_Inconsistencia->isEmpty())
            showInconsistencies(list);
    } catch (...) {
        failure = std::current_exception();
    }
    ErrorTranslation::resetInconsistencies(db);
    if (failure)
        std::rethrow_exception(failure);
}

void TF_Erro::showModal()
{
    exec();
}

void TF_Erro::showInconsistencies(TF_ProcessarContabilizacaoInconsistencia &list)
{
    list.exec();
}

void TF_Erro::SpeedButton1Click()
{
    accept();
}

void TF_Erro::Copiarinformaestcnicas1Click()
{
    QGuiApplication::clipboard()->setText(ErrorTranslation::technicalInfo(memoText(), sMensagemTecnica));
}

QString TF_Erro::memoText() const
{
    // Each block of the memo is one line; an empty memo has none.
    const QString text = Memo1->toPlainText();
    // An empty memo gives an empty string; otherwise the text is split at each line break and
    // passed on as a list of lines.
    return text.isEmpty() ? QString() : ErrorTranslation::memoText(text.split(QLatin1Char('\n')));
}
