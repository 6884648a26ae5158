#pragma once

class QWidget;

// A grid cell being typed into holds a value its row does not have yet. Whatever reads the rows
// next (a dialog accepting, a save, a reload) commits it first, as leaving the cell would: a
// toolbar button takes no focus, so a click on it never makes the cell editor let go by itself.
namespace CellEditors {

// Writes the open cell editor of every item view in `window` into its model and closes it.
// A value the model refuses is reported by the model (a data grid shows its error).
void commit(QWidget *window);

} // namespace CellEditors
