#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class QWidget;

// Writes a PNG of the module's window ("F_CarcacaPesagem"), under a bar with its caption, once it
// has shown and settled, then closes it. Gives up after a while (a message box in the way, no window at all).
class WindowCapture : public QObject
{
    Q_OBJECT
public:
    explicit WindowCapture(QString fileName, QObject *parent = nullptr);

    void start(int timeoutMSecs = 30000);
    bool finished() const { return m_finished; }
    bool succeeded() const { return m_finished && m_error.isEmpty(); }
    const QString &error() const { return m_error; }

    static QWidget *moduleWindow();
    // Why there is no picture when the module's window never showed.
    static QString windowDidNotShow() { return tr("a janela do módulo não apareceu"); }

Q_SIGNALS:
    void done();

private:
    void poll();
    void finish(const QString &error);

    QString m_fileName;
    QTimer m_timer;
    qint64 m_deadline = 0;
    int m_settledTicks = 0;
    bool m_finished = false;
    QString m_error;
};
