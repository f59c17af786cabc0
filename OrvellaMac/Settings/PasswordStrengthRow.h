#pragma once

#include "Stores/LinkedAccounts/AccountPassword.h"

#include <QWidget>

class QLabel;

// Four small bars and the strength word under the new password: none filled for too short,
// one for weak, two for fair, all four for strong, in the level's colour.
class PasswordStrengthRow : public QWidget
{
    Q_OBJECT

public:
    explicit PasswordStrengthRow(QWidget *parent = nullptr);

    void setStrength(PasswordStrength strength);
    PasswordStrength strength() const { return m_strength; }
    int filledBars() const;
    QString word() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor levelColor() const;

    PasswordStrength m_strength = PasswordStrength::TooShort;
    QLabel *m_word;
};
