/*
 * Turns the host's command line into HostOptions with QCommandLineParser, with its texts passed
 * through tr. parse declares the options, lets the parser check their form, then checks each value
 * itself and fills a local HostOptions. That local copy reaches the caller only when every check
 * passed, so a refusal leaves `options` as it was. --help returns true before any value is
 * checked, with its text from ArgumentScan::helpText. isPostgres tells, by URL prefix, which kind
 * of database the host opens.
 */
#include "HostOptions.h"

#include "ArgumentScan.h"

#include <QCommandLineParser>

bool HostOptions::isPostgres() const
{
    return database.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive)
           || database.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive);
}

bool HostOptions::parse(const QStringList &arguments, HostOptions &options, QString &error, QString *helpText)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        tr("Abre o módulo de pesagem de carcaças como o programa principal do ERP o abre."));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                  tr("Mostra esta ajuda."));
    const QCommandLineOption database(
        QStringLiteral("database"),
        tr("postgresql://usuário@servidor[:porta]/banco (a senha em PGPASSWORD ou ~/.pgpass), ou a pasta de um banco de dados SQLite do ERP. "
           "Padrão: o banco de demonstração na pasta de dados do usuário, criado na primeira execução. Qualquer "
           "outro banco deve existir, a não ser que --create-demo seja dado."),
        tr("url-ou-pasta"));
    const QCommandLineOption createDemo(
        QStringLiteral("create-demo"),
        tr("Cria o esquema do ERP e os dados de demonstração num banco PostgreSQL ainda sem esquema, ou um banco "
           "de demonstração numa pasta ausente ou vazia."));
    const QCommandLineOption language(QStringLiteral("language"),
                                      tr("1 português (padrão), 2 espanhol, 3 inglês: o idioma da sessão e destes "
                                         "textos."),
                                      QStringLiteral("1|2|3"), QStringLiteral("1"));
    const QCommandLineOption company(QStringLiteral("company"), tr("A empresa da sessão (padrão 1)."),
                                     QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption user(QStringLiteral("user"),
                                  tr("O usuário do banco de dados (SQLite: o nome que a sessão informa; "
                                     "PostgreSQL: substitui o usuário da URL)."),
                                  tr("NOME"));
    const QCommandLineOption modal(QStringLiteral("modal"), tr("Abre a janela modal (padrão)."));
    const QCommandLineOption nonModal(QStringLiteral("non-modal"), tr("Abre a janela não modal."));
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        tr("Grava um PNG da janela do módulo assim que ela aparece, e sai."),
                                        tr("ARQUIVO"));
    parser.addOptions({help, database, createDemo, language, company, user, modal, nonModal, screenshot});

    // parse, unlike process, returns unknown options and missing values as an error text instead
    // of exiting the program.
    if (!parser.parse(arguments)) {
        error = parser.errorText();
        return false;
    }
    if (!parser.positionalArguments().isEmpty()) {
        error = tr("Argumento inesperado: %1").arg(parser.positionalArguments().first());
        return false;
    }
    // Help is checked after form errors but before values, so "--help --language 9" still returns
    // the help and true.
    if (parser.isSet(help)) {
        if (helpText)
            *helpText = ArgumentScan::helpText(parser, arguments);
        return true;
    }
    HostOptions o;
    // The value is trimmed, so "--database ' '" is refused. An absent option also gives an empty
    // text, but that means the default demo database.
    o.database = parser.value(database).trimmed();
    if (parser.isSet(database) && o.database.isEmpty()) {
        error = tr("--database não pode ser vazio (deixe-o de fora para o banco de demonstração).");
        return false;
    }
    o.createDemo = parser.isSet(createDemo);

    // The option defaults to "1", so leaving it out passes; "0", "4" and "x" fail.
    if (!ArgumentScan::isLanguage(parser.value(language), o.language)) {
        error = tr("--language deve ser 1, 2 ou 3.");
        return false;
    }
    // The default "1" also applies here; "0" and "-2" are refused.
    if (!ArgumentScan::isPositive(parser.value(company), o.company)) {
        error = tr("--company deve ser um número inteiro positivo.");
        return false;
    }
    // Without --user the field stays empty, so the database's own user applies.
    if (parser.isSet(user)) {
        o.user = parser.value(user).trimmed();
        if (o.user.isEmpty()) {
            error = tr("--user não pode ser vazio.");
            return false;
        }
    }
    if (parser.isSet(modal) && parser.isSet(nonModal)) {
        error = tr("Escolha um de --modal e --non-modal.");
        return false;
    }
    // Modal unless --non-modal is given; --modal alone changes nothing.
    o.modal = !parser.isSet(nonModal);
    o.screenshot = parser.value(screenshot);
    // The file name is kept as typed, but a name made only of blanks is refused.
    if (parser.isSet(screenshot) && o.screenshot.trimmed().isEmpty()) {
        error = tr("--screenshot precisa de um nome de arquivo.");
        return false;
    }
    options = o;
    return true;
}
