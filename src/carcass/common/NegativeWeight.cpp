/*
 * Fills the shared negative-weight refusal with the caption of the operator's field.
 */
#include "carcass/common/NegativeWeight.h"

QString NegativeWeight::text(const QString &fieldCaption)
{
    return tr("Atenção! O campo \"%1\" não aceita peso negativo.").arg(fieldCaption);
}
