#pragma once
// Changed texts that must survive the program's end by a signal. A text's recovery file goes
// beside its file as NAME.save (NAME.save.1 ... when taken), into the home directory when that
// directory refuses, an untitled text's always there as Namenlos.save. A file that exists is
// never written over. Everything here that runs at a signal needs no heap and calls only
// async-signal-safe functions, so that it may run in the handler of a crash.
#include <cstddef>
#include <optional>
#include <string>

#include "host/durable_file.h"

namespace host {

inline constexpr const char* untitledRecoveryName = "Namenlos";
inline constexpr const char* recoverySuffix = ".save";

// A text the program holds: whether it changed since it was loaded or saved, its file's
// host path ("" while untitled) and its bytes as the file would hold them.
struct RecoverableText {
    const void* text = nullptr;
    bool (*changed)(const void* text) = nullptr;
    const char* (*hostPath)(const void* text) = nullptr;
    RawTextWriter write = nullptr;
};

// Up to maxRecoverableTexts at a time; a text past that is not kept at a signal.
inline constexpr std::size_t maxRecoverableTexts = 256;
void addRecoverableText(const RecoverableText& text);
void removeRecoverableText(const void* text);

// Writes the recovery file for one text into written (a path, empty when none could be
// made). home is the fallback directory.
void writeRecoveryFile(const char* hostPath, const char* home, RawTextWriter write, const void* text, char* written,
                       std::size_t writtenSize);

// Every changed registered text to its recovery file; the outcomes are kept for
// reportRecoveryFiles. Async-signal-safe.
void saveRecoverableTexts();
// One line per text saved by saveRecoverableTexts on fd: "zak: geänderter Text X gesichert in Y".
// Async-signal-safe.
void reportRecoveryFiles(const char* program, int fd);
// Both, as the program's end by a signal that is no crash takes them.
void saveAndReportRecoverableTexts(const char* program, int fd);

// The newest recovery file of the file at hostPath that is newer than the file (any, when the
// file is gone); nullopt when there is none.
std::optional<std::string> newerRecoveryFile(const std::string& hostPath);

}  // namespace host
