#pragma once

#include <QHash>
#include <QWidget>

class QLabel;
class QTableView;

// A footer row under a grid: one text per column, kept under its column while columns are
// resized, moved or scrolled.
class GridFooter : public QWidget
{
    Q_OBJECT
public:
    explicit GridFooter(QTableView *grid, QWidget *parent = nullptr);

    void setText(int column, const QString &text);
    QString text(int column) const;
    // The label under that column (created on first use).
    QLabel *cell(int column);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void layoutCells();

    QTableView *m_grid;
    QHash<int, QLabel *> m_cells;
};
