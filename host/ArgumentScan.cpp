#include "ArgumentScan.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace ArgumentScan {

QString valueOf(const QStringList &arguments, const QString &name)
{
    const QString option = QStringLiteral("--") + name;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("--"))
            break;
        if (argument == option)
            return i + 1 < arguments.size() ? arguments.at(i + 1) : QStringLiteral("");
        if (argument.startsWith(option + QLatin1Char('=')))
            return argument.mid(option.size() + 1);
    }
    return {};
}

bool isPositive(const QString &text, int &value)
{
    bool ok = false;
    value = text.trimmed().toInt(&ok);
    return ok && value > 0;
}

bool isLanguage(const QString &text, int &language)
{
    bool ok = false;
    language = text.trimmed().toInt(&ok);
    return ok && language >= 1 && language <= 3;
}

int language(const QStringList &arguments)
{
    int value = 1;
    return isLanguage(valueOf(arguments, QStringLiteral("language")), value) ? value : 1;
}

QString helpText(const QCommandLineParser &parser, const QStringList &arguments)
{
    const QString program = arguments.value(0);
    return parser.helpText().replace(QStringLiteral(": %1 ").arg(program),
                                     QStringLiteral(": %1 ").arg(QFileInfo(program).fileName()));
}

} // namespace ArgumentScan
