// Locks that keep copies of the program apart, on files in the user's runtime folder.
#pragma once

#include <QString>

namespace zeto {

// Where the lock `name` lives: the user's runtime folder ($XDG_RUNTIME_DIR), else the temporary
// folder under a name of the user's own.
QString RuntimeLockPath(const QString& name);

// An advisory lock (flock) on an open file, held until this object goes. The system drops it when
// the process ends, however it ends, so it never goes stale, and what the file holds does not
// matter: an empty file or old text serves alike. A path that cannot be locked at all (no
// permission, no such folder, a full file system), or where something else than a regular file of
// the user's own with that one name lies (a folder, a symbolic link, another user's file), is
// reported once on standard error and counts as held: a lock is there to keep two copies apart,
// never to stop the only one, and no other user may hold it.
class RuntimeLock {
public:
    explicit RuntimeLock(QString path);
    ~RuntimeLock();
    RuntimeLock(const RuntimeLock&) = delete;
    RuntimeLock& operator=(const RuntimeLock&) = delete;

    // True when this process holds the lock, now or from before, or the path cannot be locked;
    // false while another process holds it. Never waits.
    bool TryTake();

private:
    void GiveUp(const QString& reason);

    QString path_;
    int descriptor_ = -1;
    bool held_ = false;
    bool unusable_ = false;
};

}  // namespace zeto
