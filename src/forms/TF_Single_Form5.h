#pragma once

#include "forms/TF_Global_Form5.h"

class EnterKeyNavigator;
class QAction;
class QMenu;

// A dialog that is neither a list nor a record editor: the frame with a close button, Esc to
// close and Enter moving from control to control.
class TF_Single_Form5 : public TF_Global_Form5
{
    Q_OBJECT
public:
    explicit TF_Single_Form5(QWidget *parent = nullptr);

    FlatSpeedButton *B_Sair = nullptr;
    QMenu *PopupMenu3 = nullptr;
    QAction *Sair1 = nullptr;

    // Key preview: the window sees Enter before its controls (on by default).
    bool keyPreview() const;
    void setKeyPreview(bool on);

protected:
    void retranslateUi() override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    EnterKeyNavigator *m_enter = nullptr;
};
