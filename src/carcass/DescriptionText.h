#pragma once

#include <QString>

class QLineEdit;
class QWidget;

// The description beside a code edit: read-only bold navy text bound to a field of the record
// editor's MainTable, never focused.
namespace DescriptionText {
QLineEdit *create(QWidget *parent, const QString &name, const QString &field, int minimumWidth = 240);
}
