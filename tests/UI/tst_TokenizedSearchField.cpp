#include "UI/TokenizedSearchField.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTest>

class tst_TokenizedSearchField : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void returnCommitsAndBackspaceRemovesLastToken()
    {
        TokenizedSearchField field(TokenizedSearchState{});
        field.show();
        int followUps = 0;
        field.setSubmitAction([&followUps](TokenizedSearchState &) { ++followUps; });
        QTest::keyClicks(field.lineEdit(), QStringLiteral("host:build-01 git push"));
        QTest::keyClick(field.lineEdit(), Qt::Key_Return);
        QCOMPARE(field.tokenLabels(), QStringList{QStringLiteral("host:build-01")});
        QCOMPARE(field.lineEdit()->text(), QStringLiteral("git push"));
        QCOMPARE(followUps, 1);

        field.insertToken({SearchToken::Kind::Program, QStringLiteral("git"), std::nullopt});
        field.lineEdit()->clear();
        QTest::keyClick(field.lineEdit(), Qt::Key_Backspace);
        QCOMPARE(field.tokenLabels(), QStringList{QStringLiteral("host:build-01")});
        // Backspace with text edits the text and keeps the tokens.
        QTest::keyClicks(field.lineEdit(), QStringLiteral("ab"));
        QTest::keyClick(field.lineEdit(), Qt::Key_Backspace);
        QCOMPARE(field.lineEdit()->text(), QStringLiteral("a"));
        QCOMPARE(field.state().tokens.size(), size_t(1));
    }

    void chosenSuggestionIsAppended()
    {
        TokenizedSearchField field(TokenizedSearchState{});
        field.show();
        field.setSuggestions({{SearchToken::Kind::Project, QStringLiteral("1f3c"), QStringLiteral("api-server")}});
        QCOMPARE(field.suggestionList()->count(), 1);
        QCOMPARE(field.suggestionList()->item(0)->text(), QStringLiteral("project:api-server"));
        Q_EMIT field.suggestionList()->itemClicked(field.suggestionList()->item(0));
        QCOMPARE(field.state().tokens.front().id(), QStringLiteral("project:1f3c"));
        QVERIFY(field.suggestionList()->isHidden());
    }
};

QTEST_MAIN(tst_TokenizedSearchField)
#include "tst_TokenizedSearchField.moc"
