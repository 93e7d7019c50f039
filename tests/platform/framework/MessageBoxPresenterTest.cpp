/*
 * Checks which caption each message box call ends up with, and that the recorder returns queued
 * answers before its defaults.
 */
#include "support/MessageBoxRecorder.h"

#include <gtest/gtest.h>

TEST(MessageBoxPresenter, CaptionsFollowTheCallUsed)
{
    MessageBoxRecorder boxes;
    const QString source = QStringLiteral("Provider");
    // A caption pointer passed to MessageBoxW is used as given, a null one yields "Error", and
    // AfxMessageBox takes the application's name.
    MessageBoxW(QStringLiteral("a"), &source, MB_OK);
    MessageBoxW(QStringLiteral("b"), nullptr, MB_OK);
    AfxMessageBox(QStringLiteral("c"), MB_YESNO | MB_ICONQUESTION);
    ASSERT_EQ(boxes.shown.size(), 3u);
    EXPECT_EQ(boxes.shown[0].caption, "Provider");
    EXPECT_EQ(boxes.shown[1].caption, "Error");
    EXPECT_EQ(boxes.shown[2].caption, "SPIRENCO");
}

TEST(MessageBoxPresenter, RecorderGivesQueuedAnswersThenDefaults)
{
    MessageBoxRecorder boxes;
    // The queued IDNO is used once. After it, a yes/no box defaults to IDYES and a plain box to
    // IDOK.
    boxes.AnswerNext(IDNO);
    EXPECT_EQ(AfxMessageBox(QStringLiteral("q"), MB_YESNO), IDNO);
    EXPECT_EQ(AfxMessageBox(QStringLiteral("q"), MB_YESNO), IDYES);
    EXPECT_EQ(AfxMessageBox(QStringLiteral("n")), IDOK);
}
