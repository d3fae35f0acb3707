/*
 * Keeps the interface language, the model and the save folder in the host's settings store under
 * three keys, and brings them back on the first start. The language is stored as "zh" or "en", the
 * model by its catalogue name, and the folder as a path. RestoreChoicesOnFirstStart restores them
 * in this order: language, model, save folder. The Remember and Switch functions write one key
 * each as the user changes a choice.
 */
#include "pages/remembered_choices.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pages/host_trace.h"

namespace {

constexpr std::string_view kSaveFolderKey = "SaveFolder";
constexpr std::string_view kLanguageKey = "UiLanguage";
constexpr std::string_view kModelKey = "Model";
constexpr std::string_view kChineseValue = "zh";
constexpr std::string_view kEnglishValue = "en";

std::uint16_t LanguageIdOf(int language)
{
    // Any language other than kChinese maps to the US English id.
    return language == kChinese ? platform::kLanguageIdChineseSimplified : platform::kLanguageIdEnglishUs;
}

int RestoredLanguage(const platform::Host& host)
{
    const std::optional<std::string> stored = host.Setting(kLanguageKey);
    if (stored == kChineseValue) return kChinese;
    if (stored == kEnglishValue) return kEnglish;
    // No stored value, or one other than "zh" and "en", falls back to the system language; only
    // the Simplified Chinese system id gives Chinese.
    return host.SystemLanguageId() == platform::kLanguageIdChineseSimplified ? kChinese : kEnglish;
}

// Models are kept by name, so that a later catalogue with slots in another order still
// finds them; a name no slot has any more leaves the first model selected.
void RestoreModel(AppState& state, const platform::Host& host)
{
    const std::optional<std::string> name = host.Setting(kModelKey);
    // RememberModel stores "" for a slot without a name, so an empty stored name leaves the
    // current selection alone.
    if (!name || name->empty()) return;
    for (int slot = 0; slot < catalogue::kSlotCount; ++slot) {
        // The first slot whose name matches wins; a slot without a name never matches.
        if (catalogue::Lookup(state.ModelGroup, slot).name == *name) {
            SelectModel(state, slot);
            return;
        }
    }
}

bool TakeFolder(AppState& state, platform::Host& host, const std::string& folder, std::string_view why)
{
    // When SetSaveFolder refuses the folder, nothing is traced and false lets the caller try the
    // next source.
    if (!SetSaveFolder(state, folder, HostTrace(host))) return false;
    host.Trace("Save folder " + folder + " (" + std::string(why) + ")\n");
    return true;
}

void RestoreSaveFolder(AppState& state, platform::Host& host)
{
    const std::optional<std::string> remembered = host.Setting(kSaveFolderKey);
    if (remembered && host.FolderExists(*remembered) && TakeFolder(state, host, *remembered, "last used")) return;
    const std::vector<std::string> volumes = host.RemovableVolumes();
    // No volumes, or two or more, skip this step because no single card can be picked.
    if (volumes.size() == 1 && TakeFolder(state, host, volumes.front(), "the one removable volume")) return;
    const std::optional<std::string> directory = host.CurrentDirectory();
    if (!directory) {
        host.Trace("Current directory unreadable, save folder stays " + state.SaveFolder + "\n");
        return;
    }
    // The result is ignored; a refused current directory leaves the save folder as it was.
    TakeFolder(state, host, *directory, "current directory");
}

}  // namespace

void RestoreChoicesOnFirstStart(AppState& state, platform::Host& host)
{
    state.UiLanguage = RestoredLanguage(host);
    // A language found here is not stored; only SwitchUiLanguage writes the language key, so a
    // system-derived language is worked out again on each first start.
    host.UseLanguage(LanguageIdOf(state.UiLanguage));
    RestoreModel(state, host);
    RestoreSaveFolder(state, host);
    state.FirstStart = false;
}

void SwitchUiLanguage(AppState& state, platform::Host& host, int language)
{
    state.UiLanguage = language;
    host.UseLanguage(LanguageIdOf(language));
    // Any non-Chinese language is stored as "en", one of the two values RestoredLanguage
    // recognises.
    host.StoreSetting(kLanguageKey, language == kChinese ? kChineseValue : kEnglishValue);
}

void RememberModel(const AppState& state, platform::Host& host)
{
    host.StoreSetting(kModelKey, catalogue::Lookup(state.ModelGroup, state.ModelIndex).name.value_or(""));
}

void RememberSaveFolder(const AppState& state, platform::Host& host)
{
    // Stored as it is, even when empty; on restore, FolderExists decides whether the folder is
    // used.
    host.StoreSetting(kSaveFolderKey, state.SaveFolder);
}
