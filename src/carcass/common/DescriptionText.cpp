/*
 * Creates the description shown beside a code edit as a QLineEdit. It is read-only and frameless,
 * on a transparent base so the form shows through, drawn in the form's button font and navy, kept
 * out of focus, and bound to its field through FieldLink.
 */
#include "carcass/common/DescriptionText.h"

#include "forms/FieldLink.h"
#include "forms/FormLook.h"

#include <QLineEdit>

QLineEdit *DescriptionText::create(QWidget *parent, const QString &name, const QString &field, int minimumWidth,
                                   DataSet *dataSet)
{
    auto *text = new QLineEdit(parent);
    text->setObjectName(name);
    text->setReadOnly(true);
    text->setFrame(false);
    text->setFocusPolicy(Qt::NoFocus);
    text->setFont(FormLook::buttonFont());
    QPalette p = text->palette();
    p.setColor(QPalette::Text, FormLook::navy());
    p.setColor(QPalette::Base, Qt::transparent);
    text->setPalette(p);
    text->setMinimumWidth(minimumWidth);
    FieldLink::bind(text, field, dataSet);
    return text;
}
