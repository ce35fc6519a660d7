// The desktop entry in the user's autostart folder that starts the idle watcher at each login.
#include "settings/IdleAutostartEntry.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>

#include "platform/FileReplacement.h"
#include "platform/FolderPath.h"
#include "platform/ProgramFolders.h"

namespace zeto {

namespace {

// The characters that make the desktop-entry rules ask for a quoted argument.
const QString kReserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
// The characters that stay special inside the quotes and take a backslash before them.
const QString kEscapedInQuotes = QStringLiteral("\"`$\\");

// A string value's own escapes, which a reader undoes before it reads the quotes.
QString EscapedStringValue(const QString& value) {
    // Only backslash, newline, tab and carriage return are rewritten. Every other character passes
    // through, quotes included, so each backslash that ExecArgument added is doubled here.
    QString escaped;
    for (const QChar c : value) {
        switch (c.unicode()) {
            case u'\\':
                escaped += QStringLiteral("\\\\");
                break;
            case u'\n':
                escaped += QStringLiteral("\\n");
                break;
            case u'\t':
                escaped += QStringLiteral("\\t");
                break;
            case u'\r':
                escaped += QStringLiteral("\\r");
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

// Why `folder` could not be made, from the nearest part of its path that is there.
QString FolderNotMadeReason(const QString& folder) {
    // Climbs from the cleaned absolute path towards the root until some part exists. At the root
    // filePath equals path, which stops the loop.
    QFileInfo part(QDir::cleanPath(QDir(folder).absolutePath()));
    while (!part.exists() && part.filePath() != part.path()) {
        part = QFileInfo(part.path());
    }
    const QString shown = QDir::toNativeSeparators(part.filePath());
    // A file standing where a folder is needed is reported first, then a folder that cannot be
    // written to.
    if (part.exists() && !part.isDir()) {
        return QCoreApplication::translate(
                   "zeto::IdleAutostartEntry",
                   "「%1」がフォルダーではないので、フォルダーを作れません。")
            .arg(shown);
    }
    if (part.exists() && !part.isWritable()) {
        return QCoreApplication::translate("zeto::IdleAutostartEntry",
                                           "フォルダー「%1」に書き込む権限がありません。")
            .arg(shown);
    }
    // In any other case, including when no part of the path exists, the reason names the folder
    // that was asked for, not the part that was found.
    return QCoreApplication::translate("zeto::IdleAutostartEntry",
                                       "フォルダー「%1」を作れませんでした。")
        .arg(QDir::toNativeSeparators(folder));
}

}  // namespace

QString IdleAutostartEntryPath(const QString& folder) {
    return WithTrailingSeparator(folder) + QStringLiteral("org.zeto.ZETO.idle.desktop");
}

QString ThisUsersAutostartFolder() {
    return UserConfigFolder(qEnvironmentVariable("XDG_CONFIG_HOME"), QDir::homePath()) +
           QStringLiteral("/autostart");
}

QString ExecArgument(const QString& argument) {
    QString word;
    // Quoting is decided once for the whole argument: a single reserved character anywhere makes
    // the entire word quoted.
    const bool quoted = std::any_of(argument.begin(), argument.end(),
                                    [](QChar c) { return kReserved.contains(c); });
    for (const QChar c : argument) {
        // A percent sign is doubled whether or not the word is quoted, since a lone one would be
        // read as a field code.
        if (c == u'%') {
            word += QStringLiteral("%%");
            continue;
        }
        if (quoted && kEscapedInQuotes.contains(c)) {
            word += u'\\';
        }
        word += c;
    }
    // The string-value escape runs last, over the added quotes and backslashes too. For example,
    // a\b is quoted because of its backslash and becomes "a\\b", which is then written as
    // "a\\\\b".
    return EscapedStringValue(quoted ? u'"' + word + u'"' : word);
}

// A single arg() call fills %1 without rescanning what it inserts, so the doubled percent signs
// from ExecArgument stay as they are.
QByteArray IdleAutostartEntry(const QString& program) {
    return QStringLiteral(
               "[Desktop Entry]\n"
               "Type=Application\n"
               "Name=ZETO idle start\n"
               "Name[ja]=ZETO の自動起動\n"
               "Comment=Starts the ZETO screen saver when the computer is not used\n"
               "Comment[ja]=コンピューターを使っていないときに ZETO "
               "のスクリーンセーバーを起動します\n"
               "Exec=%1 --idle\n"
               "NoDisplay=true\n"
               "X-GNOME-Autostart-enabled=true\n")
        .arg(ExecArgument(program))
        .toUtf8();
}

Outcome WriteIdleAutostartEntry(const QString& folder, const QString& program) {
    // The reason is worked out only after the folder could not be made, by looking at what is on
    // its path at that moment.
    if (!MakePrivateFolder(folder)) {
        return Outcome::Failure(FolderNotMadeReason(folder));
    }
    return ReplaceFileContents(IdleAutostartEntryPath(folder), IdleAutostartEntry(program));
}

// Looked at without following a link, and unlink never follows one either: a link put in the
// entry's place between the two is removed itself, never what it points at.
Outcome RemoveIdleAutostartEntry(const QString& folder) {
    // The path is encoded once in the file-system encoding, and both lstat and unlink use that
    // same encoding.
    const QByteArray path = QFile::encodeName(IdleAutostartEntryPath(folder));
    struct stat status {};
    if (::lstat(path.constData(), &status) != 0) {
        // ENOENT or ENOTDIR means the entry, or a folder on its path, is not there, which counts
        // as already removed.
        return errno == ENOENT || errno == ENOTDIR
                   ? Outcome::Success()
                   : Outcome::Failure(QCoreApplication::translate(
                         "zeto::IdleAutostartEntry", "ファイルを調べられませんでした。"));
    }
    // A folder gets its own reason. A symbolic link, FIFO or device fails the regular-file check
    // below.
    if (S_ISDIR(status.st_mode)) {
        return Outcome::Failure(QCoreApplication::translate("zeto::IdleAutostartEntry",
                                                            "ファイルではなくフォルダーです。"));
    }
    if (!S_ISREG(status.st_mode)) {
        return Outcome::Failure(QCoreApplication::translate("zeto::IdleAutostartEntry",
                                                            "通常のファイルではありません。"));
    }
    if (::unlink(path.constData()) != 0) {
        // These errors come from the folder's permissions or from a read-only file system, so the
        // reason names the folder rather than the file.
        if (errno == EACCES || errno == EPERM || errno == EROFS) {
            return Outcome::Failure(
                QCoreApplication::translate("zeto::IdleAutostartEntry",
                                            "フォルダー「%1」に書き込む権限がありません。")
                    .arg(QDir::toNativeSeparators(folder)));
        }
        return Outcome::Failure(QCoreApplication::translate("zeto::IdleAutostartEntry",
                                                            "ファイルを削除できませんでした。"));
    }
    return Outcome::Success();
}

bool HasIdleAutostartEntry(const QString& folder) {
    struct stat status {};
    // lstat rather than stat, so a symbolic link, even one pointing at a regular file, does not
    // count as the entry.
    return ::lstat(QFile::encodeName(IdleAutostartEntryPath(folder)).constData(), &status) == 0 &&
           S_ISREG(status.st_mode);
}

}  // namespace zeto
