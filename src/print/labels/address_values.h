#pragma once
// The values of the addressed kinds (letter labels, envelopes, sender tags): one numbering,
// filled from whichever of the address and sender fields a record has.
#include <cstdint>
#include <string>

namespace labels::address {

enum AddressValue : uint8_t { salutation, name, street, city, phone, senderName, senderStreet, senderCity, valueCount };

using AddressValues = std::string[valueCount];

template <class Record>
void fillAddressValues(AddressValues& values, const Record& record) {
    values[salutation] = record.salutation.str();
    values[name] = record.name.str();
    values[street] = record.street.str();
    values[city] = record.city.str();
    if constexpr (requires { record.phone; }) values[phone] = record.phone.str();
    if constexpr (requires { record.senderName; }) {
        values[senderName] = record.senderName.str();
        values[senderStreet] = record.senderStreet.str();
        values[senderCity] = record.senderCity.str();
    }
}

}  // namespace labels::address
