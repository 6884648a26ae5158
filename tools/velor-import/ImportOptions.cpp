/*
 * Turns velor-import's command line into an ImportOptions and refuses combinations the command
 * cannot run. asksForLotSheet scans the raw arguments without a parser, so it can be asked before
 * the application exists. parse declares every option, checks them in a fixed order and fills a
 * local copy that reaches `options` only on success. Two shapes pass: a day sheet, which takes no
 * lot and no file, and a lot import, which needs a lot and either a file or something to write.
 */
#include "ImportOptions.h"

#include "ArgumentScan.h"
#include "session/ShortDateFormat.h"

#include <QCommandLineParser>

namespace {

// Kept as constants so that the raw scan in asksForLotSheet and the parser's options spell
// lot-sheet and day-sheet alike.
const QString LanguageOption = QStringLiteral("language");
const QString LotSheetOption = QStringLiteral("lot-sheet");
const QString DaySheetOption = QStringLiteral("day-sheet");

} // namespace

bool ImportOptions::asksForLotSheet(const QStringList &arguments)
{
    // Either option makes it true, since the lot sheet and the day sheet both paint text.
    return !ArgumentScan::valueOf(arguments, LotSheetOption).isNull()
           || !ArgumentScan::valueOf(arguments, DaySheetOption).isNull();
}

bool ImportOptions::parse(const QStringList &arguments, ImportOptions &options, QString &error, QString *helpText)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        tr("Importa um arquivo de pesagens num lote de abate, com as regras do diálogo de importação."));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")}, tr("Mostra esta ajuda."));
    const QCommandLineOption database(
        QStringLiteral("database"),
        tr("postgresql://usuário@servidor[:porta]/banco (a senha em PGPASSWORD ou ~/.pgpass, nunca aqui), ou a "
           "pasta de um banco de dados SQLite do ERP."),
        tr("url-ou-pasta"));
    const QCommandLineOption company(QStringLiteral("company"), tr("A empresa do lote."), QStringLiteral("N"));
    const QCommandLineOption date(QStringLiteral("date"), tr("A data de abate do lote."), tr("dd/mm/aaaa"));
    const QCommandLineOption lot(QStringLiteral("lot"), tr("O número do lote nessa data."), QStringLiteral("N"));
    const QCommandLineOption check(QStringLiteral("check"),
                                   tr("Lista todos os problemas do arquivo e não grava nada."));
    const QCommandLineOption user(QStringLiteral("user"), tr("O usuário do banco de dados."), tr("NOME"));
    const QCommandLineOption csv(
        QStringLiteral("csv"),
        tr("Grava as pesagens do lote numa planilha (depois da importação, quando um arquivo é dado)."),
        tr("SAÍDA.csv"));
    const QCommandLineOption lotSheet(
        LotSheetOption,
        tr("Grava a ficha do lote em PDF (depois da importação, quando um arquivo é dado)."), tr("SAÍDA.pdf"));
    const QCommandLineOption daySheet(
        DaySheetOption,
        tr("Grava a produção do dia da empresa em PDF: todos os lotes da data (ou de --date a --until); sem --lot "
           "nem arquivo, e --csv grava a mesma produção numa planilha."),
        tr("SAÍDA.pdf"));
    const QCommandLineOption until(QStringLiteral("until"), tr("A última data de abate da produção do dia."),
                                   tr("dd/mm/aaaa"));
    const QCommandLineOption languageOption(LanguageOption,
                                            tr("O idioma dos textos: 1 português, 2 espanhol, 3 inglês."),
                                            QStringLiteral("N"), QStringLiteral("1"));
    // Read by WatchOptions: listed here so that the help names it.
    const QCommandLineOption watch(
        QStringLiteral("watch"),
        tr("Vigia a pasta e importa cada arquivo que chega nela (--watch PASTA --help mostra as opções)."), tr("PASTA"));
    // --watch is declared so that the help lists it and the parser does not refuse it as unknown;
    // parse never reads its value.
    parser.addOptions({help, database, company, date, lot, check, user, csv, lotSheet, daySheet, until, languageOption, watch});
    parser.addPositionalArgument(tr("ARQUIVO"), tr("O arquivo de pesagens."), tr("[ARQUIVO]"));

    if (!parser.parse(arguments)) {
        error = parser.errorText();
        return false;
    }
    // Filled locally and copied out only at the end, so a refusal leaves the caller's options as
    // they were.
    ImportOptions o;
    // Checked before --help, so a bad --language is refused even when help is asked; the default
    // "1" lets it pass when absent.
    if (!ArgumentScan::isLanguage(parser.value(languageOption), o.language)) {
        error = tr("--language deve ser 1, 2 ou 3.");
        return false;
    }
    // With --help, true comes back before any other option is required and `options` is untouched;
    // a null helpText drops the text.
    if (parser.isSet(help)) {
        if (helpText)
            *helpText = ArgumentScan::helpText(parser, arguments);
        return true;
    }
    o.database = parser.value(database).trimmed();
    if (o.database.isEmpty()) {
        error = tr("--database é obrigatório.");
        return false;
    }
    if (!ArgumentScan::isPositive(parser.value(company), o.company)) {
        error = tr("--company deve ser um número positivo.");
        return false;
    }
    o.date = ShortDateFormat::fromText(parser.value(date));
    if (!o.date.isValid()) {
        error = tr("--date deve ser uma data escrita dd/mm/aaaa.");
        return false;
    }
    o.daySheet = parser.value(daySheet).trimmed();
    // Without --until the range is the single day of --date; an --until before --date is refused,
    // so the range always runs forward.
    o.until = parser.isSet(until) ? ShortDateFormat::fromText(parser.value(until)) : o.date;
    if (!o.until.isValid() || o.until < o.date) {
        error = tr("--until deve ser uma data escrita dd/mm/aaaa, não antes de --date.");
        return false;
    }
    // The day-sheet shape covers every lot of the range, so a lot, a lot sheet, a check or a file
    // has nothing to act on; --csv then receives the day's production.
    if (!o.daySheet.isEmpty()) {
        if (parser.isSet(lot) || parser.isSet(lotSheet) || parser.isSet(check) || !parser.positionalArguments().isEmpty()) {
            error = tr("--day-sheet não se combina com --lot, --lot-sheet, --check nem com um arquivo.");
            return false;
        }
        o.csv = parser.value(csv).trimmed();
        o.user = parser.value(user).trimmed();
        options = o;
        return true;
    }
    if (!ArgumentScan::isPositive(parser.value(lot), o.lot)) {
        error = tr("--lot deve ser um número positivo.");
        return false;
    }
    o.csv = parser.value(csv).trimmed();
    o.lotSheet = parser.value(lotSheet).trimmed();
    const qsizetype files = parser.positionalArguments().size();
    // One file, or none when only a spreadsheet or lot sheet is written from the lot as it stands;
    // two files, or none with nothing to write, are refused.
    if (files > 1 || (files == 0 && o.csv.isEmpty() && o.lotSheet.isEmpty())) {
        error = tr("Espera-se um arquivo de pesagens.");
        return false;
    }
    o.check = parser.isSet(check);
    // --check lists a file's problems, so it needs a file even when --csv or --lot-sheet is given.
    if (o.check && files == 0) {
        error = tr("--check precisa de um arquivo de pesagens.");
        return false;
    }
    o.user = parser.value(user).trimmed();
    // value(0) gives an empty text when no file was named, which ImportOptions reads as nothing to
    // import.
    o.file = parser.positionalArguments().value(0);
    options = o;
    return true;
}
