#include "platform/Files.h"

#include "platform/FileDescriptor.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <random>

namespace fs = std::filesystem;

namespace
{
constexpr off_t kMaxFileSize = 1 << 30;

// Makes a rename last. Not every file system can, and the file is whole either way, so a failure does not count.
void FlushFolder(const fs::path& folder)
{
    const CFileDescriptor file(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (file.IsOpen())
        fsync(file.Get());
}
} // namespace

std::optional<Bytes> ReadWholeFile(const fs::path& path)
{
    // Without O_NONBLOCK, opening a pipe would wait for a writer.
    const CFileDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status;
    if (!file.IsOpen() || fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > kMaxFileSize)
        return std::nullopt;

    Bytes bytes(status.st_size);
    std::size_t size = 0;
    while (size < bytes.size())
    {
        const ssize_t got = TEMP_FAILURE_RETRY(read(file.Get(), bytes.data() + size, bytes.size() - size));
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        size += got;
    }
    bytes.resize(size);
    return bytes;
}

bool WriteAll(int descriptor, ByteView bytes)
{
    while (!bytes.empty())
    {
        const ssize_t written = TEMP_FAILURE_RETRY(write(descriptor, bytes.data(), bytes.size()));
        if (written <= 0)
            return false;
        bytes = bytes.subspan(written);
    }
    return true;
}

bool WriteFileAtomically(const fs::path& path, ByteView bytes)
{
    std::error_code error;
    const fs::path target = fs::weakly_canonical(fs::absolute(path, error), error);
    if (error)
        return false;

    struct stat old;
    const bool replacing = stat(target.c_str(), &old) == 0;
    if (replacing && (!S_ISREG(old.st_mode) || access(target.c_str(), W_OK) != 0))
        return false;

    const fs::path temporary = target.parent_path() / (".orvelle-" + std::to_string(std::random_device()()) + ".tmp");
    const CFileDescriptor file(open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!file.IsOpen())
        return false;
    if (replacing)
        fchmod(file.Get(), old.st_mode & 0777);

    if (!WriteAll(file.Get(), bytes) || fsync(file.Get()) != 0 || std::rename(temporary.c_str(), target.c_str()) != 0)
    {
        unlink(temporary.c_str());
        return false;
    }
    FlushFolder(target.parent_path());
    return true;
}

bool IsFileMissing(const fs::path& path)
{
    struct stat status;
    return lstat(path.c_str(), &status) != 0 && errno == ENOENT;
}

bool OpensForReading(const fs::path& path)
{
    const CFileDescriptor file(path.empty() ? -1 : open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    return file.IsOpen();
}
