#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>

namespace engine {

// Where a damaged `file` is set aside: "<file>.damaged", else "<file>.damaged-2", "-3", ... the
// first name free for the file and for each of its companions (its name with one of `suffixes`
// added; "" stands for the file itself), so a copy kept from an earlier start is never
// overwritten. Nothing when a thousand copies are there already.
std::optional<std::filesystem::path> freeDamagedName(const std::filesystem::path& file,
                                                     std::initializer_list<const char*> suffixes = {""});

}  // namespace engine
