#pragma once

#include <QString>
#include <QStringList>

class QCommandLineParser;

// What a command line asks for before it is parsed, and before an application object exists:
// the language its help and errors are to be written in, whether it needs a GUI application;
// and the help the commands print.
namespace ArgumentScan {

// The value given to `--name` (or `--name=value`); a null text when the option is not there, an
// empty one when it has no value.
QString valueOf(const QStringList &arguments, const QString &name);

// Whether `text` is a whole number above 0, put in `value`.
bool isPositive(const QString &text, int &value);

// Whether `text` names a language (1 Portuguese, 2 Spanish, 3 English), put in `language`.
bool isLanguage(const QString &text, int &language);

// The language `--language` names: 1 Portuguese, 2 Spanish, 3 English; 1 when it names none or
// a wrong one (the parser refuses the wrong one later, in Portuguese).
int language(const QStringList &arguments);

// The parser's help, naming the program by its file name rather than the path it was run by,
// its descriptions wrapped at blanks (wrappedAtSpaces).
QString helpText(const QCommandLineParser &parser, const QStringList &arguments);

// A parser's help with each option's and argument's description wrapped again at blanks, in
// 79 columns: the parser cuts a long word ("banc" / "o") where a line ends; here a word longer
// than a line stands whole on its own line.
QString wrappedAtSpaces(const QString &help);

} // namespace ArgumentScan
