/*
 * Turns a weighing file's bytes into lines and each line into a TCarcacaPesagem record. decode
 * picks the encoding from a byte-order mark (UTF-8, UTF-16 LE or BE) or falls back to a hand-made
 * Windows-1252 table, refuses text with NUL characters, then splits on CR LF, LF or CR. read first
 * checks the line against the layout's minimum length or field count, sets the configured
 * defaults, then has readField cut each known layout field out by fixed columns or by ";"
 * position. Coded fields go through the DePara function; date and lot must match the selected lot.
 * Every failure while reading a field becomes a FileProblem naming the line and the field's
 * caption.
 */
#include "carcass/importing/WeighingFileReader.h"

#include "carcass/common/NumberText.h"
#include "carcass/common/WeighingWeight.h"
#include "carcass/importing/FileProblem.h"

#include "platform/Errors.h"
#include "session/ShortDateFormat.h"

#include <QFile>
#include <QLocale>
#include <QStringDecoder>

namespace {

// Windows-1252 from 0x80 to 0x9F; the five bytes the code page leaves undefined map to the C1
// controls of the same value, as Windows' own conversion does. Every other byte is Latin-1.
constexpr char16_t cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Plain pointers rather than QChar: a file of tens of megabytes is decoded in a blink also in a
// build without optimisation, where every QChar operator is a call.
QString fromWindows1252(QByteArrayView bytes)
{
    // One output character per input byte, so the string is sized once and filled without checks.
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    const auto *in = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto *end = in + bytes.size();
    for (; in != end; ++in)
        *out++ = *in >= 0x80 && *in < 0xA0 ? cp1252High[*in - 0x80] : char16_t(*in);
    return text;
}

QString decoded(QStringDecoder::Encoding encoding, QByteArrayView bytes, const QString &name)
{
    // Stateless: the whole body is decoded in one call, and any invalid sequence sets hasError.
    QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        throw UserError(WeighingFileReader::tr("Atenção! Arquivo inválido! O conteúdo não está na codificação %1 "
                                               "indicada no início do arquivo.")
                            .arg(name));
    return text;
}

QStringList splitLines(const QString &text)
{
    QStringList lines;
    const auto *begin = reinterpret_cast<const char16_t *>(text.utf16());
    const auto *end = begin + text.size();
    const char16_t *start = begin;
    for (const char16_t *c = begin; c != end; ++c) {
        if (*c != u'\r' && *c != u'\n')
            continue;
        lines.append(QString(reinterpret_cast<const QChar *>(start), c - start));
        // A CR directly followed by LF is a single break: "a\r\nb\n" gives "a" and "b", while
        // "a\n\nb" gives "a", an empty line and "b".
        if (*c == u'\r' && c + 1 != end && c[1] == u'\n')
            ++c;
        start = c + 1;
    }
    // A final line break ends the last line; it does not open another one.
    if (start != end)
        lines.append(QString(reinterpret_cast<const QChar *>(start), end - start));
    return lines;
}

// What the weighing systems write: Brazilian settings, "," before the decimals, no grouping.
const QLocale &brazilian()
{
    // Built once, on first use, and shared by every later call.
    static const QLocale locale = [] {
        QLocale l(QLocale::Portuguese, QLocale::Brazil);
        // With group separators rejected, "1.231,5" fails to parse while "1231,5" reads as 1231.5.
        l.setNumberOptions(QLocale::RejectGroupSeparator);
        return l;
    }();
    return locale;
}

[[noreturn]] void notANumber(const QString &text, int lineNumber, const QString &field)
{
    // An empty field is passed through as is; a named field is shown by its caption.
    throw FileProblem({lineNumber}, field.isEmpty() ? field : WeighingFileReader::fieldCaption(field),
                      WeighingFileReader::tr("\"%1\" não é um número válido.").arg(text));
}

} // namespace

WeighingFileReader::WeighingFileReader(Layout layout, Defaults defaults, LotRef lot, DePara dePara)
    : m_layout(std::move(layout)), m_defaults(std::move(defaults)), m_lot(lot), m_dePara(std::move(dePara))
{
}

