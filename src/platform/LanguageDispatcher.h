#pragma once

#include <QList>
#include <QObject>
#include <QStringList>

class QTranslator;

// Switches the texts of every window of the module: 1 Portuguese (the source texts),
// 2 Spanish, 3 English. Installs the compiled translations (":/i18n/*_es.qm", "*_en.qm") and
// Qt's own for the language; windows retranslate on QEvent::LanguageChange.
class LanguageDispatcher : public QObject
{
    Q_OBJECT
public:
    explicit LanguageDispatcher(QObject *parent = nullptr);
    ~LanguageDispatcher() override;

    static QStringList languageNames(); // "Portuguese", "Spanish", "English"

    int activeLanguage() const { return m_active; }
    // Numbers outside 1..3 fall back to 1.
    void setActiveLanguage(int language);

Q_SIGNALS:
    void languageChanged(int language);

private:
    void removeTranslators();

    int m_active = 1;
    bool m_loaded = false; // whether m_active's translators were installed
    QList<QTranslator *> m_installed;
};
