#pragma once

#include "carcass/importing/ImportConfigChecks.h"
#include "forms/TF_DetailGrid5.h"

#include <QHash>

class BandedHeaderView;
class DataGrid;
class DataSetModel;
class FlatSpeedButton;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;
class TF_CarcacaPesagem;
class UpdateSql;

// Edits the company's import configuration, the record the carcass weighing window keeps in
// Q_ImportacaoCarcaca: file format, head-count check, default values, the field layout and the
// reclassification of age and species. The record is saved with "&Grava"; each field layout
// row is written as soon as it is posted, so layout changes stay even when the record's do not.
class TF_CarcacaPesagemConfigurar : public TF_DetailGrid5
{
    Q_OBJECT
public:
    explicit TF_CarcacaPesagemConfigurar(QWidget *parent = nullptr);

    // The runner of the window's "&Configurar Importação": the dialog on the window's record,
    // modal, released on return. A company without a configuration record is told why there is
    // nothing to configure.
    static void run(TF_CarcacaPesagem &window);
    static QString noConfigurationMessage();

    QGroupBox *cxDBRadioGroup1 = nullptr;
    QRadioButton *formatoFixo = nullptr; // item 0, "B"
    QRadioButton *formatoCsv = nullptr;  // item 1, "C"
    QCheckBox *DBCheckBox1 = nullptr;
    QTabWidget *PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr;
    QWidget *TabSheet2 = nullptr;
    QWidget *tbReclassificacao = nullptr;

    // "Valores Padrão".
    QLineEdit *DBEditGenero = nullptr;
    QLineEdit *DBEditDestino = nullptr;
    QLineEdit *DBEditTipificacao = nullptr;
    QLineEdit *DBEditQualidade = nullptr;
    QLineEdit *DBEditIdade = nullptr;
    QLineEdit *DBEditEndereco = nullptr;
    QLineEdit *DBEditFornecedor = nullptr;
    FlatSpeedButton *bGenero = nullptr;
    FlatSpeedButton *bdestino = nullptr;
    FlatSpeedButton *btipificacao = nullptr;
    FlatSpeedButton *bqualidade = nullptr;
    FlatSpeedButton *bidade = nullptr;
    FlatSpeedButton *bendereco = nullptr;
    FlatSpeedButton *bfornecedor = nullptr;

    // "Campos".
    DataGrid *cxGrid1 = nullptr;
    BandedHeaderView *cxGrid1DBBandedTableView1 = nullptr;
    Query *Q_ImportacaoCarcacaCampos = nullptr;
    UpdateSql *UPD_ImportacaoCarcacaCampos = nullptr;
    DataSetModel *DsImportacaoCarcacaCampos = nullptr;

    // "Reclassificação".
    QLineEdit *DBEdit1 = nullptr; // IDADE_MESES_ABAIXO
    QLineEdit *DBEditIdadeRebaixa = nullptr;
    QLineEdit *DBEdit3 = nullptr; // FEMEA_MESES_ACIMA
    QLineEdit *DBEdit2 = nullptr; // female origin species
    QLineEdit *DBEditEspecieFemeaRebaixa = nullptr;
    QLineEdit *DBEdit5 = nullptr; // MACHO_MESES_ACIMA
    QLineEdit *DBEdit4 = nullptr; // male origin species
    QLineEdit *DBEditEspecieMachoRebaixa = nullptr;
    FlatSpeedButton *bIdadeRebaixa = nullptr;
    FlatSpeedButton *SpeedButton2 = nullptr;
    FlatSpeedButton *bEspecieFemeaRebaixa = nullptr;
    FlatSpeedButton *SpeedButton3 = nullptr;
    FlatSpeedButton *bEspecieMachoRebaixa = nullptr;

    // Logical columns of the layout grid.
    enum CamposColumn { ColImportar, ColCampo, ColPosicaoCsv, ColPosicaoInicial, ColPosicaoFinal };
    static constexpr int PosicaoBand = 1;

    void AjustaColunasPosicao();

protected:
    void FormShow() override;
    void done(int result) override;
    void retranslateUi() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct CodeRow
    {
        QLineEdit *edit = nullptr;
        FlatSpeedButton *button = nullptr;
        QString codeField;
        std::function<QString()> sql;
    };

    void buildFormat(QWidget *parent);
    QWidget *buildDefaults();
    QWidget *buildLayoutGrid();
    QWidget *buildReclassification();
    void buildQueries();
    QLineEdit *edit(QWidget *parent, const QString &name, const QString &field);
    FlatSpeedButton *searchButton(QWidget *parent, const QString &name);
    QLabel *caption(QWidget *parent, const QString &name);
    // One code edit with its search button: F3, the search and the exit check.
    void codeRow(QLineEdit *edit, FlatSpeedButton *button, const QString &codeField, std::function<QString()> sql,
                 void (TF_CarcacaPesagemConfigurar::*exitCheck)());

    void loadBoundControls();
    void writeField(const QString &field, const QVariant &value);
    void cxDBRadioGroup1Click(const QString &formato);
    void Q_ImportacaoCarcacaCamposAfterPost();
    void search(const CodeRow &row);
    bool editingRecord() const;
    ImportConfigChecks checks() const;
    // Shows a refused or doubtful code's message and gives the focus back to its edit; a refusal
    // abandons the action that moved the focus.
    void settle(const ImportConfigChecks::Outcome &outcome, QLineEdit *edit);

    // Exit checks.
    void DBEditGeneroExit();
    void DBEditDestinoExit();
    void DBEditTipificacaoExit();
    void DBEditQualidadeExit();
    void DBEditIdadeExit();
    void DBEditEnderecoExit();
    void DBEditFornecedorExit();
    void DBEditIdadeRebaixaExit();
    void DBEdit2Exit();
    void DBEditEspecieFemeaRebaixaExit();
    void DBEdit4Exit();
    void DBEditEspecieMachoRebaixaExit();

    QHash<const QObject *, CodeRow> m_rows; // by edit
    QHash<QString, QLabel *> m_captions;    // by object name
    QList<QMetaObject::Connection> m_recordConnections;
    QLabel *m_formatCaption = nullptr;
    QButtonGroup *m_formatGroup = nullptr;
    QGroupBox *m_femea = nullptr;
    QGroupBox *m_macho = nullptr;
};
