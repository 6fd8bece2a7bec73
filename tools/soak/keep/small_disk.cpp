/*
 * Mounts a tmpfs over a folder when run as root, and makes writes to it fail on demand. Break()
 * fills it or remounts it read-only and notes which in _fault, from which Mend() knows what to
 * undo. Without the mount Break() returns at once, so _fault stays None and Mend() has nothing to
 * do.
 */
#include "soak/keep/small_disk.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include "hosts/headless/drive_error.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* FILLER = "filler";
// Room for the save and the logs beside it.
constexpr const char* OPTIONS = "size=32m";

}  // namespace

SmallDisk::SmallDisk(fs::path folder) : _folder(std::move(folder)) {
    fs::create_directories(_folder);
    if (geteuid() != 0) return;
    // Where root runs the soak, as CI does, its faults of the disk must happen, not quietly drop out.
    if (mount("tmpfs", _folder.c_str(), "tmpfs", 0, OPTIONS) != 0)
        throw DriveError("root cannot mount a small file system on {}: {}", _folder.string(),
                         std::strerror(errno));
    // Set only after the mount succeeded, so the destructor leaves a plain folder alone.
    _isMounted = true;
}

SmallDisk::~SmallDisk() {
    if (!_isMounted) return;
    std::error_code error;
    try {
        // Frees the filler before the copy. An exception that left the destructor would end the
        // process.
        Mend();
    } catch (const DriveError&) {
        // What it holds is copied all the same.
    }
    // The contents vanish with the mount, so they are copied beside it first, and take the
    // folder's name once the bare mount point is removed.
    const fs::path kept = _folder.string() + ".kept";
    fs::copy(_folder, kept, fs::copy_options::recursive, error);
    umount2(_folder.c_str(), MNT_DETACH);
    fs::remove_all(_folder, error);
    fs::rename(kept, _folder, error);
}

void SmallDisk::Clear() const {
    // Only the entries go: the folder itself may be a mount point, which cannot be removed.
    for (const fs::directory_entry& entry : fs::directory_iterator(_folder)) fs::remove_all(entry.path());
}

void SmallDisk::Break(Fault fault) {
    if (!_isMounted || fault == Fault::None) return;
    // Ends the earlier fault first, so that two never overlap: the filler could not be deleted
    // from a read-only disk.
    Mend();
    // Noted before the attempt, so Mend() also cleans up after a Break() that threw.
    _fault = fault;
    if (fault == Fault::ReadOnly) {
        if (mount(nullptr, _folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, OPTIONS) != 0)
            throw DriveError("cannot make {} read-only: {}", _folder.string(), std::strerror(errno));
        return;
    }
    const int filler = open((_folder / FILLER).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (filler < 0) throw DriveError("cannot fill {}: {}", _folder.string(), std::strerror(errno));
    const std::string block(1 << 16, 'x');
    // A short or failed write halves the size, from 65536 bytes down to 1, so that the last gaps
    // are filled too.
    for (size_t size = block.size(); size > 0; size /= 2) {
        while (write(filler, block.data(), size) == static_cast<ssize_t>(size)) {
        }
    }
    close(filler);
}

void SmallDisk::Mend() {
    const Fault fault = std::exchange(_fault, Fault::None);
    if (fault == Fault::ReadOnly && mount(nullptr, _folder.c_str(), nullptr, MS_REMOUNT, OPTIONS) != 0)
        throw DriveError("cannot make {} writable again: {}", _folder.string(), std::strerror(errno));
    if (fault == Fault::Full) fs::remove(_folder / FILLER);
}