QStringList WeighingFileReader::decode(const QByteArray &bytes)
{
    QString text;
    // The three-byte mark is dropped before decoding.
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        text = decoded(QStringDecoder::Utf8, QByteArrayView(bytes).sliced(3), QStringLiteral("UTF-8"));
    } else if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        const bool little = bytes.startsWith("\xFF\xFE");
        const QString name = little ? QStringLiteral("UTF-16 LE") : QStringLiteral("UTF-16 BE");
        const QByteArrayView body = QByteArrayView(bytes).sliced(2);
        // UTF-16 needs two bytes per code unit, so an odd body cannot be valid and is refused
        // before decoding.
        if (body.size() % 2 != 0)
            throw UserError(tr("Atenção! Arquivo inválido! O conteúdo não está na codificação %1 indicada no início do "
                               "arquivo.")
                                .arg(name));
        text = decoded(little ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE, body, name);
    } else {
        text = fromWindows1252(bytes);
    }
    // A NUL is no character of a text file: a binary file, or UTF-16 without its mark.
    if (text.contains(QChar(0)))
        throw UserError(tr("Atenção! Arquivo inválido! O arquivo contém caracteres nulos."));
    return splitLines(text);
}

QStringList WeighingFileReader::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw UserError(tr("Atenção! Não foi possível ler o arquivo %1: %2").arg(path, file.errorString()));
    return decode(file.readAll());
}

bool WeighingFileReader::isBlank(const QString &line)
{
    for (const QChar c : line) {
        // Any code unit above 0x20 makes the line non-blank; an empty line counts as blank.
        if (c.unicode() > 0x20)
            return false;
    }
    return true;
}

void WeighingFileReader::ValidaLinhaFixa(const QString &line, int length) const
{
    if (line.size() < length)
        throw UserError(tr("Atenção! Arquivo inválido! Esperado %1, localizado %2 colunas na linha.")
                            .arg(length)
                            .arg(line.size()));
}

void WeighingFileReader::ValidaLinhaCsv(const QString &line, int count) const
{
    // Fields are one more than the separators: "a;b;c" has 3. Only too few fields is refused;
    // extra ones are accepted.
    const qsizetype fields = 1 + line.count(QLatin1Char(';'));
    if (fields < count)
        throw UserError(tr("Atenção! Arquivo CSV inválido! Esperado %1, localizado %2 campos.").arg(count).arg(fields));
}

QString WeighingFileReader::ExtraiCampoFixo(const QString &line, int first, int last)
{
    // Positions are 1-based and inclusive: columns 5 to 8 give length 4 and start index 4.
    const qint64 length = qint64(last) - first + 1;
    if (length <= 0)
        return {};
    // A first column below 1 is read from the start of the line; mid returns what is left when the
    // line is shorter.
    const qint64 start = qMax(first, 1) - 1;
    return line.mid(qsizetype(qMin<qint64>(start, line.size())), qsizetype(qMin<qint64>(length, line.size())));
}

QString WeighingFileReader::ExtraiCampoCsv(const QString &line, int n)
{
    qsizetype start = 0;
    int separators = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line.at(i) != QLatin1Char(';'))
            continue;
        // n counts fields from 1: in "a;b;c", n = 2 returns "b". After the last separator the loop
        // ends, and the last field is returned for n = 3 and for any n not reached, 0 included.
        if (++separators == n)
            return line.mid(start, i - start);
        start = i + 1;
    }
    return line.mid(start);
}

double WeighingFileReader::toNumber(const QVariant &text, int lineNumber, const QString &field)
{
    // A value that is already a number is returned without parsing.
    if (text.metaType().id() == QMetaType::Double || text.metaType().id() == QMetaType::LongLong
        || text.metaType().id() == QMetaType::Int)
        return text.toDouble();
    const QString value = text.toString();
    bool ok = false;
    const double number = brazilian().toDouble(value.trimmed(), &ok);
    // Text that parses to infinity or NaN is refused like text that does not parse.
    if (!ok || !qIsFinite(number))
        notANumber(value, lineNumber, field);
    return number;
}

