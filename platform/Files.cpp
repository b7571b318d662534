/*
 * Reads and writes whole files through POSIX descriptors and turns failures into sentences for the
 * user. WriteFileAtomically checks the target, clears out old temporaries, writes and flushes a
 * new one, and only then renames it over the target. CFileDescriptor closes what was opened on
 * every way out.
 */
#include "platform/Files.h"

#include "platform/FileDescriptor.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <random>
#include <system_error>

namespace fs = std::filesystem;

namespace
{
constexpr std::string_view kTemporaryPrefix = ".orvelle-";
constexpr std::string_view kTemporarySuffix = ".tmp";
// A temporary file that is still being written keeps changing; one left alone this long belongs to a write that died.
constexpr auto kAbandonedAfter = std::chrono::minutes(1);

std::string DescribeError(int error)
{
    return std::error_code(error, std::generic_category()).message() + ".";
}

// Gives the empty result that ReadWholeFile returns in the same statement; a caller that wants no
// reason passes null.
std::optional<Bytes> Refuse(std::string* failure, std::string reason)
{
    if (failure)
        *failure = std::move(reason);
    return std::nullopt;
}

bool IsTemporaryName(std::string_view name)
{
    // The size test demands at least one character between prefix and suffix, which must then be
    // digits, so that no other file is taken for a temporary.
    if (name.size() <= kTemporaryPrefix.size() + kTemporarySuffix.size() || !name.starts_with(kTemporaryPrefix) ||
        !name.ends_with(kTemporarySuffix))
        return false;
    name.remove_prefix(kTemporaryPrefix.size());
    name.remove_suffix(kTemporarySuffix.size());
    return name.find_first_not_of("0123456789") == std::string_view::npos;
}

void RemoveAbandonedTemporaries(const fs::path& folder)
{
    std::error_code error;
    const auto now = fs::file_time_type::clock::now();
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
    {
        // Kept apart from the loop's own error, so that one entry that cannot be examined or
        // removed does not end the sweep.
        std::error_code ignored;
        if (IsTemporaryName(entry->path().filename().native()) && entry->is_regular_file(ignored) &&
            !entry->is_symlink(ignored) && now - entry->last_write_time(ignored) > kAbandonedAfter)
            fs::remove(entry->path(), ignored);
    }
}

// Makes a rename last. Not every file system can, and the file is whole either way, so a failure does not count.
void FlushFolder(const fs::path& folder)
{
    const CFileDescriptor file(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (file.IsOpen())
        fsync(file.Get());
}
} // namespace

std::optional<Bytes> ReadWholeFile(const fs::path& path, std::uint64_t maxSize, std::string* failure)
{
    // Without O_NONBLOCK, opening a pipe would wait for a writer.
    const CFileDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status;
    if (!file.IsOpen() || fstat(file.Get(), &status) != 0)
        return Refuse(failure, DescribeError(errno));
    if (S_ISDIR(status.st_mode))
        return Refuse(failure, "It is a folder.");
    if (!S_ISREG(status.st_mode))
        return Refuse(failure, "It is not a regular file.");
    if (std::uint64_t(status.st_size) > maxSize)
        return Refuse(failure, "It is larger than " + std::to_string(maxSize >> 20) + " MiB.");

    Bytes bytes(status.st_size);
    std::size_t size = 0;
    // A read may return less than was asked for. If the file has shrunk since fstat, the loop ends
    // early and the buffer is cut to what arrived; bytes added since then are not read.
    while (size < bytes.size())
    {
        const ssize_t got = TEMP_FAILURE_RETRY(read(file.Get(), bytes.data() + size, bytes.size() - size));
        if (got < 0)
            return Refuse(failure, DescribeError(errno));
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
        // A write of zero bytes ends the loop too, which would otherwise never finish; errno then
        // stays as it was.
        if (written <= 0)
            return false;
        bytes = bytes.subspan(written);
    }
    return true;
}

bool WriteFileAtomically(const fs::path& path, ByteView bytes, std::string* failure)
{
    const auto refuse = [failure](std::string reason) {
        Refuse(failure, std::move(reason));
        return false;
    };
    std::error_code error;
    // Symbolic links are resolved first, since the rename would otherwise replace the link instead
    // of the file it points to.
    const fs::path target = fs::weakly_canonical(fs::absolute(path, error), error);
    if (error)
        return refuse(DescribeError(error.value()));

    struct stat old;
    const bool replacing = stat(target.c_str(), &old) == 0;
    if (replacing && S_ISDIR(old.st_mode))
        return refuse("It is a folder.");
    if (replacing && !S_ISREG(old.st_mode))
        return refuse("It is not a regular file.");
    // Renaming needs write permission for the folder only, so a write-protected file would be
    // replaced without this test.
    if (replacing && access(target.c_str(), W_OK) != 0)
        return refuse(DescribeError(errno));

    RemoveAbandonedTemporaries(target.parent_path());
    const fs::path temporary =
        target.parent_path() /
        (std::string(kTemporaryPrefix) + std::to_string(std::random_device()()) + std::string(kTemporarySuffix));
    // O_EXCL makes the call fail if the name is taken, so no existing file is overwritten.
    const CFileDescriptor file(open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!file.IsOpen())
        return refuse(DescribeError(errno));
    if (replacing)
        fchmod(file.Get(), old.st_mode & 0777);

    // Clears what earlier calls left behind, so that zero below means that no call gave a reason.
    errno = 0;
    // The flush must precede the rename: otherwise a power cut could leave the new name on a file
    // whose bytes never reached the disk.
    if (!WriteAll(file.Get(), bytes) || fsync(file.Get()) != 0 || std::rename(temporary.c_str(), target.c_str()) != 0)
    {
        // A write that takes no byte without saying why has found the disk full.
        const int cause = errno != 0 ? errno : ENOSPC;
        unlink(temporary.c_str());
        return refuse(DescribeError(cause));
    }
    FlushFolder(target.parent_path());
    return true;
}

bool IsFileMissing(const fs::path& path)
{
    // lstat does not follow links, so a link whose target is gone still counts as existing.
    struct stat status;
    return lstat(path.c_str(), &status) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

bool OpensForReading(const fs::path& path)
{
    const CFileDescriptor file(path.empty() ? -1 : open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    return file.IsOpen();
}
