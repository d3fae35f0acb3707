#include "pages/write_failure_text.h"

#include <cstring>

#include "pages/texts.h"

namespace {

constexpr std::string_view kFilePlaceholder = "{file}";
constexpr std::string_view kFolderPlaceholder = "{folder}";
constexpr std::string_view kErrorPlaceholder = "{error}";

constexpr TextPair kFileWriteProtected{"未能写入 {file}：该文件是只读的。请取消它的只读属性后重试。",
                                       "{file} was not written: the file is read-only. Make it writable and try again."};
constexpr TextPair kFolderWriteProtected{
    "未能写入 {file}：文件所在的文件夹是写保护的，无法安全地替换该文件。请取消文件夹的写保护或选择其他文件夹。",
    "{file} was not written: its folder is write-protected, so the file cannot be replaced safely. "
    "Make the folder writable or choose another folder."};
constexpr TextPair kNotARegularFile{
    "未能写入 {file}：该名称被文件夹、设备或循环的链接占用，而不是普通文件。请移除或重命名它后重试。",
    "{file} was not written: that name belongs to a folder, a device or a loop of links, not to a file. "
    "Remove or rename it and try again."};
constexpr TextPair kNotDurable{
    "{file} 已写入，但存储卡未确认，文件可能尚未真正写到卡上。请先安全弹出存储卡再取出；如有疑问，请重新生成。",
    "{file} was written, but the card did not confirm it: the file may not be on the card yet. "
    "Eject the card safely before removing it, and Generate again if in doubt."};
constexpr TextPair kNoPermission{"未能写入 {file}：没有在文件夹 {folder} 中写入的权限。请选择其他文件夹。",
                                 "{file} was not written: you have no permission to write in the folder {folder}. "
                                 "Choose another folder."};
constexpr TextPair kCardFull{"未能写入 {file}：存储卡已满。请腾出空间后重试。",
                             "{file} was not written: the card is full. Free some space and try again."};
constexpr TextPair kReadOnlyCard{"未能写入 {file}：存储卡是只读的。请检查卡上的写保护开关。",
                                 "{file} was not written: the card is read-only. Check its write-protect switch."};
constexpr TextPair kCardRemoved{"未能写入 {file}：存储卡已被取出或无法写入。请重新插入后重试。",
                                "{file} was not written: the card was removed or could not be written. "
                                "Insert it again and try again."};
constexpr TextPair kLinkOutOfFolder{
    "未能写入 {file}：它是指向文件夹 {folder} 之外的文件的链接，而设置只写入该文件夹。请用普通文件替换该链接后重试。",
    "{file} was not written: it is a link to a file outside the folder {folder}, and the settings are written "
    "only into that folder. Replace the link with a file and try again."};
constexpr TextPair kBrokenLink{"未能写入 {file}：它是指向一个不存在的文件的链接。请删除该链接后重试。",
                               "{file} was not written: it is a link to a file that does not exist. "
                               "Remove the link and try again."};
constexpr TextPair kPathTooLong{"未能写入 {file}：文件夹 {folder} 的路径超出了系统允许的长度。请选择路径较短的文件夹。",
                                "{file} was not written: the path of the folder {folder} is longer than the system "
                                "allows. Choose a folder with a shorter path."};
constexpr TextPair kNoFolder{"未能写入 {file}：尚未选择保存文件夹。请按“浏览”选择存储卡。",
                             "{file} was not written: no folder has been chosen for it. Press Browse and choose the card."};
constexpr TextPair kCardRemovedWhileWriting{
    "{file} 可能未写入：写入过程中存储卡被取出（{folder} 已不再指向它）。卡上现在的内容无法确定；请重新插入存储卡后重试。",
    "{file} may not have been written: the card was removed while the file was being written ({folder} no longer "
    "leads to it). What the card holds now is not known; insert it again and try again."};
constexpr TextPair kFolderReplaced{
    "{file} 可能未写入：写入过程中文件夹 {folder} 被移动或替换。文件只会写入开始写入时的那个文件夹。请检查该文件夹后重试。",
    "{file} may not have been written: the folder {folder} was moved or replaced while the file was being written. "
    "The file went nowhere but into the folder as it was when the write began. Check the folder and try again."};
constexpr TextPair kNotVerified{"{file} 已写入，但从存储卡读回的内容不一致，存储卡可能有故障。请重试或换一张存储卡。",
                                "{file} was written but did not read back the same from the card: the card may be "
                                "faulty. Try again or use another card."};
// {error} is the system's own words, which come in English only.
constexpr TextPair kOther{"未能写入 {file}：系统报告“{error}”。请检查存储卡后重试。",
                          "{file} was not written: the system reported \"{error}\". Check the card and try again."};
constexpr TextPair kEarlierKept{"卡上原有的设置未被改动。", "The settings already on the card were not changed."};
constexpr TextPair kUnverified{"{file} 已写入，但读回校验失败，文件可能不完整。请重新生成。",
                               "{file} was written but could not be read back to verify it. Generate it again."};

void Replace(std::string& message, std::string_view placeholder, std::string_view value)
{
    const std::size_t at = message.find(placeholder);
    if (at != std::string::npos) message.replace(at, placeholder.size(), value);
}

// The folder goes in last, so that nothing in its name is taken for a placeholder.
std::string WithFile(std::string_view text, std::string_view fileName, std::string_view folder = {},
                     std::string_view error = {})
{
    std::string message(text);
    Replace(message, kErrorPlaceholder, error);
    Replace(message, kFilePlaceholder, fileName);
    Replace(message, kFolderPlaceholder, folder);
    return message;
}

const TextPair& TextOf(WriteFailure failure)
{
    switch (failure) {
    case WriteFailure::FileWriteProtected: return kFileWriteProtected;
    case WriteFailure::FolderWriteProtected: return kFolderWriteProtected;
    case WriteFailure::NotARegularFile: return kNotARegularFile;
    case WriteFailure::NoPermission: return kNoPermission;
    case WriteFailure::CardFull: return kCardFull;
    case WriteFailure::ReadOnlyCard: return kReadOnlyCard;
    case WriteFailure::CardRemoved: return kCardRemoved;
    case WriteFailure::NotDurable: return kNotDurable;
    case WriteFailure::LinkOutOfFolder: return kLinkOutOfFolder;
    case WriteFailure::BrokenLink: return kBrokenLink;
    case WriteFailure::PathTooLong: return kPathTooLong;
    case WriteFailure::NoFolder: return kNoFolder;
    case WriteFailure::CardRemovedWhileWriting: return kCardRemovedWhileWriting;
    case WriteFailure::FolderReplaced: return kFolderReplaced;
    case WriteFailure::NotVerified: return kNotVerified;
    case WriteFailure::None:
    case WriteFailure::Other: break;
    }
    return kOther;
}

}  // namespace

std::string WriteFailureReason(const WriteResult& result, std::string_view fileName, std::string_view folder,
                               int uiLanguage)
{
    return WithFile(TextOf(result.failure).In(uiLanguage), fileName, folder,
                    result.errorNumber != 0 ? std::strerror(result.errorNumber) : "?");
}

std::string WriteFailureMessage(const WriteResult& result, std::string_view fileName, std::string_view folder,
                                int uiLanguage)
{
    std::string message = WriteFailureReason(result, fileName, folder, uiLanguage);
    // Once the write reached the old file, or the card went away, this is no longer so.
    if (!result.EarlierFileKept()) return message;
    message += uiLanguage == kChinese ? "" : " ";
    message += kEarlierKept.In(uiLanguage);
    return message;
}

std::string UnverifiedWriteMessage(std::string_view fileName, int uiLanguage)
{
    return WithFile(kUnverified.In(uiLanguage), fileName);
}
