#pragma once

#include "carcass/importing/TCarcacaPesagem.h"

#include "platform/Decimal.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <functional>

// Reads the files of the slaughter line's weighing system: the whole file as lines, each line
// checked against the configured layout (fixed columns or ";" fields) and cut into the eleven
// known fields, coded fields translated through the supplier's "de para" mappings. No widgets,
// no database: the mappings come in as a function, so the reader can be fed any bytes.
class WeighingFileReader
{
    Q_DECLARE_TR_FUNCTIONS(WeighingFileReader)
public:
    enum class Coded { Especie, Destino, Tipificacao, Qualidade, Idade };
    // The system code of a file code (for Tipificacao the text is known to be a number), or
    // throws UserError with the no-mapping message.
    using DePara = std::function<QVariant(Coded field, const QString &fileCode)>;

    struct FieldSlot
    {
        QString name; // NOME_CAMPO
        int posicaoCsv = 0;
        int posicaoInicial = 0;
        int posicaoFinal = 0;
    };
    struct Layout
    {
        QString formatoArquivo;       // "C": ";" fields; anything else: fixed columns
        QList<FieldSlot> fields;      // the imported rows, in the layout's order
        int quantidadeMaximaCamposCsv = 0;
        int tamanhoMaximoLinhaBloco = 0;
        bool csv() const { return formatoArquivo == QLatin1String("C"); }
        // Whether a field of that name (NOME_CAMPO) is read from the lines.
        bool imports(const QString &name) const
        {
            return std::any_of(fields.cbegin(), fields.cend(), [&name](const FieldSlot &f) { return f.name == name; });
        }
    };
    // The configuration's defaults of the coded fields and the address (Null where empty).
    struct Defaults
    {
        QVariant especie, tipificacaoGado, tipificacaoCarcaca, qualidade, idade, endereco;
    };
    // The lot selected on the window: what "Data Abate" and "Lote Abate" are checked against.
    struct LotRef
    {
        QDate data;
        double lote = 0;
    };

    // The name of a coded field as the operator reads it (fieldCaption of "Gênero", ...).
    static QString fieldName(Coded field);
    // A layout field's name as the operator reads it, in the language shown ("Data Abate" is
    // "Slaughter Date" in English); the stored layout keeps the Portuguese names. A name the
    // import does not know is given back as it is.
    static QString fieldCaption(const QString &name);

    WeighingFileReader(Layout layout, Defaults defaults, LotRef lot, DePara dePara);

    // A byte-order mark selects UTF-8 or UTF-16 (LE, BE); otherwise Windows-1252, whatever the
    // machine's locale. Lines end with CR LF, LF or CR. Throws UserError on bytes that are not
    // text in the encoding found (NUL bytes, broken UTF-8 or UTF-16).
    static QStringList decode(const QByteArray &bytes);
    // The file read whole and decoded; throws UserError when it cannot be read.
    static QStringList load(const QString &path);
    // Nothing but blanks and control characters.
    static bool isBlank(const QString &line);

    void ValidaLinhaFixa(const QString &line, int length) const;
    void ValidaLinhaCsv(const QString &line, int count) const;
    static QString ExtraiCampoFixo(const QString &line, int first, int last);
    static QString ExtraiCampoCsv(const QString &line, int n);

    // Checks the line and reads its fields into `record`, after setting the defaults. A refusal
    // is a FileProblem of `lineNumber` (from 1, blank lines counted), and of its field when a
    // field's reading failed.
    void read(const QString &line, int lineNumber, TCarcacaPesagem &record) const;

    // Conversions of the file's texts; a text that is not a number throws FileProblem naming the
    // line, the field (NOME_CAMPO, when given) and the text. Numbers are read as the Brazilian
    // settings write them (","), weights after the reader turned "." into ",".
    static double toNumber(const QVariant &text, int lineNumber, const QString &field = QString());
    static Decimal toWeight(const QVariant &text, int lineNumber, const QString &field = QString());

private:
    void readField(const FieldSlot &slot, const QString &line, int lineNumber, TCarcacaPesagem &record) const;
    QVariant checkedDate(const QString &text, int lineNumber) const;
    QVariant checkedLot(const QString &text, int lineNumber) const;

    Layout m_layout;
    Defaults m_defaults;
    LotRef m_lot;
    DePara m_dePara;
};
