/*
 * Gives the fuzzing process one uniquely named scratch folder, and turns a broken expectation into
 * a message on stderr followed by an abort.
 */
#include "FuzzFolder.h"

#include <stdlib.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace fuzz {
namespace {

struct OwnFolder {
  OwnFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "beadshop-fuzz-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so `path` can take the name only after the call.
    if (mkdtemp(pattern.data()) == nullptr) fail("a temporary folder can be made");
    path = pattern;
  }
  ~OwnFolder() {
    // The error_code overload keeps a failed removal from throwing out of the destructor, which
    // would terminate the process.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  std::filesystem::path path;
};

}  // namespace

const std::filesystem::path& fuzzFolder() {
  static const OwnFolder folder;
  return folder.path;
}

void writeBytes(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  require(out.good(), "the input can be written to a file");
}

void fail(std::string_view expectation) {
  std::fprintf(stderr, "fuzz: broken expectation: %.*s\n", static_cast<int>(expectation.size()), expectation.data());
  std::abort();
}

}  // namespace fuzz
