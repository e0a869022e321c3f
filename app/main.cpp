#include <cstdio>
#include <cstring>

namespace {

void usage() {
    std::puts(
        "careday: a children's care and dress-up game\n"
        "usage: careday [--help]\n");
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            usage();
            return 0;
        }
        std::fprintf(stderr, "careday: unknown option %s (see --help)\n", argv[i]);
        return 2;
    }
    usage();
    return 0;
}
