#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QWidget;

// Message boxes, confirmations and the file dialogs go through this seam so that tests can
// answer them by script. The real implementation uses QMessageBox/QFileDialog.
class Dialogs
{
public:
    enum class Kind { Information, Warning, Error, Confirmation };
    enum Button { Ok = 0x1, Yes = 0x2, No = 0x4, Cancel = 0x8 };

    virtual ~Dialogs() = default;

    // Shows `text` and returns the button pressed (Ok for plain messages). An empty caption
    // means the standard one of the kind ("Informação", "Advertência", "Erro", "Confirmação").
    virtual Button message(Kind kind, const QString &text, int buttons, QWidget *parent,
                           const QString &caption = {}) = 0;
    // Returns the chosen file, or an empty text when the user cancelled.
    virtual QString openFileName(const QString &caption, const QString &filter, QWidget *parent) = 0;
    // Returns where to write, or an empty text when the user cancelled.
    virtual QString saveFileName(const QString &caption, const QString &filter, QWidget *parent) = 0;

    // The current implementation (the real one unless a test installed another).
    static Dialogs &instance();
    // Installs `dialogs` (nullptr: back to the real one); returns the previous one.
    static std::unique_ptr<Dialogs> install(std::unique_ptr<Dialogs> dialogs);

    // Shorthands.
    static void information(const QString &text, QWidget *parent = nullptr);
    static void warning(const QString &text, QWidget *parent = nullptr, const QString &caption = {});
    static void error(const QString &text, QWidget *parent = nullptr);
    static bool confirm(const QString &text, QWidget *parent = nullptr); // Yes/No
    static Button ask(const QString &text, int buttons, QWidget *parent = nullptr);
};

// A scripted stand-in for tests: records every message and answers from a queue (default Yes
// for confirmations, Ok otherwise; a file dialog takes the next of `files`, cancelled when none
// is queued).
class ScriptedDialogs : public Dialogs
{
public:
    struct Shown
    {
        Kind kind;
        QString text;
        QString caption;
    };

    Button message(Kind kind, const QString &text, int buttons, QWidget *parent,
                   const QString &caption = {}) override;
    QString openFileName(const QString &caption, const QString &filter, QWidget *parent) override;
    QString saveFileName(const QString &caption, const QString &filter, QWidget *parent) override;

    QList<Shown> shown;
    QList<Button> answers;
    // Runs while a message is up, before it is answered: what happens elsewhere meanwhile.
    std::function<void(const Shown &)> whileShown;
    QStringList files;

    QStringList texts() const;
};
