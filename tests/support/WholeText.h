#pragma once

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>
#include <QTextDocument>

// Whether a label shows all of its text: the lines its text needs at the label's width, breaking
// a word only where the word does not fit a line, fit in its height (measured by the text
// document's own layout, independently of the label's painting), the label needs no more width
// than it has (a word-wrapping label needs its longest word), and it ends inside its parent.
inline bool showsWholeText(const QLabel *label)
{
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setDefaultFont(label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document.setDefaultTextOption(option);
    document.setPlainText(label->text());
    document.setTextWidth(label->contentsRect().width());
    const QSizeF needed = document.documentLayout()->documentSize();
    return needed.width() <= label->contentsRect().width() && needed.height() <= label->contentsRect().height() + 1
        && label->minimumSizeHint().width() <= label->width()
        && label->geometry().right() <= label->parentWidget()->width();
}

// Whether selecting all of a label's text with the keyboard and copying it gives exactly
// `expected`, with nothing added where its lines break.
inline bool copiesExactly(QLabel *label, const QString &expected)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    label->setFocus();
    QTest::keyClick(label, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
    return QGuiApplication::clipboard()->text() == expected;
}
