/*
 * Turns an errno into a German sentence: the permission errors first, then a table, and last the
 * system's own message converted to CP437.
 */
#include "shell/file_error_reason.h"

#include <cerrno>
#include <cstring>

#include "text/cp437.h"
#include "text/cp437_literal.h"

namespace shell {
namespace {

using namespace cp437::literals;

struct Reason {
    int error;
    const char* text;  // CP437
};

constexpr Reason reasons[] = {
    {ENOSPC, "Der Datenträger ist voll."_cp.data()},
    {EDQUOT, "Das Speicherkontingent ist erschöpft."_cp.data()},
    {EFBIG, "Die Datei würde zu groß."_cp.data()},
    {EROFS, "Nur-Lese-Dateisystem."},
    {ENOENT, "Datei oder Verzeichnis nicht gefunden."},
    {ENOTDIR, "Ein Teil des Namens ist kein Verzeichnis."},
    {EISDIR, "Das ist ein Verzeichnis."},
    {EINVAL, "Das ist keine gewöhnliche Datei."_cp.data()},
    {EIO, "Ein-/Ausgabefehler des Datenträgers."_cp.data()},
    {ENAMETOOLONG, "Der Name ist zu lang."},
    {ELOOP, "Zu viele symbolische Verweise."},
    {ETXTBSY, "Die Datei wird gerade ausgeführt."_cp.data()},
    {EMFILE, "Zu viele offene Dateien."},
    {ENFILE, "Zu viele offene Dateien."},
};

}  // namespace

std::string fileErrorReason(int error, FileAccess access) {
    if (error == 0) return {};
    // Kept out of the table because their text depends on whether the file was being read or
    // written.
    if (error == EACCES || error == EPERM)
        return access == FileAccess::writing ? "Keine Schreibrechte." : "Keine Leserechte.";
    for (const Reason& r : reasons)
        if (r.error == error) return r.text;
    // strerror's text has no full stop on Linux, while the sentences in the table end with one.
    return cp437::fromUtf8(std::strerror(error)) + ".";
}

std::string withFileErrorReason(const std::string& text, int error, FileAccess access) {
    const std::string reason = fileErrorReason(error, access);
    // The carriage return is the character at which the message boxes break lines, so the reason
    // counts as a further line when a box is measured.
    return reason.empty() ? text : text + "\r" + reason;
}

}  // namespace shell
