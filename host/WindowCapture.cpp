#include "WindowCapture.h"

#include <QApplication>
#include <QDateTime>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace {

// The window's contents under a title bar with its caption: without a window manager (offscreen,
// a bare X server) nothing else would show the caption.
QImage withCaption(QWidget *window)
{
    const QPixmap contents = window->grab();
    if (contents.isNull())
        return {};
    const int barHeight = 28;
    QImage image(contents.width(), contents.height() + barHeight, QImage::Format_RGB32);
    image.fill(QColor(0x2f, 0x3e, 0x50));
    QPainter painter(&image);
    QFont font = window->font();
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(10, 0, image.width() - 20, barHeight), Qt::AlignVCenter | Qt::AlignLeft,
                     window->windowTitle());
    painter.drawPixmap(0, barHeight, contents);
    return image;
}

} // namespace

WindowCapture::WindowCapture(QString fileName, QObject *parent) : QObject(parent), m_fileName(std::move(fileName))
{
    m_timer.setInterval(100);
    connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
}

void WindowCapture::start(int timeoutMSecs)
{
    m_deadline = QDateTime::currentMSecsSinceEpoch() + timeoutMSecs;
    m_timer.start();
}

QWidget *WindowCapture::moduleWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("F_CarcacaPesagem") && w->isVisible())
            return w;
    }
    return nullptr;
}

void WindowCapture::poll()
{
    QWidget *window = moduleWindow();
    QWidget *modal = QApplication::activeModalWidget();
    // Settled: shown for a few ticks with nothing modal of its own above it.
    if (window && (!modal || modal == window)) {
        if (++m_settledTicks >= 3) {
            const QImage picture = withCaption(window);
            if (picture.isNull() || !picture.save(m_fileName, "PNG"))
                finish(tr("não foi possível gravar a imagem %1").arg(m_fileName));
            else
                finish(QString());
            window->close();
            return;
        }
    } else {
        m_settledTicks = 0;
    }
    if (QDateTime::currentMSecsSinceEpoch() > m_deadline) {
        finish(windowDidNotShow());
        // Whatever stands in the way (a message box, a modal window) is closed so the run ends.
        for (int i = 0; i < 10 && QApplication::activeModalWidget(); ++i)
            QApplication::activeModalWidget()->close();
        if (QWidget *w = moduleWindow())
            w->close();
    }
}

void WindowCapture::finish(const QString &error)
{
    m_timer.stop();
    m_finished = true;
    m_error = error;
    Q_EMIT done();
}
