#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"

namespace engine {

// Replaces `file` with `bytes` so that a crash at any moment leaves either the old content or the
// new, never a mix: the bytes go to a temporary file in the same folder, are flushed to disk and
// the temporary file is renamed over `file`. On failure `file` is untouched, the temporary file is
// removed, one line naming the file and the fault is logged and the result is false. Only an absent
// file or a regular one is replaced: a symlink, a FIFO, a device or a folder in its place is refused.
// A write the write check below refuses is false with no line.
bool writeFileAtomically(const std::filesystem::path& file, std::span<const std::byte> bytes, Log& log);

// Moves the regular file `from` to `to` in one step (both in one folder), so whenever the process
// ends it is under one name or the other, never both or neither; a file at `to` is replaced in the
// same step. Needs no free space. Only an absent or regular `to` is replaced. The fault, when
// nothing moved: one the write check refused is empty, as it has said why.
std::optional<std::string> moveFileAtomically(const std::filesystem::path& from, const std::filesystem::path& to);

// Told the path of each file writeFileAtomically or moveFileAtomically has just replaced, after the rename: the browser
// build copies its data folder to lasting storage from here. Null, the default, tells nobody.
using FileWrittenHook = void (*)(const std::filesystem::path& file);
void setFileWrittenHook(FileWrittenHook hook);

// Asked before any file of the application's is written: by writeFileAtomically, by the analytics
// file before appending and by the preference store before writing its database. False refuses the
// write quietly, since whoever refuses has said why once: the desktop host refuses the files of a
// data folder another copy of the game has taken over. Null, the default, lets every write go ahead.
using WriteCheck = bool (*)(const std::filesystem::path& file);
void setWriteCheck(WriteCheck check);
bool mayWrite(const std::filesystem::path& file);

// Appends `line`, which ends in a newline, to `file` (created when missing) whole or not at all: a
// write cut short is taken back, and a last line left unended by an earlier run is ended first, so
// every line stays whole. A file that is not a regular file is refused without blocking on it. The
// fault, when nothing was appended, as a phrase that follows the file's name ("cannot append (No
// space left on device)").
std::optional<std::string> appendWholeLine(const std::filesystem::path& file, std::string_view line);

// Removes the temporary files writeFileAtomically leaves in `folder` when a process is killed
// mid-write; only while no other process writes there. The number removed.
int removeStaleTemporaryFiles(const std::filesystem::path& folder);

// The whole content of `file`. Nothing when the file is missing, which is normal and not logged,
// and nothing with one log line naming the file and the fault when it cannot be read, is not a
// regular file or is larger than `maxBytes` (refused before anything is allocated for it). A FIFO
// or a device is never read from, so it cannot block. A file the game keeps itself is read with
// Links::Refuse: a symbolic link in its place is refused with one line, never followed.
enum class Links { Follow, Refuse };
std::optional<std::vector<std::byte>> readWholeFile(const std::filesystem::path& file, std::size_t maxBytes, Log& log,
                                                    Links links = Links::Follow);

}  // namespace engine
