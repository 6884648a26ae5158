/*
 * Two sample windows for the form tests. SampleList is a TF_EntryGrid5 listing cattle species,
 * with update, insert and delete SQL and a grid whose title clicks go through CliqueTitulo.
 * SampleEditor is a TF_DetailGrid5 with edits bound to fields, two buttons that take no focus, a
 * memo and a grid over an in-memory items set. It counts its shows and records each commit.
 */
#include "SampleWindows.h"

#include "forms/FieldLink.h"

#include "platform/DataGrid.h"
#include "platform/ErrorGuard.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// Unfiltered, the sort sits inside the derived table and no marker line is present; filtered adds
// the WHERE marker and a condition keeping only sex F.
QStringList SampleList::statement(bool filtered)
{
    QStringList sql{u"SELECT * FROM("_s,
                    u"SELECT E.ID_ESPECIE_GADO, E.DESCRICAO, E.SEXO"_s,
                    u"FROM VELOR_PEC.ESPECIE_GADO E"_s,
                    u"ORDER BY E.ID_ESPECIE_GADO"_s,
                    u") X"_s};
    if (filtered)
        sql << u"/* Clausula WHERE */"_s << u"WHERE SEXO = 'F'"_s;
    return sql;
}

SampleList::SampleList(bool filtered, QWidget *parent) : TF_EntryGrid5(parent)
{
    setObjectName(u"F_SampleList"_s);
    setWindowTitle(u"Espécies de Gado"_s);
    MainTable->setSql(statement(filtered));
    // The key is matched by :OLD_ID_ESPECIE_GADO, so an edit may change the ID itself.
    UPD_MainTable->modifySql = {u"UPDATE VELOR_PEC.ESPECIE_GADO SET ID_ESPECIE_GADO = :ID_ESPECIE_GADO,"_s,
                                u"DESCRICAO = :DESCRICAO, SEXO = :SEXO"_s,
                                u"WHERE ID_ESPECIE_GADO = :OLD_ID_ESPECIE_GADO"_s};
    // New species are inserted with ATIVO fixed at 1.
    UPD_MainTable->insertSql = {u"INSERT INTO VELOR_PEC.ESPECIE_GADO (ID_ESPECIE_GADO, DESCRICAO, SEXO, ATIVO)"_s,
                                u"VALUES (:ID_ESPECIE_GADO, :DESCRICAO, :SEXO, 1)"_s};
    UPD_MainTable->deleteSql = {u"DELETE FROM VELOR_PEC.ESPECIE_GADO WHERE ID_ESPECIE_GADO = :OLD_ID_ESPECIE_GADO"_s};

    auto *layout = new QVBoxLayout(clientArea());
    layout->setContentsMargins(4, 4, 4, 4);
    auto *header = new QFormLayout;
    Edit1 = new QLineEdit(clientArea());
    Edit1->setObjectName(u"Edit1"_s);
    Edit2 = new QLineEdit(clientArea());
    Edit2->setObjectName(u"Edit2"_s);
    header->addRow(u"Empresa"_s, Edit1);
    header->addRow(u"Lote"_s, Edit2);
    layout->addLayout(header);
    DBGrid1 = new DataGrid(clientArea());
    DBGrid1->setObjectName(u"DBGrid1"_s);
    const auto gridColumn = [](const QString &field, const QString &title, bool bold = false) {
        DataSetModel::Column c;
        c.field = field;
        c.title = title;
        c.bold = bold;
        return c;
    };
    DBGrid1->setDataSet(MainTable, {gridColumn(u"ID_ESPECIE_GADO"_s, u"Código"_s),
                                    gridColumn(u"DESCRICAO"_s, u"Descrição"_s, true), gridColumn(u"SEXO"_s, u"Sexo"_s)});
    layout->addWidget(DBGrid1, 1);
    // ErrorGuard::run passes any exception from the title click to the installed error handler
    // instead of letting it leave the slot.
    connect(DBGrid1, &DataGrid::titleClicked, this,
            [this](const QString &, int column) { ErrorGuard::run([&] { CliqueTitulo(DBGrid1, column); }); });
}

SampleEditor::SampleEditor(QWidget *parent) : TF_DetailGrid5(parent)
{
    setObjectName(u"F_SampleEditor"_s);
    setWindowTitle(u"Detalhes Espécie"_s);
    auto *layout = new QVBoxLayout(clientArea());
    layout->setContentsMargins(8, 8, 8, 8);
    auto *form = new QFormLayout;
    // Each field edit is created in the client area, added as a labelled form row and bound to its
    // field through FieldLink.
    const auto edit = [&](const QString &name, const QString &label, const QString &field) {
        auto *e = new QLineEdit(clientArea());
        e->setObjectName(name);
        form->addRow(label, e);
        FieldLink::bind(e, field);
        return e;
    };
    DBEdit1 = edit(u"DBEdit1"_s, u"Código"_s, u"ID_ESPECIE_GADO"_s);
    DBEdit2 = edit(u"DBEdit2"_s, u"Descrição"_s, u"DESCRICAO"_s);
    SpeedButton1 = new QToolButton(clientArea());
    SpeedButton1->setObjectName(u"SpeedButton1"_s);
    SpeedButton1->setText(u"..."_s);
    SpeedButton2 = new QToolButton(clientArea());
    SpeedButton2->setObjectName(u"SpeedButton2"_s);
    SpeedButton2->setText(u"?"_s);
    // With no focus policy, Tab never stops on these buttons.
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    SpeedButton2->setFocusPolicy(Qt::NoFocus);
    // DBEdit3 is created after the buttons but added to the form before their rows, so Sexo comes
    // right after Descrição.
    DBEdit3 = edit(u"DBEdit3"_s, u"Sexo"_s, u"SEXO"_s);
    form->addRow(u"Pesquisa"_s, SpeedButton1);
    form->addRow(u"Ajuda"_s, SpeedButton2);
    Memo1 = new QPlainTextEdit(clientArea());
    Memo1->setObjectName(u"Memo1"_s);
    Memo1->setFixedHeight(40);
    form->addRow(u"Observação"_s, Memo1);
    layout->addLayout(form);

    // An in-memory set with two rows, Item 1 with quantity 1 and Item 2 with quantity 2; OBS is
    // left unset.
    Q_Itens = new DataSet(this);
    Q_Itens->setObjectName(u"Q_Itens"_s);
    Q_Itens->addField(u"ITEM"_s, QMetaType::QString);
    Q_Itens->addField(u"QTDE"_s, QMetaType::Double);
    Q_Itens->addField(u"OBS"_s, QMetaType::QString);
    Q_Itens->open();
    for (int i = 1; i <= 2; ++i) {
        Q_Itens->append();
        Q_Itens->setValue(u"ITEM"_s, u"Item %1"_s.arg(i));
        Q_Itens->setValue(u"QTDE"_s, double(i));
        Q_Itens->post();
    }
    DBGrid2 = new DataGrid(clientArea());
    DBGrid2->setObjectName(u"DBGrid2"_s);
    DBGrid2->setDataSet(Q_Itens);
    DBGrid2->setFixedHeight(80);
    layout->addWidget(DBGrid2);

    // The first field to take focus is DBEdit2, not the code field DBEdit1.
    FirstTabField = DBEdit2;
    // Each commit appends its deleting flag, so tests can count commits and tell deletes apart.
    OnCommit = [this](bool deleting) { commits.append(deleting); };
    resize(360, 330);
}

// The base class's show handling runs first, then showCount records one more show.
void SampleEditor::FormShow()
{
    TF_DetailGrid5::FormShow();
    ++showCount;
}
