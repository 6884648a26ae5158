#pragma once

#include "search/TF_PesquisaGlobal5.h"
#include "search/TParametrosPesquisa.h"

#include <optional>

class FlagDelegate;
class InactiveRowDelegate;
class QCheckBox;
class QToolButton;

// The multi-selection search: lists a caller's SELECT like TF_PesquisaGlobal5, lets the user
// tick several rows (a leading SEL column of 0 and 1) and returns the codes of all of them; when
// the statement has an active-flag column, the list can be narrowed to active rows, inactive
// rows or both, and inactive rows are drawn in red. Every use starts from the default parameters.
class TF_PesquisaGlobal5Report : public TF_PesquisaGlobal5
{
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5Report(QWidget *parent = nullptr);
    ~TF_PesquisaGlobal5Report() override;

    TParametrosPesquisa parametrosPesquisa;

    // The values of the accepted row or ticked rows as text; nothing when cancelled or when the
    // statement cannot be listed. The parameters are back at their defaults afterwards.
    std::optional<QStringList> Open();
    // Open in two halves around the modal loop, for callers that show the dialog themselves;
    // prepareOpen throws what the database raises, finishOpen resets the parameters.
    void prepareOpen();
    std::optional<QStringList> finishOpen(int dialogResult);

    void selecionarTodos();
    void desmarcarTodos();
    void inverterSelecao();

    void search() override;
    void sortByTitle(const QString &field) override;

    // The grid's text colour for `row`.
    QColor rowTextColour(int row) const;
    static QColor selectedRowColour() { return QColor(10, 36, 106); }

protected:
    void queryOpened() override;
    void formShow() override;
    void retranslateUi() override;
    void done(int result) override;

private:
    enum class Mark { Set, Clear, Invert };
    void markAll(Mark mark);
    void bindColumns();
    void doubleClicked();
    // The active-flag condition appended after the ORDER BY marker; empty when both situations
    // are wanted.
    QString activeLine() const;
    QString activeColumnReference() const;
    QStringList statement(const QString &conditionLine, bool withActive = true) const;
    // Opens `lines` with the search value; on failure the list goes back to what it was.
    void openKeepingRows(const QStringList &lines, const QVariant &value);
    QStringList acceptedValues() const;
    bool activeFilterShown() const;

    QFrame *m_pnlAtivo = nullptr;
    QCheckBox *m_chkAtivos = nullptr;
    QCheckBox *m_chkInativos = nullptr;
    QFrame *m_pnlMultiplasSelecao = nullptr;
    QToolButton *m_selecionarTodos = nullptr;
    QToolButton *m_desmarcarTodos = nullptr;
    QToolButton *m_inverterSelecao = nullptr;
    FlagDelegate *m_flagDelegate = nullptr;
    InactiveRowDelegate *m_rowDelegate = nullptr;

    QString m_activeField; // the result's own spelling; empty when it does not return the flag
    QString m_selField;
    QString m_conditionLine;
    QString m_orderField;
    bool m_multi = false;
};

// The instance created at load time by the module core.
extern TF_PesquisaGlobal5Report *F_PesquisaGlobal5Report;
// Creates the instance owned by `owner` and stores it in F_PesquisaGlobal5Report.
TF_PesquisaGlobal5Report *createF_PesquisaGlobal5Report(QWidget *owner);
