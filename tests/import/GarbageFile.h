#pragma once

#include <QByteArray>
#include <QRandomGenerator>

// Garbage as a broken transfer leaves it: text lines of any length up to about 80, ";" here and
// there, sequences and weights that are no numbers, lines too short, nearly every one different.
inline QByteArray garbageFile(qsizetype size, quint32 seed)
{
    static const char alphabet[] = "0123456789;;;.,ABCxyz -/0123456789;;;.,ABCxyz -/0123456789;;;.,\n";
    static_assert(sizeof alphabet - 1 == 64);
    QByteArray bytes(size - size % 4, Qt::Uninitialized);
    QRandomGenerator(seed).fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
    for (char &c : bytes)
        c = alphabet[static_cast<unsigned char>(c) % 64];
    return bytes;
}
