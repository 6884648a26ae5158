#pragma once

#include "platform/db/DataSet.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>

class QWidget;

// Binds a plain edit widget to a field of a data set: the widget shows the current record's
// value, and when its text is committed (leaving the widget, or choosing an item of a combo
// box) the value is written back to the field (edit + setValue). Supported: QLineEdit (and
// the numeric edit, through its "Value" property), QDateEdit/QDateTimeEdit, QComboBox (item
// data when the items carry data, otherwise the text).
//
// The exit handler runs after the commit whenever the user leaves the widget for another
// control of the same window (not when another window takes the focus). Record editors detach
// and run it themselves before a save (TF_DetailGrid5::ExecutaOnExit).
class FieldLink : public QObject
{
    Q_OBJECT
public:
    using ExitHandler = std::function<void(QObject *sender)>;

    // Binds `widget` (the link becomes its child). Without a data set the link follows the
    // record editor's MainTable, set when an entry operation starts.
    static FieldLink *bind(QWidget *widget, const QString &field, DataSet *dataSet = nullptr);
    // The link bound to `widget`, or nullptr.
    static FieldLink *of(const QWidget *widget);

    QWidget *widget() const { return m_widget; }
    const QString &fieldName() const { return m_field; }
    DataSet *dataSet() const { return m_dataSet; }
    void setDataSet(DataSet *dataSet);
    bool followsEditorTable() const { return m_followsEditor; }

    void setExitHandler(ExitHandler handler) { m_exit = std::move(handler); }
    const ExitHandler &exitHandler() const { return m_exit; }
    ExitHandler takeExitHandler();

    // Shows the current record's value.
    void load();
    // Writes the widget's value into the field when it differs; returns whether it wrote.
    // Throws when the text is not a value of the field's type or the data set refuses.
    bool commit();
    // The widget's value as the field would store it (Null for an empty text).
    QVariant widgetValue() const;

private:
    FieldLink(QWidget *widget, const QString &field, DataSet *dataSet);
    bool eventFilter(QObject *watched, QEvent *event) override;
    void watch(QObject *object);
    void connectDataSet();
    void show(const QVariant &value);
    void leave();
    QMetaType::Type fieldType() const;

    QPointer<QWidget> m_widget;
    const QMetaObject *m_widgetClass;
    QString m_field;
    QPointer<DataSet> m_dataSet;
    bool m_followsEditor = false;
    ExitHandler m_exit;
    QVariant m_shown;
    bool m_writing = false;
    bool m_hasFocus = false;
    QList<QMetaObject::Connection> m_connections;
};
