#include "ArgumentScan.h"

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

int language(const QStringList &arguments)
{
    bool ok = false;
    const int value = valueOf(arguments, QStringLiteral("language")).trimmed().toInt(&ok);
    return ok && value >= 1 && value <= 3 ? value : 1;
}

} // namespace ArgumentScan
