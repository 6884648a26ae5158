#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;

// The problems a file check found, one per line, under what the import would do with the file,
// for the operator to read, copy or save.
class ImportCheckListDialog : public QDialog
{
    Q_OBJECT
public:
    ImportCheckListDialog(const QString &text, const QString &summary, QWidget *parent);

    QLabel *summary = nullptr;
    QPlainTextEdit *list = nullptr;

private:
    // The list and its summary, as copied and saved.
    QString wholeText() const;
    void save();
};
