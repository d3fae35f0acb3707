/*
 * Builds the message shown when a settings file in the save folder was not read. A reason sentence
 * is chosen by the ReadFailure kind, a sentence saying what Generate will do is appended, and the
 * placeholders in both are filled. None and Missing produce no message.
 */
#include "pages/read_failure_text.h"

#include <cstring>
#include <utility>

#include "pages/texts.h"

namespace {

constexpr TextPair kWrongSize{"未能读取保存文件夹中的 {file}：该文件有 {size} 字节，与本型号的设置文件大小不符。",
                              "{file} in the save folder was not read: it is {size} bytes long, which is not the "
                              "size of this model's file."};
constexpr TextPair kRejected{"未能读取保存文件夹中的 {file}：该文件是为其他相机型号生成的。",
                             "{file} in the save folder was not read: it was made for another camera model."};
constexpr TextPair kNotARegularFile{"未能读取保存文件夹中的 {file}：该名称被文件夹或设备占用，而不是普通文件。",
                                    "{file} in the save folder was not read: that name belongs to a folder or a "
                                    "device, not to a file."};
constexpr TextPair kNoPermission{"未能读取保存文件夹中的 {file}：没有读取该文件的权限。",
                                 "{file} in the save folder was not read: you have no permission to read it."};
// {error} is the system's own words, which come in English only.
constexpr TextPair kUnreadable{"未能读取保存文件夹中的 {file}：系统报告“{error}”。",
                               "{file} in the save folder could not be read: the system reported \"{error}\"."};
constexpr TextPair kReplacedByGenerate{"本页显示的是出厂设置，“生成配置”将用本页的设置替换该文件。",
                                       "The page shows the factory settings; Generate will replace the file with "
                                       "the settings shown."};
constexpr TextPair kNameTaken{"本页显示的是出厂设置。请先移除或重命名占用该名称的项目，“生成配置”才能写入 {file}。",
                              "The page shows the factory settings. Remove or rename what has that name, so that "
                              "Generate can write {file}."};

// Replaces only the first occurrence of each placeholder; a placeholder the text lacks, such as
// {size} in kRejected, is skipped.
std::string Filled(std::string_view text, std::initializer_list<std::pair<std::string_view, std::string>> values)
{
    std::string message(text);
    for (const auto& [placeholder, value] : values) {
        const std::size_t at = message.find(placeholder);
        if (at != std::string::npos) message.replace(at, placeholder.size(), value);
    }
    return message;
}

const TextPair* ReasonOf(ReadFailure failure)
{
    switch (failure) {
    case ReadFailure::WrongSize: return &kWrongSize;
    case ReadFailure::Rejected: return &kRejected;
    case ReadFailure::NotARegularFile: return &kNotARegularFile;
    case ReadFailure::NoPermission: return &kNoPermission;
    case ReadFailure::Unreadable: return &kUnreadable;
    case ReadFailure::None:
    case ReadFailure::Missing: return nullptr;
    }
    // Reached only for a value outside the enumerators, which is then treated like no failure.
    return nullptr;
}

}  // namespace

std::optional<std::string> UnreadFileNotice(const ReadResult& result, std::string_view fileName, int uiLanguage)
{
    const TextPair* reason = ReasonOf(result.failure);
    if (reason == nullptr) return std::nullopt;
    const TextPair& consequence =
        result.failure == ReadFailure::NotARegularFile ? kNameTaken : kReplacedByGenerate;
    const std::string file(fileName);
    // An errorNumber of 0 shows "?" instead of the system text for 0.
    const std::string error = result.errorNumber != 0 ? std::strerror(result.errorNumber) : "?";
    std::string message = Filled(reason->In(uiLanguage), {{"{file}", file}, {"{size}", std::to_string(result.size)},
                                                          {"{error}", error}});
    // Chinese sentences are joined without a space, English ones with a single space.
    message += uiLanguage == kChinese ? "" : " ";
    message += Filled(consequence.In(uiLanguage), {{"{file}", file}});
    return message;
}
