#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// Texts of the grid and editor components in a site's own wording, read from a localisation
// file (INI): each section is one language, in the order the file lists them, and each key is
// the id of a component text. Components ask translate(id, builtIn) and keep their built-in
// text while no localizer is active or the active language lacks the id.
class ComponentLocalizer
{
public:
    ComponentLocalizer() = default;
    ~ComponentLocalizer();
    ComponentLocalizer(const ComponentLocalizer &) = delete;
    ComponentLocalizer &operator=(const ComponentLocalizer &) = delete;

    // Reads the file (UTF-8, or Latin-1 when it is not valid UTF-8). False when it cannot be
    // read; what was loaded before is dropped either way.
    bool loadFromFile(const QString &path);
    void loadFromText(const QString &text);

    QStringList languages() const;
    // Chooses the language by its position in the file (from 0); false when there is none.
    bool selectLanguage(int index);
    QString languageName() const;

    // Makes this the localizer the components ask; deactivated on destruction.
    void activate();
    void deactivate();
    bool isActive() const;

    QString text(const QString &id, const QString &builtIn) const;

    // The active localizer's text, or `builtIn`.
    static QString translate(const QString &id, const QString &builtIn);

private:
    struct Language
    {
        QString name;
        QHash<QString, QString> texts;
    };
    QList<Language> m_languages;
    int m_selected = -1;
};