Decimal WeighingFileReader::toWeight(const QVariant &text, int lineNumber, const QString &field)
{
    const QString value = text.toString();
    QString plain = value.trimmed();
    // Both "," and "." are read as the decimal point: "1,5" and "1.5" both become 1.5.
    plain.replace(QLatin1Char(','), QLatin1Char('.'));
    // One separator at most: "1.231,5" has two and is no weight.
    if (plain.count(QLatin1Char('.')) > 1)
        notANumber(value, lineNumber, field);
    std::optional<Decimal> weight;
    try {
        // The text is parsed at the scale of WeighingWeight.
        weight = Decimal::fromString(plain, WeighingWeight::scale);
    } catch (const Error &) {
        // More digits than a weight holds: the same refusal as any other text that is no weight.
    }
    if (!weight)
        notANumber(value, lineNumber, field);
    return *weight;
}

void WeighingFileReader::read(const QString &line, int lineNumber, TCarcacaPesagem &record) const
{
    try {
        // A line too short or with too few fields is refused before any default is set, as a
        // FileProblem with no field.
        if (m_layout.csv())
            ValidaLinhaCsv(line, m_layout.quantidadeMaximaCamposCsv);
        else
            ValidaLinhaFixa(line, m_layout.tamanhoMaximoLinhaBloco);
    } catch (const UserError &e) {
        throw FileProblem({lineNumber}, QString(), e.message(), e.message());
    }

    // Defaults first, so a coded field the layout does not import keeps its configured value and
    // one it imports overwrites it.
    record.id_especie_gado = m_defaults.especie;
    record.id_tipificacao_gado = m_defaults.tipificacaoGado;
    record.id_tipificacao_carcaca = m_defaults.tipificacaoCarcaca;
    record.id_qualidade_carcaca = m_defaults.qualidade;
    record.id_idade = m_defaults.idade;
    record.id_endereco_almoxarifado = m_defaults.endereco;

    for (const FieldSlot &slot : m_layout.fields) {
        try {
            readField(slot, line, lineNumber, record);
        } catch (const Error &e) {
            // The check lists what is wrong under the field; the import says it under the heading.
            const auto *problem = dynamic_cast<const FileProblem *>(&e);
            const QString caption = fieldCaption(slot.name);
            throw FileProblem({lineNumber}, caption, problem ? problem->detail() : e.message(),
                              tr("Atenção! Campo %1 inválido").arg(caption) + QLatin1Char('\r') + e.message());
        }
    }
}

QString WeighingFileReader::fieldName(Coded field)
{
    // Idade leaves the switch and takes the final return, which also covers any other value of the
    // enum.
    switch (field) {
    case Coded::Especie:
        return fieldCaption(QStringLiteral("Gênero"));
    case Coded::Destino:
        return fieldCaption(QStringLiteral("Destino"));
    case Coded::Tipificacao:
        return fieldCaption(QStringLiteral("Tipificação"));
    case Coded::Qualidade:
        return fieldCaption(QStringLiteral("Qualidade"));
    case Coded::Idade:
        break;
    }
    return fieldCaption(QStringLiteral("Idade"));
}

QString WeighingFileReader::fieldCaption(const QString &name)
{
    // The names a layout may hold, as the configuration stores them.
    static const char *const names[] = {
        QT_TR_NOOP("Sequência Abate"), QT_TR_NOOP("Gênero"),     QT_TR_NOOP("Destino"),
        QT_TR_NOOP("Tipificação"),     QT_TR_NOOP("Qualidade"),  QT_TR_NOOP("Idade"),
        QT_TR_NOOP("Peso 1"),          QT_TR_NOOP("Peso 2"),     QT_TR_NOOP("Data Abate"),
        QT_TR_NOOP("Lote Abate"),      QT_TR_NOOP("Animal Selecionado"),
    };
    for (const char *known : names) {
        // Compared with the stored Portuguese name; on a match the translated caption is returned.
        if (name == QString::fromUtf8(known))
            return tr(known);
    }
    return name;
}

