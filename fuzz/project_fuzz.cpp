// Layout project files from anywhere: a file that is accepted writes back as one that reads the
// same, and settling its pictures never fails.
#include "fuzz_target.h"
#include "project_file.h"
#include "project_layout.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray json(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const ProjectReadResult read = ParseProject(json);
    FUZZ_CHECK(read.ok || !read.message.isEmpty());
    if (!read.ok)
        return 0;
    const QByteArray written = ProjectJson(read.project);
    const ProjectReadResult again = ParseProject(written);
    FUZZ_CHECK(again.ok);
    FUZZ_CHECK(ProjectJson(again.project) == written);
    FUZZ_CHECK(again.project.screens.size() == read.project.screens.size());
    for (const ProjectDocument& screen : read.project.screens) {
        const std::vector<PictureToRestore> pictures = PicturesToRestore(screen, "/base");
        FUZZ_CHECK(pictures.size() == screen.pictures.size());
        const int count = LoadedCountAfter(screen, pictures);
        for (const PictureToRestore& picture : pictures)
            FUZZ_CHECK(picture.tag < count);
    }
    return 0;
}
