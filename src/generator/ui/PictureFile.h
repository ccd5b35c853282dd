#pragma once
// Picture files for the puzzle's background picture: which files the auto-create
// window takes (JPEG, PNG, BMP), and reading one into the picture the puzzle keeps
// together with the JPEG bytes its document will carry.
//
// Picture files come from outside, so reading is bounded: the file's size, the
// picture's pixel count (the same allocation limit the document reader uses for its
// picture tail, so whatever is taken here reads back from a saved document) and the
// image reader's allocation limit. A file that is no readable picture or is too large
// gives a problem text for the user, never a half-taken picture.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace autocreate {

// Largest picture file taken, in bytes.
inline constexpr qint64 kMaxPictureFileBytes = 48LL * 1024 * 1024;

// True when the file's name marks a picture of a kind the picture box takes
// ("image/jpeg", "image/png" or "image/bmp", decided by the name's extension, any case).
bool isPictureFileName(const QString& path);

struct PictureLoad {
    enum class Status { Ok, Unreadable, TooLarge };
    Status status = Status::Unreadable;
    QImage picture;      // Ok: the picture as the document will give it back (opaque)
    QByteArray jpeg;     // Ok: its JPEG coding, quality 100 (a JPEG file's own bytes)
    QSize size;          // the picture's size when known
    bool ok() const { return status == Status::Ok; }
};

// Reads a JPEG, PNG or BMP file (the kind is told by the content). A JPEG file keeps
// its own bytes; other pictures are laid on white (transparent parts become white, as
// they show on the grid) and coded as JPEG.
PictureLoad readPictureFile(const QString& path);

// The message and explanation of a refused picture file.
QString pictureProblemMessage();
QString pictureProblemExplanation(const QString& path, const PictureLoad& load);

}  // namespace autocreate
