#pragma once
// Where a record stands in menu order, so that expectations written as lists in that order
// can be looked up by record type.
#include <type_traits>

#include "records/record_fields.h"

namespace recordstest {

template <records::Record R>
int recordIndex() {
    int index = 0, found = -1;
    records::forEachRecordType([&]<records::Record S>() {
        if (std::is_same_v<R, S>) found = index;
        ++index;
    });
    return found;
}

}  // namespace recordstest
