#pragma once

#include <QString>

#include <functional>

class TF_CarcacaPesagem;

// The dialogs of generation, import and import configuration, which sit above the weighing
// window: the module registers how each is run, and the window's buttons run them.
namespace LotDialogs {

enum class Kind { Gerar, Importar, Configurar };
// Creates its dialog owned by the window, shows it modally and releases it.
using Runner = std::function<void(TF_CarcacaPesagem &window)>;

void set(Kind kind, Runner runner);
// Until a runner is registered, the button (`caption`) tells the user that the function is not
// available yet.
void run(Kind kind, const QString &caption, TF_CarcacaPesagem &window);

} // namespace LotDialogs
