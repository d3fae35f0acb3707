/*
 * Builds the text the user sees when a settings file failed to write or failed its read-back
 * check, in the UI language. WriteFailureReason takes the TextPair for the result's WriteFailure
 * and puts the file name into it, plus the system's error words for None and Other.
 * WriteFailureMessage adds the sentence that the card's earlier settings were kept, except after
 * an unconfirmed write. UnverifiedWriteMessage only fills in the file name.
 */
#include "pages/write_failure_text.h"

#include "core/system_error_text.h"
#include "pages/texts.h"

namespace {

// Each text below holds this placeholder once, and WithFile replaces only the first occurrence.
constexpr std::string_view kFilePlaceholder = "{file}";

constexpr TextPair kFileWriteProtected{"未能写入 {file}：该文件是只读的。请取消它的只读属性后重试。",
                                       "{file} was not written: the file is read-only. Make it writable and try again."};
constexpr TextPair kFolderWriteProtected{
    "未能写入 {file}：文件所在的文件夹是写保护的，无法安全地替换该文件。请取消文件夹的写保护或选择其他文件夹。",
    "{file} was not written: its folder is write-protected, so the file cannot be replaced safely. "
    "Make the folder writable or choose another folder."};
constexpr TextPair kNotARegularFile{
    "未能写入 {file}：该名称被文件夹、设备或失效的链接占用，而不是普通文件。请移除或重命名它后重试。",
    "{file} was not written: that name belongs to a folder, a device or a broken link, not to a file. "
    "Remove or rename it and try again."};
constexpr TextPair kNotDurable{
    "{file} 已写入，但存储卡未确认，文件可能尚未真正写到卡上。请先安全弹出存储卡再取出；如有疑问，请重新生成。",
    "{file} was written, but the card did not confirm it: the file may not be on the card yet. "
    "Eject the card safely before removing it, and Generate again if in doubt."};
constexpr TextPair kNoPermission{"未能写入 {file}：没有在此文件夹中写入的权限。请选择其他文件夹。",
                                 "{file} was not written: you have no permission to write in this folder. "
                                 "Choose another folder."};
constexpr TextPair kCardFull{"未能写入 {file}：存储卡已满。请腾出空间后重试。",
                             "{file} was not written: the card is full. Free some space and try again."};
constexpr TextPair kReadOnlyCard{"未能写入 {file}：存储卡是只读的。请检查卡上的写保护开关。",
                                 "{file} was not written: the card is read-only. Check its write-protect switch."};
constexpr TextPair kCardRemoved{"未能写入 {file}：存储卡已被取出或无法写入。请重新插入后重试。",
                                "{file} was not written: the card was removed or could not be written. "
                                "Insert it again and try again."};
constexpr TextPair kFileInUse{"未能写入 {file}：另一个程序正在使用该文件。请关闭该程序后重试。",
                              "{file} was not written: another program is using the file. Close that program and try again."};
// {error} is the system's own words, in the system's language.
constexpr TextPair kOther{"未能写入 {file}：系统报告“{error}”。请检查存储卡后重试。",
                          "{file} was not written: the system reported \"{error}\". Check the card and try again."};
// WriteFailureMessage appends this after every reason except NotDurable's.
constexpr TextPair kEarlierKept{"卡上原有的设置未被改动。", "The settings already on the card were not changed."};
constexpr TextPair kUnverified{"{file} 已写入，但读回校验失败，文件可能不完整。请重新生成。",
                               "{file} was written but could not be read back to verify it. Generate it again."};

// Example: WithFile("{file} was not written: the card is full. ...", "a.cfg") gives "a.cfg was not
// written: the card is full. ...". A text without the placeholder comes back unchanged.
std::string WithFile(std::string_view text, std::string_view fileName)
{
    std::string message(text);
    const std::size_t at = message.find(kFilePlaceholder);
    if (at != std::string::npos) message.replace(at, kFilePlaceholder.size(), fileName);
    return message;
}

}  // namespace

// Picks one TextPair per failure, takes its text for uiLanguage and fills in the file name. Only
// None and Other also get an error text.
std::string WriteFailureReason(const WriteResult& result, std::string_view fileName, int uiLanguage)
{
    std::string message;
    switch (result.failure) {
    // Returns at once because NotDurable is a warning: the file was replaced. WriteFailureMessage
    // also tests for it, to leave out the kept-settings sentence.
    case WriteFailure::NotDurable: return WithFile(kNotDurable.In(uiLanguage), fileName);
    case WriteFailure::FileWriteProtected: message = WithFile(kFileWriteProtected.In(uiLanguage), fileName); break;
    case WriteFailure::FolderWriteProtected:
        message = WithFile(kFolderWriteProtected.In(uiLanguage), fileName);
        break;
    case WriteFailure::NotARegularFile: message = WithFile(kNotARegularFile.In(uiLanguage), fileName); break;
    case WriteFailure::NoPermission: message = WithFile(kNoPermission.In(uiLanguage), fileName); break;
    case WriteFailure::CardFull: message = WithFile(kCardFull.In(uiLanguage), fileName); break;
    case WriteFailure::ReadOnlyCard: message = WithFile(kReadOnlyCard.In(uiLanguage), fileName); break;
    case WriteFailure::CardRemoved: message = WithFile(kCardRemoved.In(uiLanguage), fileName); break;
    case WriteFailure::FileInUse: message = WithFile(kFileInUse.In(uiLanguage), fileName); break;
    // None shares Other's text, so a result with no recorded failure still yields a full message
    // rather than an empty string.
    case WriteFailure::None:
    case WriteFailure::Other:
    {
        message = WithFile(kOther.In(uiLanguage), fileName);
        constexpr std::string_view kErrorPlaceholder = "{error}";
        // errorNumber 0 means no system error was recorded, so "?" goes between the quotes.
        // Otherwise SystemErrorText supplies the system's own words.
        message.replace(message.find(kErrorPlaceholder), kErrorPlaceholder.size(),
                        result.errorNumber != 0 ? SystemErrorText(result.errorNumber) : "?");
        break;
    }
    }
    return message;
}

std::string WriteFailureMessage(const WriteResult& result, std::string_view fileName, int uiLanguage)
{
    std::string message = WriteFailureReason(result, fileName, uiLanguage);
    // An unconfirmed write did replace the earlier file.
    if (result.failure == WriteFailure::NotDurable) return message;
    // Chinese sentences are joined without a space. The English reason ends with a full stop and
    // needs one before the next sentence.
    message += uiLanguage == kChinese ? "" : " ";
    message += kEarlierKept.In(uiLanguage);
    return message;
}

// Adds no kept-settings sentence: the file was written, and only reading it back to verify it
// failed.
std::string UnverifiedWriteMessage(std::string_view fileName, int uiLanguage)
{
    return WithFile(kUnverified.In(uiLanguage), fileName);
}
