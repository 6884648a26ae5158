#pragma once

#include "TF_EntryGrid5.h"
#include "TF_Relatorio_Default5.h"

#include "platform/report/ReportLayout.h"

class DataGrid;
class QWidget;

// A printed listing of a grid on the screen: one printed column per grid column, headed by
// the grid's titles, as wide as on the screen, one line per row of the grid's data set.
class TF_Listagem5 : public TF_Relatorio_Default5
{
    Q_OBJECT
public:
    // The grid kinds the list windows print. A table view prints its hidden columns, a banded
    // view only the visible ones; the views print text and date-time columns right-justified.
    using GridKind = TF_EntryGrid5::GridKind;

    explicit TF_Listagem5(QObject *parent = nullptr);
    ~TF_Listagem5() override;

    void CriaRelatorio(DataGrid *grid, GridKind kind = GridKind::Grid);
    // The listing's columns in screen pixels, as CriaRelatorio takes them from the grid.
    static QList<ReportLayout::Column> columnsOf(const DataGrid &grid, GridKind kind);

    // The whole use by a list window: build, title, preview (over the grid's window), free.
    static void imprime(DataGrid *grid, GridKind kind, const QString &title);

private:
    void turnToLandscape();
};
