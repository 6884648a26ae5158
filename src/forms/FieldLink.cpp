/*
 * Keeps one widget and one data-set field in step, in both directions. The constructor installs
 * the link as event filter on the widget and all its descendants. setDataSet connects the data
 * set's reset, current, state and row signals, so load and show push the field's value into the
 * widget. Going the other way, a focus-out to another control of the window, or a combo
 * activation, runs commit: it reads widgetValue, compares it with the stored value and writes
 * through edit and setValue. m_writing keeps the data set's own signals from reloading during that
 * write, and m_shown lets refresh repaint only when this field really changed.
 */
#include "forms/FieldLink.h"

#include "platform/DecimalKeys.h"
#include "platform/ErrorGuard.h"
#include "platform/SessionLocale.h"
#include "platform/Errors.h"
#include "platform/db/DataSet.h"
#include "platform/db/DisplayFormat.h"
#include "session/ShortDateFormat.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QTimer>

namespace {

// Covers the integer and floating QVariant types, so values of different numeric types can still
// be compared by value in sameValue.
bool isNumber(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

// Equality used for change detection. Two nulls match, and a null never matches a non-null.
// Numbers compare as doubles, so Int 5 equals Double 5.0. If either side is a date-time, both go
// through DisplayFormat::toDateTime. Anything else compares as text.
bool sameValue(const QVariant &a, const QVariant &b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    if (isNumber(a) && isNumber(b))
        return a.toDouble() == b.toDouble();
    if (a.typeId() == QMetaType::QDateTime || b.typeId() == QMetaType::QDateTime)
        return DisplayFormat::toDateTime(a) == DisplayFormat::toDateTime(b);
    return a.toString() == b.toString();
}

// Recognises the numeric edit by its dynamic "Value" property rather than by class, so any
// QLineEdit exposing that property is read and written as a number.
bool hasNumericValueProperty(const QWidget *w)
{
    return w->metaObject()->indexOfProperty("Value") >= 0;
}

// A date-time at exactly midnight is shown as the date alone; any other time adds hours, minutes
// and seconds.
QString dateText(const QDateTime &d)
{
    if (d.time() == QTime(0, 0))
        return d.toString(QStringLiteral("dd/MM/yyyy"));
    return d.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

// A combo counts as data-backed when any item carries valid data; show and widgetValue then match
// by item data instead of by visible text.
bool comboHasData(const QComboBox *c)
{
    for (int i = 0; i < c->count(); ++i) {
        if (c->itemData(i).isValid())
            return true;
    }
    return false;
}

} // namespace

// The link is the widget's QObject child, so it is destroyed with the widget. m_widgetClass
// captures the widget's most-derived meta-object now, for the destruction check in eventFilter.
FieldLink::FieldLink(QWidget *widget, const QString &field, DataSet *dataSet)
    : QObject(widget), m_widget(widget), m_widgetClass(widget->metaObject()), m_field(field),
      m_followsEditor(dataSet == nullptr)
{
    setObjectName(QStringLiteral("FieldLink_") + field);
    // Filtering every current descendant too catches focus changes inside composite widgets, such
    // as an editable combo's inner line edit; children added later are picked up through
    // ChildAdded in eventFilter.
    watch(widget);
    for (QWidget *child : widget->findChildren<QWidget *>())
        watch(child);
    if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        // activated is emitted only for a user's choice, not for the setCurrentIndex calls made by
        // show, so loading a value never triggers a write back.
        connect(combo, &QComboBox::activated, this, [this] { ErrorGuard::run([this] { commit(); }); });
    }
    // Called last so the first load happens with the connections already in place; the widget
    // shows the current value from construction on.
    setDataSet(dataSet);
}

// Rebinding replaces the link that of() finds: it is deleted first, which also removes its event
// filters and connections, so the new link is the one of() returns afterwards.
FieldLink *FieldLink::bind(QWidget *widget, const QString &field, DataSet *dataSet)
{
    if (!widget)
        throw Error(QStringLiteral("FieldLink: no widget to bind %1 to").arg(field));
    if (FieldLink *old = of(widget))
        delete old;
    return new FieldLink(widget, field, dataSet);
}

FieldLink *FieldLink::of(const QWidget *widget)
{
    // Searches only the direct children, which is where the constructor places the link; a null
    // widget gives nullptr.
    return widget ? widget->findChild<FieldLink *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void FieldLink::watch(QObject *object)
{
    object->installEventFilter(this);
}

// Rewires the signals to the new data set and shows its value at once; nullptr clears the
// connections and shows Null.
void FieldLink::setDataSet(DataSet *dataSet)
{
    m_dataSet = dataSet;
    connectDataSet();
    load();
}

FieldLink::ExitHandler FieldLink::takeExitHandler()
{
    // A moved-from std::function is left in an unspecified state, so it is reset explicitly; after
    // this, leave has no handler to call.
    ExitHandler h = std::move(m_exit);
    m_exit = nullptr;
    return h;
}

void FieldLink::connectDataSet()
{
    // The old connections go first, so switching data sets never leaves the link listening to two
    // of them.
    for (const auto &c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    if (!m_dataSet)
        return;
    DataSet *ds = m_dataSet;
    // Reset and current-row changes reload unconditionally, except while commit is writing; a
    // reload then would repaint the widget before commit shows the stored value.
    const auto reload = [this] {
        if (!m_writing)
            load();
    };
    // Changes of other fields must not wipe what the user is typing here: reload only when
    // this field's value differs from what the widget shows.
    const auto refresh = [this] {
        if (m_writing || !m_dataSet || !m_dataSet->isActive() || !m_dataSet->hasField(m_field))
            return;
        const QVariant v = m_dataSet->value(m_field);
        if (!sameValue(v, m_shown) || v.isNull() != m_shown.isNull())
            show(v);
    };
    m_connections << connect(ds, &DataSet::reset, this, reload);
    m_connections << connect(ds, &DataSet::currentChanged, this, reload);
    m_connections << connect(ds, &DataSet::stateChanged, this, refresh);
    // Only changes to the current row concern this widget; edits of other rows leave it alone.
    m_connections << connect(ds, &DataSet::rowChanged, this, [this, refresh](int row) {
        if (m_dataSet && row == m_dataSet->currentRow())
            refresh();
    });
}

// Returns the declared type, or QString when there is no data set or no such field. A declared
// string can be upgraded by the current value's runtime type: a text column holding Int 7 reports
// Double.
QMetaType::Type FieldLink::fieldType() const
{
    const int i = m_dataSet ? m_dataSet->fieldIndex(m_field) : -1;
    if (i < 0)
        return QMetaType::QString;
    QMetaType::Type t = m_dataSet->field(i).type;
    if (t == QMetaType::QString && m_dataSet->isActive()) {
        // Engines without declared types report text until a value says otherwise.
        const QVariant v = m_dataSet->value(m_field);
        if (isNumber(v))
            t = QMetaType::Double;
        else if (v.typeId() == QMetaType::QDateTime)
            t = QMetaType::QDateTime;
    }
    return t;
}

// Null is shown when the set is inactive, lacks the field, or has neither a current row nor an
// open edit. The widget is then cleared rather than left showing the previous record.
void FieldLink::load()
{
    QVariant v;
    if (m_dataSet && m_dataSet->isActive() && m_dataSet->hasField(m_field)
        && (m_dataSet->hasCurrent() || m_dataSet->isEditing()))
        v = m_dataSet->value(m_field);
    show(v);
}

void FieldLink::show(const QVariant &value)
{
    // Recorded before the widget check, so refresh compares against the last requested value even
    // when the widget is gone.
    m_shown = value;
    QWidget *w = m_widget;
    if (!w)
        return;
    if (auto *combo = qobject_cast<QComboBox *>(w)) {
        int index = -1;
        if (!value.isNull()) {
            // With data-backed items the value is matched through sameValue, so 3 matches item
            // data 3.0; otherwise an exact item text is required.
            if (comboHasData(combo)) {
                for (int i = 0; i < combo->count() && index < 0; ++i) {
                    if (sameValue(combo->itemData(i), value))
                        index = i;
                }
            } else {
                index = combo->findText(value.toString());
            }
        }
        // Index -1 clears the selection for a null or unmatched value. An editable combo then
        // still displays the unmatched value as its edit text.
        combo->setCurrentIndex(index);
        if (index < 0 && combo->isEditable())
            combo->setEditText(value.toString());
    } else if (auto *dateEdit = qobject_cast<QDateTimeEdit *>(w)) {
        const QDateTime d = DisplayFormat::toDateTime(value);
        // A null or unreadable value shows the minimum date-time; widgetValue reads that back as
        // null when specialValueText is set.
        dateEdit->setDateTime(d.isValid() ? d : dateEdit->minimumDateTime());
    } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        const QMetaType::Type type = fieldType();
        if (!hasNumericValueProperty(edit) && (type == QMetaType::Double || type == QMetaType::Int || type == QMetaType::LongLong))
            DecimalKeys::install(edit);
        if (hasNumericValueProperty(edit)) {
            if (value.isNull())
                edit->clear();
            else
                edit->setProperty("Value", value.toDouble());
        } else if (value.isNull()) {
            edit->clear();
        } else if (isNumber(value)) {
            const int i = m_dataSet ? m_dataSet->fieldIndex(m_field) : -1;
            const QString mask = i >= 0 ? m_dataSet->field(i).displayFormat : QString();
            // A read-only edit shows the field's display mask; an editable one a text that reads back.
            edit->setText(edit->isReadOnly() && !mask.isEmpty()
                              ? DisplayFormat::format(value, mask)
                              : SessionLocale::editText(value.toDouble()));
        } else if (value.typeId() == QMetaType::QDateTime) {
            edit->setText(dateText(value.toDateTime()));
        } else {
            edit->setText(value.toString());
        }
        // Moving the cursor to the start shows the beginning of a long text rather than its end.
        edit->setCursorPosition(0);
    }
}

// The inverse of show: it reads each widget kind the same way show wrote it, and returns Null for
// empty input.
QVariant FieldLink::widgetValue() const
{
    QWidget *w = m_widget;
    if (!w)
        return {};
    if (auto *combo = qobject_cast<QComboBox *>(w)) {
        const int index = combo->currentIndex();
        // For an editable combo, typed text that differs from the selected item's text wins and is
        // returned as plain text. For example, with item "Alpha" selected and the text edited to
        // "Alph", the result is "Alph", not the item's data.
        if (combo->isEditable() && (index < 0 || combo->currentText() != combo->itemText(index))) {
            const QString text = combo->currentText();
            return text.isEmpty() ? QVariant() : QVariant(text);
        }
        if (index < 0)
            return {};
        const QVariant data = combo->itemData(index);
        if (data.isValid())
            return data;
        const QString text = combo->itemText(index);
        return text.isEmpty() ? QVariant() : QVariant(text);
    }
    if (auto *dateEdit = qobject_cast<QDateTimeEdit *>(w)) {
        // The minimum date-time, combined with special text, is the null marker that show writes,
        // so it reads back as Null.
        if (!dateEdit->specialValueText().isEmpty() && dateEdit->dateTime() == dateEdit->minimumDateTime())
            return {};
        // When no time sections are displayed, the date is returned at the start of the day, so a
        // date-only edit never carries a leftover time.
        const bool dateOnly = !(dateEdit->displayedSections() & QDateTimeEdit::TimeSections_Mask);
        return dateOnly ? QVariant(dateEdit->date().startOfDay()) : QVariant(dateEdit->dateTime());
    }
    if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        const QString text = edit->text();
        if (text.trimmed().isEmpty())
            return {};
        if (hasNumericValueProperty(edit))
            return edit->property("Value").toDouble();
        // Plain text is converted by the field's type. An unreadable date throws UserError; commit
        // passes it on, and leave then refocuses the widget.
        switch (fieldType()) {
        case QMetaType::Double:
        case QMetaType::Int:
        case QMetaType::LongLong: {
            return SessionLocale::typedNumber(text);
        }
        case QMetaType::QDateTime:
        case QMetaType::QDate: {
            const QDateTime d = ShortDateFormat::dateTimeFromText(text);
            if (d.isValid())
                return d;
            throw UserError(tr("'%1' não é uma data válida").arg(text));
        }
        default:
            return text;
        }
    }
    return {};
}

bool FieldLink::commit()
{
    if (!m_widget || !m_dataSet || !m_dataSet->isActive() || !m_dataSet->hasField(m_field))
        return false;
    // An empty data set with no open edit has no record to write into.
    if (!m_dataSet->hasCurrent() && !m_dataSet->isEditing())
        return false;
    // A read-only field discards what was typed by reloading the stored value.
    if (m_dataSet->isFieldReadOnly(m_field)) {
        load();
        return false;
    }
    const QVariant v = widgetValue();
    // Equal values open no edit, so leaving an untouched widget never puts the record into edit
    // state.
    if (sameValue(v, m_dataSet->value(m_field)))
        return false;
    {
        m_writing = true;
        // The scope guard clears m_writing even when edit or setValue throws, so the link does not
        // stay deaf to the data set's signals.
        const auto done = qScopeGuard([this] { m_writing = false; });
        if (!m_dataSet->isEditing())
            m_dataSet->edit();
        m_dataSet->setValue(m_field, v);
    }
    // Re-shown from the data set, so the widget displays the stored value in the link's own format
    // rather than the raw typed text.
    show(m_dataSet->value(m_field));
    return true;
}

void FieldLink::leave()
{
    // Held as a QPointer because the exit handler or the deferred refocus may run after the widget
    // has been destroyed.
    QPointer<QWidget> widget = m_widget;
    ErrorGuard::run([&] {
        try {
            commit();
        } catch (...) {
            // The text stays as typed; the user goes back to correct it.
            QTimer::singleShot(0, widget, [widget] {
                if (widget)
                    widget->setFocus(Qt::OtherFocusReason);
            });
            // Rethrown so ErrorGuard::run receives the error; the exit handler is skipped.
            throw;
        }
        if (m_exit) {
            // Copied before the call, so the handler can replace or take m_exit while it runs
            // without destroying the function being executed.
            const ExitHandler handler = m_exit;
            handler(widget);
        }
    });
}

bool FieldLink::eventFilter(QObject *watched, QEvent *event)
{
    // ChildAdded reaches every watched object, so widgets added later, at any depth, also get the
    // filter.
    if (event->type() == QEvent::ChildAdded) {
        if (auto *child = qobject_cast<QWidget *>(static_cast<QChildEvent *>(event)->child()))
            watch(child);
        return false;
    }
    if (!m_widget || !watched->isWidgetType())
        return false;
    if (event->type() == QEvent::FocusIn) {
        m_hasFocus = true;
    } else if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        // Another window or a popup taking the focus is no exit: the focus comes back here.
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return false;
        const QWidget *now = QApplication::focusWidget();
        // Focus moving between parts of the same widget is not an exit.
        if (now && (now == m_widget || m_widget->isAncestorOf(now)))
            return false;
        // Only a FocusOut that follows a FocusIn seen by the link counts. When both the widget and
        // an inner child report FocusOut, one exit commits once.
        if (!m_hasFocus)
            return false;
        m_hasFocus = false;
        // An edit being destroyed loses the focus after its own class is gone: read now, it
        // would write an empty value into the record.
        if (m_widget->metaObject() != m_widgetClass)
            return false;
        leave();
    }
    // Always false, so focus events still reach the widget itself.
    return false;
}
