/*
 * Puts the page's caption, labels, list entries and accessible names into the UI language. With
 * relabel at 0 (opening), the send-method and parameter-option selections come from the record,
 * and the language and FTP directory-type lists are filled and selected once. With relabel
 * nonzero, the current selections of the first two lists are read before they are cleared and
 * refilled. The FTP group is labelled according to eFtpEditUse. The network account and password
 * get Wi-Fi names on the Wi-Fi model.
 */
#include "pages/wireless/wireless_relabel.h"

#include "pages/page_text.h"
#include "pages/wireless/method_section.h"
#include "pages/wireless/operator_names.h"
#include "pages/wireless/operator_section.h"
#include "pages/wireless/send_option.h"
#include "pages/wireless/wireless_page_texts.h"
#include "pages/host_trace.h"
#include "resources/templates/wireless_page_template.h"

using namespace wireless_page;

namespace {

// Each language is named in itself and is not translated. Its position is the UiLanguage value
// that SelectEntry uses.
constexpr std::array<std::string_view, 2> kLanguageEntries{"中文", "English"};

// The send-method list leaves out MMS always, and FTP on the Wi-Fi model.
void FillSendMethodList(platform::Dialog& dialog, const WirelessPageContext& context)
{
    const OptionList& methods = wireless_texts::SendMethodList();
    // The loop index is the bySendBy value, since SendMethodList is in bySendBy order. That is why
    // it can be tested against send_by constants directly.
    for (std::uint8_t method = 0; method < methods.Size(); ++method) {
        if (method == send_by::kMms || (method == send_by::kFtp && context.IsWifi())) continue;
        dialog.AddEntry(kSendMethod, methods.At(context.state.UiLanguage, method));
    }
}

}  // namespace

void AppUiStringSet_WinWirelessParamSet(platform::Dialog& dialog, WirelessPageContext& context, int relabel)
{
    const int language = context.state.UiLanguage;
    const SendSettings& record = context.state.sSendSet;

    dialog.SetCaption(wireless_texts::kCaption.In(language));
    dialog.SetText(kSendMethodLabel, wireless_texts::kSendMethodLabel.In(language));

    // Read before ClearEntries, which would drop the current selection. When opening, the record's
    // method is converted to a position because the list skips entries.
    const int methodPosition =
        relabel ? dialog.SelectedEntry(kSendMethod) : SendOptionFromSendBy(record.bySendBy, context.camWirelessFunc);
    dialog.ClearEntries(kSendMethod);
    FillSendMethodList(dialog, context);
    dialog.SelectEntry(kSendMethod, methodPosition);
    TraceLine(HostTrace(context.host), "##AppUiStringSet_WinWirelessParamSet(), lCurSel = %d,  bySendBy=%d\n", methodPosition,
                  record.bySendBy);

    // Factory-test mode is unticked, disabled and hidden on every labelling, whatever the record
    // holds.
    dialog.SetTicked(kFactoryTest, false);
    dialog.Enable(kFactoryTest, false);
    dialog.Show(kFactoryTest, false);
    dialog.Show(kFactoryTestLabel, false);

    dialog.SetText(kParameterOptionLabel, wireless_texts::kParameterOptionLabel.In(language));
    // Opens on the record's choice: under Off nothing else selects it, and Next Page would
    // copy a preset over typed parameters (or a Wi-Fi name) that the option hid.
    constexpr int kSelectOperator = 0;
    constexpr int kManualInput = 1;
    const int optionPosition =
        relabel ? dialog.SelectedEntry(kParameterOption) : (context.IsManual() ? kManualInput : kSelectOperator);
    dialog.ClearEntries(kParameterOption);
    // The two option texts depend on the model's capability as well as on the language.
    for (int entry : {0, 1})
        dialog.AddEntry(kParameterOption, operator_names::ParameterOptionEntry(entry, context.camWirelessFunc).In(language));
    dialog.SelectEntry(kParameterOption, optionPosition);

    ApplyLabels(dialog, wireless_texts::OperatorLabels(), language);
    FillCountryList(dialog, context);
    FillOperatorList(dialog, context);

    // Done only on opening, so relabelling does not reset the user's language choice.
    if (!relabel) {
        dialog.ClearEntries(kLanguageList);
        for (std::string_view entry : kLanguageEntries) dialog.AddEntry(kLanguageList, entry);
        dialog.SelectEntry(kLanguageList, language);
    }

    ApplyLabels(dialog, wireless_texts::MmsLabels(), language);
    TraceLine(HostTrace(context.host), "## s_eFtpEditUse = %d ##\n", context.state.eFtpEditUse);
    // eFtpEditUse decides whether the group is labelled for FTP or for the camera cloud.
    LabelFtpGroup(dialog, context);
    dialog.SetText(kFtpPasswordLabel, wireless_texts::kPassword.In(language));
    dialog.SetText(kFtpDirGroup, wireless_texts::kFtpDirGroup.In(language));

    // Filled once per opening; the page follows the main page's language, so it never relabels in use.
    if (!relabel) {
        FillList(dialog, kFtpDirType, wireless_texts::FtpDirTypeList(), language);
        dialog.SelectEntry(kFtpDirType, record.sFtpSet.iFtpDirType);
    }

    ApplyLabels(dialog, wireless_texts::MailLabels(), language);
    // FieldNames leaves out the network account and password, so the model-dependent table below
    // adds their names without overwriting any.
    for (const LabelEntry& name : wireless_texts::FieldNames()) dialog.SetAccessibleName(name.controlId, name.text.In(language));
    const auto networkNames = context.IsWifi() ? wireless_texts::WifiFieldNames() : wireless_texts::NetworkFieldNames();
    for (const LabelEntry& name : networkNames) dialog.SetAccessibleName(name.controlId, name.text.In(language));
    dialog.SetText(kNetAccountLabel,
                   (context.IsWifi() ? wireless_texts::kWifiName : wireless_texts::kNetAccount).In(language));
}
