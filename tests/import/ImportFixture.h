#pragma once

#include "carcass/importing/ImportRun.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

// What the import tests and the benchmark share, on top of the carcass window's reference rows
// (WindowFixture::reference): supplier 1 with its integration entry and "de para" mappings,
// species 3 VACA and 4 NOVILHA (females, one class each up to 9999), age classes ending at
// 12 (10), 24 (11 "A") and 25 (12 "B") months, and the import configuration of company 1:
// ";" format, fields Sequência Abate 1, Gênero 2, Idade 3, Peso 1 4, Animal Selecionado 5,
// defaults destination 1, quality 1, typification 1, no address; a selected animal of 24
// months or less becomes age 10; female VACA (3) above 24 months becomes NOVILHA (4).
// File codes: species "1" -> 1, "3" -> 3; ages "A" -> 11, "B" -> 12.
namespace ImportFixture {

void configuration(int validarQuantidade = 0);
// Sets one field of company 1's layout (replacing a row of the same name).
void field(const QString &name, int posicaoCsv, int importar = 1);

// The import values of lot `id` as the window gives them.
ImportRun::Lot lot(int id, const QDate &data);

// The lines of a weighing file of `animals` heads, two sides each, in the configuration's
// layout: one side's weight with a point, the other's with a comma.
QStringList lines(int animals);

// A weighing file in a folder that lives as long as the returned object.
struct File
{
    QTemporaryDir dir;
    QString path;
};
std::unique_ptr<File> write(const QByteArray &bytes);

// The lot's rows, for "nothing changed" comparisons.
QString snapshot(int idLote);

} // namespace ImportFixture
