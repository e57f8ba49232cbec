/*
 * Gathers the player, app and device data that all messages share, and cuts texts to a width
 * counted in UTF-16 units. A derived kind passes its name, address and time to the constructor,
 * then trims its own texts the same way.
 */
#include "publisher/dwh/dwh_message.h"

#include <bit>

#include "publisher/core/player_params.h"
#include "publisher/core/t_data.h"
#include "publisher/core/t_device_info.h"
#include "publisher/core/t_time.h"
#include "publisher/dwh/retention_counter.h"

namespace publisher {
namespace {

/// The UTF-16 code units of the character that begins with this UTF-8 byte; 0 inside a character.
std::size_t CodeUnitsBegunBy(char byte) {
    // The leading one bits tell the bytes apart: none for ASCII, one for a continuation byte, four
    // for the start of a character that needs a surrogate pair.
    switch (std::countl_one(static_cast<unsigned char>(byte))) {
    case 1:
        return 0;
    case 4:
        return 2;
    default:
        return 1;
    }
}

} // namespace

// `apiId` is declared before `_messageType`, so its key is built before `messageType` is moved
// from.
DwhMessage::DwhMessage(std::string messageType, std::string api, std::int64_t clientCreateDate)
    : abTestingValue(TrimIfTooLong(PlayerParams::AbTestingValue(), 50)),
      abTestingVariable(TrimIfTooLong(PlayerParams::AbTestingVariable(), 100)),
      accountId(TrimIfTooLong(PlayerParams::AccountID(), 50)),
      appVersion(TDeviceInfo::Instance().appVersion),
      deviceId(TDeviceInfo::Instance().deviceId),
      gameId(TDeviceInfo::Instance().gameId),
      gameName(TDeviceInfo::Instance().gameName),
      installDay(TTime::DateToString(PlayerParams::FirstLoginDate())),
      level(PlayerParams::MaxPassedLevel()),
      platform(TDeviceInfo::Instance().platform),
      retentionDay(RetentionCounter::Retention()),
      sdkVersion(TDeviceInfo::Instance().sdkCoreVersion),
      apiId(TData::Instance().Increment(messageType + "app_id", 0)),
      clientCreateDate(clientCreateDate),
      _messageType(std::move(messageType)),
      _api(std::move(api)) {}

std::string DwhMessage::TrimIfTooLong(std::string_view text, std::size_t maxLength) {
    std::size_t length = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        length += CodeUnitsBegunBy(text[i]);
        if (length > maxLength) {
            // Byte `i` begins the character that does not fit, since continuation bytes add
            // nothing. With a limit of 3, an a, an é and an emoji count 1, 2, 4, and the emoji is
            // dropped whole.
            return std::string(text.substr(0, i));
        }
    }
    return std::string(text);
}

} // namespace publisher
