/*
 * Copies a Latin-1 C string into a QString that owns its own heap data.
 */
#include "FontFamily.h"

QString FontFamily::named(const char *latin1)
{
    return QString::fromLatin1(latin1);
}
