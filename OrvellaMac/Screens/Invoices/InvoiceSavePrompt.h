#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

// Asks the user where to save a PDF, without blocking: `done` gets the chosen path, or none
// when the user cancelled. Tests answer with a double.
class InvoiceSavePrompt
{
public:
    using Done = std::function<void(std::optional<QString> path)>;

    virtual ~InvoiceSavePrompt() = default;
    virtual void ask(QWidget *parent, const QString &defaultName, Done done) = 0;
};

// The save dialog, window-modal over the screen, offering PDF files only.
class FileDialogSavePrompt : public InvoiceSavePrompt
{
public:
    void ask(QWidget *parent, const QString &defaultName, Done done) override;
};
