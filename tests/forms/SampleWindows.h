#pragma once

#include "forms/TF_DetailGrid5.h"
#include "forms/TF_EntryGrid5.h"

class DataGrid;
class DataSet;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;

// A list window over VELOR_PEC.ESPECIE_GADO as a descendant would write it.
class SampleList : public TF_EntryGrid5
{
    Q_OBJECT
public:
    // `filtered`: the statement already carries a WHERE marker and condition (females only).
    explicit SampleList(bool filtered = false, QWidget *parent = nullptr);

    static QStringList statement(bool filtered);

    DataGrid *DBGrid1 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QLineEdit *Edit2 = nullptr;
    int novoClicks = 0;

protected:
    void B_NovoClick() override { ++novoClicks; }
};

// A record editor with three data edits, a memo, a search button and an inner grid.
class SampleEditor : public TF_DetailGrid5
{
    Q_OBJECT
public:
    explicit SampleEditor(QWidget *parent = nullptr);

    QLineEdit *DBEdit1 = nullptr; // ID_ESPECIE_GADO
    QLineEdit *DBEdit2 = nullptr; // DESCRICAO
    QLineEdit *DBEdit3 = nullptr; // SEXO
    QPlainTextEdit *Memo1 = nullptr;
    QToolButton *SpeedButton1 = nullptr;
    QToolButton *SpeedButton2 = nullptr;
    DataGrid *DBGrid2 = nullptr;
    DataSet *Q_Itens = nullptr;
    int showCount = 0;
    QList<bool> commits; // OnCommit calls

protected:
    void FormShow() override;
};
