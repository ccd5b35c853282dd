// Fuzzes the document reader with every entries rule. Beyond "no crash, no memory
// error", it checks that whatever the reader accepts can be written, that what the
// writer produces is read back, and that writing settles after one round.
#include "model/DocumentFormat.h"

#include <QCoreApplication>
#include <QImage>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

struct Round {
    std::unique_ptr<Globals> g = std::make_unique<Globals>();
    docformat::PlayerEntries entries{};
    docformat::ReadResult result;
};

Round readAs(const QByteArray& bytes, docformat::EntriesBlock block)
{
    Round r;
    r.result = docformat::readDocument(bytes, block, *r.g, r.entries);
    return r;
}

[[noreturn]] void fault(const char* what)
{
    std::fprintf(stderr, "fuzz_document: %s\n", what);
    std::abort();
}

QByteArray writeOf(const Round& r)
{
    QByteArray out;
    if (!docformat::writeDocument(*r.g, r.entries, out)) fault("an accepted document could not be written");
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The JPEG codec's warnings about damaged data would drown the fuzzer's own output.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static QCoreApplication app(*argc, *argv);
    // Load the JPEG plugin once, outside the measured inputs.
    QImage warm(2, 2, QImage::Format_RGB32);
    warm.fill(Qt::white);
    if (docformat::decodePicture(docformat::encodePicture(warm)).isNull())
        std::fprintf(stderr, "fuzz_document: no JPEG codec, picture tails go untested\n");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (auto block : {docformat::EntriesBlock::Skip, docformat::EntriesBlock::Read,
                       docformat::EntriesBlock::ReadOrSkip}) {
        Round first = readAs(bytes, block);
        if (first.result.outcome != docformat::ReadOutcome::Ok) continue;
        const QByteArray out1 = writeOf(first);
        Round second = readAs(out1, docformat::EntriesBlock::Read);
        if (second.result.outcome != docformat::ReadOutcome::Ok) fault("a written document does not read back");
        const QByteArray out2 = writeOf(second);
        Round third = readAs(out2, docformat::EntriesBlock::Read);
        if (third.result.outcome != docformat::ReadOutcome::Ok) fault("a rewritten document does not read back");
        if (writeOf(third) != out2) fault("writing does not settle");
    }
    return 0;
}
