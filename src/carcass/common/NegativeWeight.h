#pragma once

#include "platform/Decimal.h"

#include <QCoreApplication>
#include <QString>

// A carcass weight is never below 0, whichever way it comes in (a grid cell, the detail editor,
// a weighing file): each entry refuses it with the same words, naming its field.
class NegativeWeight
{
    Q_DECLARE_TR_FUNCTIONS(NegativeWeight)
public:
    static bool is(const Decimal &weight) { return weight < Decimal(); }
    // The refusal for the field the operator knows as `fieldCaption` ("Peso1", "Peso 1").
    static QString text(const QString &fieldCaption);
};
