#pragma once

#include <QDialog>
#include <QTimer>
#include <QtTest>

#include <functional>

// Helpers for driving the search dialogs inside their own modal loops.
namespace ModalSteps {

template<typename T>
T *child(QWidget *parent, const QString &name)
{
    T *w = parent->findChild<T *>(name);
    if (!w)
        qFatal("no widget %s", qPrintable(name));
    return w;
}

// Runs `steps` once `dialog` is up in its modal loop; closes it, and sets `leftOpen`, if the
// steps left it open.
inline void whenShown(QDialog *dialog, std::function<void()> steps, bool &leftOpen)
{
    auto *timer = new QTimer(dialog);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, dialog, [dialog, timer, steps, &leftOpen] {
        if (!dialog->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        if (QTest::qWaitForWindowActive(dialog))
            steps();
        if (dialog->isVisible()) {
            leftOpen = true;
            dialog->reject();
        }
    });
    timer->start();
}

} // namespace ModalSteps
