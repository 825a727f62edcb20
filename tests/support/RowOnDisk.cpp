#include "RowOnDisk.h"

#include "WavFile.h"

namespace malformed {

std::wstring Wide(const char* ascii)
{
    return std::wstring(ascii, ascii + std::char_traits<char>::length(ascii));
}

RowOnDisk::RowOnDisk(const Row& row, const std::wstring& folder, const Bytes& samples)
    : kind_(row.kind), path_(folder + Wide(row.name) + L".wav"), bytes_(row.make(samples))
{
    switch (kind_) {
    case Kind::Bytes:
        ready_ = test::WriteBytes(path_, bytes_);
        break;
    case Kind::Directory:
        ready_ = CreateDirectoryW(path_.c_str(), nullptr) != 0;
        break;
    case Kind::Missing:
        DeleteFileW(path_.c_str());
        ready_ = GetFileAttributesW(path_.c_str()) == INVALID_FILE_ATTRIBUTES;
        break;
    case Kind::Locked:
        if (test::WriteBytes(path_, bytes_))
            lock_ = UniqueHandle(CreateFileW(path_.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                             FILE_ATTRIBUTE_NORMAL, nullptr));
        ready_ = lock_.Valid();
        break;
    }
}

RowOnDisk::~RowOnDisk()
{
    // The lock goes first: a file held without sharing cannot be deleted.
    lock_ = UniqueHandle();
    if (kind_ == Kind::Directory)
        RemoveDirectoryW(path_.c_str());
    else
        DeleteFileW(path_.c_str());
}

}  // namespace malformed
