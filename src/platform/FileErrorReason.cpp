// Why a file could not be read or written, as a short Japanese sentence for messages.
#include "platform/FileErrorReason.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cerrno>

namespace zeto {

namespace {

// A permission the user lacks, or nothing; a read-only file system counts as one.
QString MissingPermission(const QString& path, FileAccess access) {
    const QFileInfo file(path);
    if (access == FileAccess::Read) {
        return file.exists() && !file.isReadable()
                   ? QCoreApplication::translate("zeto::FileErrorReason",
                                                 "ファイルを読み取る権限がありません。")
                   : QString();
    }
    if (file.exists() && !file.isWritable()) {
        return QCoreApplication::translate("zeto::FileErrorReason",
                                           "ファイルに書き込む権限がありません。");
    }
    // The new content is written beside the file and renamed over it.
    const QFileInfo folder(file.absolutePath());
    if (folder.isDir() && !folder.isWritable()) {
        return QCoreApplication::translate("zeto::FileErrorReason",
                                           "フォルダー「%1」に書き込む権限がありません。")
            .arg(QDir::toNativeSeparators(folder.filePath()));
    }
    return QString();
}

}  // namespace

QString FileErrorReason(const QString& path, FileAccess access, QFileDevice::FileError error) {
    const QFileInfo info(path);
    if (info.isDir()) {
        return QCoreApplication::translate("zeto::FileErrorReason",
                                           "ファイルではなくフォルダーです。");
    }
    if (!info.dir().exists()) {
        return QCoreApplication::translate("zeto::FileErrorReason",
                                           "フォルダー「%1」が見つかりません。")
            .arg(QDir::toNativeSeparators(info.path()));
    }
    if (access == FileAccess::Read && !info.exists()) {
        return QCoreApplication::translate("zeto::FileErrorReason", "ファイルが見つかりません。");
    }
    if (info.exists() && !info.isFile()) {
        return QCoreApplication::translate("zeto::FileErrorReason",
                                           "通常のファイルではありません。");
    }
    const QString permission = MissingPermission(path, access);
    if (!permission.isEmpty()) {
        return permission;
    }
    switch (error) {
        case QFileDevice::ResourceError:
            return QCoreApplication::translate("zeto::FileErrorReason",
                                               "ディスクの空きかシステムの資源が足りません。");
        case QFileDevice::ReadError:
            return QCoreApplication::translate("zeto::FileErrorReason",
                                               "ファイルを読み取れませんでした。");
        case QFileDevice::WriteError:
            return QCoreApplication::translate("zeto::FileErrorReason",
                                               "ファイルに書き込めませんでした。");
        case QFileDevice::RenameError:
            return QCoreApplication::translate(
                "zeto::FileErrorReason", "書き込んだ内容でファイルを置き換えられませんでした。");
        case QFileDevice::PermissionsError:
            return QCoreApplication::translate("zeto::FileErrorReason",
                                               "ファイルの権限がありません。");
        default:
            return QCoreApplication::translate("zeto::FileErrorReason",
                                               "ファイルを開けませんでした。");
    }
}

QFileDevice::FileError FileErrorOf(int error) {
    switch (error) {
        case EACCES:
        case EPERM:
        case EROFS:
            return QFileDevice::PermissionsError;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
        case ENOMEM:
        case EMFILE:
        case ENFILE:
            return QFileDevice::ResourceError;
        default:
            return QFileDevice::OpenError;
    }
}

QString FileTooLargeReason(qsizetype limitBytes) {
    return QCoreApplication::translate("zeto::FileErrorReason",
                                       "ファイルが大きすぎます（%1 MB を超えています）。")
        .arg(limitBytes / (1024 * 1024));
}

}  // namespace zeto
