#pragma once

#include <filesystem>

/// A small file system of its own for a folder, which can be filled or made read-only, as a phone's storage
/// may be when the game starts. Only root can mount it: elsewhere the folder stays a plain one, and neither
/// can be done. Where root cannot mount it, the constructor throws a DriveError.
class SmallDisk {
public:
    enum class Fault { None, Full, ReadOnly };

    explicit SmallDisk(std::filesystem::path folder);
    /// What it holds stays in a plain folder of the same name.
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;

    bool IsMounted() const { return _isMounted; }
    /// Leaves the folder empty.
    void Clear() const;

    void Break(Fault fault);
    /// Takes writes again.
    void Mend();
    Fault Broken() const { return _fault; }

private:
    std::filesystem::path _folder;
    bool _isMounted = false;
    Fault _fault = Fault::None;
};
