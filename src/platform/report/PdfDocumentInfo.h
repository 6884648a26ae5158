#pragma once

#include <QByteArray>
#include <QString>

// What Qt's PDF writer leaves out, added as an incremental update at the end of the file (the
// PDF's own way to change a finished document: new versions of some objects, a cross-reference
// section for them and a trailer pointing back at the old one), so nothing Qt wrote moves:
// - the document information's author (Qt writes the title and the creator only);
// - the subset tag of each embedded font: Qt embeds only the glyphs it used but names the font
//   as the whole one, and a reader then takes the subset for the full font.
namespace PdfDocumentInfo {

// `pdf` as Qt wrote it, with `title` and `author` in its information and its fonts' names
// tagged. A file of another shape (no classic cross-reference table) is given back unchanged.
QByteArray complete(const QByteArray &pdf, const QString &title, const QString &author, const QString &creator);

} // namespace PdfDocumentInfo
