// libFuzzer target of the weighing file reader: any bytes, in either line format, are read or
// refused with a message; never a crash, a hang, or a failure without a text.
#include "carcass/importing/WeighingFileReader.h"
#include "platform/Errors.h"

#include <cstdlib>

namespace {

using Coded = WeighingFileReader::Coded;

// Eleven fields, each four columns wide at consecutive positions: field 1 spans 1–4, field 2 spans
// 5–8, and field 11 spans 41–44. This gives 11 as the CSV field limit and 44 as the block line
// length.
WeighingFileReader::Layout layout(bool csv)
{
    WeighingFileReader::Layout l;
    l.formatoArquivo = csv ? QStringLiteral("C") : QStringLiteral("B");
    const char *names[] = {"Sequência Abate", "Gênero", "Destino", "Tipificação", "Qualidade", "Idade",
                           "Peso 1", "Peso 2", "Data Abate", "Lote Abate", "Animal Selecionado"};
    int position = 1;
    for (const char *name : names) {
        WeighingFileReader::FieldSlot slot{QString::fromUtf8(name), position, (position - 1) * 4 + 1, position * 4};
        l.fields.append(slot);
        ++position;
    }
    l.quantidadeMaximaCamposCsv = int(l.fields.size());
    l.tamanhoMaximoLinhaBloco = int(l.fields.size()) * 4;
    return l;
}

// Only the code "1", blanks ignored, maps to 1.0. Any other code throws a UserError carrying the
// code, so the reader's refusal path is exercised too.
QVariant dePara(Coded, const QString &code)
{
    if (code.trimmed() == QStringLiteral("1"))
        return 1.0;
    throw UserError(QStringLiteral("sem de para ") + code);
}

// abort makes libFuzzer report a refusal that has no message as a crash.
void refusedWithText(const Error &e)
{
    if (e.message().isEmpty())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    // The lowest bit of the first byte picks the layout (odd means CSV), and the remaining bytes
    // are the file. A one-byte input therefore reads an empty file.
    const bool csv = data[0] & 1;
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    QStringList lines;
    try {
        lines = WeighingFileReader::decode(bytes);
    } catch (const Error &e) {
        refusedWithText(e);
        return 0;
    }
    // A single reader serves every line of the input, and the same record is filled again line
    // after line.
    const WeighingFileReader reader(layout(csv), {}, {QDate(2026, 3, 15), 7}, dePara);
    TCarcacaPesagem record;
    int lineNumber = 0;
    for (const QString &line : std::as_const(lines)) {
        ++lineNumber;
        if (WeighingFileReader::isBlank(line))
            continue;
        // Each line's refusal is caught on its own, so the lines after it are still read.
        try {
            reader.read(line, lineNumber, record);
            WeighingFileReader::toNumber(record.sequencia_abate, lineNumber);
            if (!record.peso1.isNull())
                WeighingFileReader::toWeight(record.peso1, lineNumber);
        } catch (const Error &e) {
            refusedWithText(e);
        }
    }
    return 0;
}
