#pragma once

#include "forms/TF_DetailGrid5.h"

class FlatSpeedButton;
class QLabel;
class QLineEdit;

// Edits one weighing in place on the carcass weighing window's MainTable: species, destination,
// quality, the two weights and the weight class, with their searches and descriptions. The
// rules checked when the weighing is posted are the window's.
class TF_CarcacaPesagemDetalhe : public TF_DetailGrid5
{
    Q_OBJECT
public:
    explicit TF_CarcacaPesagemDetalhe(QWidget *parent = nullptr);

    QLineEdit *DBEdit1 = nullptr; // ID_ESPECIE_GADO
    QLineEdit *DBEdit2 = nullptr; // ID_TIPIFICACAO_GADO
    QLineEdit *DBEdit3 = nullptr; // ID_QUALIDADE_CARCACA
    QLineEdit *DBEdit4 = nullptr; // CARCACA1 (read-only)
    QLineEdit *DBEdit5 = nullptr; // PESO1
    QLineEdit *DBEdit6 = nullptr; // CARCACA2 (read-only)
    QLineEdit *DBEdit7 = nullptr; // PESO2
    QLineEdit *DBEdit8 = nullptr; // ID_CLASSIFICACAO_PESAGEM
    QLineEdit *DBText1 = nullptr; // DESCRICAO_ESPECIE
    QLineEdit *DBText2 = nullptr; // DESCRICAO_TIPIFICACAO
    QLineEdit *DBText3 = nullptr; // DESCRICAO_QUALIDADE
    QLineEdit *DBText4 = nullptr; // DESCRICAO_CLASSIFICACAO
    FlatSpeedButton *SpeedButton1 = nullptr;
    FlatSpeedButton *SpeedButton2 = nullptr;
    FlatSpeedButton *SpeedButton3 = nullptr;
    FlatSpeedButton *SpeedButton4 = nullptr;

    // Exit handlers (the sender is the edit, or the search button after a search).
    void DBEdit1Exit(QObject *sender);
    void DBEdit2Exit(QObject *sender);
    void DBEdit3Exit(QObject *sender);
    void DBEdit7Exit(QObject *sender);
    void DBEdit8Exit(QObject *sender);

protected:
    void retranslateUi() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *codeEdit(const QString &name, const QString &field);
    FlatSpeedButton *searchButton(const QString &name);
    bool editingRecord() const;
    void setField(const QString &field, const QVariant &value);
    void describe(const QString &table, const QString &keyColumn, const QString &codeField,
                  const QString &descriptionField);
    // Focus the code edit, search, and on a choice store it and run the edit's exit handler.
    void search(QLineEdit *edit, const QString &codeField, const QString &sql, QObject *button);

    QList<QLabel *> m_captions;
};
