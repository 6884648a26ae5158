#include "LanguageDispatcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

LanguageDispatcher::LanguageDispatcher(QObject *parent) : QObject(parent) {}

LanguageDispatcher::~LanguageDispatcher()
{
    removeTranslators();
}

QStringList LanguageDispatcher::languageNames()
{
    return {QStringLiteral("Portuguese"), QStringLiteral("Spanish"), QStringLiteral("English")};
}

void LanguageDispatcher::removeTranslators()
{
    for (QTranslator *t : std::as_const(m_installed))
        QCoreApplication::removeTranslator(t);
    qDeleteAll(m_installed);
    m_installed.clear();
}

void LanguageDispatcher::setActiveLanguage(int language)
{
    if (language < 1 || language > 3)
        language = 1;
    if (language == m_active && (language == 1 || !m_installed.isEmpty()))
        return;
    removeTranslators();
    m_active = language;
    if (language != 1) {
        const QString suffix = language == 2 ? QStringLiteral("_es.qm") : QStringLiteral("_en.qm");
        const QDir dir(QStringLiteral(":/i18n"));
        for (const QString &file : dir.entryList({QLatin1Char('*') + suffix}, QDir::Files)) {
            auto *t = new QTranslator;
            if (t->load(dir.filePath(file)) && QCoreApplication::installTranslator(t))
                m_installed.append(t);
            else
                delete t;
        }
    }
    Q_EMIT languageChanged(m_active);
}
