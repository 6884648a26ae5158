/*
 * Implements the dialogs seam. A process-wide pointer starts out as the widget implementation and
 * can be swapped with install, and every static shorthand goes through instance(). The widget
 * version builds a QMessageBox with a translated title and translated buttons, then maps the
 * clicked button back to a Button flag. The scripted version records each message and answers from
 * its queues.
 */
#include "Dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

class WidgetDialogs : public Dialogs
{
public:
    Button message(Kind kind, const QString &text, int buttons, QWidget *parent, const QString &caption) override
    {
        // Without a parent, the active window becomes the parent of the box.
        QMessageBox box(parent ? parent : QApplication::activeWindow());
        box.setText(text);
        switch (kind) {
        case Kind::Information:
            box.setIcon(QMessageBox::Information);
            box.setWindowTitle(QApplication::translate("Dialogs", "Informação"));
            break;
        case Kind::Warning:
            box.setIcon(QMessageBox::Warning);
            box.setWindowTitle(QApplication::translate("Dialogs", "Advertência"));
            break;
        case Kind::Error:
            box.setIcon(QMessageBox::Critical);
            box.setWindowTitle(QApplication::translate("Dialogs", "Erro"));
            break;
        case Kind::Confirmation:
            box.setIcon(QMessageBox::Question);
            box.setWindowTitle(QApplication::translate("Dialogs", "Confirmação"));
            break;
        }
        struct Choice
        {
            Button button;
            QMessageBox::ButtonRole role;
            const char *text;
        };
        // Buttons are added in this fixed order, whatever order the bits of `buttons` are in. The
        // texts are only marked for translation here and are translated as each button is added.
        const Choice choices[] = {
            {Yes, QMessageBox::YesRole, QT_TRANSLATE_NOOP("Dialogs", "&Sim")},
            {No, QMessageBox::NoRole, QT_TRANSLATE_NOOP("Dialogs", "&Não")},
            {Ok, QMessageBox::AcceptRole, QT_TRANSLATE_NOOP("Dialogs", "OK")},
            {Cancel, QMessageBox::RejectRole, QT_TRANSLATE_NOOP("Dialogs", "Cancela")},
        };
        QList<QPair<QAbstractButton *, Button>> made;
        for (const Choice &c : choices) {
            if (buttons & c.button)
                made.append({box.addButton(QApplication::translate("Dialogs", c.text), c.role), c.button});
        }
        // A zero `buttons` still gets one OK button, so the box can always be closed.
        if (made.isEmpty())
            made.append({box.addButton(QMessageBox::Ok), Ok});
        // A caption given by the caller replaces the standard title of the kind.
        if (!caption.isEmpty())
            box.setWindowTitle(caption);
        box.exec();
        // When none of the added buttons was clicked, nothing matches and the fallback below
        // decides.
        for (const auto &[widget, button] : made) {
            if (box.clickedButton() == widget)
                return button;
        }
        // The fallback picks Cancel if it was offered, else No, else Ok; for example, Yes|No gives
        // No.
        return (buttons & Cancel) ? Cancel : (buttons & No) ? No : Ok;
    }

    QString openFileName(const QString &caption, const QString &filter, QWidget *parent) override
    {
        return QFileDialog::getOpenFileName(parent, caption, QString(), filter);
    }

    QString saveFileName(const QString &caption, const QString &filter, QWidget *parent) override
    {
        return QFileDialog::getSaveFileName(parent, caption, QString(), filter);
    }
};

std::unique_ptr<Dialogs> &current()
{
    // Function-local static, so the widget implementation is created on first use.
    static std::unique_ptr<Dialogs> d = std::make_unique<WidgetDialogs>();
    return d;
}

} // namespace

Dialogs &Dialogs::instance()
{
    return *current();
}

std::unique_ptr<Dialogs> Dialogs::install(std::unique_ptr<Dialogs> dialogs)
{
    // The previous implementation moves out to the caller, so a test can restore it by installing
    // it again.
    std::unique_ptr<Dialogs> previous = std::move(current());
    // A null argument installs a fresh widget implementation rather than leaving the pointer
    // empty.
    current() = dialogs ? std::move(dialogs) : std::make_unique<WidgetDialogs>();
    return previous;
}

void Dialogs::information(const QString &text, QWidget *parent)
{
    instance().message(Kind::Information, text, Ok, parent);
}

void Dialogs::warning(const QString &text, QWidget *parent, const QString &caption)
{
    instance().message(Kind::Warning, text, Ok, parent, caption);
}

void Dialogs::error(const QString &text, QWidget *parent)
{
    instance().message(Kind::Error, text, Ok, parent);
}

bool Dialogs::confirm(const QString &text, QWidget *parent)
{
    // Only an explicit Yes returns true.
    return instance().message(Kind::Confirmation, text, Yes | No, parent) == Yes;
}

Dialogs::Button Dialogs::ask(const QString &text, int buttons, QWidget *parent)
{
    return instance().message(Kind::Confirmation, text, buttons, parent);
}

Dialogs::Button ScriptedDialogs::message(Kind kind, const QString &text, int buttons, QWidget *,
                                         const QString &caption)
{
    // Records the message first, then runs whileShown, then answers. A queued answer is returned
    // as it is, even when it is not among `buttons`.
    shown.append({kind, text, caption});
    if (whileShown)
        whileShown(shown.constLast());
    if (!answers.isEmpty())
        return answers.takeFirst();
    if (kind == Kind::Confirmation)
        return (buttons & Yes) ? Yes : Ok;
    return Ok;
}

QString ScriptedDialogs::openFileName(const QString &, const QString &, QWidget *)
{
    // Each file dialog consumes one queued path; open and save take from the same queue.
    return files.isEmpty() ? QString() : files.takeFirst();
}

QString ScriptedDialogs::saveFileName(const QString &, const QString &, QWidget *)
{
    return files.isEmpty() ? QString() : files.takeFirst();
}

QStringList ScriptedDialogs::texts() const
{
    QStringList out;
    for (const Shown &s : shown)
        out.append(s.text);
    return out;
}
