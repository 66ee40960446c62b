// The data files' lines: what is written, what is read back, and which files are refused.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "labelcore/data_files.h"
#include "records/record_fields.h"
#include "records/records.h"
#include "text/cp437_literal.h"

namespace labelcore {
namespace {

using namespace records;
using namespace cp437::literals;

using Lines = std::vector<std::string>;

// Named first: clang-tidy 14 crashes on a "..."_cp inside a vector's braces.
constexpr std::string_view street = "B-Straße"_cp;
constexpr std::string_view articleSize = "Größe │ M"_cp;

std::string crlf(const Lines& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\r\n";
    return out;
}

// The label file right after start-up.
const Lines startupLabelLines{
    // folder label: line1 .. line9, style
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "0",
    // 3.5" disk: number, copies, program name, version, copyright, style, disk type, gap
    "",
    "1",
    "",
    "",
    "",
    "0",
    "0",
    "0",
    // 5.25" disk
    "",
    "1",
    "",
    "",
    "",
    "0",
    "0",
    "0",
    // cassette 1: number, copies, artist, title, genre, style
    "",
    "1",
    "",
    "",
    "",
    "0",
    // cassette 2: number, copies, title, artists, remarks, genre, style
    "",
    "1",
    "",
    "",
    "",
    "",
    "0",
    // long VHS: title, age, running time (twice), style
    "",
    "",
    "",
    "",
    "",
    "",
    "0",
    // VHS
    "",
    "",
    "",
    "",
    "",
    "",
    "0",
    // letter: salutation, copies, name, street, city, phone, style
    "",
    "1",
    "",
    "",
    "",
    "",
    "0",
    // sender tag: salutation, copies, name, street, city, font
    "",
    "1",
    "",
    "",
    "",
    "0",
    // letter with sender: sender name, salutation, copies, sender street, name, sender city,
    // street, city, phone, style
    "",
    "",
    "1",
    "",
    "",
    "",
    "",
    "",
    "",
    "0",
    // envelope with sender: sender name, salutation, sender street, name, sender city, street,
    // city, phone, font
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "0",
    // envelope: salutation, name, street, city, phone, font
    "",
    "",
    "",
    "",
    "",
    "0",
    // exercise book: name, subject, school, class, copies, style
    "",
    "",
    "",
    "",
    "1",
    "0",
    // bar code: copies, size, article number, article name
    "1",
    "1",
    "1234",
    "ZAK",
};

// Every text says where it belongs; the choices use 0 to 4 and stay inside their clusters.
const Lines numberedLabelLines{
    "Ordner 1",
    "Ordner 2",
    "Ordner 3",
    "Ordner 4",
    "Ordner 5",
    "Ordner 6",
    "Ordner 7",
    "Ordner 8",
    "Ordner 9",
    "4",
    "35-Nr",
    "2",
    "35-Prog",
    "35-Vers",
    "35-Copy",
    "3",
    "1",
    "1",
    "525-Nr",
    "3",
    "525-Prog",
    "525-Vers",
    "525-Copy",
    "4",
    "1",
    "0",
    "K1-Nr",
    "4",
    "K1-Interpret",
    "K1-Titel",
    "K1-Art",
    "2",
    "K2-Nr",
    "5",
    "K2-Titel",
    "K2-Interpreten",
    "K2-Bemerkung",
    "K2-Art",
    "1",
    "LV-Titel 1",
    "LV-FSK 1",
    "LV-Zeit 1",
    "LV-Titel 2",
    "LV-FSK 2",
    "LV-Zeit 2",
    "0",
    "V-Titel 1",
    "V-FSK 1",
    "V-Zeit 1",
    "V-Titel 2",
    "V-FSK 2",
    "V-Zeit 2",
    "4",
    "B-Anrede",
    "6",
    "B-Name",
    std::string(street),
    "B-Ort",
    "B-Telefon",
    "2",
    "A-Anrede",
    "7",
    "A-Name",
    "A-Strasse",
    "A-Ort",
    "1",
    "BA-Absender",
    "BA-Anrede",
    "8",
    "BA-Abs-Str",
    "BA-Name",
    "BA-Abs-Ort",
    "BA-Strasse",
    "BA-Ort",
    "BA-Telefon",
    "1",
    "US-Absender",
    "US-Anrede",
    "US-Abs-Str",
    "US-Name",
    "US-Abs-Ort",
    "US-Strasse",
    "US-Ort",
    "US-Telefon",
    "2",
    "U-Anrede",
    "U-Name",
    "U-Strasse",
    "U-Ort",
    "U-Telefon",
    "1",
    "H-Name",
    "H-Fach",
    "H-Schule",
    "H-Klasse",
    "9",
    "2",
    "10",
    "5",
    "4711",
    std::string(articleSize),
};

// An array first: clang-tidy 14 crashes on a "..."_cp inside a vector's braces.
const std::string numberedFormTexts[] = {
    "R-Verkäufer"_cp.data(),
    "R-Käufer"_cp.data(),
    "R-V-Str",
    "R-K-Str",
    "R-V-Ort",
    "R-K-Ort",
    "R-Artikel 1",
    "11,50",
    "R-Artikel 2",
    "12",
    "R-Artikel 3",
    "13",
    "R-Artikel 4",
    "14",
    "01.02.1993",
    "16",
    "Q-Verkäufer"_cp.data(),
    "Q-Käufer"_cp.data(),
    "Q-V-Str",
    "Q-K-Str",
    "Q-V-Ort",
    "Q-K-Ort",
    "Q-Artikel 1",
    "Q-Artikel 2",
    "Q-in Worten",
    "100",
    "115",
    "15",
    "02.03.1993",
    "P-Absender",
    "P-Firma",
    "P-Abs-Str",
    "P-Empfänger"_cp.data(),
    "P-Abs-Ort",
    "P-Empf-Str",
    "P-Empf-Ort",
    "P-Hinweis",
    "P-Versand",
    "Ü-Empfänger"_cp.data(),
    "12345678",
    "987654",
    "Ü-Bank"_cp.data(),
    "Ü-Zweck"_cp.data(),
    "99,95",
    "123456",
    "Ü-Zahler"_cp.data(),
    "03.04.93",
};
const Lines numberedFormLines(std::begin(numberedFormTexts), std::end(numberedFormTexts));

// A record's fields in record order (choices as numbers), compared with what is expected.
template <Record R>
void expectRecord(const Lines& expected) {
    std::vector<FieldRef> fields = fieldsOf(record<R>());
    ASSERT_EQ(fields.size(), expected.size());
    for (size_t i = 0; i < fields.size(); ++i) {
        std::string actual =
            fields[i].kind == FieldKind::text ? fields[i].text->str() : std::to_string(*fields[i].choice);
        EXPECT_EQ(actual, expected[i]) << fields[i].name;
    }
}

template <class Records>
LoadProblem load(const std::string& bytes) {
    Records staged = Records::current();
    DataFileReader reader(staged.lines());
    reader.feed(bytes);
    LoadProblem problem = reader.finish();
    if (problem == LoadProblem::none) staged.makeCurrent();
    return problem;
}

template <class Records>
std::string saved() {
    Records records = Records::current();
    return formatDataFile(records.lines());
}

class DataFileFormat : public ::testing::Test {
protected:
    void SetUp() override { setStartupDefaults(); }
    void TearDown() override { setStartupDefaults(); }
};

TEST_F(DataFileFormat, StartupRecordsGiveTheFixedLabelAndFormFiles) {
    ASSERT_EQ(startupLabelLines.size(), 101u);
    EXPECT_EQ(saved<LabelFileRecords>(), crlf(startupLabelLines));

    Lines forms(47, "");
    forms[15] = "15";  // invoice VAT rate
    forms[27] = "15";  // receipt VAT rate
    EXPECT_EQ(saved<FormFileRecords>(), crlf(forms));
}

TEST_F(DataFileFormat, LabelLinesLandInTheirFieldsAndAreWrittenBackByteForByte) {
    ASSERT_EQ(numberedLabelLines.size(), 101u);
    record<DiskSleeveData>().softwareName = "bleibt";
    record<DiskContentsData>().fontStyle = 3;
    record<InvoiceData>().buyerName = "bleibt auch";

    ASSERT_EQ(load<LabelFileRecords>(crlf(numberedLabelLines)), LoadProblem::none);
    // Record order, which differs from file order wherever a choice stands between texts.
    expectRecord<FolderLabelData>({"Ordner 1", "4", "Ordner 2", "Ordner 3", "Ordner 4", "Ordner 5", "Ordner 6",
                                   "Ordner 7", "Ordner 8", "Ordner 9"});
    expectRecord<DiskLabel35Data>({"35-Nr", "2", "3", "35-Prog", "35-Vers", "35-Copy", "1", "1"});
    expectRecord<DiskLabel525Data>({"525-Nr", "3", "4", "525-Prog", "525-Vers", "525-Copy", "1", "0"});
    expectRecord<CassetteInlay1Data>({"K1-Nr", "4", "2", "K1-Interpret", "K1-Titel", "K1-Art"});
    expectRecord<CassetteInlay2Data>({"K2-Nr", "5", "1", "K2-Titel", "K2-Interpreten", "K2-Bemerkung", "K2-Art"});
    expectRecord<LongVhsLabelData>({"LV-Titel 1", "LV-FSK 1", "LV-Zeit 1", "LV-Titel 2", "LV-FSK 2", "LV-Zeit 2", "0"});
    expectRecord<VhsLabelData>({"V-Titel 1", "V-FSK 1", "V-Zeit 1", "V-Titel 2", "V-FSK 2", "V-Zeit 2", "4"});
    expectRecord<LetterLabelData>({"B-Anrede", "6", "2", "B-Name", std::string(street), "B-Ort", "B-Telefon"});
    expectRecord<SenderTagData>({"A-Anrede", "7", "1", "A-Name", "A-Strasse", "A-Ort"});
    expectRecord<LetterLabelSenderData>({"BA-Absender", "BA-Anrede", "8", "BA-Abs-Str", "BA-Name", "BA-Abs-Ort",
                                         "BA-Strasse", "BA-Ort", "1", "BA-Telefon"});
    expectRecord<EnvelopeSenderData>(
        {"US-Absender", "US-Anrede", "US-Abs-Str", "US-Name", "US-Abs-Ort", "US-Strasse", "US-Ort", "2", "US-Telefon"});
    expectRecord<EnvelopeData>({"U-Anrede", "1", "U-Name", "U-Strasse", "U-Ort", "U-Telefon"});
    expectRecord<SchoolLabelData>({"H-Name", "2", "H-Fach", "H-Schule", "H-Klasse", "9"});
    expectRecord<BarcodeLabelData>({"10", "5", "4711", std::string(articleSize)});

    expectRecord<DiskSleeveData>({"", "", "0", "bleibt", ""});
    expectRecord<DiskContentsData>({"", "", "0", "3"});
    EXPECT_EQ(record<InvoiceData>().buyerName, "bleibt auch");

    // CP437 bytes go out as they are, never as UTF-8.
    EXPECT_EQ(saved<LabelFileRecords>(), crlf(numberedLabelLines));
}

TEST_F(DataFileFormat, FormLinesLandInTheirFieldsAndAreWrittenBackByteForByte) {
    ASSERT_EQ(numberedFormLines.size(), 47u);
    record<FolderLabelData>().line3 = "bleibt";
    ASSERT_EQ(load<FormFileRecords>(crlf(numberedFormLines)), LoadProblem::none);
    expectRecord<InvoiceData>(Lines(numberedFormLines.begin(), numberedFormLines.begin() + 16));
    expectRecord<ReceiptData>(Lines(numberedFormLines.begin() + 16, numberedFormLines.begin() + 29));
    expectRecord<ParcelLabelData>(Lines(numberedFormLines.begin() + 29, numberedFormLines.begin() + 38));
    expectRecord<TransferData>(Lines(numberedFormLines.begin() + 38, numberedFormLines.end()));
    EXPECT_EQ(record<FolderLabelData>().line3, "bleibt");
    EXPECT_EQ(saved<FormFileRecords>(), crlf(numberedFormLines));
}

TEST_F(DataFileFormat, FieldsFilledToTheirWidthSurviveARoundTrip) {
    // Widest texts with every byte a dialog can take somewhere in them.
    unsigned char next = 0x20;
    LabelFileRecords filled = LabelFileRecords::current();
    for (FieldRef& f : filled.lines()) {
        if (f.kind == FieldKind::choice) {
            *f.choice = static_cast<Choice>(f.max - 1);  // the last item of each cluster
            continue;
        }
        std::string text;
        while (text.size() < f.max) {
            text += static_cast<char>(next);
            next = next == 0xFF ? 0x20 : next + 1;
        }
        f.text->assign(text);
    }
    filled.makeCurrent();
    std::string bytes = saved<LabelFileRecords>();
    setStartupDefaults();
    ASSERT_EQ(load<LabelFileRecords>(bytes), LoadProblem::none);
    EXPECT_EQ(saved<LabelFileRecords>(), bytes);
    EXPECT_EQ(record<BarcodeLabelData>().labelSize, 5);
    EXPECT_EQ(record<FolderLabelData>().line9.str().size(), 20u);
}

// Files that load, and what they leave in a few telling fields.
TEST_F(DataFileFormat, UsableFilesAndWhatTheyLeave) {
    const std::string tail = crlf(Lines(numberedLabelLines.begin() + 1, numberedLabelLines.end()));
    struct Case {
        const char* what;
        std::string bytes;
        std::string line1;    // folder label, first line (20 wide)
        Choice folderStyle;   // line 10
        std::string article;  // last line
    };
    const std::vector<Case> cases{
        {"empty file changes nothing", "", "vorher", 2, "vorher"},
        {"a short file empties the rest", "kurz\r\n", "kurz", 0, ""},
        {"last line without its line end", "kurz", "kurz", 0, ""},
        {"a long line is cut to the field", std::string(60, 'x') + "\r\n" + tail, std::string(20, 'x'), 4,
         std::string(articleSize)},
        {"255 characters are still a line", std::string(255, 'y') + "\r\n" + tail, std::string(20, 'y'), 4,
         std::string(articleSize)},
        {"LF line ends", "Ordner 1\n" + std::string(8, '\n') + "3\n", "Ordner 1", 3, ""},
        {"CR line ends", "Ordner 1\r\r\r\r\r\r\r\r\r3\r", "Ordner 1", 3, ""},
        {"leading zeros in a choice", "a\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n0004\r\n", "a", 4, ""},
        {"empty lines after the block", crlf(numberedLabelLines) + "\r\n\r\n\n", "Ordner 1", 4,
         std::string(articleSize)},
        {"Ctrl-Z after the last line", crlf(numberedLabelLines) + "\x1A", "Ordner 1", 4, std::string(articleSize)},
        {"Ctrl-Z ends the data early", "kurz\r\n\032danach\r\n", "kurz", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setStartupDefaults();
        record<FolderLabelData>().line1 = "vorher";
        record<FolderLabelData>().styleSize = 2;
        record<BarcodeLabelData>().articleName = "vorher";
        ASSERT_EQ(load<LabelFileRecords>(c.bytes), LoadProblem::none);
        EXPECT_EQ(record<FolderLabelData>().line1.str(), c.line1);
        EXPECT_EQ(record<FolderLabelData>().styleSize, c.folderStyle);
        EXPECT_EQ(record<BarcodeLabelData>().articleName.str(), c.article);
    }
}

// Files that are refused as a whole: the records keep every value they had.
TEST_F(DataFileFormat, DamagedFilesAreRefusedAndChangeNothing) {
    auto withLine = [](size_t index, const std::string& text) {
        Lines lines = numberedLabelLines;
        lines[index] = text;
        return crlf(lines);
    };
    std::string garbage;
    for (int i = 0; i < 2000; ++i) garbage += static_cast<char>((i * 37 + 11) % 256);
    std::string tenThousand;
    for (int i = 0; i < 10000; ++i) tenThousand += "0\r\n";

    struct Case {
        const char* what;
        std::string bytes;
    };
    const std::vector<Case> cases{
        {"a word where a choice stands", withLine(9, "vier")},
        {"choice 9 in a cluster of 5", withLine(9, "9")},
        {"choice 2 in a cluster of 2", withLine(16, "2")},
        {"choice 6 in the six bar-code sizes", withLine(98, "6")},
        {"an empty choice line", withLine(9, "")},
        {"a sign", withLine(9, "+1")},
        {"a blank after the number", withLine(9, "1 ")},
        {"a number past 16 bits", withLine(9, "65537")},
        {"a number that wraps 32 bits to 1", withLine(9, "4294967297")},
        {"a NUL byte in a text", withLine(0, std::string("a\0b", 3))},
        {"a tab in a text", withLine(0, "a\tb")},
        {"Ctrl-Z inside a line", withLine(0, "a\x1A")},
        {"a line longer than any field could be", withLine(0, std::string(256, 'z'))},
        {"a 1 MB line", std::string(1 << 20, 'M') + "\r\n"},
        {"binary garbage", garbage},
        {"a second block", crlf(numberedLabelLines) + crlf(numberedLabelLines)},
        {"10,000 lines", tenThousand},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setStartupDefaults();
        record<FolderLabelData>().line1 = "vorher";
        record<DiskLabel35Data>().styleSize = 2;
        record<BarcodeLabelData>().articleName = "vorher";
        std::string before = saved<LabelFileRecords>();
        EXPECT_EQ(load<LabelFileRecords>(c.bytes), LoadProblem::notADataFile);
        EXPECT_EQ(saved<LabelFileRecords>(), before);
    }
}

TEST_F(DataFileFormat, BytesHandedOverInAnyPiecesReadTheSame) {
    // CR and LF of one line end in different pieces must still make one line end.
    std::string bytes = crlf(numberedLabelLines);
    LabelFileRecords staged = LabelFileRecords::current();
    DataFileReader reader(staged.lines());
    for (char c : bytes) reader.feed(std::string_view(&c, 1));
    ASSERT_EQ(reader.finish(), LoadProblem::none);
    EXPECT_EQ(reader.linesRead(), 101u);
    EXPECT_EQ(formatDataFile(staged.lines()), bytes);
}

}  // namespace
}  // namespace labelcore
