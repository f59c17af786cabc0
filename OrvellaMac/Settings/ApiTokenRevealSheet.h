#pragma once

#include "UI/SheetDialog.h"

class CopyButton;
class QLabel;
class QPushButton;

// Shows a newly created API token once, with "Copy" and the warning that it cannot be seen
// again. The token lives only in this sheet: it is never logged, stored or read aloud, and it
// reaches the clipboard (marked as a secret) only when the user clicks "Copy".
class ApiTokenRevealSheet : public SheetDialog
{
    Q_OBJECT

public:
    explicit ApiTokenRevealSheet(const QString &token, QWidget *parent = nullptr);

    QLabel *tokenLabel() const { return m_token; }
    CopyButton *copyButton() const { return m_copy; }
    QPushButton *doneButton() const { return m_done; }

    // Puts the token on the clipboard as plain text, marked for clipboard managers as a
    // secret so that they do not keep it in their history.
    static void copySecret(const QString &token);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void elideToken();

    QString m_fullToken;
    QLabel *m_token;
    CopyButton *m_copy;
    QPushButton *m_done;
};
