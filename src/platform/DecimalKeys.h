#pragma once

#include <QObject>

class QLineEdit;

// On an edit that takes a number: the "," and "." keys (the keypad's too) both type the
// session's decimal separator, as in the numeric edit, so that the operator's keyboard or
// keypad never decides what a typed weight means.
class DecimalKeys : public QObject
{
    Q_OBJECT
public:
    // Owned by `edit`.
    static void install(QLineEdit *edit);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
