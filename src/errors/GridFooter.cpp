/*
 * Keeps one label per column of a table view in a strip below it, each label placed over its
 * column's span. Labels are created on first use through cell, and layoutCells places every label
 * again when the header's sections are resized or moved, when the header geometry changes, when
 * the horizontal scroll bar moves, and when the footer is resized or shown.
 */
#include "GridFooter.h"

#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableView>

GridFooter::GridFooter(QTableView *grid, QWidget *parent) : QWidget(parent), m_grid(grid)
{
    // One text line plus 8 pixels of padding; the height does not follow the labels' contents.
    setFixedHeight(fontMetrics().height() + 8);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Button));
    setPalette(pal);
    QHeaderView *header = grid->horizontalHeader();
    connect(header, &QHeaderView::sectionResized, this, &GridFooter::layoutCells);
    connect(header, &QHeaderView::sectionMoved, this, &GridFooter::layoutCells);
    connect(header, &QHeaderView::geometriesChanged, this, &GridFooter::layoutCells);
    connect(grid->horizontalScrollBar(), &QScrollBar::valueChanged, this, &GridFooter::layoutCells);
}

QLabel *GridFooter::cell(int column)
{
    // operator[] inserts a null entry the first time a column is looked up, and the test below
    // fills it, so later calls return the same label.
    QLabel *&label = m_cells[column];
    if (!label) {
        label = new QLabel(this);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setIndent(3);
        layoutCells();
    }
    return label;
}

void GridFooter::setText(int column, const QString &text)
{
    cell(column)->setText(text);
}

QString GridFooter::text(int column) const
{
    // value() returns null for an unknown column without inserting an entry, which lets this
    // method stay const.
    const QLabel *label = m_cells.value(column);
    return label ? label->text() : QString();
}

void GridFooter::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutCells();
}

void GridFooter::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    layoutCells();
}

void GridFooter::layoutCells()
{
    const QHeaderView *header = m_grid->horizontalHeader();
    // The grid's cells start after its frame and row header; map that into this widget.
    const int origin = mapFromGlobal(m_grid->viewport()->mapToGlobal(QPoint(0, 0))).x();
    for (auto it = m_cells.constBegin(); it != m_cells.constEnd(); ++it) {
        const int column = it.key();
        // Columns past the header's count, or hidden in it, get no new geometry; their labels stay
        // hidden until a later layout shows them.
        const bool shown = column < header->count() && !header->isSectionHidden(column);
        it.value()->setVisible(shown);
        if (shown)
            it.value()->setGeometry(origin + header->sectionViewportPosition(column), 0,
                                    header->sectionSize(column), height());
    }
}
