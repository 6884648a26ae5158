#pragma once

#include "carcass/generation/CarcassGeneration.h"

#include "forms/TF_Single_Form5.h"

struct CompanyParameters;
class FlatSpeedButton;
class QLabel;
class QLineEdit;
class TF_CarcacaPesagem;
class TNumEdit;

// Generates the weighings of N heads of the weighing window's lot in one action: the operator
// states species, number of heads, destinations, typification, quality, occurrence and storage
// addresses; OK writes them (CarcassGeneration) and reloads the window, and the dialog stays
// open for another generation. It reads the lot, company, parameters and times of the window
// that owns it.
class TF_CarcacaPesagemGerar : public TF_Single_Form5
{
    Q_OBJECT
public:
    explicit TF_CarcacaPesagemGerar(TF_CarcacaPesagem &window);

    // The window's runner for its "&Gerar Carcaças" button: creates the dialog owned by the
    // window, shows it modally and releases it, also when an error ends the modal session.
    static void run(TF_CarcacaPesagem &window);

    // Header: the window's lot.
    QLineEdit *DBText1 = nullptr; // DATA
    QLineEdit *DBText2 = nullptr; // LOTE
    QLineEdit *DBText3 = nullptr; // NOME_PECUARISTA

    TNumEdit *NumEdit2 = nullptr;         // species
    TNumEdit *NumEdit3 = nullptr;         // number of heads
    TNumEdit *NumEdit4 = nullptr;         // destination (of half A)
    TNumEdit *edtTipificacaoB = nullptr;  // destination of half B
    TNumEdit *NumEdit6 = nullptr;         // carcass typification
    TNumEdit *NumEdit5 = nullptr;         // quality
    TNumEdit *NumEdtOcorrencia = nullptr; // slaughter occurrence
    TNumEdit *NumEdit7 = nullptr;         // address (of half A)
    TNumEdit *edtEnderecoB = nullptr;     // address of half B

    FlatSpeedButton *SpeedButton2 = nullptr;
    FlatSpeedButton *SpeedButton4 = nullptr;
    FlatSpeedButton *btnTipificacaoB = nullptr;
    FlatSpeedButton *b_Tipificacao = nullptr;
    FlatSpeedButton *SpeedButton5 = nullptr;
    FlatSpeedButton *bOcorrencia = nullptr;
    FlatSpeedButton *b_Enderecamento = nullptr;
    FlatSpeedButton *btnEnderecoB = nullptr;

    QLabel *Label8 = nullptr;          // species
    QLabel *Label10 = nullptr;         // destination
    QLabel *lblTipificacaoB = nullptr; // destination B
    QLabel *Label17 = nullptr;         // carcass typification
    QLabel *Label11 = nullptr;         // quality
    QLabel *lblOcorrencia = nullptr;   // occurrence
    QLabel *Label19 = nullptr;         // address
    QLabel *txtEnderecoB = nullptr;    // address B

    QLabel *Label6 = nullptr;          // "Destino" / "Destino A"
    QLabel *Label18 = nullptr;         // "Endereço" / "Endereço Banda A"
    QLabel *lblEnderecoB = nullptr;
    QWidget *pnlTipificacao = nullptr; // the half-B destination row

    FlatSpeedButton *SpeedButton6 = nullptr; // "&Ok": generate

    // The nominal weight generated carcasses are classified with.
    double peso_total = 0.01;

    // Exit handlers.
    void NumEdit2Exit();
    void NumEdit3Exit();
    void NumEdit4Exit();
    void edtTipificacaoBExit();
    void NumEdit5Exit();
    void NumEdit6Exit();
    void NumEdtOcorrenciaExit();
    void NumEdit7Exit();
    void edtEnderecoBExit();

    // The dialog refresh: the work station (a missing one is warned about and aborts), the OK
    // button, the half-B controls.
    void AtualizaTela();
    void SpeedButton6Click();

    // What the operator is told after a generation: how many heads, and their half-carcass
    // numbers ("3 cabeças geradas: carcaças 9 a 14").
    static QString generatedText(int heads, const QList<CarcassGeneration::NumberRange> &numbers);
    // Heads in the half-carcass ranges (two halves a head).
    static int countHeads(const QList<CarcassGeneration::NumberRange> &numbers);

protected:
    void retranslateUi() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Entry
    {
        TNumEdit *edit;
        FlatSpeedButton *button;
        QLabel *description;
    };
    TNumEdit *numEdit(const QString &name);
    FlatSpeedButton *searchButton(const QString &name);
    QLabel *descriptionLabel(const QString &name, const QString &initial);
    void connectEntry(const Entry &entry, void (TF_CarcacaPesagemGerar::*exit)(), std::function<QString()> sql,
                      int defaultOperator);
    void search(TNumEdit *edit, const QString &sql, int defaultOperator, void (TF_CarcacaPesagemGerar::*exit)());
    void describe(TNumEdit *edit, QLabel *label, const QString &table, const QString &keyColumn);
    bool describeRequired(TNumEdit *edit, QLabel *label, const QString &table, const QString &keyColumn,
                          const QString &invalidText);
    void addressExit(TNumEdit *edit, QLabel *label, bool clearZero);
    void refocus(QWidget *w);
    CompanyParameters parameters() const;
    void applyBandMode();
    bool lotOpen() const;
    // The OK button follows the entries (without the work station check).
    void updateOkButton();
    int generate(CarcassGeneration &generation);

    TF_CarcacaPesagem &m_window;
    QList<Entry> m_entries;
    QList<QLabel *> m_captions;
};
