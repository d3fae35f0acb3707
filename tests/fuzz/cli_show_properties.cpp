// A card file from outside through `trailcam-cli show`, as text and as JSON, with and
// without a model given: what reaches the terminal or a script must stay well formed.

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QString>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/camera_models.h"
#include "cli/commands.h"
#include "tests/fuzz/properties.h"
#include "tests/fuzz/scratch_folder.h"

namespace {

// Well-formed UTF-8 only, and no control character but the line break.
std::string CheckTerminalText(const std::string& text)
{
    const QByteArray bytes = QByteArray::fromStdString(text);
    const QString decoded = QString::fromUtf8(bytes);
    if (decoded.toUtf8() != bytes) return "the output is not UTF-8";
    for (const QChar c : decoded) {
        if (c.category() == QChar::Other_Control && c != u'\n') return "a control character reached the output";
        const char16_t code = c.unicode();
        if ((code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069))
            return "a bidirectional override reached the output";
    }
    return {};
}

}  // namespace

std::string CliShowProperties(std::span<const std::uint8_t> input)
{
    if (input.empty()) return {};
    const std::uint8_t options = input[0];
    const std::string fileName = (options & 1) != 0 ? "CFG.BIN" : "menu.dat";
    const bool json = (options & 2) != 0;
    const std::vector<CameraModel> models = KnownModels();
    const std::size_t modelChoice = (options >> 2) % (models.size() + 1);  // 0: let show infer it

    const std::filesystem::path card = std::filesystem::path(ScratchFolder()) / "cli_card";
    std::filesystem::remove_all(card);
    std::filesystem::create_directories(card);
    {
        std::ofstream file(card / fileName, std::ios::binary);
        file.write(reinterpret_cast<const char*>(input.data() + 1), static_cast<std::streamsize>(input.size() - 1));
    }

    std::vector<std::string> arguments{"show"};
    if (json) arguments.push_back("--json");
    if (modelChoice != 0) {
        arguments.push_back("--model");
        arguments.emplace_back(models[modelChoice - 1].name);
    }
    arguments.push_back(card.string());
    std::ostringstream out;
    std::ostringstream err;
    const int exitCode = RunCli(arguments, out, err);

    if (exitCode != kExitOk && exitCode != kExitFailed) return "show exited with " + std::to_string(exitCode);
    // A file that cannot be shown is named on standard error; the JSON names it too.
    const std::string report = out.str();
    const std::string named = json ? report : report + err.str();
    if (named.find(fileName) == std::string::npos) return "the output does not name " + fileName;
    if (std::string broken = CheckTerminalText(report); !broken.empty()) return broken;
    if (std::string broken = CheckTerminalText(err.str()); !broken.empty()) return "standard error: " + broken;
    if (json) {
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(report), &error);
        if (error.error != QJsonParseError::NoError || !document.isObject()) {
            return "the JSON does not parse: " + error.errorString().toStdString();
        }
    }
    return {};
}
