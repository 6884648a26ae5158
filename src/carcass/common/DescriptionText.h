#pragma once

#include <QString>

class DataSet;
class QLineEdit;
class QWidget;

// The description beside a code edit: read-only bold navy text bound to a field of the record
// editor's MainTable (or of `dataSet` when given), never focused.
namespace DescriptionText {
QLineEdit *create(QWidget *parent, const QString &name, const QString &field, int minimumWidth = 240,
                  DataSet *dataSet = nullptr);
}
