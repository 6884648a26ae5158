/*
 * Reads a localisation text into an ordered list of languages, each a map from component text id
 * to wording, and keeps one selected by position. One localizer at a time is the active one, held
 * in s_active. The static translate asks it and falls back to the built-in text when none is
 * active, no language is selected, or the id is missing.
 */
#include "ComponentLocalizer.h"

#include <QFile>
#include <QStringDecoder>

namespace {
// Only one localizer answers at a time: activating another replaces this one.
const ComponentLocalizer *s_active = nullptr;

QString unquoted(const QString &value)
{
    // Only one enclosing pair of double quotes is removed, so "  OK " keeps its inner spaces. A
    // lone quote character is left as it is.
    if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
        return value.mid(1, value.size() - 2);
    return value;
}
} // namespace

ComponentLocalizer::~ComponentLocalizer()
{
    deactivate();
}

bool ComponentLocalizer::loadFromFile(const QString &path)
{
    // Cleared before opening, so a file that cannot be read leaves no languages and no selection.
    m_languages.clear();
    m_selected = -1;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    loadFromText(text);
    return true;
}

void ComponentLocalizer::loadFromText(const QString &text)
{
    m_languages.clear();
    m_selected = -1;
    // Sections keep the file's order (QSettings would sort them), and that order is what
    // selects the language.
    for (QString line : text.split(QLatin1Char('\n'))) {
        line = line.trimmed();
        // trimmed also removes a trailing carriage return, so files with CRLF line ends parse the
        // same.
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            // A repeated section name gives a second language with the same name, selected by its
            // own position.
            m_languages.append({line.mid(1, line.size() - 2).trimmed(), {}});
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // A line with no '=', or starting with one, is skipped, and so is any key before the first
        // section.
        if (eq <= 0 || m_languages.isEmpty())
            continue;
        // A key repeated within a section keeps its last value, since the hash insert replaces.
        m_languages.last().texts.insert(line.left(eq).trimmed(), unquoted(line.mid(eq + 1).trimmed()));
    }
}

QStringList ComponentLocalizer::languages() const
{
    QStringList names;
    for (const Language &l : m_languages)
        names.append(l.name);
    return names;
}

bool ComponentLocalizer::selectLanguage(int index)
{
    if (index < 0 || index >= m_languages.size())
        return false;
    m_selected = index;
    return true;
}

QString ComponentLocalizer::languageName() const
{
    return m_selected >= 0 ? m_languages.at(m_selected).name : QString();
}

void ComponentLocalizer::activate()
{
    s_active = this;
}

void ComponentLocalizer::deactivate()
{
    // A localizer that is not the active one leaves the active one in place when it is deactivated
    // or destroyed.
    if (s_active == this)
        s_active = nullptr;
}

bool ComponentLocalizer::isActive() const
{
    return s_active == this;
}

QString ComponentLocalizer::text(const QString &id, const QString &builtIn) const
{
    if (m_selected < 0)
        return builtIn;
    return m_languages.at(m_selected).texts.value(id, builtIn);
}

QString ComponentLocalizer::translate(const QString &id, const QString &builtIn)
{
    return s_active ? s_active->text(id, builtIn) : builtIn;
}
