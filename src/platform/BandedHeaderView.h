#pragma once

#include <QHeaderView>
#include <QList>
#include <QString>

// A horizontal grid header with bands: a row of band captions above the column titles, each
// band spanning the visible columns it groups. A band without visible columns, or one that is
// hidden, leaves its part of the upper row empty.
class BandedHeaderView : public QHeaderView
{
    Q_OBJECT
public:
    explicit BandedHeaderView(QWidget *parent = nullptr);

    // A band over the logical columns `columns`; returns its index.
    int addBand(const QString &caption, const QList<int> &columns);
    void setBandCaption(int band, const QString &caption);
    void setBandVisible(int band, bool visible);
    bool isBandVisible(int band) const;

    QSize sizeHint() const override;

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;

private:
    struct Band
    {
        QString caption;
        QList<int> columns;
        bool visible = true;
    };
    int bandOf(int logicalIndex) const;
    int rowHeight() const;

    QList<Band> m_bands;
};
