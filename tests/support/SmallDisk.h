#pragma once

#include <sched.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/TemporaryFolder.h"

namespace test {

// A disk of `bytes` (a tmpfs) on a fresh folder, for runs on a nearly full disk. The mount lives in
// a mount namespace of this test process's own, so no other process on the machine sees it and it
// cannot outlive the process. Making it needs root (CAP_SYS_ADMIN), as CI has; unavailable() says
// why when it could not be made, for the test to skip on.
class SmallDisk {
 public:
  explicit SmallDisk(std::size_t bytes) {
    if (const std::string fault = ownMountNamespace(); !fault.empty()) {
      unavailable_ = fault;
      return;
    }
    const std::string size = "size=" + std::to_string(bytes) + ",mode=0755";
    if (::mount("tmpfs", folder_.path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV, size.c_str()) != 0) {
      unavailable_ = std::string("cannot mount a tmpfs: ") + std::strerror(errno);
      return;
    }
    mounted_ = true;
  }
  ~SmallDisk() {
    if (mounted_) ::umount2(folder_.path().c_str(), MNT_DETACH);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  // Takes up every byte still free with the file "filler".
  void fill() const {
    std::ofstream filler(folder_ / "filler", std::ios::binary);
    const std::string block(4096, 'f');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
    }
  }

  // Empty when the disk is there; else why not.
  const std::string& unavailable() const { return unavailable_; }
  const std::filesystem::path& path() const { return folder_.path(); }
  std::filesystem::path operator/(std::string_view name) const { return folder_ / name; }

 private:
  // Moves this process into a mount namespace of its own once; the fault, or nothing.
  static std::string ownMountNamespace() {
    static const std::string fault = [] {
      if (::unshare(CLONE_NEWNS) != 0) {
        return std::string("needs root to mount a small disk (unshare: ") + std::strerror(errno) + ")";
      }
      // Mounts made here must not reach the machine's own namespace.
      if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        return std::string("cannot make the mounts private: ") + std::strerror(errno);
      }
      return std::string();
    }();
    return fault;
  }

  engine::test::TemporaryFolder folder_;
  std::string unavailable_;
  bool mounted_ = false;
};

}  // namespace test
