/*
 * Writes the stored send settings into the wireless page's edits, one function per group. Each
 * text value is read from its fixed-width record field through FieldText. Numeric ports go through
 * PortText, so a zero port leaves its edit empty.
 */
#include "pages/wireless/wireless_fields.h"

#include <string>

#include "core/fixed_text.h"

namespace wireless_fields {

// For example, 21 gives "21" and 0 gives an empty string.
std::string PortText(std::int32_t port)
{
    return port == 0 ? std::string() : std::to_string(port);
}

void ShowMmsValues(platform::Dialog& dialog, const SendSettings& record)
{
    const MmsSettings& mms = record.sMmsSet;
    dialog.SetText(kMmsUrl, FieldText(mms.szUrl));
    dialog.SetText(kMmsApn, FieldText(mms.szApn));
    dialog.SetText(kMmsGateway, FieldText(mms.szGateway));
    // The MMS port is stored as text, so it is shown as stored rather than through PortText.
    dialog.SetText(kMmsPort, FieldText(mms.szPort));
    dialog.SetText(kMmsAccount, FieldText(mms.szAccount));
    dialog.SetText(kMmsPassword, FieldText(mms.szPassword));
}

void ShowNetworkValues(platform::Dialog& dialog, const SendSettings& record)
{
    // The network values are kept inside the SMTP settings.
    dialog.SetText(kNetApn, FieldText(record.sSmtpSet.szWLNetApN));
    dialog.SetText(kNetAccount, FieldText(record.sSmtpSet.szWLNetAccount));
    dialog.SetText(kNetPassword, FieldText(record.sSmtpSet.szWLNetPassword));
}

void ShowOutboxValues(platform::Dialog& dialog, const SendSettings& record)
{
    const SmtpSettings& smtp = record.sSmtpSet;
    dialog.SetText(kOutboxServer, FieldText(smtp.szServer));
    dialog.SetText(kOutboxPort, PortText(smtp.iPort));
    dialog.SetText(kOutboxAddress, FieldText(smtp.szAddr));
    dialog.SetText(kOutboxAccount, FieldText(smtp.szUserName));
    dialog.SetText(kOutboxPassword, FieldText(smtp.szPassword));
}

void ShowFtpValues(platform::Dialog& dialog, const SendSettings& record)
{
    const FtpSettings& ftp = record.sFtpSet;
    dialog.SetText(kFtpServer, FieldText(ftp.szServer));
    dialog.SetText(kFtpPort, PortText(ftp.iPort));
    dialog.SetText(kFtpUser, FieldText(ftp.szUserName));
    dialog.SetText(kFtpPassword, FieldText(ftp.szPassword));
    dialog.SetText(kFtpDir, FieldText(ftp.szFtpDir));
}

// Cloud values reuse the first three edits of the shared FTP group: the app key goes in the server
// edit, the secret in the port edit, and the SIM number in the user edit. The password and
// directory edits keep their current text.
void ShowCloudValues(platform::Dialog& dialog, const SendSettings& record)
{
    const CloudSettings& cloud = record.sOruCloudSet;
    dialog.SetText(kFtpServer, FieldText(cloud.szAppKey));
    dialog.SetText(kFtpPort, FieldText(cloud.szAppSecret));
    dialog.SetText(kFtpUser, FieldText(cloud.szSimCardNum));
}

}  // namespace wireless_fields
