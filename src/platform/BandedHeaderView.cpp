/*
 * Draws a horizontal header in two rows whenever bands exist: the lower half of each section is
 * the ordinary column title, and the upper half is this section's slice of the caption cell of the
 * band that holds the column. Bands sit in m_bands and are addressed by position. Every change
 * repaints the viewport, and sizeHint doubles the height so both rows fit. With no band, painting
 * and size are those of the plain QHeaderView.
 */
#include "BandedHeaderView.h"

#include <QPainter>
#include <QStyleOptionHeader>

BandedHeaderView::BandedHeaderView(QWidget *parent) : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(true);
    setHighlightSections(false);
}

int BandedHeaderView::addBand(const QString &caption, const QList<int> &columns)
{
    m_bands.append({caption, columns, true});
    viewport()->update();
    // Bands are only appended, so the index returned stays the band's position in m_bands.
    return int(m_bands.size()) - 1;
}

void BandedHeaderView::setBandCaption(int band, const QString &caption)
{
    if (band < 0 || band >= m_bands.size())
        return;
    m_bands[band].caption = caption;
    viewport()->update();
}

void BandedHeaderView::setBandVisible(int band, bool visible)
{
    if (band < 0 || band >= m_bands.size())
        return;
    m_bands[band].visible = visible;
    viewport()->update();
}

bool BandedHeaderView::isBandVisible(int band) const
{
    return band >= 0 && band < m_bands.size() && m_bands.at(band).visible;
}

int BandedHeaderView::bandOf(int logicalIndex) const
{
    for (int i = 0; i < m_bands.size(); ++i) {
        // The first band listing the column wins, so a column put into two bands shows only the
        // first one's caption.
        if (m_bands.at(i).columns.contains(logicalIndex))
            return i;
    }
    return -1;
}

int BandedHeaderView::rowHeight() const
{
    // This is the base header's height, one row of titles, so the doubled sizeHint below never
    // feeds on its own result.
    return QHeaderView::sizeHint().height();
}

QSize BandedHeaderView::sizeHint() const
{
    QSize s = QHeaderView::sizeHint();
    if (!m_bands.isEmpty())
        s.setHeight(2 * rowHeight());
    return s;
}

void BandedHeaderView::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    if (m_bands.isEmpty()) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    const int top = rect.height() / 2;
    const QRect title(rect.left(), rect.top() + top, rect.width(), rect.height() - top);
    QHeaderView::paintSection(painter, title, logicalIndex);

    // The band cell spans its visible columns; painting all of it from each of them is the
    // same picture, so no column needs to know whether it is the band's first.
    QRect bandRect(rect.left(), rect.top(), rect.width(), top);
    QString caption;
    const int band = bandOf(logicalIndex);
    if (band >= 0 && m_bands.at(band).visible) {
        caption = m_bands.at(band).caption;
        int left = rect.left();
        int right = rect.right();
        // For a band over columns 2, 3 and 4 with 3 hidden, left and right start at this section's
        // edges and widen to section 2's left and section 4's right, so the cell covers both shown
        // columns.
        for (int column : m_bands.at(band).columns) {
            if (isSectionHidden(column))
                continue;
            const int x = sectionViewportPosition(column);
            left = qMin(left, x);
            right = qMax(right, x + sectionSize(column) - 1);
        }
        bandRect.setLeft(left);
        bandRect.setRight(right);
    }
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = bandRect;
    option.text = caption;
    option.textAlignment = Qt::AlignCenter;
    option.section = logicalIndex;
    option.position = QStyleOptionHeader::Middle;
    painter->save();
    // The clip keeps the paint to this section's slice of the band cell, so the sections beside it
    // are not overdrawn.
    painter->setClipRect(rect.intersected(bandRect), Qt::IntersectClip);
    style()->drawControl(QStyle::CE_Header, &option, painter, this);
    painter->restore();
}
