// Writes the malformed-file table as the fuzzer's seed corpus, one file per
// row; a few sample frames are enough, the check reads only the header.

#include "MalformedTable.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const malformed::Bytes samples(16, 0x40);
    int written = 0;
    for (const malformed::Row& row : malformed::Rows()) {
        if (row.kind != malformed::Kind::Bytes)
            continue;
        const malformed::Bytes bytes = row.make(samples);
        const std::string path = std::string(argv[1]) + "/" + row.name;
        std::FILE* f = std::fopen(path.c_str(), "wb");
        if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
        std::fclose(f);
        ++written;
    }
    std::printf("%d seeds\n", written);
    return 0;
}
