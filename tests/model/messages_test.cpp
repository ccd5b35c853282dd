// The message boxes and the error report.
#include "FakePlatform.h"

#include "model/Errors.h"
#include "model/Globals.h"
#include "model/Messages.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <regex>

// The three calls differ only in the last argument and the function used. MessageOk never shows
// Cancel, even with a non-empty third argument. MessageOkCancel shows Cancel only when that
// argument is non-empty, so passing QString() gives a plain OK box.
TEST(Messages, OkBoxesShowOkAndCancelOnlyWhenAsked)
{
    fake::Platform fp;
    Globals::MessageOk(QStringLiteral("m"), QStringLiteral("e"), QStringLiteral("extra"));
    Globals::MessageOkCancel(QStringLiteral("m"), QStringLiteral("e"), QString());
    Globals::MessageOkCancel(QStringLiteral("m"), QStringLiteral("e"), QStringLiteral("x"));
    ASSERT_EQ(fp.dialogs.messages.size(), 3);
    // These entries follow the order of the three calls above, since the fake records each box in
    // the order it was shown.
    const bool cancelShown[] = {false, false, true};
    for (int i = 0; i < 3; ++i) {
        const platform::MessageSpec& s = fp.dialogs.messages[i];
        EXPECT_EQ(s.message, QStringLiteral("m"));
        EXPECT_EQ(s.explanation, QStringLiteral("e"));
        EXPECT_EQ(s.actionCaption, QStringLiteral("OK"));
        EXPECT_EQ(s.icon, platform::Icon::Note);
        EXPECT_EQ(s.modality, platform::Modality::Application);
        EXPECT_FALSE(s.showAlternate);
        EXPECT_EQ(s.showCancel, cancelShown[i]);
        // The Cancel caption is checked only where Cancel is shown, so boxes without Cancel may
        // hold any caption there.
        if (s.showCancel) {
            EXPECT_EQ(s.cancelCaption, QStringLiteral("Cancel"));
        }
    }
}

TEST(Messages, SelectReportsTheButton)
{
    fake::Platform fp;
    // Each button is queued just before its own call, so every MessageSelect takes exactly one
    // answer. The pairs give the mapping traced here: Action gives 1, Cancel gives 2, Alternate
    // gives 3, and None (no button) gives 0.
    const std::pair<platform::MsgButton, int> answers[] = {{platform::MsgButton::Action, 1},
                                                           {platform::MsgButton::Cancel, 2},
                                                           {platform::MsgButton::Alternate, 3},
                                                           {platform::MsgButton::None, 0}};
    for (auto [button, result] : answers) {
        fp.dialogs.messageAnswers.push_back(button);
        EXPECT_EQ(Globals::MessageSelect(QStringLiteral("m"), QStringLiteral("e"), QStringLiteral("on"),
                                         QStringLiteral("&Save"), QStringLiteral("Cancel"), QString()),
                  result);
    }
    // Only the first box is inspected, because all four calls pass the same arguments.
    const platform::MessageSpec& s = fp.dialogs.messages[0];
    EXPECT_EQ(s.actionCaption, QStringLiteral("&Save"));
    EXPECT_TRUE(s.showCancel);
    EXPECT_TRUE(s.showAlternate);  // shown even with an empty caption

    // With an empty third argument, Cancel is not shown, so the fifth argument "unused" is never
    // displayed. The sixth argument becomes the caption of the alternate button, which is still
    // shown.
    Globals::MessageSelect(QStringLiteral("m"), QStringLiteral("e"), QString(), QStringLiteral("OK"),
                           QStringLiteral("unused"), QStringLiteral("Cancel"));
    EXPECT_FALSE(fp.dialogs.messages.last().showCancel);
    EXPECT_TRUE(fp.dialogs.messages.last().showAlternate);
    EXPECT_EQ(fp.dialogs.messages.last().alternateCaption, QStringLiteral("Cancel"));
}

// errorKindName maps the program's own error types and several standard exceptions onto one set of
// names. std::out_of_range reads as Out Of Bounds, std::bad_optional_access from an empty
// optional's value() reads as Nil Object, and a type it does not know, even a thrown int, falls
// back to Runtime Exception.
TEST(Messages, ErrorReportNamesTheKind)
{
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] { throw errors::IllegalCastException(); }, "Illegal Cast Exception"},
        {[] { throw errors::KeyNotFoundException(); }, "Key Not Found Exception"},
        {[] { throw errors::NilObjectException(); }, "Nil Object Exception"},
        {[] { throw errors::OutOfBoundsException(); }, "Out Of Bounds Exception"},
        {[] { throw errors::RegExSearchPatternException(); }, "RegEx Search Pattern Exception"},
        {[] { throw errors::RegExException(); }, "RegEx Exception"},
        {[] { throw errors::UnsupportedFormatException(); }, "Unsupported Format Exception"},
        {[] { throw errors::InvalidParentException(); }, "Invalid Parent Exception"},
        {[] { throw std::out_of_range("index"); }, "Out Of Bounds Exception"},
        {[] { throw std::bad_alloc(); }, "Out Of Memory Exception"},
        {[] { std::shared_ptr<int> none; (void)std::optional<int>().value(); }, "Nil Object Exception"},
        {[] { throw std::regex_error(std::regex_constants::error_brack); }, "RegEx Exception"},
        {[] { throw std::runtime_error("x"); }, "Runtime Exception"},
        {[] { throw 42; }, "Runtime Exception"},
    };
    for (const auto& [raise, name] : cases) {
        try {
            raise();
            // This line runs only if raise() returned without throwing.
            FAIL() << "no error raised";
        } catch (...) {
            // Taking a std::exception_ptr lets one call classify every thrown type, including
            // non-exception values.
            EXPECT_EQ(errors::errorKindName(std::current_exception()), QString::fromLatin1(name));
        }
    }
}

// The report separates its lines with carriage returns and ends with one. The module line is read
// from g.rsMyModule at the time of each call, so clearing it between calls leaves "Module: " with
// nothing after it.
TEST(Messages, ErrorReportText)
{
    fake::Platform fp;
    Globals g;
    try {
        // The text given to the exception becomes the report's Message line.
        throw errors::OutOfBoundsException(QStringLiteral("index 30 of 25"));
    } catch (...) {
        g.rsMyModule = QStringLiteral("drawgrid");
        messages::HandleMyError(g, std::current_exception());
        g.rsMyModule.clear();
        // The same exception_ptr is handled twice; both reports carry the same type and message.
        messages::HandleMyError(g, std::current_exception());
    }
    // Each HandleMyError adds one entry to simpleMessages, in call order.
    EXPECT_EQ(fp.dialogs.simpleMessages,
              (QStringList{"An error occurred.\r\rType: Out Of Bounds Exception\rModule: drawgrid\r"
                           "Message: index 30 of 25\r",
                           "An error occurred.\r\rType: Out Of Bounds Exception\rModule: \r"
                           "Message: index 30 of 25\r"}));
}
