/*
 * Builds the weighing window's header widget and relays what the operator does there. On the left
 * is a grid with the company, slaughter date, lot edit with its search button, start and end
 * times, and a closed-lot line. On the right is a two-column totals grid. The widgets are public
 * members that the window reads and fills, and operator actions leave as the header's own signals.
 * An event filter turns F3 in the lot edit into a search click. Captions and tooltips get their
 * text only in retranslateUi, and the closed-lot state is cached so a language change can rewrite
 * that line.
 */
#include "carcass/window/WeighingHeader.h"

#include "carcass/window/LotViewState.h"
#include "forms/FlatSpeedButton.h"
#include "forms/FormLook.h"
#include "forms/TNumEdit.h"
#include "platform/db/DataSet.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>

namespace {

// Makes a label for the totals column: the button font at 13 px, navy text, right-aligned, and at
// least 110 px wide so the value column keeps its width as the totals change.
QLabel *totalLabel(QWidget *parent, const QString &name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    QFont f = FormLook::buttonFont();
    f.setPixelSize(13);
    label->setFont(f);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, FormLook::navy());
    label->setPalette(p);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(110);
    return label;
}

} // namespace

WeighingHeader::WeighingHeader(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnlCabecalho"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);

    DBLookupComboBox1 = new QComboBox(this);
    DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->setMinimumWidth(380);
    DBLookupComboBox1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // activated is emitted only when the operator picks an item, so resetting the index in
    // fillCompanies raises no companyActivated.
    connect(DBLookupComboBox1, &QComboBox::activated, this, &WeighingHeader::companyActivated);

    edtDataAbate = new QDateEdit(this);
    edtDataAbate->setObjectName(QStringLiteral("edtDataAbate"));
    edtDataAbate->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    edtDataAbate->setCalendarPopup(true);
    edtDataAbate->setMinimumWidth(100);
    // editingFinished comes on Return or when focus leaves the edit, and is relayed as dateLeft.
    connect(edtDataAbate, &QDateEdit::editingFinished, this, &WeighingHeader::dateLeft);

    NumEdit1 = new TNumEdit(this);
    NumEdit1->setObjectName(QStringLiteral("NumEdit1"));
    NumEdit1->setDecimals(0);
    NumEdit1->setShowSeparator(false);
    NumEdit1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    NumEdit1->setFixedWidth(80);
    // The filter lets the header see the lot edit's key presses, so that F3 can open the search
    // (see eventFilter).
    NumEdit1->installEventFilter(this);
    connect(NumEdit1, &TNumEdit::exited, this, &WeighingHeader::lotLeft);

    SpeedButton1 = new FlatSpeedButton(FlatSpeedButton::Glyph::Search, this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setFixedSize(24, 22);
    connect(SpeedButton1, &QToolButton::clicked, this, &WeighingHeader::lotSearchClicked);

    edtHorarioInicio = new QDateTimeEdit(this);
    edtHorarioInicio->setObjectName(QStringLiteral("edtHorarioInicio"));
    edtHorarioInicio->setDisplayFormat(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    edtHorarioTermino = new QDateTimeEdit(this);
    edtHorarioTermino->setObjectName(QStringLiteral("edtHorarioTermino"));
    edtHorarioTermino->setDisplayFormat(QStringLiteral("dd/MM/yyyy HH:mm:ss"));

    lblSituacaoLote = new QLabel(this);
    lblSituacaoLote->setObjectName(QStringLiteral("lblSituacaoLote"));
    lblSituacaoLote->setFont(FormLook::buttonFont());
    QPalette p = lblSituacaoLote->palette();
    p.setColor(QPalette::WindowText, QColor(0xb0, 0x10, 0x10));
    lblSituacaoLote->setPalette(p);
    // Its line is kept for an open lot too, so that the grid does not move from lot to lot.
    lblSituacaoLote->setMinimumHeight(lblSituacaoLote->fontMetrics().height());

    auto *lotRow = new QHBoxLayout;
    lotRow->setSpacing(2);
    lotRow->addWidget(NumEdit1);
    lotRow->addWidget(SpeedButton1);
    lotRow->addStretch(1);

    auto *fields = new QGridLayout;
    fields->setHorizontalSpacing(6);
    fields->setVerticalSpacing(4);
    // Each caption is the buddy label of its field, so the "&" mnemonic set in retranslateUi moves
    // focus to that field.
    fields->addWidget(caption("lblEmpresa", DBLookupComboBox1), 0, 0);
    fields->addWidget(DBLookupComboBox1, 0, 1, 1, 3);
    fields->addWidget(caption("lblDataAbate", edtDataAbate), 1, 0);
    fields->addWidget(edtDataAbate, 1, 1);
    fields->addWidget(caption("lblLote", NumEdit1), 1, 2);
    fields->addLayout(lotRow, 1, 3);
    fields->addWidget(caption("lblHorarioInicio", edtHorarioInicio), 2, 0);
    fields->addWidget(edtHorarioInicio, 2, 1);
    fields->addWidget(caption("lblHorarioTermino", edtHorarioTermino), 2, 2);
    fields->addWidget(edtHorarioTermino, 2, 3);
    // The situation line sits under the times, across the same three columns as the company.
    fields->addWidget(lblSituacaoLote, 3, 1, 1, 3);
    // The edits keep their natural widths; the room left goes between them and the totals.
    fields->setColumnStretch(4, 1);

    auto *totals = new QGridLayout;
    totals->setHorizontalSpacing(10);
    totals->setVerticalSpacing(2);
    lblTotalCabecas = totalLabel(this, QStringLiteral("lblTotalCabecas"));
    lblPesoTotal = totalLabel(this, QStringLiteral("lblPesoTotal"));
    lblMediaPeso = totalLabel(this, QStringLiteral("lblMediaPeso"));
    // Titles and values are paired by index: row i holds titles[i] and values[i], so both lists
    // must keep the same length and order.
    const QStringList titles{QStringLiteral("lblTituloTotalCabecas"), QStringLiteral("lblTituloPesoTotal"),
                             QStringLiteral("lblTituloMediaPeso")};
    const QList<QLabel *> values{lblTotalCabecas, lblPesoTotal, lblMediaPeso};
    for (int i = 0; i < values.size(); ++i) {
        QLabel *title = totalLabel(this, titles.at(i));
        // Only the value column keeps the 110 px minimum; titles take their natural width.
        title->setMinimumWidth(0);
        totals->addWidget(title, i, 0);
        totals->addWidget(values.at(i), i, 1);
    }
    // The stretch on the empty fourth row keeps the three total rows at the top.
    totals->setRowStretch(3, 1);

    // The fields take the extra width (stretch 1), while the totals keep their natural size.
    row->addLayout(fields, 1);
    row->addSpacing(20);
    row->addLayout(totals);
}

// The caption is created without text; retranslateUi finds it by this object name and fills it.
QLabel *WeighingHeader::caption(const char *name, QWidget *buddy)
{
    auto *label = new QLabel(this);
    label->setObjectName(QLatin1String(name));
    label->setBuddy(buddy);
    return label;
}

double WeighingHeader::lot() const
{
    return NumEdit1->value();
}

QDate WeighingHeader::slaughterDate() const
{
    return edtDataAbate->date();
}

QDateTime WeighingHeader::start() const
{
    return edtHorarioInicio->dateTime();
}

QDateTime WeighingHeader::end() const
{
    return edtHorarioTermino->dateTime();
}

// The queued call runs only after the current event has been handled, so it wins over the focus
// move under way; the QPointer skips the call if the edit is gone by then.
void WeighingHeader::refocusLot()
{
    QMetaObject::invokeMethod(NumEdit1, [edit = QPointer<TNumEdit>(NumEdit1)] {
        if (edit)
            edit->setFocus(Qt::OtherFocusReason);
    }, Qt::QueuedConnection);
}

void WeighingHeader::retranslateUi()
{
    SpeedButton1->setToolTip(tr("Pesquisa o lote (F3)"));
    // Pairs object names with their texts; each name must match one given in the constructor, and
    // a missing one is skipped by the check below.
    const QList<QPair<const char *, QString>> captions{
        {"lblEmpresa", tr("Em&presa")},
        {"lblDataAbate", tr("Da&ta do Abate")},
        {"lblLote", tr("L&ote")},
        {"lblHorarioInicio", tr("Horá&rio de Início")},
        {"lblHorarioTermino", tr("Horário de Tér&mino")},
        {"lblTituloTotalCabecas", tr("Total de Cabeças")},
        {"lblTituloPesoTotal", tr("Peso Total")},
        {"lblTituloMediaPeso", tr("Média (Peso)")},
    };
    for (const auto &[name, text] : captions) {
        if (auto *label = findChild<QLabel *>(QLatin1String(name)))
            label->setText(text);
    }
    // The lot sheet prints the average with its decimals; here it is the lot's whole kilograms.
    const QString average = tr("Média de Peso1 + Peso2 por cabeça, arredondada para quilos inteiros "
                               "(a ficha do lote mostra as casas decimais)");
    lblMediaPeso->setToolTip(average);
    // This depends on the title label created in the constructor's loop under this name.
    findChild<QLabel *>(QStringLiteral("lblTituloMediaPeso"))->setToolTip(average);
    // Rewrites the closed-lot line from the cached state, so it follows the new language.
    writeSituation();
}

// Clears first, so repeated calls don't pile up items. Each row adds RAZAO_SOCIAL as text and
// CODIGO_EMPRESA as the item's data.
void WeighingHeader::fillCompanies(const DataSet &empresa)
{
    DBLookupComboBox1->clear();
    const int code = empresa.fieldIndex(QStringLiteral("CODIGO_EMPRESA"));
    const int text = empresa.fieldIndex(QStringLiteral("RAZAO_SOCIAL"));
    for (int row = 0; row < empresa.recordCount(); ++row)
        DBLookupComboBox1->addItem(empresa.valueAt(row, text).toString(), empresa.valueAt(row, code).toDouble());
    // An index of -1 leaves no company chosen.
    DBLookupComboBox1->setCurrentIndex(-1);
}

void WeighingHeader::showTotals(const DataSet &total)
{
    // Without an active data set with a current row, all three labels are blanked. A field the
    // data set lacks (index below 0) blanks only its own label.
    const bool any = total.isActive() && total.hasCurrent();
    const auto text = [&](const QString &field) {
        const int i = total.fieldIndex(field);
        return any && i >= 0 ? total.displayText(total.currentRow(), i) : QString();
    };
    lblTotalCabecas->setText(text(QStringLiteral("TOTAL_CABECAS")));
    lblPesoTotal->setText(text(QStringLiteral("PESO_TOTAL")));
    lblMediaPeso->setText(text(QStringLiteral("MEDIA_PESO")));
}

void WeighingHeader::showSituation(const LotViewState &state)
{
    // Cached so that writeSituation can redraw the line after a language change without the state.
    m_closed = state.lotClosed();
    m_closedAt = state.closedAt();
    m_closedBy = state.closedBy();
    writeSituation();
}

void WeighingHeader::writeSituation()
{
    // An open lot clears the text; the label's minimum height still holds its line.
    if (!m_closed) {
        lblSituacaoLote->clear();
        return;
    }
    const QString when = m_closedAt.toString(QStringLiteral("dd/MM/yyyy HH:mm"));
    // The closing time is shown as dd/MM/yyyy HH:mm, and "por" with the name is added only when a
    // closer name is known.
    lblSituacaoLote->setText(m_closedBy.isEmpty() ? tr("Lote encerrado em %1").arg(when)
                                                  : tr("Lote encerrado em %1 por %2").arg(when, m_closedBy));
}

bool WeighingHeader::eventFilter(QObject *watched, QEvent *event)
{
    // Only F3 with no modifier is taken. It clicks the search button, which emits
    // lotSearchClicked, and is consumed so the edit never gets it; Shift+F3 and other keys pass
    // through.
    if (watched == NumEdit1 && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_F3 && key->modifiers() == Qt::NoModifier) {
            SpeedButton1->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
