#include "platform/storage/AtomicFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <string>
#include <system_error>

#include "platform/storage/FileKind.h"

namespace engine {

namespace {

std::atomic<FileWrittenHook> fileWrittenHook{nullptr};
std::atomic<WriteCheck> writeCheck{nullptr};

// "cannot <action> [<subject>] (<reason>)" for the system call that just failed.
std::string failure(std::string_view action, const std::filesystem::path& subject = {}) {
  const std::string reason = std::error_code(errno, std::generic_category()).message();
  if (subject.empty()) return fmt::format("cannot {} ({})", action, reason);
  return fmt::format("cannot {} {} ({})", action, subject.string(), reason);
}

// Closes the descriptor when it goes out of scope.
class FileDescriptor {
 public:
  explicit FileDescriptor(int descriptor) : descriptor_(descriptor) {}
  ~FileDescriptor() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int get() const { return descriptor_; }
  // Closes now, so the caller sees the error a delayed write reports at close.
  bool close() {
    const int result = ::close(descriptor_);
    descriptor_ = -1;
    return result == 0;
  }

 private:
  int descriptor_;
};

bool writeAll(int descriptor, std::span<const std::byte> bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
  return true;
}

// A name no other writer in this or another process uses at the same time:
// "<file>.<process id>-<count>.tmp".
std::filesystem::path temporaryPathFor(const std::filesystem::path& file) {
  static std::atomic<unsigned> counter{0};
  const std::string ending = fmt::format(".{}-{}.tmp", ::getpid(), counter.fetch_add(1));
  // A name near the longest a folder takes leaves no room for the ending: it gives way instead.
  constexpr std::size_t kLongestName = NAME_MAX;
  std::string name = file.filename().string();
  if (name.size() + ending.size() > kLongestName && ending.size() < kLongestName) {
    name.resize(kLongestName - ending.size());
  }
  return file.parent_path() / (name + ending);
}

bool allDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// True for a name temporaryPathFor makes.
bool isTemporaryName(std::string_view name) {
  constexpr std::string_view kEnding = ".tmp";
  if (!name.ends_with(kEnding)) return false;
  name.remove_suffix(kEnding.size());
  const std::size_t dash = name.rfind('-');
  if (dash == std::string_view::npos || !allDigits(name.substr(dash + 1))) return false;
  name = name.substr(0, dash);
  const std::size_t dot = name.rfind('.');
  return dot != std::string_view::npos && dot > 0 && allDigits(name.substr(dot + 1));
}

// Writes, flushes and renames; the fault when a step fails, with the temporary file still there.
std::optional<std::string> replaceThroughTemporary(const std::filesystem::path& file,
                                                   const std::filesystem::path& temporary,
                                                   std::span<const std::byte> bytes) {
  FileDescriptor output(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
  if (output.get() < 0) return failure("create", temporary);
  if (!writeAll(output.get(), bytes)) return failure("write", temporary);
  if (::fsync(output.get()) != 0) return failure("flush", temporary);
  if (!output.close()) return failure("close", temporary);
  if (::rename(temporary.c_str(), file.c_str()) != 0) return failure("rename", temporary);
  return std::nullopt;
}

// Flushes the folder so the rename itself survives a power cut. The file is already replaced, so a
// folder that cannot be flushed changes nothing the program can act on.
void flushFolder(const std::filesystem::path& folder) {
  FileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (directory.get() >= 0) ::fsync(directory.get());
}

}  // namespace

bool writeFileAtomically(const std::filesystem::path& file, std::span<const std::byte> bytes, Log& log) {
  if (!mayWrite(file)) return false;
  if (const std::optional<std::string_view> kind = nonRegularKind(file)) {
    log.info(fmt::format("{}: not saved, it is {} and only a regular file is replaced", file.string(), *kind));
    return false;
  }
  const std::filesystem::path temporary = temporaryPathFor(file);
  if (const std::optional<std::string> fault = replaceThroughTemporary(file, temporary, bytes)) {
    ::unlink(temporary.c_str());
    log.info(fmt::format("{}: not saved, {}", file.string(), *fault));
    return false;
  }
  const std::filesystem::path folder = file.parent_path();
  flushFolder(folder.empty() ? std::filesystem::path(".") : folder);
  if (const FileWrittenHook hook = fileWrittenHook.load()) hook(file);
  return true;
}

std::optional<std::string> moveFileAtomically(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (!mayWrite(to)) return std::string();
  if (const std::optional<std::string_view> kind = nonRegularKind(from)) return fmt::format("it is {}", *kind);
  if (const std::optional<std::string_view> kind = nonRegularKind(to)) {
    return fmt::format("{} is {} and only a regular file is replaced", to.string(), *kind);
  }
  if (::rename(from.c_str(), to.c_str()) != 0) return failure("rename it to", to);
  const std::filesystem::path folder = to.parent_path();
  flushFolder(folder.empty() ? std::filesystem::path(".") : folder);
  if (const FileWrittenHook hook = fileWrittenHook.load()) hook(to);
  return std::nullopt;
}

void setFileWrittenHook(FileWrittenHook hook) { fileWrittenHook.store(hook); }

void setWriteCheck(WriteCheck check) { writeCheck.store(check); }

bool mayWrite(const std::filesystem::path& file) {
  const WriteCheck check = writeCheck.load();
  return check == nullptr || check(file);
}

std::optional<std::string> appendWholeLine(const std::filesystem::path& file, std::string_view line) {
  if (const std::optional<std::string_view> kind = nonRegularKind(file)) {
    return fmt::format("is {}, and only a regular file is appended to", *kind);
  }
  // Not blocking: opening a FIFO would otherwise wait for the other end. Read access is for the
  // last byte.
  FileDescriptor output(::open(file.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666));
  if (output.get() < 0) return failure("open it");
  struct stat status {};
  if (::fstat(output.get(), &status) != 0) return failure("read its size");
  if (!S_ISREG(status.st_mode)) return std::string("is not a regular file, and only a regular file is appended to");
  std::string whole;
  char last = '\n';
  if (status.st_size > 0 && ::pread(output.get(), &last, 1, status.st_size - 1) != 1) return failure("read");
  // A line an earlier run could not finish is ended, so the new one does not run into it.
  if (last != '\n') whole += '\n';
  whole += line;
  if (!writeAll(output.get(), std::as_bytes(std::span(whole.data(), whole.size())))) {
    std::string fault = failure("append");
    // No reader may find half a line: the file goes back to what it was.
    if (::ftruncate(output.get(), status.st_size) != 0) fault += ", and the part written stays";
    return fault;
  }
  return std::nullopt;
}

int removeStaleTemporaryFiles(const std::filesystem::path& folder) {
  int removed = 0;
  std::error_code error;
  // Stepped with an error code, so a folder that changes or vanishes meanwhile ends the walk, not the game.
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    if (!isTemporaryName(entry->path().filename().string())) continue;
    std::error_code entryError;
    // Only what a writer here made: a link of that name is left, not followed.
    if (entry->symlink_status(entryError).type() == std::filesystem::file_type::regular &&
        std::filesystem::remove(entry->path(), entryError)) {
      ++removed;
    }
  }
  return removed;
}

std::optional<std::vector<std::byte>> readWholeFile(const std::filesystem::path& file, std::size_t maxBytes, Log& log,
                                                    Links links) {
  const bool refuseLinks = links == Links::Refuse;
  if (struct stat status{}; refuseLinks && ::lstat(file.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) {
    log.info(fmt::format("{}: is a symbolic link, and only a regular file is read", file.string()));
    return std::nullopt;
  }
  // Not blocking: opening a FIFO for reading would otherwise wait for a writer. It is refused below.
  FileDescriptor input(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | (refuseLinks ? O_NOFOLLOW : 0)));
  if (input.get() < 0) {
    if (errno != ENOENT) log.info(fmt::format("{}: {}", file.string(), failure("open")));
    return std::nullopt;
  }
  struct stat status {};
  if (::fstat(input.get(), &status) != 0) {
    log.info(fmt::format("{}: {}", file.string(), failure("read its size")));
    return std::nullopt;
  }
  if (!S_ISREG(status.st_mode)) {
    log.info(fmt::format("{}: is not a regular file", file.string()));
    return std::nullopt;
  }
  const auto size = static_cast<std::uintmax_t>(status.st_size);
  if (size > maxBytes) {
    log.info(fmt::format("{}: is {} bytes, over the limit of {}", file.string(), size, maxBytes));
    return std::nullopt;
  }

  // Read one byte past the size found, so a file that grew meanwhile is noticed, not cut short.
  std::vector<std::byte> bytes(static_cast<std::size_t>(size) + 1);
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    const ssize_t got = ::read(input.get(), bytes.data() + filled, bytes.size() - filled);
    if (got < 0) {
      if (errno == EINTR) continue;
      log.info(fmt::format("{}: {}", file.string(), failure("read")));
      return std::nullopt;
    }
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  if (filled > size) {
    log.info(fmt::format("{}: grew while it was read", file.string()));
    return std::nullopt;
  }
  bytes.resize(filled);
  return bytes;
}

}  // namespace engine