void WeighingFileReader::readField(const FieldSlot &slot, const QString &line, int lineNumber,
                                   TCarcacaPesagem &record) const
{
    static const QString sequencia = QStringLiteral("Sequência Abate");
    static const QString genero = QStringLiteral("Gênero");
    static const QString destino = QStringLiteral("Destino");
    static const QString tipificacao = QStringLiteral("Tipificação");
    static const QString qualidade = QStringLiteral("Qualidade");
    static const QString idade = QStringLiteral("Idade");
    static const QString peso1 = QStringLiteral("Peso 1");
    static const QString peso2 = QStringLiteral("Peso 2");
    static const QString dataAbate = QStringLiteral("Data Abate");
    static const QString loteAbate = QStringLiteral("Lote Abate");
    static const QString selecionado = QStringLiteral("Animal Selecionado");
    static const QStringList known{sequencia, genero, destino, tipificacao, qualidade, idade,
                                   peso1, peso2, dataAbate, loteAbate, selecionado};
    // A field whose name is not one of these is skipped, and the record keeps what it had.
    if (!known.contains(slot.name))
        return;

    const QString text = m_layout.csv() ? ExtraiCampoCsv(line, slot.posicaoCsv)
                                        : ExtraiCampoFixo(line, slot.posicaoInicial, slot.posicaoFinal);
    if (slot.name == sequencia)
        record.sequencia_abate = text;
    else if (slot.name == selecionado)
        record.registro_selecionado_reclassificacao_idade = text;
    else if (slot.name == genero)
        record.id_especie_gado = m_dePara(Coded::Especie, text);
    else if (slot.name == destino)
        record.id_tipificacao_gado = m_dePara(Coded::Destino, text);
    else if (slot.name == tipificacao) {
        // Called only for its check: text that is not a number throws here, before the mapping is
        // asked.
        toNumber(text, lineNumber);
        record.id_tipificacao_carcaca = m_dePara(Coded::Tipificacao, text);
    } else if (slot.name == qualidade)
        record.id_qualidade_carcaca = m_dePara(Coded::Qualidade, text);
    else if (slot.name == idade)
        record.id_idade = m_dePara(Coded::Idade, text);
    else if (slot.name == peso1)
        record.peso1 = text;
    else if (slot.name == peso2)
        record.peso2 = text;
    else if (slot.name == dataAbate)
        record.data_abate = checkedDate(text, lineNumber);
    else if (slot.name == loteAbate)
        record.lote_abate = checkedLot(text, lineNumber);
}

QVariant WeighingFileReader::checkedDate(const QString &text, int lineNumber) const
{
    // An empty date is a layout problem, not a line problem, so it is a UserError; read still
    // wraps it with the field's caption.
    if (text.isEmpty())
        throw UserError(tr("Atenção! Data de Abate não localizada no arquivo, verifique as configurações de importação"));
    const QDate date = ShortDateFormat::fromText(text);
    if (!date.isValid())
        throw FileProblem({lineNumber}, QString(), tr("\"%1\" não é uma data válida.").arg(text));
    // The date in the file must equal the selected lot's date exactly.
    if (date != m_lot.data)
        throw UserError(tr("Atenção! Data Abate Importada %1 é diferente da Data de Abate do Lote selecioando %2")
                            .arg(text, ShortDateFormat::toText(m_lot.data)));
    return date;
}

QVariant WeighingFileReader::checkedLot(const QString &text, int lineNumber) const
{
    if (text.isEmpty())
        throw UserError(tr("Atenção! Lote de Abate não localizada no arquivo, verifique as configurações de importação"));
    const double lote = toNumber(text, lineNumber);
    // Compared as doubles: "12" and "12,0" both match a lot of 12.
    if (lote != m_lot.lote)
        throw UserError(tr("Atenção! O número do lote importado %1 é diferente do Lote selecioando %2")
                            .arg(NumberText::plain(lote), NumberText::plain(m_lot.lote)));
    return lote;
}
