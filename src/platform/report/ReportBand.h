#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QRectF>
#include <QString>

class DataSet;
class QPainter;

// The reports' typeface at `points`.
QFont reportFont(double points, bool bold = false, bool italic = false);

// One printed element of a band. Positions and sizes are in millimetres from the band's
// top-left corner.
struct ReportItem
{
    // DateTime and Date print when the report was issued, with or without the time of day.
    // PageOfPages writes its text with the page number for %1 and the number of pages for %2.
    enum class Kind { Label, DataText, Memo, Image, Rule, DateTime, Date, PageNumber, PageOfPages };
    // A band-aligned item ignores its left edge and width and takes the band's whole width.
    enum class BandAlign { None, Left, Right };

    QString name;
    Kind kind = Kind::Label;
    QRectF rect;
    QString text;  // labels
    QString field; // data texts and memos
    QImage image;
    QFont font;
    Qt::Alignment alignment = Qt::AlignLeft;
    BandAlign bandAlign = BandAlign::None;
    bool enabled = true;
    int tag = 0;

    // A text in the reports' typeface at `points`.
    static ReportItem label(const QString &name, const QString &text, const QRectF &rect, double points,
                            bool bold = false, Qt::Alignment alignment = Qt::AlignLeft);
    // A line across the band's whole width, `top` millimetres down.
    static ReportItem rule(const QString &name, double top);
};

// A horizontal strip of the page: a page header or footer printed on every page, a column
// header under the page header, or a detail printed once per row of the data set. A detail
// band with memos grows downwards to hold their text.
class ReportBand
{
public:
    ReportBand() = default;
    explicit ReportBand(double height) : m_height(height) {}

    double height() const { return m_height; }
    void setHeight(double height) { m_height = height; }
    void setBackground(const QColor &colour) { m_background = colour; }
    // A line along the band's top edge.
    void setTopLine(bool on) { m_topLine = on; }

    ReportItem &add(const ReportItem &item);
    ReportItem *item(const QString &name);
    const QList<ReportItem> &items() const { return m_items; }
    bool isEmpty() const { return m_items.isEmpty(); }

    // Height the band takes for `row` of `dataSet` (row -1: no row) at `width` on `painter`'s
    // device.
    double heightFor(QPainter &painter, double width, const DataSet *dataSet, int row) const;
    // Paints the band with its top-left corner at `top` millimetres down the printable area.
    struct Context
    {
        double width = 0;
        double top = 0;
        double height = 0;
        const DataSet *dataSet = nullptr;
        int row = -1;
        int page = 1;
        int pages = 1;
        QDateTime issued;
        QLocale locale; // of the values printed: the printed documents' locale
    };
    void paint(QPainter &painter, const Context &context) const;

private:
    QString textOf(const ReportItem &item, const Context &context) const;

    double m_height = 0;
    QColor m_background;
    bool m_topLine = false;
    QList<ReportItem> m_items;
};
