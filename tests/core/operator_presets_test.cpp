/*
 * Checks the operator preset tables and the two functions that copy a preset into a SendSettings
 * record. Every country and slot is checked for values that fit their field limits, a digits-only
 * port, and a gateway with no zero-padded parts. Copies are checked by filling a record with 'x',
 * copying, and comparing the copied fields. The test then restores those fields and compares the
 * whole record byte for byte. Indexes outside the tables must give empty presets that clear the
 * fields they are copied into.
 */
#include "core/operator_presets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "core/fixed_text.h"
#include "core/operator_presets_table.h"

namespace {

using presets::kCountryCount;
using presets::kOperatorSlots;

// A record whose every byte is set, so a field left alone or cleared both show.
SendSettings FilledRecord()
{
    SendSettings record;
    std::memset(&record, 'x', sizeof record);
    return record;
}

// An empty string counts as digits, because nothing in it is outside the set.
bool IsDigits(std::string_view text) { return text.find_first_not_of("0123456789") == std::string_view::npos; }

// A C resolver reads "010.010.010.011" as octal, so a gateway address carries no
// zero-padded numbers.
bool IsZeroPaddedAddress(std::string_view gateway)
{
    // Text with anything but digits and dots, such as a host name, is not a numeric address, so it
    // passes.
    if (gateway.find_first_not_of("0123456789.") != std::string_view::npos) return false;
    std::size_t start = 0;
    while (start < gateway.size()) {
        // With no further dot, find gives npos and min turns it into the end, so the last part is
        // handled like the others.
        const std::size_t dot = std::min(gateway.find('.', start), gateway.size());
        if (dot - start > 1 && gateway[start] == '0') return true;
        start = dot + 1;
    }
    return false;
}

TEST(OperatorPresets, EveryValueFitsWhatThePageKeepsOfItsField)
{
    struct Column {
        const char* name;
        std::size_t limit;
    };
    for (int country = 0; country < kCountryCount; ++country) {
        for (int slot = 0; slot < kOperatorSlots; ++slot) {
            SCOPED_TRACE(testing::Message() << "country " << country << " slot " << slot);
            const presets::NetworkPreset& network = presets::Network(country, slot);
            const presets::MmsPreset& mms = presets::Mms(country, slot);
            // Each limit is a length without the terminator, so a value exactly as long as its
            // limit still passes.
            const Column columns[] = {
                {network.apn, presets::kApnLength},
                {network.account, presets::kNetworkAccountLength},
                {network.password, presets::kNetworkPasswordLength},
                {mms.url, presets::kMmsUrlLength},
                {mms.apn, presets::kMmsApnLength},
                {mms.gateway, presets::kMmsGatewayLength},
                {mms.port, presets::kMmsPortLength},
                {mms.account, presets::kMmsAccountLength},
                {mms.password, presets::kMmsPasswordLength},
            };
            for (const Column& column : columns) {
                ASSERT_NE(column.name, nullptr);
                EXPECT_LE(std::strlen(column.name), column.limit) << column.name;
            }
            // The page's MMS port field takes digits only.
            EXPECT_TRUE(IsDigits(mms.port)) << mms.port;
            EXPECT_FALSE(IsZeroPaddedAddress(mms.gateway)) << mms.gateway;
        }
    }
}

TEST(OperatorPresets, CopyingNetworkPresetsSetsExactlyTheThreeFields)
{
    bool sawEmptyAccountBesideApn = false;
    for (int country = 0; country < kCountryCount; ++country) {
        for (int slot = 0; slot < kOperatorSlots; ++slot) {
            SCOPED_TRACE(testing::Message() << "country " << country << " slot " << slot);
            const presets::NetworkPreset& preset = presets::Network(country, slot);
            // Notes whether some row has an APN but an empty account and password. Only such a row
            // shows that an empty cell clears a field already filled with 'x'.
            sawEmptyAccountBesideApn |= preset.apn[0] != '\0' && preset.account[0] == '\0' && preset.password[0] == '\0';

            const SendSettings before = FilledRecord();
            SendSettings record = before;
            CopyNetworkPreset(record, country, slot);
            SmtpSettings& network = record.sSmtpSet;
            EXPECT_EQ(FieldText(network.szWLNetApN), std::string_view(preset.apn));
            EXPECT_EQ(FieldText(network.szWLNetAccount), std::string_view(preset.account));
            EXPECT_EQ(FieldText(network.szWLNetPassword), std::string_view(preset.password));

            // Putting the three fields back to their 'x' bytes makes the record equal to before
            // only if the copy changed nothing else.
            std::memcpy(network.szWLNetApN, before.sSmtpSet.szWLNetApN, sizeof network.szWLNetApN);
            std::memcpy(network.szWLNetAccount, before.sSmtpSet.szWLNetAccount, sizeof network.szWLNetAccount);
            std::memcpy(network.szWLNetPassword, before.sSmtpSet.szWLNetPassword, sizeof network.szWLNetPassword);
            EXPECT_EQ(std::memcmp(&record, &before, sizeof record), 0) << "a byte outside the network fields changed";
        }
    }
    EXPECT_TRUE(sawEmptyAccountBesideApn) << "no operator shows that empty cells clear their fields";
}

TEST(OperatorPresets, CopyingMmsPresetsSetsTheMmsFieldsAndNothingElse)
{
    for (int country = 0; country < kCountryCount; ++country) {
        for (int slot = 0; slot < kOperatorSlots; ++slot) {
            SCOPED_TRACE(testing::Message() << "country " << country << " slot " << slot);
            const presets::MmsPreset& preset = presets::Mms(country, slot);
            const SendSettings before = FilledRecord();
            SendSettings record = before;
            CopyMmsPreset(record, country, slot);
            const MmsSettings& mms = record.sMmsSet;
            EXPECT_EQ(FieldText(mms.szUrl), std::string_view(preset.url));
            EXPECT_EQ(FieldText(mms.szApn), std::string_view(preset.apn));
            EXPECT_EQ(FieldText(mms.szGateway), std::string_view(preset.gateway));
            EXPECT_EQ(FieldText(mms.szPort), std::string_view(preset.port));
            EXPECT_EQ(FieldText(mms.szAccount), std::string_view(preset.account));
            EXPECT_EQ(FieldText(mms.szPassword), std::string_view(preset.password));

            // Restores the whole MMS block at once, so the memcmp below checks every byte outside
            // that block.
            record.sMmsSet = before.sMmsSet;
            EXPECT_EQ(std::memcmp(&record, &before, sizeof record), 0) << "a byte outside the MMS fields changed";
        }
    }
}

TEST(OperatorPresets, IndexesOutsideTheTablesGiveEmptyPresetsThatClearTheFields)
{
    struct Index {
        int country;
        int slot;
    };
    // The country indexes are negative, just past the end and far past it; the slot indexes are
    // negative and just past the end.
    const Index outside[] = {{-1, 0}, {kCountryCount, 0}, {255, 0}, {0, -1}, {0, kOperatorSlots}};
    for (const Index& index : outside) {
        SCOPED_TRACE(testing::Message() << "country " << index.country << " slot " << index.slot);
        const presets::NetworkPreset& network = presets::Network(index.country, index.slot);
        const presets::MmsPreset& mms = presets::Mms(index.country, index.slot);
        for (const char* cell : {network.apn, network.account, network.password, mms.url, mms.apn, mms.gateway,
                                 mms.port, mms.account, mms.password}) {
            EXPECT_STREQ(cell, "");
        }

        SendSettings record = FilledRecord();
        CopyNetworkPreset(record, index.country, index.slot);
        CopyMmsPreset(record, index.country, index.slot);
        // These fields held 'x' before, so reading empty shows the copies wrote empty values
        // rather than skipping the fields.
        EXPECT_EQ(FieldText(record.sSmtpSet.szWLNetApN), "");
        EXPECT_EQ(FieldText(record.sSmtpSet.szWLNetPassword), "");
        EXPECT_EQ(FieldText(record.sMmsSet.szUrl), "");
        EXPECT_EQ(FieldText(record.sMmsSet.szPassword), "");
    }
}

}  // namespace
