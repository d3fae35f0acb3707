/*
 * Converts between positions in the send-method list and bySendBy. On the Wi-Fi model, Cloud moves
 * up to position 2 because FTP is missing.
 */
#include "pages/wireless/send_option.h"

#include "core/send_record.h"

namespace {

constexpr std::uint8_t kWifi = 1;

}  // namespace

std::uint8_t SendByFromSendOption(int position, std::uint8_t camWirelessFunc)
{
    switch (position) {
    case 1: return send_by::kEmail;
    // Example: position 2 is Cloud on the Wi-Fi model and FTP elsewhere. Position 3 on the Wi-Fi
    // model lies past its list and gives Off.
    case 2: return camWirelessFunc == kWifi ? send_by::kCloud : send_by::kFtp;
    case 3: return camWirelessFunc == kWifi ? send_by::kOff : send_by::kCloud;
    default: return send_by::kOff;
    }
}

int SendOptionFromSendBy(std::uint8_t sendBy, std::uint8_t camWirelessFunc)
{
    switch (sendBy) {
    case send_by::kEmail: return 1;
    case send_by::kFtp: return 2;
    case send_by::kCloud: return camWirelessFunc == kWifi ? 2 : 3;
    default: return 0;
    }
}
