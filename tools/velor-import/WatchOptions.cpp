/*
 * Turns the watch command's arguments into a checked WatchOptions, or into an error text or a help
 * text. `parse` declares every option with its default, reads the command line once and, when
 * --config is given, reads it again over a merged list: the file's settings sit right after the
 * program name, and the other command-line arguments follow them. Each value is then checked in
 * turn, and the first bad one ends the parse with its message. `options` is only assigned at the
 * end, so on any failure the caller's struct is left as it was.
 */
#include "WatchOptions.h"

#include "ArgumentScan.h"
#include "FileNamePattern.h"

#include <QCommandLineParser>
#include <QFile>
#include <QRegularExpression>

namespace {

// These two names are shared by `asksForWatch`, by `readConfig`, which refuses a config line for
// --config, and by the merge loop in `parse`, which strips --config from the command line.
const QString WatchOption = QStringLiteral("watch");
const QString ConfigOption = QStringLiteral("config");

// A number of seconds, 0 or more, with "." or "," before the fraction.
bool isSeconds(const QString &text, double &seconds)
{
    bool ok = false;
    // A copy is edited, so the caller's text is untouched: "2,5" becomes "2.5" and gives 2.5;
    // "90000" parses but fails the one-day cap of 86400; "-1" fails the lower bound.
    seconds = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
    return ok && seconds >= 0 && seconds <= 86400;
}

} // namespace

bool WatchOptions::asksForWatch(const QStringList &arguments)
{
    // Either option alone puts the program into watch mode, because a service may give only
    // --config and let the file name the folder.
    return !ArgumentScan::valueOf(arguments, WatchOption).isNull()
           || !ArgumentScan::valueOf(arguments, ConfigOption).isNull();
}

// Lines are counted from 1, blank and "#" lines included, so the line number in an error matches
// the file as an editor shows it.
bool WatchOptions::readConfig(const QString &path, QStringList &arguments, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        error = tr("--config: não foi possível ler %1: %2").arg(path, file.errorString());
        return false;
    }
    // The name may only hold lowercase letters and "-", and the value runs to the end of the line,
    // so "settle = 2,5" becomes "--settle=2,5". The value keeps inner spaces; only its ends are
    // trimmed.
    static const QRegularExpression setting(QStringLiteral("^([a-z-]+)\\s*=\\s*(.*)$"));
    int number = 0;
    while (!file.atEnd()) {
        ++number;
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QRegularExpressionMatch found = setting.match(line);
        // A "config" line is refused, so one configuration file cannot pull in another.
        if (!found.hasMatch() || found.captured(1) == ConfigOption) {
            error = tr("%1, linha %2: espera-se opção = valor").arg(path).arg(number);
            return false;
        }
        // An option name that the parser does not know still passes here; the second parse in
        // `parse` then fails on it with the parser's own error text.
        arguments.append(QStringLiteral("--%1=%2").arg(found.captured(1), found.captured(2).trimmed()));
    }
    return true;
}

