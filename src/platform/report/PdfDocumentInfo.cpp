/*
 * Appends an incremental update to a PDF written by Qt. It reads the last trailer, copies each
 * stream-less object that names a font with a subset tag added, and adds a document information
 * object. complete writes these after the old end, followed by a cross-reference section for them
 * and a trailer whose /Prev points at the old section, so no earlier byte changes.
 */
#include "PdfDocumentInfo.h"

#include <QCryptographicHash>
#include <QList>
#include <QRegularExpression>

namespace {

// A text string as PDF readers take any text: UTF-16BE with its byte-order mark, in hex.
QByteArray textString(const QString &text)
{
    // Each UTF-16 code unit goes out high byte first after the mark, so a character outside the
    // basic plane is written as its surrogate pair.
    QByteArray utf16 = "\xFE\xFF";
    for (const QChar c : text) {
        utf16.append(char(c.unicode() >> 8));
        utf16.append(char(c.unicode() & 0xff));
    }
    return '<' + utf16.toHex().toUpper() + '>';
}

// Six capitals, the same for the same font, as the subset tag of its name.
QByteArray subsetTag(const QByteArray &fontName)
{
    const QByteArray hash = QCryptographicHash::hash(fontName, QCryptographicHash::Md5);
    QByteArray tag;
    for (int i = 0; i < 6; ++i)
        tag.append(char('A' + quint8(hash.at(i)) % 26));
    return tag;
}

struct Trailer
{
    int size = 0;
    QByteArray root;
    qint64 previous = -1;
};

bool readTrailer(const QByteArray &pdf, Trailer &trailer)
{
    // The last trailer and startxref win when there are several, and startxref must come after the
    // trailer; a file without a trailer keyword fails here.
    const qsizetype at = pdf.lastIndexOf("trailer");
    const qsizetype start = pdf.lastIndexOf("startxref");
    if (at < 0 || start < at)
        return false;
    const QString text = QString::fromLatin1(pdf.mid(at, start - at));
    static const QRegularExpression size(QStringLiteral("/Size\\s+(\\d+)"));
    static const QRegularExpression root(QStringLiteral("/Root\\s+(\\d+\\s+\\d+\\s+R)"));
    const QRegularExpressionMatch sizeMatch = size.match(text);
    const QRegularExpressionMatch rootMatch = root.match(text);
    bool ok = false;
    // The number after startxref (nine characters) is the offset of the current cross-reference
    // section, kept for the update's /Prev.
    trailer.previous = pdf.mid(start + 9).trimmed().split('\n').constFirst().trimmed().toLongLong(&ok);
    if (!sizeMatch.hasMatch() || !rootMatch.hasMatch() || !ok)
        return false;
    trailer.size = sizeMatch.captured(1).toInt();
    trailer.root = rootMatch.captured(1).toLatin1();
    return true;
}

struct Object
{
    int number = 0;
    QByteArray body;
};

// The objects without a stream that name a font (a font or its descriptor), their names tagged.
QList<Object> taggedFonts(const QByteArray &pdf)
{
    static const QRegularExpression header(QStringLiteral("(?:^|\\n)(\\d+) 0 obj\\s*"));
    static const QRegularExpression name(QStringLiteral("/(BaseFont|FontName)\\s*/([A-Za-z0-9_.#-]+)"));
    const QString text = QString::fromLatin1(pdf);
    QList<Object> objects;
    auto headers = header.globalMatch(text);
    while (headers.hasNext()) {
        const QRegularExpressionMatch found = headers.next();
        const qsizetype bodyStart = found.capturedEnd();
        const qsizetype end = text.indexOf(QLatin1String("endobj"), bodyStart);
        if (end < 0)
            break;
        QString body = text.mid(bodyStart, end - bodyStart).trimmed();
        // Bodies containing stream are passed over, so embedded font programs are never copied,
        // and so are objects that name no font.
        if (body.contains(QLatin1String("stream")) || !name.match(body).hasMatch())
            continue;
        QString tagged;
        qsizetype last = 0;
        auto names = name.globalMatch(body);
        while (names.hasNext()) {
            const QRegularExpressionMatch m = names.next();
            const QByteArray font = m.captured(2).toLatin1();
            // The text before each name is kept and the name gets its tag: /BaseFont /Arial
            // becomes /BaseFont /XXXXXX+Arial, where XXXXXX is the six-letter tag.
            tagged += body.mid(last, m.capturedStart() - last)
                      + QStringLiteral("/%1 /%2+%3").arg(m.captured(1), QString::fromLatin1(subsetTag(font)), m.captured(2));
            last = m.capturedEnd();
        }
        tagged += body.mid(last);
        objects.append({found.captured(1).toInt(), tagged.toLatin1()});
    }
    return objects;
}

} // namespace

namespace PdfDocumentInfo {

QByteArray complete(const QByteArray &pdf, const QString &title, const QString &author, const QString &creator)
{
    Trailer trailer;
    if (!readTrailer(pdf, trailer))
        return pdf;
    QList<Object> objects = taggedFonts(pdf);
    // /Size is one past the highest object number, so it is the first free one: with /Size 40 the
    // information is object 40 and the new trailer says /Size 41.
    const int info = trailer.size;
    objects.append({info, "<<\n/Title " + textString(title) + "\n/Author " + textString(author) + "\n/Creator "
                              + textString(creator) + "\n/Producer " + textString(QStringLiteral("Qt")) + "\n>>"});

    QByteArray out = pdf;
    if (!out.endsWith('\n'))
        out.append('\n');
    QList<std::pair<int, qint64>> offsets;
    for (const Object &object : std::as_const(objects)) {
        offsets.append({object.number, out.size()});
        // Rewritten fonts keep their old numbers, so these new versions replace the originals;
        // each offset is taken before its object is written.
        out += QByteArray::number(object.number) + " 0 obj\n" + object.body + "\nendobj\n";
    }
    const qint64 xref = out.size();
    out += "xref\n";
    for (const auto &[number, offset] : std::as_const(offsets))
        out += QByteArray::number(number) + " 1\n" + QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    out += "trailer\n<<\n/Size " + QByteArray::number(info + 1) + "\n/Root " + trailer.root + "\n/Info "
           + QByteArray::number(info) + " 0 R\n/Prev " + QByteArray::number(trailer.previous) + "\n>>\nstartxref\n"
           + QByteArray::number(xref) + "\n%%EOF\n";
    return out;
}

} // namespace PdfDocumentInfo
