#pragma once

#include <QDialog>

class QPlainTextEdit;

// The problems a file check found, one per line, for the operator to read, copy or save.
class ImportCheckListDialog : public QDialog
{
    Q_OBJECT
public:
    ImportCheckListDialog(const QString &text, QWidget *parent);

    QPlainTextEdit *list = nullptr;

private:
    void save();
};
