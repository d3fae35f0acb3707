#include "pages/write_failure_text.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <set>
#include <string>

#include "pages/texts.h"

namespace {

constexpr WriteFailure kEveryFailure[] = {
    WriteFailure::FileWriteProtected,      WriteFailure::FolderWriteProtected, WriteFailure::NotARegularFile,
    WriteFailure::NoPermission,            WriteFailure::CardFull,             WriteFailure::ReadOnlyCard,
    WriteFailure::CardRemoved,             WriteFailure::NotDurable,           WriteFailure::Other,
    WriteFailure::LinkOutOfFolder,         WriteFailure::BrokenLink,           WriteFailure::PathTooLong,
    WriteFailure::NoFolder,                WriteFailure::CardRemovedWhileWriting, WriteFailure::FolderReplaced,
    WriteFailure::NotVerified,
};

TEST(WriteFailureMessage, EveryReasonHasItsOwnMessageNamingTheFileInBothLanguages)
{
    for (const int language : {kChinese, kEnglish}) {
        std::set<std::string> messages;
        for (const WriteFailure failure : kEveryFailure) {
            const std::string message = WriteFailureMessage({failure, EIO, true}, "menu.dat", "/media/card", language);
            EXPECT_NE(message.find("menu.dat"), std::string::npos) << message;
            EXPECT_EQ(message.find('{'), std::string::npos) << message;
            messages.insert(message);
        }
        EXPECT_EQ(messages.size(), std::size(kEveryFailure)) << "two reasons share a message";
    }
}

TEST(WriteFailureMessage, AnUnconfirmedWriteSaysTheFileMayNotBeOnTheCardYet)
{
    const std::string english = WriteFailureMessage({WriteFailure::NotDurable, EIO, true}, "CFG.BIN", "/media/card", kEnglish);
    EXPECT_EQ(english,
              "CFG.BIN was written, but the card did not confirm it: the file may not be on the card yet. "
              "Eject the card safely before removing it, and Generate again if in doubt.");
    const std::string chinese = WriteFailureMessage({WriteFailure::NotDurable, EIO, true}, "CFG.BIN", "/media/card", kChinese);
    EXPECT_EQ(chinese.find("原有的设置未被改动"), std::string::npos) << chinese;
}

TEST(WriteFailureMessage, AFailedWriteSaysTheOldSettingsAreKept)
{
    EXPECT_EQ(WriteFailureMessage({WriteFailure::FolderWriteProtected, EACCES, false}, "menu.dat", "/media/card", kEnglish),
              "menu.dat was not written: its folder is write-protected, so the file cannot be replaced safely. "
              "Make the folder writable or choose another folder. The settings already on the card were not changed.");
    EXPECT_EQ(WriteFailureMessage({WriteFailure::NotARegularFile, 0, false}, "menu.dat", "/media/card", kEnglish),
              "menu.dat was not written: that name belongs to a folder, a device or a loop of links, not to a file. "
              "Remove or rename it and try again. The settings already on the card were not changed.");
}

TEST(WriteFailureMessage, AnErrorWithoutAReasonOfItsOwnQuotesTheSystemAndSaysWhatToDo)
{
    const WriteResult result{WriteFailure::Other, EXDEV, true};
    const std::string system = std::strerror(EXDEV);
    EXPECT_EQ(WriteFailureReason(result, "menu.dat", "/media/card", kEnglish),
              "menu.dat was not written: the system reported \"" + system + "\". Check the card and try again.");
    EXPECT_EQ(WriteFailureReason(result, "menu.dat", "/media/card", kChinese),
              "未能写入 menu.dat：系统报告“" + system + "”。请检查存储卡后重试。");
}

// Where the folder is what is wrong, the message names it; where the card went away or
// the file may have replaced the old one, it claims nothing about the earlier settings.
TEST(WriteFailureMessage, NamesTheFolderWhereItMattersAndClaimsNoKeptSettingsOnceTheCardWentAway)
{
    const std::string folder = "/media/card {file}";
    EXPECT_EQ(WriteFailureMessage({WriteFailure::NoPermission, EACCES, false}, "menu.dat", folder, kEnglish),
              "menu.dat was not written: you have no permission to write in the folder /media/card {file}. Choose "
              "another folder. The settings already on the card were not changed.");
    EXPECT_EQ(WriteFailureMessage({WriteFailure::PathTooLong, ENAMETOOLONG, false}, "CFG.BIN", folder, kChinese),
              "未能写入 CFG.BIN：文件夹 /media/card {file} 的路径超出了系统允许的长度。请选择路径较短的文件夹。"
              "卡上原有的设置未被改动。");
    EXPECT_EQ(WriteFailureMessage({WriteFailure::CardRemovedWhileWriting, 0, true}, "menu.dat", folder, kEnglish),
              "menu.dat may not have been written: the card was removed while the file was being written "
              "(/media/card {file} no longer leads to it). What the card holds now is not known; insert it again and "
              "try again.");
    for (const WriteFailure failure : {WriteFailure::BrokenLink, WriteFailure::PathTooLong}) {
        const std::string message = WriteFailureMessage({failure, ENOENT, false}, "menu.dat", folder, kEnglish);
        EXPECT_EQ(message.find("removed"), std::string::npos) << message;
    }
    for (const WriteFailure failure : {WriteFailure::FolderReplaced, WriteFailure::NotVerified}) {
        const std::string message = WriteFailureMessage({failure, EIO, true}, "menu.dat", folder, kChinese);
        EXPECT_EQ(message.find("原有的设置未被改动"), std::string::npos) << message;
    }
}

}  // namespace
