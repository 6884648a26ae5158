/*
 * Keeps the translators it installed in m_installed, so a language switch or its own destruction
 * removes and deletes exactly those. setActiveLanguage installs the module's files and Qt's file
 * for the chosen language, then emits languageChanged.
 */
#include "LanguageDispatcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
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
    // m_loaded makes the first call with the default language 1 still install Qt's Portuguese
    // texts.
    if (language == m_active && m_loaded)
        return;
    removeTranslators();
    m_active = language;
    m_loaded = true;
    const auto install = [this](const QString &path) {
        auto *t = new QTranslator;
        // A file that fails to load or to install is deleted and skipped, which leaves the source
        // texts for it.
        if (t->load(path) && QCoreApplication::installTranslator(t))
            m_installed.append(t);
        else
            delete t;
    };
    if (language != 1) {
        const QString suffix = language == 2 ? QStringLiteral("_es.qm") : QStringLiteral("_en.qm");
        const QDir dir(QStringLiteral(":/i18n"));
        // Every resource file ending in the suffix is installed; for Spanish, that is every
        // ":/i18n" file ending in "_es.qm".
        for (const QString &file : dir.entryList({QLatin1Char('*') + suffix}, QDir::Files))
            install(dir.filePath(file));
    }
    // Qt's own texts (print preview, file dialogs, command-line help) in the same language,
    // when Debian's Qt translations are installed; English is Qt's source language.
    if (language != 3) {
        const QDir qtDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        const QString qtFile = language == 1 ? QStringLiteral("qtbase_pt_BR.qm") : QStringLiteral("qtbase_es.qm");
        if (qtDir.exists(qtFile))
            install(qtDir.filePath(qtFile));
    }
    // Emitted even when no file was found, so listeners refresh on every real switch of language.
    Q_EMIT languageChanged(m_active);
}
