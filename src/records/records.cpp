/*
 * Puts every record and copy count back to its start value, reaching them through the one
 * RecordsState kept in the host's program state.
 */
#include "records/records.h"

#include "host/program_state.h"

namespace records {

RecordsState& recordsState() { return host::programState().part<RecordsState>(); }

void setStartupDefaults() {
    forEachRecordType([]<Record R>() {
        // FieldText's assignment takes over the text alone, and R{} has the same widths anyway.
        record<R>() = R{};
        if constexpr (HasCopies<R>) {
            record<R>().copies = "1";
            copyCount<R>() = 1.0;
        }
    });
    auto& barcode = record<BarcodeLabelData>();
    barcode.labelSize = 1;  // " 89 x 23 mm"
    barcode.articleNumber = "1234";
    barcode.articleName = "ZAK";
    record<InvoiceData>().vatPercent = "15";
    record<ReceiptData>().vatPercent = "15";
}

}  // namespace records
