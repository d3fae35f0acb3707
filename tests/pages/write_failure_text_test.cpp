/*
 * Checks the texts that WriteFailureMessage and WriteFailureReason build from a WriteResult, a
 * file name and a language. A WriteResult here holds a WriteFailure kind, an errno value and a
 * flag. Every message must name the file, leave no {file} placeholder and differ for each kind. A
 * few kinds are compared against exact English and Chinese wording, including the system-quoting
 * fallback for errors that have no kind of their own.
 */
#include "pages/write_failure_text.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <set>
#include <string>

#include "core/system_error_text.h"
#include "pages/texts.h"

namespace {

// The distinctness test compares the set's size with this array's length, so a kind listed twice
// here would be reported as two reasons sharing a message.
constexpr WriteFailure kEveryFailure[] = {
    WriteFailure::FileWriteProtected, WriteFailure::FolderWriteProtected, WriteFailure::NotARegularFile,
    WriteFailure::NoPermission,       WriteFailure::CardFull,             WriteFailure::ReadOnlyCard,
    WriteFailure::CardRemoved,        WriteFailure::NotDurable,           WriteFailure::FileInUse,
    WriteFailure::Other,
};

TEST(WriteFailureMessage, EveryReasonHasItsOwnMessageNamingTheFileInBothLanguages)
{
    for (const int language : {kChinese, kEnglish}) {
        std::set<std::string> messages;
        for (const WriteFailure failure : kEveryFailure) {
            // The same EIO for every kind makes any difference come from the kind alone.
            const std::string message = WriteFailureMessage({failure, EIO, true}, "menu.dat", language);
            EXPECT_NE(message.find("menu.dat"), std::string::npos) << message;
            EXPECT_EQ(message.find("{file}"), std::string::npos) << message;
            messages.insert(message);
        }
        // Ten kinds must give ten distinct strings in each language.
        EXPECT_EQ(messages.size(), std::size(kEveryFailure)) << "two reasons share a message";
    }
}

TEST(WriteFailureMessage, AnUnconfirmedWriteSaysTheFileMayNotBeOnTheCardYet)
{
    const std::string english = WriteFailureMessage({WriteFailure::NotDurable, EIO, true}, "CFG.BIN", kEnglish);
    EXPECT_EQ(english,
              "CFG.BIN was written, but the card did not confirm it: the file may not be on the card yet. "
              "Eject the card safely before removing it, and Generate again if in doubt.");
    const std::string chinese = WriteFailureMessage({WriteFailure::NotDurable, EIO, true}, "CFG.BIN", kChinese);
    // Since the file was written, the Chinese text must not say the existing settings were left
    // unchanged.
    EXPECT_EQ(chinese.find("原有的设置未被改动"), std::string::npos) << chinese;
}

TEST(WriteFailureMessage, AFileInUseNamesTheOtherProgram)
{
    // The full message ends with the sentence that the card's settings were kept; the reason text
    // below stops before it.
    EXPECT_EQ(WriteFailureMessage({WriteFailure::FileInUse, 32, false}, "menu.dat", kEnglish),
              "menu.dat was not written: another program is using the file. Close that program and try again. "
              "The settings already on the card were not changed.");
    EXPECT_EQ(WriteFailureReason({WriteFailure::FileInUse, 32, false}, "menu.dat", kChinese),
              "未能写入 menu.dat：另一个程序正在使用该文件。请关闭该程序后重试。");
}

TEST(WriteFailureMessage, AFailedWriteSaysTheOldSettingsAreKept)
{
    EXPECT_EQ(WriteFailureMessage({WriteFailure::FolderWriteProtected, EACCES, false}, "menu.dat", kEnglish),
              "menu.dat was not written: its folder is write-protected, so the file cannot be replaced safely. "
              "Make the folder writable or choose another folder. The settings already on the card were not changed.");
    EXPECT_EQ(WriteFailureMessage({WriteFailure::NotARegularFile, 0, false}, "menu.dat", kEnglish),
              "menu.dat was not written: that name belongs to a folder, a device or a broken link, not to a file. "
              "Remove or rename it and try again. The settings already on the card were not changed.");
}

TEST(WriteFailureMessage, AnErrorWithoutAReasonOfItsOwnQuotesTheSystemAndSaysWhatToDo)
{
    // EXDEV has no kind of its own, so both languages quote SystemErrorText(EXDEV) inside their
    // own quotation marks and end with advice.
    const WriteResult result{WriteFailure::Other, EXDEV, true};
    const std::string system = SystemErrorText(EXDEV);
    EXPECT_EQ(WriteFailureReason(result, "menu.dat", kEnglish),
              "menu.dat was not written: the system reported \"" + system + "\". Check the card and try again.");
    EXPECT_EQ(WriteFailureReason(result, "menu.dat", kChinese),
              "未能写入 menu.dat：系统报告“" + system + "”。请检查存储卡后重试。");
}

}  // namespace
