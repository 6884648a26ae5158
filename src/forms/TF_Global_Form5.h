#pragma once

#include "forms/ToolBarFrame.h"

#include <QDialog>

// The visual frame of a window: the white toolbar strip on top and the client area below it.
// No behaviour of its own.
class TF_Global_Form5 : public QDialog
{
    Q_OBJECT
public:
    explicit TF_Global_Form5(QWidget *parent = nullptr);

    ToolBarFrame *Panel_ToolBar = nullptr;
    QWidget *ToolBar1 = nullptr;

    // Where a descendant puts its controls (give it a layout).
    QWidget *clientArea() const { return m_client; }

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    // A grid cell still being typed is committed before the dialog ends.
    void done(int result) override;
    virtual void retranslateUi();

private:
    QWidget *m_client = nullptr;
    bool m_placed = false;
};
