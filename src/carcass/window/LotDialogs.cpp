/*
 * Keeps one runner per dialog kind in a function-local static map. run calls the registered
 * runner, or falls back to an information message.
 */
#include "carcass/window/LotDialogs.h"

#include "carcass/window/TF_CarcacaPesagem.h"
#include "platform/Dialogs.h"

#include <QMap>

namespace LotDialogs {

namespace {

QMap<Kind, Runner> &runners()
{
    static QMap<Kind, Runner> registered;
    return registered;
}

} // namespace

void set(Kind kind, Runner runner)
{
    // QMap::insert replaces any runner already set for the kind.
    runners().insert(kind, std::move(runner));
}

void run(Kind kind, const QString &caption, TF_CarcacaPesagem &window)
{
    // An unregistered kind gives an empty function, which tests false.
    const Runner runner = runners().value(kind);
    if (runner) {
        runner(window);
        return;
    }
    QString name = caption;
    // Strips the mnemonic, so "&Gerar Carcaças" is named as "Gerar Carcaças".
    name.remove(QLatin1Char('&'));
    Dialogs::information(TF_CarcacaPesagem::tr("A função \"%1\" ainda não está disponível.").arg(name), &window);
}

} // namespace LotDialogs
