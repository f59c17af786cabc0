/*
 * Drives a shown TokenizedSearchField through real key and mouse events and checks the tokens,
 * free text and suggestion popup that result. On Return, typed words of the form kind:value become
 * tokens and the other words stay as text. Return also runs the action given to setSubmitAction.
 * Suggestions passed to setSuggestions open a separate popup list under the line edit, and
 * choosing a row there replaces the typed text with that token. Each test builds its own field
 * from a TokenizedSearchState, so no state carries over between tests.
 */
#include "UI/TokenizedSearchField.h"

#include "ScreenshotAppearance.h"

#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QSignalSpy>
#include <QToolButton>
#include <QTest>

class tst_TokenizedSearchField : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void returnCommitsAndBackspaceRemovesLastToken()
    {
        // Starts from an empty state and shows the field before typing into its line edit.
        TokenizedSearchField field(TokenizedSearchState{});
        field.show();
        int followUps = 0;
        // The submit action only counts its calls and leaves the state it is given unchanged.
        field.setSubmitAction([&followUps](TokenizedSearchState &) { ++followUps; });
        QTest::keyClicks(field.lineEdit(), QStringLiteral("host:build-01 git push"));
        // Return commits host:build-01 as a token and leaves the plain words git push as text. The
        // single call to the submit action shows that Return also submits.
        QTest::keyClick(field.lineEdit(), Qt::Key_Return);
        QCOMPARE(field.tokenLabels(), QStringList{QStringLiteral("host:build-01")});
        QCOMPARE(field.lineEdit()->text(), QStringLiteral("git push"));
        QCOMPARE(followUps, 1);

        // Adds a second token directly and empties the text, so the next Backspace has no
        // character to delete and takes the last token instead.
        field.insertToken({SearchToken::Kind::Program, QStringLiteral("git"), std::nullopt});
        field.lineEdit()->clear();
        QTest::keyClick(field.lineEdit(), Qt::Key_Backspace);
        // Only program:git is gone, the token that was added last.
        QCOMPARE(field.tokenLabels(), QStringList{QStringLiteral("host:build-01")});
        // Backspace with text edits the text and keeps the tokens.
        QTest::keyClicks(field.lineEdit(), QStringLiteral("ab"));
        QTest::keyClick(field.lineEdit(), Qt::Key_Backspace);
        QCOMPARE(field.lineEdit()->text(), QStringLiteral("a"));
        // size_t(1) gives QCOMPARE the same type that tokens.size() returns.
        QCOMPARE(field.state().tokens.size(), size_t(1));
    }

    // The remove control was a text cross with no accessible name.
    void eachTokenHasAnIconRemoveButton()
    {
        TokenizedSearchState state;
        // Three tokens of different kinds. The project token carries a label, and its button's
        // accessible name uses that label in place of the value 1f3c.
        state.insert({SearchToken::Kind::Host, QStringLiteral("build-01"), std::nullopt});
        state.insert({SearchToken::Kind::Project, QStringLiteral("1f3c"), QStringLiteral("api-server")});
        state.insert({SearchToken::Kind::Program, QStringLiteral("git"), std::nullopt});
        TokenizedSearchField field(state);
        field.show();
        // Counts stateChanged emissions from the click below onward.
        QSignalSpy changes(&field, &TokenizedSearchField::stateChanged);
        // Keeps only visible buttons, so hidden children with the same object name are not
        // counted, and the QTRY_COMPARE below can wait for the count to drop.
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
            // An icon-only button has no text and a non-null icon, and its accessible name says
            // which token it removes.
            QVERIFY(button->text().isEmpty());
            QVERIFY(!button->icon().isNull());
            names.append(button->accessibleName());
        }
        QCOMPARE(names, (QStringList{QStringLiteral("Remove host:build-01"), QStringLiteral("Remove project:api-server"),
                                     QStringLiteral("Remove program:git")}));

        // Removes its own token only, keeping the others in order.
        QTest::mouseClick(buttons.at(1), Qt::LeftButton);
        QCOMPARE(field.tokenLabels(), (QStringList{QStringLiteral("host:build-01"), QStringLiteral("program:git")}));
        // One click produces exactly one stateChanged emission.
        QCOMPARE(changes.size(), 1);
        // QTRY_COMPARE processes events and retries until two visible buttons remain.
        QTRY_COMPARE(removeButtons().size(), 2);
        // The second visible button now belongs to program:git, so the buttons follow the tokens
        // in their new order.
        QCOMPARE(removeButtons().at(1)->accessibleName(), QStringLiteral("Remove program:git"));
    }

    // Three ways to pick the second suggestion: a mouse click on its row, arrow keys and Return
    // sent to the line edit, and the same keys sent to the popup list itself.
    void chosenSuggestionIsAppended_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("mouse") << QStringLiteral("mouse");
        QTest::newRow("keyboard") << QStringLiteral("keyboard");
        QTest::newRow("keyboard in the popup") << QStringLiteral("popup keys");
    }

    // Picking "host:maya-mbp.local" after typing "maya" kept "maya" as free text beside the
    // token, so the list searched for both and found nothing.
    void chosenSuggestionIsAppended()
    {
        QFETCH(QString, how);
        TokenizedSearchField field(TokenizedSearchState{});
        field.show();
        // Waits for the window to be exposed, because the popup's position is checked against the
        // line edit's global coordinates.
        QVERIFY(QTest::qWaitForWindowExposed(&field));
        QTest::keyClicks(field.lineEdit(), QStringLiteral("ma"));
        // Two suggestions. The host suggestion is second, at row 1, and is displayed as
        // kind:value.
        field.setSuggestions({{SearchToken::Kind::Project, QStringLiteral("1f3c"), QStringLiteral("api-server")},
                              {SearchToken::Kind::Host, QStringLiteral("maya-mbp.local"), std::nullopt}});
        QListWidget *list = field.suggestionList();
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->item(1)->text(), QStringLiteral("host:maya-mbp.local"));
        // A popup window of its own under the field, not a box inside it.
        QVERIFY(list->isVisible());
        QVERIFY(list->isWindow());
        // The popup's top is at or below the line edit's bottom edge in global coordinates.
        QVERIFY(list->geometry().top() >= field.lineEdit()->mapToGlobal(QPoint(0, field.lineEdit()->height())).y());
        // No row is current when the popup opens, so two presses of Down are needed to reach row
        // 1.
        QCOMPARE(list->currentRow(), -1);
        if (how == QLatin1String("mouse")) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
        } else {
            // The static_cast gives both branches of the conditional the type QWidget *.
            QWidget *target = how == QLatin1String("keyboard") ? static_cast<QWidget *>(field.lineEdit()) : list;
            // From no current row, Down twice lands on row 1. Up and then Down again checks that
            // moving back and forth ends on the same row.
            QTest::keyClick(target, Qt::Key_Down);
            QTest::keyClick(target, Qt::Key_Down);
            QCOMPARE(list->currentRow(), 1);
            QTest::keyClick(target, Qt::Key_Up);
            QTest::keyClick(target, Qt::Key_Down);
            QTest::keyClick(target, Qt::Key_Return);
        }
        // Whichever way it was picked, the host suggestion becomes the only token, the typed text
        // is cleared from both the state and the line edit, and the popup closes.
        QCOMPARE(field.tokenLabels(), QStringList{QStringLiteral("host:maya-mbp.local")});
        QCOMPARE(field.state().text, QString());
        QCOMPARE(field.lineEdit()->text(), QString());
        QVERIFY(list->isHidden());
    }

    // The popup is as wide as its widest suggestion, so a long host name shows whole, yet never
    // wider than the screen, and it stays on the screen beside a field near its right edge.
    // (It kept a fixed width and cut the names.)
    void popupFitsItsWidestSuggestion_data()
    {
        // Each row pairs the second suggestion's host name with whether the field sits near the
        // screen's right edge. The last name repeats a 20-character piece 40 times, 800 characters
        // in all.
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("nearRightEdge");
        QTest::newRow("short name") << QStringLiteral("alpha") << false;
        QTest::newRow("long name") << QStringLiteral("build-runner-07.eu-central-1.compute.internal.example.com") << false;
        QTest::newRow("long name near the right edge")
            << QStringLiteral("build-runner-07.eu-central-1.compute.internal.example.com") << true;
        QTest::newRow("name wider than the screen") << QString(QStringLiteral("very-long-host-name-")).repeated(40) << false;
    }

    void popupFitsItsWidestSuggestion()
    {
        QFETCH(QString, host);
        QFETCH(bool, nearRightEdge);
        TokenizedSearchField field(TokenizedSearchState{});
        // Gives the field a known width of 220 pixels, so the popup's width can be compared with
        // the line edit's.
        field.resize(220, field.sizeHint().height());
        const QRect screen = field.screen()->availableGeometry();
        // Near the right edge, the field starts 240 pixels left of the screen's right edge,
        // leaving 20 pixels beyond its 220-pixel width. Otherwise it sits 40 pixels in from the
        // left. In both cases it is 100 pixels down.
        field.move(nearRightEdge ? QPoint(screen.right() - 240, screen.top() + 100) : screen.topLeft() + QPoint(40, 100));
        field.show();
        QVERIFY(QTest::qWaitForWindowExposed(&field));
        QTest::keyClicks(field.lineEdit(), QStringLiteral("b"));
        field.setSuggestions({{SearchToken::Kind::Host, QStringLiteral("alpha"), std::nullopt},
                              {SearchToken::Kind::Host, host, std::nullopt}});
        QListWidget *list = field.suggestionList();
        QVERIFY(list->isVisible());
        QVERIFY(list->width() >= field.lineEdit()->width());
        // The whole popup lies within the screen's available area, including when the field is
        // near the right edge.
        QVERIFY(screen.contains(list->geometry()));
        // The width the second row's text needs: its left offset in the viewport, plus the icon
        // width, plus the text's advance in the list's font.
        const int needs = list->visualItemRect(list->item(1)).left() + list->iconSize().width()
                          + list->fontMetrics().horizontalAdvance(list->item(1)->text());
        // If that width plus the frame on both sides fits the screen, the viewport must show the
        // whole text. Otherwise the popup takes exactly the screen's width.
        if (needs + 2 * list->frameWidth() <= screen.width())
            QVERIFY2(list->viewport()->width() >= needs, qPrintable(QStringLiteral("%1 of %2").arg(list->viewport()->width()).arg(needs)));
        else
            QCOMPARE(list->width(), screen.width());
        // Saves light and dark screenshots named after the data row, with spaces in the tag turned
        // into hyphens, for example search-suggestions-long-name.
        QVERIFY(Screenshots::saveLightAndDark(list, QStringLiteral("search-suggestions-")
                                                        + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'))));
    }

    // Typing reaches the field while the popup shows; Escape closes it and Return then submits.
    void popupKeepsTheTypingInTheField()
    {
        TokenizedSearchField field(TokenizedSearchState{});
        field.show();
        QVERIFY(QTest::qWaitForWindowExposed(&field));
        int submitted = 0;
        field.setSubmitAction([&submitted](TokenizedSearchState &) { ++submitted; });
        QTest::keyClicks(field.lineEdit(), QStringLiteral("a"));
        field.setSuggestions({{SearchToken::Kind::Host, QStringLiteral("alpha"), std::nullopt}});
        // Keys sent to the popup list itself end up in the line edit, so after the a typed earlier
        // the text reads alp.
        QTest::keyClicks(field.suggestionList(), QStringLiteral("lp"));
        QCOMPARE(field.lineEdit()->text(), QStringLiteral("alp"));
        QTest::keyClick(field.lineEdit(), Qt::Key_Escape);
        QVERIFY(field.suggestionList()->isHidden());
        // With the popup closed, Return submits instead of choosing a suggestion. alp has no
        // colon, so it stays as text and no token is made.
        QTest::keyClick(field.lineEdit(), Qt::Key_Return);
        QCOMPARE(submitted, 1);
        QVERIFY(field.state().tokens.empty());
        QCOMPARE(field.state().text, QStringLiteral("alp"));
    }
};

// QTEST_MAIN creates a full application object, which the shown widgets need.
QTEST_MAIN(tst_TokenizedSearchField)
#include "tst_TokenizedSearchField.moc"
