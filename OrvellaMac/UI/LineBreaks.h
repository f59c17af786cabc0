#pragma once

#include <QList>
#include <QLocale>
#include <QString>

class QLabel;

// Where a wrapped heading or short label may break its lines in the language it is written in:
// Japanese between phrases (not between any two kana), Korean between words, Chinese between
// characters; in every one of them never inside a date or a time, and never so that the last
// line holds one character alone. Qt breaks East Asian text between any two characters, so the
// texts get a word joiner (U+2060, drawn as nothing) wherever Qt would break and the language
// does not, and a space Qt would break at becomes a no-break space. Other languages' texts are
// left as they are.
namespace LineBreaks {

// Whether the language has line breaks of its own here (Japanese, Korean, Chinese).
bool shapesLines(const QLocale &locale = QLocale());

// The positions (1 … size - 1) before which a line may break.
QList<int> opportunities(const QString &text, const QLocale &locale = QLocale());

// `text` with a word joiner at every break Qt would take and the language does not.
QString joined(const QString &text, const QLocale &locale = QLocale());

// `text` without what joined() put in: what a copy of the label should hold.
QString plain(const QString &text);

// Sets the label's text joined for the current language (the default locale, which the language
// service sets).
void setText(QLabel *label, const QString &text);

} // namespace LineBreaks
