#include "UI/TokenizedSearchField.h"

#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QToolButton>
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

    // The remove control was a text cross with no accessible name.
    void eachTokenHasAnIconRemoveButton()
    {
        TokenizedSearchState state;
        state.insert({SearchToken::Kind::Host, QStringLiteral("build-01"), std::nullopt});
        state.insert({SearchToken::Kind::Project, QStringLiteral("1f3c"), QStringLiteral("api-server")});
        state.insert({SearchToken::Kind::Program, QStringLiteral("git"), std::nullopt});
        TokenizedSearchField field(state);
        field.show();
        QSignalSpy changes(&field, &TokenizedSearchField::stateChanged);
        const auto removeButtons = [&field] {
            QList<QToolButton *> buttons;
            for (QToolButton *button : field.findChildren<QToolButton *>(QStringLiteral("removeSearchToken")))
                if (button->isVisible())
                    buttons.append(button);
            return buttons;
        };
        QList<QToolButton *> buttons = removeButtons();
        QCOMPARE(buttons.size(), 3);
        QStringList names;
        for (QToolButton *button : buttons) {
            QVERIFY(button->text().isEmpty());
            QVERIFY(!button->icon().isNull());
            names.append(button->accessibleName());
        }
        QCOMPARE(names, (QStringList{QStringLiteral("Remove host:build-01"), QStringLiteral("Remove project:api-server"),
                                     QStringLiteral("Remove program:git")}));

        // Removes its own token only, keeping the others in order.
        QTest::mouseClick(buttons.at(1), Qt::LeftButton);
        QCOMPARE(field.tokenLabels(), (QStringList{QStringLiteral("host:build-01"), QStringLiteral("program:git")}));
        QCOMPARE(changes.size(), 1);
        QTRY_COMPARE(removeButtons().size(), 2);
        QCOMPARE(removeButtons().at(1)->accessibleName(), QStringLiteral("Remove program:git"));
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