bool WatchOptions::parse(const QStringList &arguments, WatchOptions &options, QString &error, QString *helpText)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        tr("Vigia uma pasta e importa cada arquivo de pesagens que chega nela no seu lote de abate; cada arquivo "
           "termina em importados/ ou recusados/, com NOME.log ao lado."));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")}, tr("Mostra esta ajuda."));
    const QCommandLineOption watch(WatchOption, tr("A pasta vigiada."), tr("PASTA"));
    const QCommandLineOption config(ConfigOption, tr("Lê as opções de um arquivo: uma \"opção = valor\" por linha."),
                                    tr("ARQUIVO"));
    const QCommandLineOption database(
        QStringLiteral("database"),
        tr("postgresql://usuário@servidor[:porta]/banco (a senha em PGPASSWORD ou ~/.pgpass, nunca aqui), ou a "
           "pasta de um banco de dados SQLite do ERP."),
        tr("url-ou-pasta"));
    const QCommandLineOption user(QStringLiteral("user"), tr("O usuário do banco de dados."), tr("NOME"));
    const QCommandLineOption company(QStringLiteral("company"),
                                     tr("A empresa dos arquivos, quando o padrão do nome não a traz."),
                                     QStringLiteral("N"));
    const QCommandLineOption namePattern(
        QStringLiteral("name-pattern"),
        tr("O lote pelo nome do arquivo, como {empresa}_{aaaammdd}_{lote}.txt ({ddmmaaaa} também serve, * é qualquer "
           "texto); sem ele, pelos campos \"Data Abate\" e \"Lote Abate\" do arquivo."),
        tr("PADRÃO"));
    const QCommandLineOption settle(QStringLiteral("settle"),
                                    tr("Um arquivo é importado quando fica estes segundos sem mudar, ou quando "
                                       "aparece NOME.ok; 0: só com NOME.ok."),
                                    tr("SEGUNDOS"), QStringLiteral("5"));
    const QCommandLineOption retryMax(QStringLiteral("retry-max"),
                                      tr("Com o banco de dados indisponível, a espera entre tentativas cresce até "
                                         "estes segundos."),
                                      tr("SEGUNDOS"), QStringLiteral("60"));
    const QCommandLineOption connectTimeout(QStringLiteral("connect-timeout"),
                                            tr("Quanto a conexão com o banco de dados pode demorar."), tr("SEGUNDOS"),
                                            QStringLiteral("10"));
    const QCommandLineOption statementTimeout(QStringLiteral("statement-timeout"),
                                              tr("Quanto um comando no banco de dados pode demorar."), tr("SEGUNDOS"),
                                              QStringLiteral("60"));
    const QCommandLineOption lockTimeout(
        QStringLiteral("lock-timeout"),
        tr("Quanto a importação espera por um lote ou banco de dados travado por outra estação."), tr("SEGUNDOS"),
        QStringLiteral("30"));
    const QCommandLineOption requireMarker(
        QStringLiteral("require-marker"),
        tr("Um arquivo é importado só quando aparece NOME.ok: para um sistema de pesagem que sempre o escreve."),
        tr("sim|não"), QStringLiteral("não"));
    const QCommandLineOption maxSize(QStringLiteral("max-size"),
                                     tr("Um arquivo maior que estes megabytes é recusado sem ser lido."), tr("MB"),
                                     QStringLiteral("64"));
    const QCommandLineOption instance(QStringLiteral("instance"),
                                      tr("O nome desta vigia, escrito em cada NOME.log (o serviço dá o seu)."),
                                      tr("NOME"));
    const QCommandLineOption languageOption(QStringLiteral("language"),
                                            tr("O idioma dos textos: 1 português, 2 espanhol, 3 inglês."),
                                            QStringLiteral("N"), QStringLiteral("1"));
    parser.addOptions({help, watch, config, database, user, company, namePattern, settle, retryMax, connectTimeout,
                       statementTimeout, lockTimeout, requireMarker, maxSize, instance, languageOption});

    if (!parser.parse(arguments)) {
        error = parser.errorText();
        return false;
    }
    // With --help nothing else is checked. The call succeeds with only `helpText` set, and
    // `options` stays untouched.
    if (parser.isSet(help)) {
        if (helpText)
            *helpText = ArgumentScan::helpText(parser, arguments);
        return true;
    }
    if (!parser.positionalArguments().isEmpty()) {
        error = tr("--watch não recebe arquivos: importa os que chegam na pasta.");
        return false;
    }
    // The file's settings come first, so that the command line's, read later, win.
    if (parser.isSet(config)) {
        // The program name is kept first, because the parser skips the first element as the
        // application's name.
        QStringList merged{arguments.constFirst()};
        if (!readConfig(parser.value(config), merged, error))
            return false;
        // Both the "--config PATH" form (two elements, so the value is skipped too) and the
        // "--config=PATH" form are left out of the merged list.
        for (qsizetype i = 1; i < arguments.size(); ++i) {
            if (arguments.at(i) == QLatin1String("--config"))
                ++i; // and its value
            else if (!arguments.at(i).startsWith(QLatin1String("--config=")))
                merged.append(arguments.at(i));
        }
        // Because QCommandLineParser's value() gives the last occurrence of an option, a setting
        // given both in the file and on the command line takes the command line's value.
        if (!parser.parse(merged)) {
            error = parser.errorText();
            return false;
        }
    }

    WatchOptions o;
    // The language is checked first, before the required options.
    if (!ArgumentScan::isLanguage(parser.value(languageOption), o.language)) {
        error = tr("--language deve ser 1, 2 ou 3.");
        return false;
    }
    o.folder = parser.value(watch).trimmed();
    if (o.folder.isEmpty()) {
        error = tr("--watch é obrigatório.");
        return false;
    }
    o.database = parser.value(database).trimmed();
    if (o.database.isEmpty()) {
        error = tr("--database é obrigatório.");
        return false;
    }
    o.namePattern = parser.value(namePattern).trimmed();
    const FileNamePattern pattern(o.namePattern);
    if (!pattern.problem().isEmpty()) {
        error = pattern.problem();
        return false;
    }
    // A --company that is given must be positive. Leaving it out keeps it at 0, which is accepted
    // only when the pattern names the company: for example, "{aaaammdd}_{lote}.txt" without
    // --company stops here.
    if (parser.isSet(company) && !ArgumentScan::isPositive(parser.value(company), o.company)) {
        error = tr("--company deve ser um número positivo.");
        return false;
    }
    if (o.company == 0 && !pattern.namesCompany()) {
        error = tr("--company é obrigatório quando o padrão do nome não traz {empresa}.");
        return false;
    }
    // Settle may be 0, which means waiting only for NAME.ok. The retry ceiling needs at least 1
    // second, and the three timeouts need more than 0.
    if (!isSeconds(parser.value(settle), o.settleSeconds)) {
        error = tr("--settle deve ser um número de segundos.");
        return false;
    }
    if (!isSeconds(parser.value(retryMax), o.retryMaxSeconds) || o.retryMaxSeconds < 1) {
        error = tr("--retry-max deve ser um número de segundos, 1 ou mais.");
        return false;
    }
    // Each timeout option is paired with its field, so one loop checks all three. The message
    // names the option through its first name, such as "connect-timeout".
    const std::pair<const QCommandLineOption *, double *> timeouts[] = {
        {&connectTimeout, &o.connectTimeoutSeconds},
        {&statementTimeout, &o.statementTimeoutSeconds},
        {&lockTimeout, &o.lockTimeoutSeconds}};
    for (const auto &[option, seconds] : timeouts) {
        if (!isSeconds(parser.value(*option), *seconds) || *seconds <= 0) {
            error = tr("--%1 deve ser um número de segundos, mais que 0.").arg(option->names().constFirst());
            return false;
        }
    }
    // The answer is trimmed and lowercased first, so "Sim", " YES " and "Não" are accepted.
    // Anything outside both lists, including an empty value, is refused rather than read as no.
    const QString marker = parser.value(requireMarker).trimmed().toLower();
    const QStringList yes{QStringLiteral("sim"), QStringLiteral("sí"), QStringLiteral("si"), QStringLiteral("yes"), QStringLiteral("1")};
    const QStringList no{QStringLiteral("não"), QStringLiteral("nao"), QStringLiteral("no"), QStringLiteral("0")};
    if (!yes.contains(marker) && !no.contains(marker)) {
        error = tr("--require-marker deve ser sim ou não.");
        return false;
    }
    o.markerRequired = yes.contains(marker);
    bool sizeOk = false;
    // As with the seconds, a comma may stand for the decimal point, so "1,5" gives 1.5 MB.
    o.maxMegabytes = parser.value(maxSize).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&sizeOk);
    if (!sizeOk || o.maxMegabytes <= 0 || o.maxMegabytes > 4096) {
        error = tr("--max-size deve ser um número de megabytes, de 0 a 4096.");
        return false;
    }
    o.instance = parser.value(instance).trimmed();
    o.user = parser.value(user).trimmed();
    options = o;
    return true;
}
