#pragma once
// Reading and writing a test file's bytes in one call.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <sys/fsuid.h>
#include <unistd.h>

namespace testfiles {

// The file's bytes; empty when it cannot be read.
inline QByteArray readBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// Replaces the file with `bytes`; false when it cannot be written.
inline bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// While it lives, the calling thread's file accesses are checked as an ordinary user's,
// so that permissions stop a test run as root too: the file-system user id is the
// thread's own, and leaving 0 drops the capabilities that pass over permissions. The
// groups stay root's: give a file or folder the same group and other permissions.
// active() is false when the switch was refused.
class OrdinaryUserFileAccess {
public:
    OrdinaryUserFileAccess()
    {
        if (!root_) return;
        setfsuid(kNobody);
        active_ = setfsuid(kNobody) == kNobody;  // answers the id in force
    }
    ~OrdinaryUserFileAccess()
    {
        if (root_) setfsuid(0);
    }
    OrdinaryUserFileAccess(const OrdinaryUserFileAccess&) = delete;
    OrdinaryUserFileAccess& operator=(const OrdinaryUserFileAccess&) = delete;

    bool active() const { return active_; }

private:
    static constexpr uid_t kNobody = 65534;
    const bool root_ = geteuid() == 0;
    bool active_ = !root_;
};

}  // namespace testfiles
